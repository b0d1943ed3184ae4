// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/developer_formats.h"

#include "model/colour_exports.h"

#include <cstdio>

namespace {

std::string Step(int k) { return std::to_string(ScaleSteps[k]); }

// "0xFF": the iOS catalog's byte components.
std::string HexByte(int byte)
{
    char text[8];
    std::snprintf(text, sizeof text, "0x%02X", byte);
    return text;
}

std::string CatalogColour(const TPaletteEntry& c)
{
    return "      \"color\" : {\n"
           "        \"color-space\" : \"srgb\",\n"
           "        \"components\" : {\n"
           "          \"alpha\" : \"1.000\",\n"
           "          \"blue\" : \"" +
           HexByte(c.B) + "\",\n          \"green\" : \"" + HexByte(c.G) + "\",\n          \"red\" : \"" +
           HexByte(c.R) +
           "\"\n"
           "        }\n"
           "      },\n";
}

constexpr const char* CatalogInfo = "  \"info\" : {\n    \"author\" : \"quillane\",\n    \"version\" : 1\n  }\n";

} // namespace

std::vector<RoleShades> CompositionShades(const RoleColours& light, const ContrastColours& dark,
                                          const ScaleChoice& choice)
{
    const std::vector<NamedColour> lightNamed = CompositionNamedColours(light);
    const std::vector<NamedColour> darkNamed = CompositionNamedColours(dark.roles);
    const TPaletteEntry lightFond = EntryFromColourValue(light[roFond]);
    const TPaletteEntry darkFond = EntryFromColourValue(dark.roles[roFond]);
    std::vector<RoleShades> roles;
    for (std::size_t k = 0; k < lightNamed.size(); ++k) {
        RoleShades shades{lightNamed[k].name, lightNamed[k].colour, darkNamed[k].colour, {}};
        if (choice.kind == ScaleKind::Contrast) {
            shades.scale = ContrastScaleOf(shades.light, lightFond, choice.targets).steps;
            shades.darkScale = ContrastScaleOf(shades.dark, darkFond, choice.targets).steps;
        } else {
            shades.scale = ScaleOf(shades.light, choice.pins[*RoleNamed(shades.name)]);
        }
        roles.push_back(shades);
    }
    return roles;
}

std::string UnreachedContrastReport(const RoleColours& light, const ContrastColours& dark, const ScaleChoice& choice)
{
    if (choice.kind != ScaleKind::Contrast) return {};
    std::string report;
    for (const auto& [colours, suffix] : {std::pair{&light, ""}, std::pair{&dark.roles, "-sombre"}}) {
        const TPaletteEntry fond = EntryFromColourValue((*colours)[roFond]);
        for (const NamedColour& role : CompositionNamedColours(*colours))
            report += UnreachedContrastText(role.name + suffix, ContrastScaleOf(role.colour, fond, choice.targets),
                                            choice.targets);
    }
    return report;
}

std::string CssLightDark(const std::vector<RoleShades>& roles)
{
    std::string css = ":root { color-scheme: light dark; }\n\n:root {\n";
    for (const RoleShades& r : roles)
        css += "  --" + r.name + ": light-dark(" + CodeText(r.light) + ", " + CodeText(r.dark) + ");\n";
    for (const RoleShades& r : roles)
        for (int k = 0; k < ScaleStepCount; ++k)
            css += "  --" + r.name + "-" + Step(k) + ": " +
                   (r.darkScale ? "light-dark(" + CodeText(r.scale[k]) + ", " + CodeText((*r.darkScale)[k]) + ")"
                                : CodeText(r.scale[k])) +
                   ";\n";
    return css + "}\n";
}

std::string TailwindTheme(const std::vector<RoleShades>& roles)
{
    std::string css = "@theme {\n";
    for (const RoleShades& r : roles) {
        css += "  --color-" + r.name + ": " + CodeText(r.light) + ";\n";
        for (int k = 0; k < ScaleStepCount; ++k)
            css += "  --color-" + r.name + "-" + Step(k) + ": " + CodeText(r.scale[k]) + ";\n";
    }
    return css + "}\n";
}

std::string SassPartial(const std::vector<RoleShades>& roles)
{
    std::string scss;
    for (const RoleShades& r : roles) scss += "$" + r.name + ": " + CodeText(r.light) + ";\n";
    scss += "\n";
    for (const RoleShades& r : roles) scss += "$" + r.name + "-sombre: " + CodeText(r.dark) + ";\n";
    scss += "\n$nuances: (\n";
    for (std::size_t n = 0; n < roles.size(); ++n) {
        scss += "  \"" + roles[n].name + "\": (";
        for (int k = 0; k < ScaleStepCount; ++k) scss += (k ? ", " : "") + Step(k) + ": " + CodeText(roles[n].scale[k]);
        scss += n + 1 < roles.size() ? "),\n" : ")\n";
    }
    return scss + ");\n";
}

std::string AndroidColours(const std::vector<RoleShades>& roles, bool night)
{
    std::string xml = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<resources>\n";
    for (const RoleShades& r : roles)
        xml += "    <color name=\"" + r.name + "\">" + CodeText(night ? r.dark : r.light) + "</color>\n";
    for (const RoleShades& r : roles) {
        const ColourScale* steps = night ? (r.darkScale ? &*r.darkScale : nullptr) : &r.scale;
        if (steps)
            for (int k = 0; k < ScaleStepCount; ++k)
                xml += "    <color name=\"" + r.name + "_" + Step(k) + "\">" + CodeText((*steps)[k]) + "</color>\n";
    }
    return xml + "</resources>\n";
}

std::vector<FolderFile> AndroidResources(const std::vector<RoleShades>& roles)
{
    return {{"values/colors.xml", AndroidColours(roles, false)},
            {"values-night/colors.xml", AndroidColours(roles, true)}};
}

std::vector<FolderFile> AssetCatalog(const std::vector<RoleShades>& roles)
{
    std::vector<FolderFile> files = {{"Contents.json", std::string("{\n") + CatalogInfo + "}\n"}};
    for (const RoleShades& r : roles) {
        const std::string json = "{\n  \"colors\" : [\n    {\n" + CatalogColour(r.light) +
                                 "      \"idiom\" : \"universal\"\n    },\n    {\n"
                                 "      \"appearances\" : [\n        {\n"
                                 "          \"appearance\" : \"luminosity\",\n"
                                 "          \"value\" : \"dark\"\n        }\n      ],\n" +
                                 CatalogColour(r.dark) + "      \"idiom\" : \"universal\"\n    }\n  ],\n" +
                                 CatalogInfo + "}\n";
        files.push_back({r.name + ".colorset/Contents.json", json});
    }
    return files;
}

std::string DesignTokensWithShades(const std::vector<RoleShades>& roles)
{
    std::string json = "{\n";
    for (const RoleShades& r : roles) json += "  \"" + r.name + "\": " + DesignToken(r.light) + ",\n";
    json += "  \"sombre\": {\n";
    for (std::size_t n = 0; n < roles.size(); ++n)
        json += "    \"" + roles[n].name + "\": " + DesignToken(roles[n].dark) + (n + 1 < roles.size() ? ",\n" : "\n");
    json += "  },\n  \"nuances\": {\n";
    for (std::size_t n = 0; n < roles.size(); ++n) {
        json += "    \"" + roles[n].name + "\": {\n";
        for (int k = 0; k < ScaleStepCount; ++k)
            json += "      \"" + Step(k) + "\": " + DesignToken(roles[n].scale[k]) +
                    (k + 1 < ScaleStepCount ? ",\n" : "\n");
        json += n + 1 < roles.size() ? "    },\n" : "    }\n";
    }
    return json + "  }\n}\n";
}
