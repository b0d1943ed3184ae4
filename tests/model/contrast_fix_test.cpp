// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/contrast_fix.h"

#include "model/colour_spaces.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>

namespace {

constexpr unsigned White = 0xFFFFFF, Black = 0x000000;

double Difference(unsigned a, unsigned b)
{
    return Ciede2000(BytesToLab(EntryFromColourValue(a)), BytesToLab(EntryFromColourValue(b)));
}

// Every lightness of the colour's hue and chroma, in steps eighty times finer than a byte of
// grey: the smallest difference among those that pass.
std::optional<double> BruteForceNearest(unsigned text, const std::vector<ContrastNeed>& needs)
{
    constexpr int Steps = 20000;
    const OkLch origin = SrgbToOkLch(FromBytes(EntryFromColourValue(text)));
    std::optional<double> nearest;
    for (int i = 0; i <= Steps; ++i) {
        const unsigned colour = ColourValue(ToBytes(GamutMapToSrgb(OkLch{double(i) / Steps, origin.c, origin.h})));
        if (!MeetsNeeds(colour, needs)) continue;
        const double difference = Difference(text, colour);
        if (!nearest || difference < *nearest) nearest = difference;
    }
    return nearest;
}

struct Case {
    const char* what;
    unsigned text;
    std::vector<ContrastNeed> needs;
};

const std::vector<Case>& FailingCases()
{
    static const std::vector<Case> cases = {
        {"pale grey text on white", 0xAAAAAA, {{White, TextSize::Normal}}},
        {"#777777 just short on white", 0x777777, {{White, TextSize::Normal}}},
        {"pure red on white, normal text", 0x0000FF, {{White, TextSize::Normal}}},
        {"dark blue on black", 0x800000, {{Black, TextSize::Normal}}},
        {"yellow on white, large text", 0x00FFFF, {{White, TextSize::Large}}},
        {"mid green on two light grounds", 0x30A030, {{White, TextSize::Normal}, {0xC3FFFF, TextSize::Large}}},
        {"orange between a light and a dark ground",
         0x0080FF,
         {{0xF0F0F0, TextSize::Large}, {0x202020, TextSize::Large}}},
        {"saturated purple on pale green and grey",
         0xC060C0,
         {{0xC3FFC3, TextSize::Normal}, {0xC0C0C0, TextSize::Large}}},
        {"light cyan on pale yellow", 0xE0E080, {{0xC3FFFF, TextSize::Normal}}},
        {"near-black on dark blue", 0x101010, {{0x600000, TextSize::Normal}}},
        // Between a very light page and a very dark dominante, only a narrow stretch of
        // lightness passes both (#34A300 here, 3.017:1 and 4.525:1).
        {"green tonique, large on a pale yellow page and normal on a dark green dominante",
         0x0BE265,
         {{0x6DFFF1, TextSize::Large}, {0x1D2E02, TextSize::Normal}}},
        {"yellow text, large on a pale lilac and normal on a dark slate",
         0x43D5DC,
         {{0xFBECE9, TextSize::Large}, {0x2B201A, TextSize::Normal}}},
        // Where the gamut mapping reduces the chroma, #0A5C00 and #0B5C00 alternate along the
        // lightness; the nearer is found.
        {"bright green, large on amber and on pink",
         0x0DCC54,
         {{0x04AEFF, TextSize::Large}, {0xAE81D8, TextSize::Large}}},
    };
    return cases;
}

TEST(ContrastFix, EveryFailingColourIsMovedToAPassingCodeOfItsHueAndChroma)
{
    for (const Case& c : FailingCases()) {
        ASSERT_FALSE(MeetsNeeds(c.text, c.needs)) << c.what << ": the case must fail to begin with";
        const std::optional<unsigned> fixed = NearestPassingColour(c.text, c.needs);
        ASSERT_TRUE(fixed) << c.what;
        // Passing on its 8-bit code, with the report's own arithmetic.
        const std::vector<JudgedPair> judged = JudgeContrastPairs({{roTypo, ContrastGround::Fond, c.needs[0].size}},
                                                                  {{0, 0, 0, *fixed, c.needs[0].ground}, 0});
        EXPECT_NE(judged[0].level, ContrastLevel::Insufficient) << c.what;
        EXPECT_TRUE(MeetsNeeds(*fixed, c.needs)) << c.what;
        // Hue kept wherever the colour has one: OKLCH hue within a few degrees.
        const OkLch before = SrgbToOkLch(FromBytes(EntryFromColourValue(c.text)));
        const OkLch after = SrgbToOkLch(FromBytes(EntryFromColourValue(*fixed)));
        if (before.c > 0.05 && after.c > 0.05) {
            const double turn = std::fmod(std::abs(before.h - after.h), 360.0);
            EXPECT_LT(std::min(turn, 360.0 - turn), 6.0) << c.what;
        }
    }
}

TEST(ContrastFix, NoPassingColourOfTheSameHueAndChromaIsNearer)
{
    for (const Case& c : FailingCases()) {
        const std::optional<unsigned> fixed = NearestPassingColour(c.text, c.needs);
        const std::optional<double> brute = BruteForceNearest(c.text, c.needs);
        ASSERT_TRUE(fixed && brute) << c.what;
        EXPECT_LE(Difference(c.text, *fixed), *brute + 1e-9) << c.what;
    }
    // The pale yellow page's case passes with #34A300, the nearest.
    EXPECT_EQ(NearestPassingColour(0x0BE265, {{0x6DFFF1, TextSize::Large}, {0x1D2E02, TextSize::Normal}}), 0x00A334u);
}

// Random texts between a light and a dark ground, where the passing stretches are narrow,
// with now and then a third ground: a correction exactly when one exists, never farther
// than the nearest the brute force finds.
TEST(ContrastFix, NoCaseIsMissedAndNoneIsFartherThanTheBruteForceFinds)
{
    std::mt19937 random(35);
    const auto colour = [&] { return unsigned(random() & 0xFFFFFF); };
    const auto size = [&] { return random() % 2 == 0 ? TextSize::Normal : TextSize::Large; };
    int fixable = 0;
    for (int i = 0; i < 20; ++i) {
        const unsigned text = colour();
        std::vector<ContrastNeed> needs = {{0xC0C0C0 | colour(), size()}, {0x3F3F3F & colour(), size()}};
        if (i % 4 == 0) needs.push_back({colour(), TextSize::Large});
        if (MeetsNeeds(text, needs)) continue;
        SCOPED_TRACE(testing::Message() << std::hex << "text " << text << ", grounds " << needs[0].ground << " "
                                        << needs[1].ground);
        const std::optional<unsigned> fixed = NearestPassingColour(text, needs);
        const std::optional<double> brute = BruteForceNearest(text, needs);
        ASSERT_EQ(fixed.has_value(), brute.has_value());
        if (!fixed) continue;
        ++fixable;
        EXPECT_TRUE(MeetsNeeds(*fixed, needs));
        EXPECT_LE(Difference(text, *fixed), *brute + 1e-9);
    }
    EXPECT_GE(fixable, 5) << "the cases are not all hopeless";
}

TEST(ContrastFix, APassingColourStaysAndAnImpossibleOneGivesNothing)
{
    EXPECT_EQ(NearestPassingColour(0x333333, {{White, TextSize::Normal}}), 0x333333u);
    // Grey #767676 passes as normal text on both black and white (4.54:1 and 4.62:1)...
    EXPECT_EQ(NearestPassingColour(0x808080, {{White, TextSize::Normal}, {Black, TextSize::Normal}}), 0x767676u);
    // ... but no lightness also stands out 3:1 from that grey.
    EXPECT_EQ(NearestPassingColour(0x808080,
                                   {{White, TextSize::Normal}, {Black, TextSize::Normal}, {0x767676, TextSize::Large}}),
              std::nullopt);
}

TEST(ContrastFix, CorrectionsMoveTheFailingTextsAndNeverTheGrounds)
{
    RoleColours roles{};
    roles[roFond] = White;
    roles[roDominante] = 0xC3FFFF;
    roles[roTroisieme] = 0xC3FFC3;
    roles[roTypo] = 0x303030;    // passes everywhere
    roles[roTonique] = 0x00A0FF; // orange: fails on the light grounds
    const ContrastColours colours{roles, 0xC0C0C0};
    const std::vector<ContrastPair> pairs = {
        {roTypo, ContrastGround::Fond, TextSize::Normal},
        {roTypo, ContrastGround::Dominante, TextSize::Normal},
        {roTonique, ContrastGround::Fond, TextSize::Normal},
        {roTonique, ContrastGround::Troisieme, TextSize::Large},
        {roTonique, ContrastGround::ButtonGrey, TextSize::Large},
    };
    const std::vector<ContrastCorrection> corrections = CorrectContrasts(pairs, colours);
    ASSERT_EQ(corrections.size(), 1u);
    EXPECT_EQ(corrections[0].text, roTonique);
    EXPECT_EQ(corrections[0].from, 0x00A0FFu);
    RoleColours corrected = roles;
    corrected[roTonique] = corrections[0].to;
    for (const JudgedPair& judged : JudgeContrastPairs(pairs, {corrected, 0xC0C0C0}))
        EXPECT_NE(judged.level, ContrastLevel::Insufficient) << ContrastGroundName(judged.pair.ground);

    // One pair alone asks less: the correction of the normal text on the page's ground only.
    const std::vector<ContrastCorrection> one = CorrectContrasts({pairs[2]}, colours);
    ASSERT_EQ(one.size(), 1u);
    EXPECT_TRUE(MeetsNeeds(one[0].to, {{White, TextSize::Normal}}));
    EXPECT_LE(Difference(0x00A0FF, one[0].to), Difference(0x00A0FF, corrections[0].to) + 1e-9);
}

} // namespace
