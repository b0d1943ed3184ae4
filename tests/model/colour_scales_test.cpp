// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/colour_scales.h"
#include "model/colour_spaces.h"
#include "model/scale_curves.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <set>

namespace {

double HueGap(double first, double second)
{
    const double gap = std::fabs(first - second);
    return std::min(gap, 360.0 - gap);
}

double LightnessOf(const TPaletteEntry& colour) { return SrgbToOkLch(FromBytes(colour)).l; }

// Role colours as designers give them: the start's, saturated primaries sRGB holds only at
// one lightness, pale tints, deep shades, greys and both ends.
const TPaletteEntry Colours[] = {
    {255, 255, 255}, {0, 0, 0},       {128, 128, 128}, {255, 255, 195}, {255, 0, 0},    {0, 0, 255},
    {195, 255, 195}, {0, 255, 0},     {255, 255, 0},   {0, 255, 255},   {48, 192, 192}, {120, 30, 160},
    {10, 40, 90},    {250, 240, 230}, {200, 60, 20},   {90, 90, 100},   {255, 128, 0},  {40, 10, 10},
};

// The pins a scale is asked for: the default 500, the nearest step, and both ends.
constexpr int Pins[] = {DefaultPinnedStep, NearestStep, 0, 3, 10};

// Strictly lighter from 950 up to 50, which also makes every step's code its own.
void ExpectStrictlyFalling(const ColourScale& scale, const std::string& what)
{
    for (int step = 1; step < ScaleStepCount; ++step)
        EXPECT_GT(LightnessOf(scale[step - 1]), LightnessOf(scale[step]))
            << what << " steps " << ScaleSteps[step - 1] << " and " << ScaleSteps[step];
}

TEST(ColourScales, LightnessFallsStrictlyFromFiftyToNineHundredFifty)
{
    for (const TPaletteEntry& colour : Colours)
        for (int pin : Pins)
            ExpectStrictlyFalling(ScaleOf(colour, pin), CodeText(colour) + " pin " + std::to_string(pin));
}

TEST(ColourScales, TheColourSitsOnItsPinnedStep)
{
    for (const TPaletteEntry& colour : Colours) {
        EXPECT_EQ(ScaleOf(colour, NearestStep)[ScaleStepOf(colour)], colour) << CodeText(colour);
        for (int pin : Pins) {
            const ColourScale scale = ScaleOf(colour, pin);
            EXPECT_EQ(std::count(scale.begin(), scale.end(), colour), 1) << CodeText(colour) << " pin " << pin;
        }
    }
    // A colour of middle lightness takes any step asked for.
    for (int pin = 0; pin < ScaleStepCount; ++pin)
        EXPECT_EQ(PinnedStepIn(ScaleOf({200, 60, 20}, pin), {200, 60, 20}), pin);
    // White has nothing lighter than itself, black nothing darker: they go to the end nearest
    // the step asked for that has room.
    EXPECT_EQ(PinnedStepIn(ScaleOf({255, 255, 255}), {255, 255, 255}), 0);
    EXPECT_EQ(PinnedStepIn(ScaleOf({0, 0, 0}), {0, 0, 0}), 10);
}

// Over many colours, on the default 500 and the nearest step: the colour byte for byte where
// it was asked for, the steps strictly falling in lightness and so all different in 8 bits.
TEST(ColourScales, PinningHoldsOverTenThousandSeededColours)
{
    std::mt19937 random(41);
    std::uniform_int_distribution<int> byte(0, 255);
    int elsewhere = 0;
    for (int n = 0; n < 10000; ++n) {
        const TPaletteEntry colour{byte(random), byte(random), byte(random)};
        for (int pin : {DefaultPinnedStep, NearestStep}) {
            const ColourScale scale = ScaleOf(colour, pin);
            const int wanted = pin == NearestStep ? ScaleStepOf(colour) : pin;
            if (scale[wanted] != colour) ++elsewhere;
            ASSERT_EQ(std::count(scale.begin(), scale.end(), colour), 1) << CodeText(colour);
            const std::set<unsigned> codes = [&] {
                std::set<unsigned> values;
                for (const TPaletteEntry& step : scale) values.insert(ColourValue(step));
                return values;
            }();
            EXPECT_EQ(codes.size(), std::size_t(ScaleStepCount)) << CodeText(colour);
            ExpectStrictlyFalling(scale, CodeText(colour));
        }
    }
    EXPECT_EQ(elsewhere, 0);
}

// Each step keeps the hue its curve gives it (the colour's own, turned as Tailwind's darker
// yellows turn towards orange) to 3 degrees wherever a step has colour enough for a hue to be
// seen: rounded to bytes, a near-white tint or a near-black shade (a dark red pinned on 50
// leaves its 950 a few units from black) cannot hold its hue closer. Greys stay grey.
TEST(ColourScales, HueFollowsItsCurveAndGreysStayGrey)
{
    for (const TPaletteEntry& colour : Colours)
        for (int pin : Pins) {
            const OkLch own = SrgbToOkLch(FromBytes(colour));
            const ColourScale scale = ScaleOf(colour, pin);
            const int at = PinnedStepIn(scale, colour);
            const ScaleCurve curve = ScaleCurveAt(own.h);
            for (int step = 0; step < ScaleStepCount; ++step) {
                const OkLch got = SrgbToOkLch(FromBytes(scale[step]));
                if (own.c < 0.0001) {
                    EXPECT_TRUE(scale[step].R == scale[step].G && scale[step].G == scale[step].B)
                        << CodeText(colour) << " gives " << CodeText(scale[step]);
                } else if (got.c >= 0.02 && got.l >= 0.2) {
                    const double hue = own.h + curve.hueShift[step] - curve.hueShift[at];
                    EXPECT_LE(HueGap(got.h, std::fmod(hue + 360, 360)), 3.0)
                        << CodeText(colour) << " gives " << CodeText(scale[step]);
                }
            }
        }
}

// Chroma is the colour's own, less where the curve holds less than at the colour's step, and
// less again where sRGB cannot hold it; never more than the colour's.
TEST(ColourScales, ChromaFollowsItsCurveEasedOffWhereSrgbCannotHoldIt)
{
    for (const TPaletteEntry& colour : Colours) {
        const OkLch own = SrgbToOkLch(FromBytes(colour));
        if (own.c < 0.0001) continue;
        const ColourScale scale = ScaleOf(colour);
        const int at = PinnedStepIn(scale, colour);
        const ScaleCurve curve = ScaleCurveAt(own.h);
        for (int step = 0; step < ScaleStepCount; ++step) {
            if (step == at) continue;
            const OkLch got = SrgbToOkLch(FromBytes(scale[step]));
            const double share = std::min(1.0, curve.chromaShare[step] / curve.chromaShare[at]);
            EXPECT_LE(got.c, own.c + 0.006) << CodeText(colour) << " step " << ScaleSteps[step];
            EXPECT_NEAR(got.c, std::min(own.c * share, MaxSrgbChroma(got.l, got.h)), 0.01)
                << CodeText(colour) << " step " << ScaleSteps[step];
        }
    }
}

TEST(ColourScales, PureBlueStaysBlueAtEveryStep)
{
    // Blue is the hue whose tints plain chroma clipping turns purple.
    const ColourScale scale = ScaleOf({0, 0, 255});
    EXPECT_EQ(scale[DefaultPinnedStep], (TPaletteEntry{0, 0, 255}));
    EXPECT_GT(scale[0].B, 240);
    EXPECT_LT(scale[10].R + scale[10].G, scale[10].B);
}

struct TailwindHue {
    const char* name;
    std::array<OkLch, ScaleStepCount> steps; // lightness in percent
};
const TailwindHue Tailwind[] = {
#include "model/tailwind_palette.inc"
};

// The scale of each of Tailwind's chromatic hues' 500, as an sRGB screen shows it, against
// Tailwind's own steps shown the same way: within a CIEDE2000 difference of 6 at every step.
TEST(ColourScales, ScalesOfTailwindsHuesComeCloseToTailwindsOwn)
{
    const auto onScreen = [](const OkLch& percent) {
        return GamutMapToSrgb(OkLch{percent.l / 100, percent.c, percent.h});
    };
    double worst = 0;
    for (const TailwindHue& hue : Tailwind) {
        const TPaletteEntry fiveHundred = ToBytes(onScreen(hue.steps[5]));
        const ColourScale scale = ScaleOf(fiveHundred);
        for (int step = 0; step < ScaleStepCount; ++step) {
            const double difference =
                Ciede2000(SrgbToLab(onScreen(hue.steps[step])), SrgbToLab(FromBytes(scale[step])));
            EXPECT_LE(difference, 6.0) << hue.name << "-" << ScaleSteps[step] << ": " << CodeText(scale[step]);
            worst = std::max(worst, difference);
        }
    }
    RecordProperty("worst_ciede2000", std::to_string(worst));
}

} // namespace
