// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/colour_exports.h"

#include <cstdio>

namespace {

// The GIMP palette's rows: components right-aligned in three places, as GIMP writes them.
std::string GimpRow(const NamedColour& c)
{
    char components[16];
    std::snprintf(components, sizeof components, "%3d %3d %3d", c.colour.R, c.colour.G, c.colour.B);
    return std::string(components) + '\t' + c.name + '\n';
}

} // namespace

std::vector<NamedColour> PaletteNamedColours(const TPaletteEntries& palette)
{
    std::vector<NamedColour> colours;
    for (int k = 0; k < PaletteSize; ++k) colours.push_back({"palette-" + std::to_string(k), palette[k]});
    return colours;
}

std::vector<NamedColour> CompositionNamedColours(const std::array<unsigned, RoleCount>& roleColours)
{
    struct RoleName {
        TRole role;
        const char* name;
    };
    constexpr RoleName names[] = {
        {roFond, "fond"}, {roDominante, "dominante"}, {roTonique, "tonique"}, {roTroisieme, "troisieme"}, {roTypo, "typo"},
    };
    std::vector<NamedColour> colours;
    for (const RoleName& n : names) colours.push_back({n.name, EntryFromColourValue(roleColours[n.role])});
    return colours;
}

std::string CssCustomProperties(const std::vector<NamedColour>& colours)
{
    std::string css = ":root {\n";
    for (const NamedColour& c : colours) css += "  --" + c.name + ": " + CodeText(c.colour) + ";\n";
    return css + "}\n";
}

std::string GimpPalette(const std::string& title, const std::vector<NamedColour>& colours)
{
    std::string gpl = "GIMP Palette\nName: " + title + "\nColumns: " + std::to_string(colours.size()) + "\n#\n";
    for (const NamedColour& c : colours) gpl += GimpRow(c);
    return gpl;
}

std::string DesignTokens(const std::vector<NamedColour>& colours)
{
    // The names are our own letters, digits and hyphens: nothing to escape.
    std::string json = "{\n";
    for (std::size_t i = 0; i < colours.size(); ++i) {
        json += "  \"" + colours[i].name + "\": {\"$type\": \"color\", \"$value\": \"" + CodeText(colours[i].colour) + "\"}";
        json += i + 1 < colours.size() ? ",\n" : "\n";
    }
    return json + "}\n";
}
