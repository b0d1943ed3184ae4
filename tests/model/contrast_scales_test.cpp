// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/contrast.h"
#include "model/contrast_scales.h"
#include "model/scale_choice.h"

#include <gtest/gtest.h>

#include <random>

namespace {

// The step a plain search over every point of the line picks: the least ratio that meets the
// target on the scale's side of the fond, nearer the fond on a tie; -1 when none meets it.
int BruteForceStep(const std::array<double, LinePoints + 1>& ratios, bool darker, double target)
{
    int best = -1;
    for (int i = 0; i <= LinePoints; ++i) {
        const int k = darker ? i : LinePoints - i;
        if (ratios[k] >= target && (best < 0 || ratios[k] <= ratios[best])) best = k;
    }
    return best;
}

TEST(ContrastScales, EachStepIsTheLeastOvershootABruteForceFinds)
{
    std::mt19937 random(4749);
    std::uniform_int_distribution<int> byte(0, 255);
    int misses = 0;
    int unreached = 0;
    for (int n = 0; n < 200; ++n) {
        const TPaletteEntry colour{byte(random), byte(random), byte(random)};
        const TPaletteEntry fond{byte(random), byte(random), byte(random)};
        const bool darker = ContrastScaleGoesDarker(fond);
        const double fondLuminance = RelativeLuminance(fond);
        std::array<TPaletteEntry, LinePoints + 1> points;
        std::array<double, LinePoints + 1> ratios;
        for (int k = 0; k <= LinePoints; ++k) {
            points[k] = LinePoint(colour, k);
            const double luminance = RelativeLuminance(points[k]);
            const bool onSide = darker ? luminance <= fondLuminance : luminance >= fondLuminance;
            ratios[k] = onSide ? ContrastRatio(points[k], fond) : 0;
        }
        const ContrastScale scale = ContrastScaleOf(colour, fond);
        for (int step = 0; step < ScaleStepCount; ++step) {
            const int best = BruteForceStep(ratios, darker, DefaultContrastTargets[step]);
            if (best < 0) {
                ++unreached;
                if (scale.reached[step]) ++misses;
                continue;
            }
            EXPECT_GE(scale.ratios[step], DefaultContrastTargets[step]);
            if (!scale.reached[step] || ContrastRatio(scale.steps[step], fond) != ratios[best]) {
                ++misses;
                ADD_FAILURE() << CodeText(colour) << " on " << CodeText(fond) << " step " << ScaleSteps[step] << ": "
                              << CodeText(scale.steps[step]) << " where " << CodeText(points[best]);
            }
        }
    }
    EXPECT_EQ(misses, 0);
    EXPECT_GT(unreached, 0); // the seeds hold fonds of middle lightness too
}

TEST(ContrastScales, ADarkFondTakesLighterStepsAndTheFiftyNearestIt)
{
    const TPaletteEntry darkFond{24, 24, 32};
    const ContrastScale scale = ContrastScaleOf({40, 90, 200}, darkFond);
    EXPECT_FALSE(ContrastScaleGoesDarker(darkFond));
    for (int step = 1; step < ScaleStepCount; ++step) {
        EXPECT_GT(RelativeLuminance(scale.steps[step]), RelativeLuminance(scale.steps[step - 1])) << step;
        EXPECT_GE(scale.ratios[step], DefaultContrastTargets[step]) << step;
    }
    EXPECT_TRUE(ContrastScaleGoesDarker({255, 255, 255}));
}

TEST(ContrastScales, TargetsOutOfReachAreToldInFrench)
{
    // A grey page of middle lightness: black text on it reaches a little over 5:1.
    const TPaletteEntry grey{128, 128, 128};
    const ContrastScale scale = ContrastScaleOf({200, 30, 30}, grey);
    EXPECT_TRUE(scale.reached[6]);  // 600: 4.5
    EXPECT_FALSE(scale.reached[7]); // 700: 6
    // The steps out of reach take the farthest the line goes, the darkest it has.
    for (int step = 7; step < ScaleStepCount; ++step) {
        EXPECT_EQ(scale.steps[step], LinePoint({200, 30, 30}, 0));
        EXPECT_LE(RelativeLuminance(scale.steps[step]), RelativeLuminance(scale.steps[6]));
    }
    EXPECT_EQ(UnreachedContrastText("tonique", scale, DefaultContrastTargets),
              "tonique-700\u00a0: 6:1 visé, 5,3:1 au plus sur ce fond\n"
              "tonique-800\u00a0: 8,5:1 visé, 5,3:1 au plus sur ce fond\n"
              "tonique-900\u00a0: 12:1 visé, 5,3:1 au plus sur ce fond\n"
              "tonique-950\u00a0: 15:1 visé, 5,3:1 au plus sur ce fond\n");
}

TEST(ContrastScales, TargetsAreReadAsElevenRisingRatios)
{
    EXPECT_EQ(ReadContrastTargets("1.05,1.15,1.3,1.6,2.2,3,4.5,6,8.5,12,15"), DefaultContrastTargets);
    EXPECT_EQ(ReadContrastTargets("1.1,1.2,1.4,2,2.5,3,4.5,7,10,14,21"),
              (ContrastTargets{1.1, 1.2, 1.4, 2, 2.5, 3, 4.5, 7, 10, 14, 21}));
    for (const char* wrong :
         {"", "1.05,1.15,1.3", "1.05,1.15,1.3,1.6,2.2,3,4.5,6,8.5,12,15,18", "1.05,1.15,1.3,1.6,2.2,3,4.5,6,8.5,12,22",
          "0.9,1.15,1.3,1.6,2.2,3,4.5,6,8.5,12,15", "1.05,1.15,1.3,1.6,2.2,3,3,6,8.5,12,15", "1,05;1,15",
          "1.05,1.15,1.3,1.6,2.2,3,4.5,6,8.5,12,15,"})
        EXPECT_FALSE(ReadContrastTargets(wrong)) << wrong;
}

} // namespace
