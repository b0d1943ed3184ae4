// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/contrast.h"

#include <gtest/gtest.h>

namespace {

TEST(Contrast, RatiosOfKnownPairs)
{
    struct Case {
        const char* what;
        TPaletteEntry text, background;
        double ratio;
    };
    const Case cases[] = {
        {"black on white", {0, 0, 0}, {255, 255, 255}, 21.0},
        {"white on black: order does not matter", {255, 255, 255}, {0, 0, 0}, 21.0},
        {"equal colours", {48, 192, 192}, {48, 192, 192}, 1.0},
        {"equal blacks", {0, 0, 0}, {0, 0, 0}, 1.0},
        // The grey commonly quoted as the lightest that passes AA on white, and its neighbour.
        {"#767676 on white", {0x76, 0x76, 0x76}, {255, 255, 255}, 4.54},
        {"#777777 on white", {0x77, 0x77, 0x77}, {255, 255, 255}, 4.48},
        {"pure blue on white", {0, 0, 255}, {255, 255, 255}, 8.59},
        {"pure red on white", {255, 0, 0}, {255, 255, 255}, 4.00},
        // Below the 0.04045 knee the transfer is linear: 10/255/12.92.
        {"#0A0A0A on black", {10, 10, 10}, {0, 0, 0}, (10 / 255.0 / 12.92 + 0.05) / 0.05},
    };
    for (const Case& c : cases) EXPECT_NEAR(ContrastRatio(c.text, c.background), c.ratio, 0.005) << c.what;
}

TEST(Contrast, LuminanceWeighsGreenMost)
{
    EXPECT_NEAR(RelativeLuminance({255, 0, 0}), 0.2126, 1e-12);
    EXPECT_NEAR(RelativeLuminance({0, 255, 0}), 0.7152, 1e-12);
    EXPECT_NEAR(RelativeLuminance({0, 0, 255}), 0.0722, 1e-12);
    EXPECT_NEAR(RelativeLuminance({255, 255, 255}), 1.0, 1e-12);
}

TEST(Contrast, TheFigureShownNeverPassesForAFailingRatio)
{
    // The ratio is cut to one decimal, never rounded up: the figure shown never exceeds it.
    struct Case {
        const char* what;
        double ratio;
        const char* normal;
        const char* large;
    };
    const TPaletteEntry black{0, 0, 0}, white{255, 255, 255};
    const Case cases[] = {
        {"black on white", ContrastRatio(black, white), "21,0:1 — AAA", "21,0:1 — AAA"},
        {"white on white", ContrastRatio(white, white), "1,0:1 — insuffisant", "1,0:1 — insuffisant"},
        {"#2671E5 on #060201, 4.4999999999921", ContrastRatio({0x26, 0x71, 0xE5}, {0x06, 0x02, 0x01}),
         "4,4:1 — insuffisant", "4,4:1 — AA"},
        {"#63D2AD on #013740, 6.999999999999412", ContrastRatio({0x63, 0xD2, 0xAD}, {0x01, 0x37, 0x40}), "6,9:1 — AA",
         "6,9:1 — AAA"},
        {"exactly 7", 7.0, "7,0:1 — AAA", "7,0:1 — AAA"},
        {"exactly 4.5", 4.5, "4,5:1 — AA", "4,5:1 — AAA"},
        {"exactly 3", 3.0, "3,0:1 — insuffisant", "3,0:1 — AA"},
        {"just under 3", 2.9999999999999996, "2,9:1 — insuffisant", "2,9:1 — insuffisant"},
        // Ten times this ratio rounds up to 18.
        {"the double below 1.8", 1.7999999999999998, "1,7:1 — insuffisant", "1,7:1 — insuffisant"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ContrastText(c.ratio, TextSize::Normal), c.normal) << c.what;
        EXPECT_EQ(ContrastText(c.ratio, TextSize::Large), c.large) << c.what;
    }
    // The two pairs are on the failing side of their levels, however close.
    EXPECT_LT(ContrastRatio({0x26, 0x71, 0xE5}, {0x06, 0x02, 0x01}), 4.5);
    EXPECT_GT(ContrastRatio({0x26, 0x71, 0xE5}, {0x06, 0x02, 0x01}), 4.5 - 1e-10);
    EXPECT_LT(ContrastRatio({0x63, 0xD2, 0xAD}, {0x01, 0x37, 0x40}), 7.0);
    EXPECT_GT(ContrastRatio({0x63, 0xD2, 0xAD}, {0x01, 0x37, 0x40}), 7.0 - 1e-10);
}

TEST(Contrast, LevelsOfEachSize)
{
    struct Case {
        double ratio;
        ContrastLevel normal, large;
    };
    using L = ContrastLevel;
    const Case cases[] = {
        {21.0, L::AAA, L::AAA},
        {7.0, L::AAA, L::AAA},
        {6.99, L::AA, L::AAA},
        {4.5, L::AA, L::AAA},
        {4.49, L::Insufficient, L::AA},
        {3.0, L::Insufficient, L::AA},
        {2.99, L::Insufficient, L::Insufficient},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(TextLevel(c.ratio, TextSize::Normal), c.normal) << c.ratio;
        EXPECT_EQ(TextLevel(c.ratio, TextSize::Large), c.large) << c.ratio;
    }
}

RoleColours InitialRoles()
{
    RoleColours roles{};
    for (const InitialRole& initial : InitialRoleColours) roles[initial.role] = initial.colour;
    return roles;
}

const char* const LevelsLine =
    "Seuils : texte courant AA 4,5:1, AAA 7:1 ; grand texte (titre, intertitres) AA 3:1, AAA 4,5:1";

TEST(Contrast, ReportPutsTheFailingPairsFirstAndSaysTheSize)
{
    using G = ContrastGround;
    const std::vector<ContrastPair> pairs = {
        {roTypo, G::Fond, TextSize::Normal},         {roTypo, G::Dominante, TextSize::Normal},
        {roTypo, G::Dominante, TextSize::Large},     {roTypo, G::ButtonGrey, TextSize::Normal},
        {roTonique, G::Dominante, TextSize::Normal}, {roTonique, G::Dominante, TextSize::Large},
    };
    RoleColours roles = InitialRoles();
    roles[roDominante] = 0x663300; // #003366 under black Typo: 1.6:1
    // The buttons' grey here is white, to tell it from the page's own colours.
    EXPECT_EQ(CompositionContrastReport(pairs, {roles, 0xFFFFFF}),
              std::string("✗ Typo sur dominante : 1,6:1 — insuffisant (texte courant, grand texte)\n"
                          "✗ Tonique sur dominante : 3,1:1 — insuffisant (texte courant)\n"
                          "Typo sur fond de page : 21,0:1 — AAA (texte courant)\n"
                          "Typo sur gris des boutons : 21,0:1 — AAA (texte courant)\n"
                          "Tonique sur dominante : 3,1:1 — AA (grand texte)\n") +
                  LevelsLine);
}

TEST(Contrast, ReportOfTheInitialComposition)
{
    using G = ContrastGround;
    const std::vector<ContrastPair> pairs = {
        {roTypo, G::Troisieme, TextSize::Normal},
        {roTonique, G::Fond, TextSize::Large},       // 3.998: AA for a heading
        {roTonique, G::Dominante, TextSize::Normal}, // 3.6: not enough for a paragraph
    };
    EXPECT_EQ(CompositionContrastReport(pairs, {InitialRoles(), 0xCFC8CF}),
              std::string("✗ Tonique sur dominante : 3,6:1 — insuffisant (texte courant)\n"
                          "Typo sur 3ème couleur : 18,4:1 — AAA (texte courant)\n"
                          "Tonique sur fond de page : 3,9:1 — AA (grand texte)\n") +
                  LevelsLine);
    EXPECT_EQ(CompositionContrastReport({}, {InitialRoles(), 0}), LevelsLine);
}

// The dark variant's part follows the light report under its heading, failing pairs first, and
// says the levels no second time.
TEST(Contrast, DarkVariantReportFollowsUnderItsHeading)
{
    using G = ContrastGround;
    const std::vector<ContrastPair> pairs = {
        {roTypo, G::Fond, TextSize::Normal},        {roTypo, G::Dominante, TextSize::Normal},
        {roTypo, G::Dominante, TextSize::Large},    {roTonique, G::Dominante, TextSize::Normal},
        {roTonique, G::Dominante, TextSize::Large}, {roTypo, G::ButtonGrey, TextSize::Normal},
    };
    // White Typo and red Tonique on black grounds; the buttons' grey #777777 is 4.48:1 under white.
    const ContrastColours dark = {{0x000000, 0x0000FF, 0x000000, 0xFFFFFF, 0x000000}, 0x777777};
    EXPECT_EQ(DarkVariantContrastReport(pairs, dark),
              "\n\nVariante sombre (pour un lecteur en mode sombre) :\n"
              "✗ Typo sur gris des boutons : 4,4:1 — insuffisant (texte courant)\n"
              "Typo sur fond de page : 21,0:1 — AAA (texte courant)\n"
              "Typo sur dominante : 21,0:1 — AAA (texte courant, grand texte)\n"
              "Tonique sur dominante : 5,2:1 — AA (texte courant)\n"
              "Tonique sur dominante : 5,2:1 — AAA (grand texte)");
    EXPECT_EQ(DarkVariantContrastReport({}, dark), "");
}

} // namespace
