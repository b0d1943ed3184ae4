// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/colour_exports.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

namespace {

std::string Fixture(const char* name)
{
    std::ifstream file(std::string(QUILLANE_FIXTURES_DIR) + "/" + name, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

std::array<unsigned, RoleCount> InitialRoles()
{
    std::array<unsigned, RoleCount> roles{};
    for (const InitialRole& initial : InitialRoleColours) roles[initial.role] = initial.colour;
    return roles;
}

TEST(ColourExports, InitialCompositionInEachFormat)
{
    const auto colours = CompositionNamedColours(InitialRoles());
    EXPECT_EQ(CssCustomProperties(colours), Fixture("composition.css"));
    EXPECT_EQ(GimpPalette("Quillane – composition", colours), Fixture("composition.gpl"));
    EXPECT_EQ(DesignTokens(colours), Fixture("composition.tokens.json"));
}

TEST(ColourExports, PaletteEntriesAreNamedInOrder)
{
    TPaletteEntries palette{};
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

TEST(ColourExports, EmptyListsStayWellFormed)
{
    EXPECT_EQ(CssCustomProperties({}), ":root {\n}\n");
    EXPECT_EQ(DesignTokens({}), "{\n}\n");
    EXPECT_EQ(GimpPalette("vide", {}), "GIMP Palette\nName: vide\nColumns: 0\n#\n");
}

} // namespace
