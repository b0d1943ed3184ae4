// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/colour_spaces.h"
#include "model/dark_variant.h"
#include "model/dark_variant_by_trial.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>

namespace {

using G = ContrastGround;
constexpr TextSize Normal = TextSize::Normal;
constexpr TextSize Large = TextSize::Large;

// The kinds of text the page mock-up paints, and a harder set where the tonique is text on
// both grounds at the normal size.
const std::vector<ContrastPair> MockupPairs = {
    {roTypo, G::Fond, Normal},         {roTypo, G::Dominante, Normal},   {roTypo, G::Dominante, Large},
    {roTypo, G::Troisieme, Normal},    {roTypo, G::ButtonGrey, Normal},  {roTonique, G::Fond, Large},
    {roTonique, G::Dominante, Normal}, {roTonique, G::Dominante, Large},
};
const std::vector<ContrastPair> HarderPairs = {
    {roTypo, G::Fond, Normal},       {roTypo, G::Dominante, Normal},    {roTypo, G::Troisieme, Normal},
    {roTonique, G::Fond, Normal},    {roTonique, G::Dominante, Normal}, {roTonique, G::Troisieme, Normal},
    {roTypo, G::ButtonGrey, Normal},
};

RoleColours Roles(unsigned dominante, unsigned tonique, unsigned troisieme, unsigned typo, unsigned fond)
{
    return {dominante, tonique, troisieme, typo, fond};
}

// Colour references (red in the lowest byte): the start's composition, a light page with
// saturated accents, a page already dark, pale accents on grey, and accents all of one hue.
const RoleColours Compositions[] = {
    Roles(0xFFFFC3, 0x0000FF, 0xC3FFC3, 0x000000, 0xFFFFFF), Roles(0x2060E0, 0x1020C0, 0x40C0F0, 0x202020, 0xF8F4F0),
    Roles(0x503020, 0x40E0FF, 0x604000, 0xE0E0E0, 0x181010), Roles(0xE0E0FF, 0xFF8080, 0xC0FFC0, 0x303030, 0xC0C0C0),
    Roles(0x00FF00, 0x008000, 0x80FF80, 0x004000, 0xF0FFF0), Roles(0xFF00FF, 0x00FFFF, 0xFFFF00, 0x0000FF, 0xFFFFFF),
};

OkLch OkLchOf(unsigned colour) { return SrgbToOkLch(FromBytes(EntryFromColourValue(colour))); }

double HueGap(double first, double second)
{
    const double gap = std::fabs(first - second);
    return std::min(gap, 360.0 - gap);
}

TEST(DarkVariant, EveryJudgedPairPassesOnTheDarkPage)
{
    for (const auto* pairs : {&MockupPairs, &HarderPairs})
        for (const RoleColours& light : Compositions) {
            const ContrastColours dark = DarkVariant(light, *pairs);
            for (const JudgedPair& judged : JudgeContrastPairs(*pairs, dark))
                EXPECT_NE(judged.level, ContrastLevel::Insufficient)
                    << ContrastTextName(judged.pair.text) << " sur " << ContrastGroundName(judged.pair.ground) << " : "
                    << judged.ratio << ", composition fond " << CodeText(EntryFromColourValue(light[roFond]));
        }
}

TEST(DarkVariant, FondDarkTypoLightAccentsKeepTheirHue)
{
    for (const RoleColours& light : Compositions) {
        const ContrastColours dark = DarkVariant(light, MockupPairs);
        EXPECT_LE(OkLchOf(dark.roles[roFond]).l, 0.25);
        EXPECT_GE(OkLchOf(dark.roles[roTypo]).l, DarkTypoLightness - 0.01);
        for (TRole role : {roDominante, roTonique, roTroisieme, roFond, roTypo}) {
            const OkLch own = OkLchOf(light[role]);
            const OkLch got = OkLchOf(dark.roles[role]);
            if (own.c > 0.03 && got.c > 0.02) {
                EXPECT_LE(HueGap(own.h, got.h), 10.0)
                    << "role " << role << " " << CodeText(EntryFromColourValue(light[role])) << " became "
                    << CodeText(EntryFromColourValue(dark.roles[role]));
            }
        }
    }
}

TEST(DarkVariant, AccentsMoveOnlyAsFarAsContrastNeeds)
{
    // With nothing judged, each accent sits at its own mirrored place, and a pair that asks for
    // more contrast only pushes the accents further apart.
    const RoleColours light = Compositions[0];
    const ContrastColours free = DarkVariant(light, {});
    const ContrastColours judged = DarkVariant(light, HarderPairs);
    EXPECT_EQ(free.roles[roFond], judged.roles[roFond]);
    EXPECT_EQ(free.roles[roTypo], judged.roles[roTypo]);
    EXPECT_GE(OkLchOf(judged.roles[roTonique]).l, OkLchOf(free.roles[roTonique]).l - 0.001);
    EXPECT_LE(OkLchOf(judged.roles[roDominante]).l, OkLchOf(free.roles[roDominante]).l + 0.001);
}

TEST(DarkVariant, AlreadyDarkFondStaysAsItIs)
{
    const RoleColours light = Compositions[2];
    EXPECT_EQ(DarkVariant(light, MockupPairs).roles[roFond], light[roFond]);
}

// The search that brackets each ratio's crossings gives, colour for colour, what trying every
// lightness of the grid gave, on compositions of every kind and all three sets of pairs.
TEST(DarkVariant, BracketingGivesWhatTryingEveryLightnessGave)
{
    std::mt19937 random(150);
    std::uniform_int_distribution<unsigned> colour(0, 0xFFFFFF);
    const std::vector<ContrastPair> none;
    const std::vector<ContrastPair>* sets[] = {&MockupPairs, &HarderPairs, &none};
    int differing = 0;
    for (int n = 0; n < 10000; ++n) {
        const RoleColours light = {colour(random), colour(random), colour(random), colour(random), colour(random)};
        const std::vector<ContrastPair>& pairs = *sets[n % 3];
        const ContrastColours fast = DarkVariant(light, pairs);
        const ContrastColours tried = DarkVariantByTrial(light, pairs);
        if (fast.roles != tried.roles && ++differing <= 5) {
            ADD_FAILURE() << "composition " << n << ", pairs " << n % 3 << ": dominante "
                          << CodeText(EntryFromColourValue(fast.roles[roDominante])) << " where "
                          << CodeText(EntryFromColourValue(tried.roles[roDominante])) << ", tonique "
                          << CodeText(EntryFromColourValue(fast.roles[roTonique])) << " where "
                          << CodeText(EntryFromColourValue(tried.roles[roTonique]));
        }
    }
    EXPECT_EQ(differing, 0);
}

} // namespace
