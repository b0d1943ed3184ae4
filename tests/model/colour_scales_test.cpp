// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/colour_scales.h"
#include "model/colour_spaces.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace {

double HueGap(double first, double second)
{
    const double gap = std::fabs(first - second);
    return std::min(gap, 360.0 - gap);
}

// Role colours as designers give them: the start's, saturated primaries sRGB holds only at
// one lightness, pale tints, deep shades, greys and both ends.
const TPaletteEntry Colours[] = {
    {255, 255, 255}, {0, 0, 0},       {128, 128, 128}, {255, 255, 195}, {255, 0, 0},    {0, 0, 255},
    {195, 255, 195}, {0, 255, 0},     {255, 255, 0},   {0, 255, 255},   {48, 192, 192}, {120, 30, 160},
    {10, 40, 90},    {250, 240, 230}, {200, 60, 20},   {90, 90, 100},   {255, 128, 0},  {40, 10, 10},
};

TEST(ColourScales, LightnessFallsStrictlyFromFiftyToNineHundredFifty)
{
    for (const TPaletteEntry& colour : Colours) {
        const ColourScale scale = ScaleOf(colour);
        for (int step = 1; step < ScaleStepCount; ++step)
            EXPECT_GT(SrgbToOkLch(FromBytes(scale[step - 1])).l, SrgbToOkLch(FromBytes(scale[step])).l)
                << CodeText(colour) << " steps " << ScaleSteps[step - 1] << " and " << ScaleSteps[step];
    }
}

TEST(ColourScales, TheColourIsTheStepNearestItsLightness)
{
    for (const TPaletteEntry& colour : Colours) {
        const ColourScale scale = ScaleOf(colour);
        const double lightness = SrgbToOkLch(FromBytes(colour)).l;
        const auto nearest = std::min_element(ScaleLightness.begin(), ScaleLightness.end(), [&](double a, double b) {
            return std::fabs(a - lightness) < std::fabs(b - lightness);
        });
        const auto step = std::size_t(nearest - ScaleLightness.begin());
        EXPECT_EQ(scale[step], colour) << CodeText(colour);
        EXPECT_EQ(std::count(scale.begin(), scale.end(), colour), 1) << CodeText(colour);
    }
}

// Hue is kept to 3 degrees wherever a step has colour enough for a hue to be seen: rounded to
// bytes, a step of very little chroma (a near-white tint) cannot hold its hue closer.
TEST(ColourScales, HueIsKeptAndGreysStayGrey)
{
    for (const TPaletteEntry& colour : Colours) {
        const OkLch own = SrgbToOkLch(FromBytes(colour));
        for (const TPaletteEntry& step : ScaleOf(colour)) {
            const OkLch got = SrgbToOkLch(FromBytes(step));
            if (own.c < 0.0001) {
                EXPECT_TRUE(step.R == step.G && step.G == step.B) << CodeText(colour) << " gives " << CodeText(step);
            } else if (got.c >= 0.02) {
                EXPECT_LE(HueGap(got.h, own.h), 3.0) << CodeText(colour) << " gives " << CodeText(step);
            }
        }
    }
}

// Chroma is the colour's own where sRGB holds it at the step's lightness, and never more.
TEST(ColourScales, ChromaIsEasedOffOnlyWhereSrgbCannotHoldIt)
{
    for (const TPaletteEntry& colour : Colours) {
        const OkLch own = SrgbToOkLch(FromBytes(colour));
        const ColourScale scale = ScaleOf(colour);
        for (int step = 0; step < ScaleStepCount; ++step) {
            const OkLch got = SrgbToOkLch(FromBytes(scale[step]));
            EXPECT_LE(got.c, own.c + 0.006) << CodeText(colour) << " step " << ScaleSteps[step];
            const double room = MaxSrgbChroma(ScaleLightness[step], own.h);
            if (scale[step] != colour && own.c > 0.0001) {
                EXPECT_NEAR(got.c, std::min(own.c, room), 0.006) << CodeText(colour) << " step " << ScaleSteps[step];
            }
        }
    }
}

TEST(ColourScales, PureBlueKeepsItsHueAtEveryStep)
{
    // Blue is the hue whose tints plain chroma clipping turns purple.
    const ColourScale scale = ScaleOf({0, 0, 255});
    EXPECT_EQ(scale[ScaleStepOf({0, 0, 255})], (TPaletteEntry{0, 0, 255}));
    EXPECT_GT(scale[0].B, 240);
    EXPECT_LT(scale[10].R + scale[10].G, scale[10].B);
}

} // namespace
