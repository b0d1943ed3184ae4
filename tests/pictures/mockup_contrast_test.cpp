// SPDX-License-Identifier: GPL-3.0-or-later
// The text pairs of the contrast report are read from the mock-up's templates.
#include "pictures/mockup_contrast.h"

#include "model/dark_variant.h"
#include "pictures/mockup_templates.h"
#include "pictures/raster.h"

#include <gtest/gtest.h>

namespace {

using G = ContrastGround;
constexpr TextSize Normal = TextSize::Normal, Large = TextSize::Large;
constexpr Rgb24 Black{0, 0, 0};
constexpr Rgb24 White{255, 255, 255};

std::string Describe(const std::vector<ContrastPair>& pairs)
{
    std::string text;
    for (const ContrastPair& p : pairs)
        text += std::to_string(p.text) + "/" + std::to_string(int(p.ground)) + "/" + std::to_string(int(p.size)) + " ";
    return text;
}

TEST(MockupTextPairs, EveryTextOfTheDrawnMockUpOnWhatLiesBeneathIt)
{
    const std::vector<ContrastPair> expected = {
        {roTypo, G::Fond, Normal},         // articles, footer
        {roTypo, G::Dominante, Normal},    // second side box
        {roTypo, G::Dominante, Large},     // side box headings
        {roTypo, G::Troisieme, Normal},    // second article, on its box
        {roTypo, G::ButtonGrey, Normal},   // button labels
        {roTonique, G::Fond, Large},       // article headings
        {roTonique, G::Dominante, Normal}, // first side box
        {roTonique, G::Dominante, Large},  // title
    };
    const std::vector<ContrastPair> found = MockupTextPairs(DrawMockupTemplates());
    EXPECT_EQ(found, expected) << Describe(found);
}

TEST(MockupTextPairs, FollowTheTemplates)
{
    const QImage white = NewRaster(PreviewSize, PreviewSize, White);
    const QImage black = NewRaster(PreviewSize, PreviewSize, Black);
    struct Case {
        const char* what;
        void (*change)(MockupTemplates&, const QImage& white, const QImage& black);
        std::vector<ContrastPair> expected;
    };
    const Case cases[] = {
        {"no dominant areas: the page lies under them",
         [](MockupTemplates& t, const QImage& w, const QImage&) { t.dom = w; },
         {{roTypo, G::Fond, Normal},
          {roTypo, G::Fond, Large},
          {roTypo, G::Troisieme, Normal},
          {roTypo, G::ButtonGrey, Normal},
          {roTonique, G::Fond, Normal},
          {roTonique, G::Fond, Large}}},
        {"the third colour everywhere: it hides the Tonique and lies under all Typo",
         [](MockupTemplates& t, const QImage&, const QImage& b) { t.tro = b; },
         {{roTypo, G::Troisieme, Normal}, {roTypo, G::Troisieme, Large}}},
        {"no lettering in Typo",
         [](MockupTemplates& t, const QImage& w, const QImage&) { t.typ = w; },
         {{roTonique, G::Fond, Large}, {roTonique, G::Dominante, Normal}, {roTonique, G::Dominante, Large}}},
    };
    for (const Case& c : cases) {
        MockupTemplates templates = DrawMockupTemplates();
        c.change(templates, white, black);
        const std::vector<ContrastPair> found = MockupTextPairs(templates);
        EXPECT_EQ(found, c.expected) << c.what << ": " << Describe(found);
    }
}

TEST(MockupTextPairs, TheReportFollowsOtherTemplates)
{
    RoleColours roles{};
    for (const InitialRole& initial : InitialRoleColours) roles[initial.role] = initial.colour;
    MockupTemplates templates = DrawMockupTemplates();
    const std::string drawn = MockupContrastReport(roles, templates);
    EXPECT_NE(drawn.find("Typo sur gris des boutons : 12,8:1 — AAA (texte courant)\n"), std::string::npos) << drawn;
    EXPECT_NE(drawn.find(" sur dominante"), std::string::npos) << drawn;
    templates.dom = NewRaster(PreviewSize, PreviewSize, White);
    const std::string plain = MockupContrastReport(roles, templates);
    EXPECT_EQ(plain.find(" sur dominante"), std::string::npos) << plain;
    EXPECT_NE(plain.find("Tonique sur fond de page : 3,9:1 — insuffisant (texte courant)\n"), std::string::npos)
        << plain;
}

TEST(MockupTextPairs, EveryLetterLiesOnAGroundTheReportNames)
{
    // Only the buttons' face, of all the fixed elements, lies under text.
    const MockupTemplates templates = DrawMockupTemplates();
    int letters = 0;
    for (const MockupText& text : MockupTexts()) {
        const QImage& layer = text.layer == MockupTemplate::Ton ? templates.ton : templates.typ;
        for (int y = text.top; y <= text.bottom; ++y)
            for (int x = text.left; x <= text.right; ++x) {
                if (PixelAt(layer, x, y) != Black) continue;
                ++letters;
                const Rgb24 fixed = PixelAt(templates.fix, x, y);
                ASSERT_TRUE(fixed == MockupTransparent || fixed == MockupButtonFace) << x << "," << y;
            }
    }
    EXPECT_GT(letters, 1000);
}

// The dark variant is made for the pairs the drawn mock-up really shows.
TEST(MockupTextPairs, AllPassInTheDarkVariantOfTheStartingComposition)
{
    RoleColours light{};
    for (const InitialRole& initial : InitialRoleColours) light[initial.role] = initial.colour;
    const std::vector<ContrastPair> pairs = MockupTextPairs(DrawMockupTemplates());
    ASSERT_FALSE(pairs.empty());
    for (const JudgedPair& judged : JudgeContrastPairs(pairs, DarkVariant(light, pairs)))
        EXPECT_NE(judged.level, ContrastLevel::Insufficient)
            << ContrastTextName(judged.pair.text) << " sur " << ContrastGroundName(judged.pair.ground);
}

} // namespace
