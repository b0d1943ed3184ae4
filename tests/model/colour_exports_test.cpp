// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/colour_exports.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <optional>
#include <sstream>

namespace {

// Checks four exports of a list of named colours: CSS custom properties, a GIMP palette, design
// tokens and a binary swatch exchange file. Role colours or palette entries are first turned into
// named colours, then handed to a writer whose output is compared with a fixture, a literal or
// parts of the text. Swatch files are also parsed back by ReadAse, so their block structure is
// checked apart from the writer. The helpers share no state, so the tests can run in any order.
std::string Fixture(const char* name)
{
    // Binary mode keeps line endings and the bytes of the .ase file as stored. A file that cannot
    // be opened gives an empty string, so the failure shows up as a mismatch in the comparison.
    std::ifstream file(std::string(QUILLANE_FIXTURES_DIR) + "/" + name, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

RoleColours InitialRoles()
{
    // Roles that InitialRoleColours does not list stay zero.
    RoleColours roles{};
    for (const InitialRole& initial : InitialRoleColours) roles[initial.role] = initial.colour;
    return roles;
}

TEST(ColourExports, InitialCompositionInEachFormat)
{
    const auto colours = CompositionNamedColours(InitialRoles());
    // The comparison is byte for byte, so a change of spacing or order in a writer means changing
    // its fixture too.
    EXPECT_EQ(CssCustomProperties(colours), Fixture("composition.css"));
    EXPECT_EQ(GimpPalette(CompositionExportTitle(InitialRoles()), colours), Fixture("composition.gpl"));
    EXPECT_EQ(DesignTokens(colours), Fixture("composition.tokens.json"));
    EXPECT_EQ(AdobeSwatchExchange(CompositionExportTitle(InitialRoles()), colours), Fixture("composition.ase"));
}

TEST(ColourExports, TitlesNameTheBaseColourAndTheRoleColours)
{
    EXPECT_EQ(PaletteExportTitle(180, 75, 75),
              "Quillane – palette de #30C0C0 (teinte 180, saturation 75, luminosité 75)");
    EXPECT_NE(PaletteExportTitle(180, 75, 75), PaletteExportTitle(180, 75, 74));
    auto roles = InitialRoles();
    const std::string initial = CompositionExportTitle(roles);
    // Red sits in the low byte: 0x00332211 has 0x11 as red, 0x22 as green and 0x33 as blue, hence
    // #112233 in the title.
    roles[roTypo] = 0x00332211;
    EXPECT_EQ(CompositionExportTitle(roles), "Quillane – composition #FFFFFF #C3FFFF #FF0000 #C3FFC3 #112233");
    EXPECT_NE(CompositionExportTitle(roles), initial);
}

TEST(ColourExports, PaletteEntriesAreNamedInOrder)
{
    PaletteEntries palette{};
    // The factor 20 keeps the last entry within a byte: k = 11 gives 220 and 35, written DC and 23
    // in hex.
    for (int k = 0; k < PaletteSize; ++k) palette[k] = {k * 20, 255 - k * 20, 7};
    const auto colours = PaletteNamedColours(palette);
    ASSERT_EQ(colours.size(), std::size_t(PaletteSize));
    EXPECT_EQ(colours[0].name, "palette-0");
    EXPECT_EQ(colours[11].name, "palette-11");
    EXPECT_EQ(colours[11].colour, (TPaletteEntry{220, 35, 7}));
    const std::string css = CssCustomProperties(colours);
    EXPECT_TRUE(css.starts_with(":root {\n  --palette-0: #00FF07;\n  --palette-1: #14EB07;\n")) << css;
    EXPECT_TRUE(css.ends_with("  --palette-11: #DC2307;\n}\n")) << css;
    const std::string gpl = GimpPalette("p", colours);
    EXPECT_TRUE(gpl.ends_with("220  35   7\tpalette-11\n")) << gpl;
    EXPECT_NE(gpl.find("Columns: 12\n"), std::string::npos);
}

// Every byte written as a token component (0..1) comes back as the same byte; the text is
// plain JSON numbers, the same in every locale.
TEST(ColourExports, TokenComponentsGiveBackEveryByte)
{
    for (int byte = 0; byte < 256; ++byte) {
        const std::string tokens = DesignTokens({{"c", {byte, 0, 255}}});
        const std::size_t open = tokens.find('[') + 1;
        // Cuts out the red component, up to the first comma. A decimal comma would cut 0,1882 down
        // to 0, and the round trip below would fail.
        const std::string first = tokens.substr(open, tokens.find(',', open) - open);
        ASSERT_EQ(first.find_first_not_of("0123456789."), std::string::npos) << first;
        // Six characters leave four decimals, which is enough: rounding is off by at most 0.00005,
        // or about 0.013 of a byte. For 48 the text is 0.1882, and 0.1882 * 255 = 47.99 rounds
        // back to 48.
        EXPECT_LE(first.size(), 6u) << first;
        EXPECT_EQ(std::lround(std::stod(first) * 255), byte) << first;
    }
    EXPECT_EQ(DesignTokens({{"c", {48, 192, 10}}}),
              "{\n  \"c\": {\"$type\": \"color\", \"$value\": {\"colorSpace\": \"srgb\", \"components\": "
              "[0.1882, 0.7529, 0.0392], \"hex\": \"#30c00a\"}}\n}\n");
}

// A reader of swatch exchange files as other programs read them: big-endian blocks.
struct AseSwatch {
    std::u16string name;
    std::string model;
    std::vector<float> values;
    unsigned type;
};
struct AseFile {
    // Holds one name, so a later group in the same file would replace it.
    std::u16string group;
    std::vector<AseSwatch> swatches;
};

// Gives nullopt for a wrong signature or version, an unknown block, truncated data, leftover bytes
// or unbalanced groups.
std::optional<AseFile> ReadAse(const std::string& bytes)
{
    std::size_t at = 0;
    // Once set it stays set, so reads need no check of their own: the loops stop on it and the
    // final test rejects the file.
    bool short_ = false;
    const auto u16 = [&] {
        // The comma expression raises the flag and returns 0 without moving the position.
        if (at + 2 > bytes.size()) return short_ = true, 0u;
        const unsigned v = unsigned(std::uint8_t(bytes[at])) << 8 | std::uint8_t(bytes[at + 1]);
        at += 2;
        return v;
    };
    const auto u32 = [&] { return std::uint32_t(u16()) << 16 | u16(); };
    const auto name = [&] {
        std::u16string units;
        // The stored length counts the closing zero, so a one-letter name has length 2: one unit
        // is read here and the zero after the loop.
        for (unsigned n = u16(); n > 1 && !short_; --n) units += char16_t(u16());
        if (u16() != 0) short_ = true; // the closing zero
        return units;
    };
    if (bytes.substr(0, 4) != "ASEF") return std::nullopt;
    at = 4;
    if (u16() != 1 || u16() != 0) return std::nullopt;
    AseFile file;
    int depth = 0;
    // The count covers group starts and ends as well as swatches.
    for (std::uint32_t blocks = u32(); blocks > 0 && !short_; --blocks) {
        const unsigned type = u16();
        const std::size_t end = u32() + at;
        if (type == 0xC001) {
            ++depth;
            file.group = name();
        } else if (type == 0xC002) {
            --depth;
        } else if (type == 0x0001) {
            AseSwatch swatch;
            swatch.name = name();
            swatch.model = bytes.substr(at, 4);
            // This may step past the end of truncated data; the next read then raises the flag.
            at += 4;
            for (int k = 0; k < 3; ++k) swatch.values.push_back(std::bit_cast<float>(u32()));
            swatch.type = u16();
            file.swatches.push_back(swatch);
        } else {
            return std::nullopt;
        }
        if (at != end) return std::nullopt;
    }
    if (short_ || at != bytes.size() || depth != 0) return std::nullopt;
    return file;
}

TEST(ColourExports, SwatchExchangeReadsBackAsThePalette)
{
    PaletteEntries palette{};
    // 11 * 23 = 253, so both ramps stay within 0..255 and no two entries are alike.
    for (int k = 0; k < PaletteSize; ++k) palette[k] = {k * 23, 255 - k * 23, 128};
    const auto file = ReadAse(AdobeSwatchExchange(PaletteExportTitle(200, 50, 40), PaletteNamedColours(palette)));
    ASSERT_TRUE(file);
    EXPECT_EQ(file->group, u"Quillane – palette de #335566 (teinte 200, saturation 50, luminosité 40)");
    ASSERT_EQ(file->swatches.size(), std::size_t(PaletteSize));
    for (int k = 0; k < PaletteSize; ++k) {
        const AseSwatch& s = file->swatches[k];
        const std::string name = "palette-" + std::to_string(k);
        // Widening char by char is enough because these names are plain ASCII.
        EXPECT_EQ(s.name, std::u16string(name.begin(), name.end()));
        // The trailing space fills the model name up to its four bytes.
        EXPECT_EQ(s.model, "RGB ");
        EXPECT_EQ(s.type, 2u) << "a process colour";
        const int bytes[] = {palette[k].R, palette[k].G, palette[k].B};
        for (int c = 0; c < 3; ++c) EXPECT_EQ(std::lround(s.values[c] * 255), bytes[c]) << name;
    }
    // A name beyond the basic plane takes two units.
    const auto astral = ReadAse(AdobeSwatchExchange("\xF0\x9F\x8E\xA8", {}));
    ASSERT_TRUE(astral);
    EXPECT_EQ(astral->group, u"\U0001F3A8");
    // Even without swatches the group must be opened and closed, or ReadAse would find no name or
    // a depth other than 0.
    EXPECT_TRUE(astral->swatches.empty());
}

TEST(ColourExports, EmptyListsStayWellFormed)
{
    EXPECT_EQ(CssCustomProperties({}), ":root {\n}\n");
    EXPECT_EQ(DesignTokens({}), "{\n}\n");
    // The column count follows the number of colours: 0 here, 12 for a full palette.
    EXPECT_EQ(GimpPalette("vide", {}), "GIMP Palette\nName: vide\nColumns: 0\n#\n");
}

} // namespace
