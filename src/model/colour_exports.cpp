// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/colour_exports.h"

#include <bit>
#include <charconv>
#include <cstdint>
#include <cstdio>

namespace {

// The GIMP palette's rows: components right-aligned in three places, as GIMP writes them.
std::string GimpRow(const NamedColour& c)
{
    char components[16];
    std::snprintf(components, sizeof components, "%3d %3d %3d", c.colour.R, c.colour.G, c.colour.B);
    return std::string(components) + '\t' + c.name + '\n';
}

// A byte as a design-token component 0..1: four decimals, enough for every byte to come back
// (a step is 1/255), trailing zeros dropped. to_chars writes the same text in every locale.
std::string TokenComponent(int byte)
{
    char text[16];
    const auto end = std::to_chars(text, text + sizeof text, byte / 255.0, std::chars_format::fixed, 4).ptr;
    std::string component(text, end);
    component.erase(component.find_last_not_of('0') + 1);
    if (component.back() == '.') component.pop_back();
    return component;
}

std::string LowerCaseCode(const TPaletteEntry& colour)
{
    std::string code = CodeText(colour);
    for (char& c : code)
        if (c >= 'A' && c <= 'F') c = char(c - 'A' + 'a');
    return code;
}

// Big-endian writers for the swatch exchange file.
void PutU16(std::string& out, unsigned value)
{
    out += char(value >> 8 & 0xFF);
    out += char(value & 0xFF);
}

void PutU32(std::string& out, std::uint32_t value)
{
    PutU16(out, value >> 16);
    PutU16(out, value & 0xFFFF);
}

// UTF-8 (our own titles and names, always well formed) to UTF-16 code units.
std::u16string Utf16(const std::string& utf8)
{
    std::u16string units;
    for (std::size_t i = 0; i < utf8.size();) {
        const auto lead = static_cast<unsigned char>(utf8[i]);
        const int length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
        char32_t point = length == 1 ? lead : lead & (0x7F >> length);
        for (int k = 1; k < length && i + k < utf8.size(); ++k) point = point << 6 | (utf8[i + k] & 0x3F);
        i += length;
        if (point < 0x10000) {
            units += char16_t(point);
        } else {
            point -= 0x10000;
            units += char16_t(0xD800 + (point >> 10));
            units += char16_t(0xDC00 + (point & 0x3FF));
        }
    }
    return units;
}

// A block's name: its length in code units with the closing zero, the units, the zero.
std::string AseName(const std::string& name)
{
    const std::u16string units = Utf16(name);
    std::string out;
    PutU16(out, unsigned(units.size() + 1));
    for (char16_t unit : units) PutU16(out, unit);
    PutU16(out, 0);
    return out;
}

enum AseBlock : unsigned { GroupStart = 0xC001, GroupEnd = 0xC002, ColourEntry = 0x0001 };
constexpr unsigned AseNormalColour = 2; // neither global nor spot

void PutBlock(std::string& out, AseBlock type, const std::string& body)
{
    PutU16(out, type);
    PutU32(out, std::uint32_t(body.size()));
    out += body;
}

} // namespace

std::vector<NamedColour> PaletteNamedColours(const PaletteEntries& palette)
{
    std::vector<NamedColour> colours;
    colours.reserve(PaletteSize);
    for (int k = 0; k < PaletteSize; ++k) colours.push_back({"palette-" + std::to_string(k), palette[k]});
    return colours;
}

std::vector<NamedColour> CompositionNamedColours(const RoleColours& roleColours)
{
    struct RoleName {
        TRole role;
        const char* name;
    };
    constexpr RoleName names[] = {
        {roFond, "fond"},           {roDominante, "dominante"}, {roTonique, "tonique"},
        {roTroisieme, "troisieme"}, {roTypo, "typo"},
    };
    std::vector<NamedColour> colours;
    for (const RoleName& n : names) colours.push_back({n.name, EntryFromColourValue(roleColours[n.role])});
    return colours;
}

std::string PaletteExportTitle(int hue, int saturation, int luminosity)
{
    return "Quillane – palette de " + CodeText(PaletteEntryAt(hue, saturation, luminosity, 0)) + " (teinte " +
           std::to_string(hue) + ", saturation " + std::to_string(saturation) + ", luminosité " +
           std::to_string(luminosity) + ")";
}

std::string CompositionExportTitle(const RoleColours& roleColours)
{
    std::string title = "Quillane – composition";
    for (const NamedColour& c : CompositionNamedColours(roleColours)) title += " " + CodeText(c.colour);
    return title;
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

std::string DesignToken(const TPaletteEntry& c)
{
    return "{\"$type\": \"color\", \"$value\": {\"colorSpace\": \"srgb\", \"components\": [" + TokenComponent(c.R) +
           ", " + TokenComponent(c.G) + ", " + TokenComponent(c.B) + "], \"hex\": \"" + LowerCaseCode(c) + "\"}}";
}

std::string DesignTokens(const std::vector<NamedColour>& colours)
{
    // The names are our own letters, digits and hyphens: nothing to escape.
    std::string json = "{\n";
    for (std::size_t i = 0; i < colours.size(); ++i) {
        json += "  \"" + colours[i].name + "\": " + DesignToken(colours[i].colour);
        json += i + 1 < colours.size() ? ",\n" : "\n";
    }
    return json + "}\n";
}

std::string AdobeSwatchExchange(const std::string& title, const std::vector<NamedColour>& colours)
{
    std::string ase = "ASEF";
    PutU16(ase, 1); // version 1.0
    PutU16(ase, 0);
    PutU32(ase, std::uint32_t(colours.size() + 2)); // the colours and the group's two ends
    PutBlock(ase, GroupStart, AseName(title));
    for (const NamedColour& c : colours) {
        std::string entry = AseName(c.name) + "RGB ";
        for (int byte : {c.colour.R, c.colour.G, c.colour.B})
            PutU32(entry, std::bit_cast<std::uint32_t>(float(byte / 255.0)));
        PutU16(entry, AseNormalColour);
        PutBlock(ase, ColourEntry, entry);
    }
    PutBlock(ase, GroupEnd, {});
    return ase;
}
