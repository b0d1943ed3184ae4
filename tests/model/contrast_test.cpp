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

TEST(Contrast, LevelsAndTheirTexts)
{
    struct Case {
        double ratio;
        ContrastLevel level;
        const char* text;
    };
    const Case cases[] = {
        {21.0, ContrastLevel::AAA, "21,0:1 — AAA"},
        {(1.0 + 0.05) / (0.0 + 0.05), ContrastLevel::AAA, "21,0:1 — AAA"},
        {7.0, ContrastLevel::AAA, "7,0:1 — AAA"},
        {6.999, ContrastLevel::AA, "6,9:1 — AA"},
        {4.5, ContrastLevel::AA, "4,5:1 — AA"},
        {4.4999, ContrastLevel::Insufficient, "4,4:1 — insuffisant"},
        {4.478, ContrastLevel::Insufficient, "4,4:1 — insuffisant"},
        {1.0, ContrastLevel::Insufficient, "1,0:1 — insuffisant"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(NormalTextLevel(c.ratio), c.level) << c.ratio;
        EXPECT_EQ(ContrastText(c.ratio), c.text) << c.ratio;
    }
}

TEST(Contrast, CompositionReportListsTheFourTextPairs)
{
    std::array<unsigned, RoleCount> roles{};
    for (const InitialRole& initial : InitialRoleColours) roles[initial.role] = initial.colour;
    // Typo black, Fond white, 3ème #C3FFC3 (L 0.8706), Tonique red (L 0.2126), Dominante #C3FFFF (L 0.9034).
    EXPECT_EQ(CompositionContrastReport(roles), "Typo sur fond de page : 21,0:1 — AAA\n"
                                                "Typo sur 3ème couleur : 18,4:1 — AAA\n"
                                                "Tonique sur fond de page : 3,9:1 — insuffisant\n" // 3.998, cut
                                                "Tonique sur dominante : 3,6:1 — insuffisant");
}

} // namespace
