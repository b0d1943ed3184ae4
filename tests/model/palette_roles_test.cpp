// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/contrast.h"
#include "model/palette_roles.h"
#include "model/text_palette.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

// These tests follow a palette from colour names to the five roles of a composition. RoleOfName
// decides whether a name means a role; CompositionOfPalette then either takes the roles from the
// names or, where the names give none, proposes them from the colours and says so in `proposed`.
// Roles are held as packed colour values, so the tests convert with ColourValue or
// EntryFromColourValue before comparing.
TEST(PaletteRoles, NamesGiveRolesInFrenchAndInEnglish)
{
    struct Case {
        const char* name;
        std::optional<TRole> role;
    };
    const Case cases[] = {
        {"fond", roFond},
        {"Fond de page", roFond},
        {"--color-background", roFond},
        {"dominante", roDominante},
        {"$primary", roDominante},
        {"Tonique", roTonique},
        {"accent", roTonique},
        {"troisième", roTroisieme},
        {"3e couleur", roTroisieme},
        {"secondary", roTroisieme},
        {"typo", roTypo},
        {"Text", roTypo},
        {"foreground", roTypo},
        // A step, a variant or a token in a group is not the role itself.
        {"--color-fond-50", std::nullopt},
        {"fond-sombre", std::nullopt},
        {"sombre.fond", std::nullopt},
        {"text-muted", std::nullopt},
        {"primaryish", std::nullopt},
        {"", std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(RoleOfName(c.name), c.role) << c.name;
}

TEST(PaletteRoles, NamedRolesAreTakenAsTheyAre)
{
    ImportedPalette palette;
    // "Background" and "background" both name roFond; the first in the list is the one expected,
    // so the black at the end must not replace 250, 250, 250.
    palette.colours = {{"Text", {17, 17, 17}},        {"Background", {250, 250, 250}}, {"primary", {38, 70, 83}},
                       {"secondary", {42, 157, 143}}, {"accent", {231, 111, 81}},      {"background", {0, 0, 0}}};
    const ImportedComposition c = CompositionOfPalette(palette, 180);
    EXPECT_FALSE(c.proposed);
    EXPECT_EQ(c.roles[roFond], ColourValue({250, 250, 250}));
    EXPECT_EQ(c.roles[roTypo], ColourValue({17, 17, 17}));
    EXPECT_EQ(c.roles[roDominante], ColourValue({38, 70, 83}));
    EXPECT_EQ(c.roles[roTonique], ColourValue({231, 111, 81}));
    EXPECT_EQ(c.roles[roTroisieme], ColourValue({42, 157, 143}));
}

TEST(PaletteRoles, UnnamedPalettesAreProposedRolesAsAPictureIs)
{
    // The last text has only two colours for three page roles, so at least two of those roles must
    // share a colour.
    for (const char* text : {"https://exemple.co/palette/264653-2a9d8f-e9c46a-f4a261-e76f51",
                             "#E63946\n#F1FAEE\n#A8DADC\n#457B9D\n#1D3557\n", "#ff0000 #00ff00"}) {
        SCOPED_TRACE(text);
        const PaletteRead read = ReadTextPalette(text);
        ASSERT_TRUE(read.palette);
        const ImportedComposition c = CompositionOfPalette(*read.palette, 180);
        EXPECT_TRUE(c.proposed);
        EXPECT_GE(ContrastRatio(EntryFromColourValue(c.roles[roTypo]), EntryFromColourValue(c.roles[roFond])), 4.5);
        // The page's three colours are the palette's own.
        for (TRole role : {roDominante, roTonique, roTroisieme}) {
            const TPaletteEntry colour = EntryFromColourValue(c.roles[role]);
            EXPECT_TRUE(std::ranges::any_of(read.palette->colours, [&](const ImportedColour& i) {
                return i.colour == colour;
            })) << CodeText(colour);
        }
        // The same 180 is passed here as to CompositionOfPalette, so both sides look for the base
        // colour under the same conditions.
        EXPECT_EQ(c.base, NearestBaseColour(EntryFromColourValue(c.roles[roDominante]), 180));
    }
}

TEST(PaletteRoles, ALargePaletteIsGatheredBeforeItsRolesAreProposed)
{
    ImportedPalette palette;
    // The channels repeat every 256 steps: k = 300 gives 44, 52, 60, just as k = 44 does. The
    // thousand entries thus hold 256 distinct colours under names that mean no role.
    for (int k = 0; k < 1000; ++k)
        palette.colours.push_back({"c" + std::to_string(k), {k % 256, (k * 7) % 256, (k * 13) % 256}});
    const ImportedComposition c = CompositionOfPalette(palette, 180);
    EXPECT_TRUE(c.proposed);
    EXPECT_LE(c.colours.colours.size(), PictureColourCount);
    EXPECT_GE(c.typoOnFond, 4.5);
}

} // namespace
