// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/colour_spaces.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>

namespace {

constexpr Srgb Red{1, 0, 0};
constexpr Srgb Teal{48 / 255.0, 192 / 255.0, 192 / 255.0};

TEST(ColourSpaces, TransferFunctionBothWaysAndSymmetricBelowZero)
{
    EXPECT_DOUBLE_EQ(SrgbToLinear(0.04045), 0.04045 / 12.92);
    EXPECT_NEAR(SrgbToLinear(0.5), 0.21404114048223255, 1e-15);
    EXPECT_DOUBLE_EQ(SrgbToLinear(1), 1);
    EXPECT_DOUBLE_EQ(SrgbToLinear(-0.5), -SrgbToLinear(0.5));
    for (double v : {-1.3, -0.2, 0.0, 0.001, 0.03, 0.3, 0.9, 1.0, 1.4})
        EXPECT_NEAR(LinearToSrgb(SrgbToLinear(v)), v, 1e-12) << v;
}

// Values that browsers give for the same colours.
TEST(ColourSpaces, KnownColoursInEverySpace)
{
    const OkLch okRed = SrgbToOkLch(Red);
    EXPECT_NEAR(okRed.l, 0.62795536, 1e-7);
    EXPECT_NEAR(okRed.c, 0.25768331, 1e-7);
    EXPECT_NEAR(okRed.h, 29.2338851, 1e-5);
    const Lab labRed = SrgbToLab(Red);
    EXPECT_NEAR(labRed.l, 54.2905429, 1e-5);
    EXPECT_NEAR(labRed.a, 80.8049203, 1e-4);
    EXPECT_NEAR(labRed.b, 69.8909882, 1e-4);
    const Lch lchRed = SrgbToLch(Red);
    EXPECT_NEAR(lchRed.c, 106.8372, 1e-3);
    EXPECT_NEAR(lchRed.h, 40.8577, 1e-3);

    // White is exactly the reference white of both Lab spaces: no chroma, hue 0.
    const OkLch okWhite = SrgbToOkLch({1, 1, 1});
    EXPECT_NEAR(okWhite.l, 1, 1e-12);
    EXPECT_EQ(okWhite.h, 0);
    const Lch white = SrgbToLch({1, 1, 1});
    EXPECT_NEAR(white.l, 100, 1e-9);
    EXPECT_LT(white.c, 1e-4);
    EXPECT_EQ(white.h, 0);

    const Hsl hsl = SrgbToHsl(Teal);
    EXPECT_NEAR(hsl.h, 180, 1e-12);
    EXPECT_NEAR(hsl.s, 0.6, 1e-12);
    EXPECT_NEAR(hsl.l, 120 / 255.0, 1e-12);
    const Hwb hwb = SrgbToHwb(Teal);
    EXPECT_NEAR(hwb.h, 180, 1e-12);
    EXPECT_NEAR(hwb.w, 48 / 255.0, 1e-12);
    EXPECT_NEAR(hwb.b, 63 / 255.0, 1e-12);
    EXPECT_EQ(SrgbToHsl({0.5, 0.5, 0.5}).h, 0);
    // Whiteness and blackness adding up to more than 1 give their grey.
    const Srgb grey = HwbToSrgb({90, 0.6, 0.6});
    EXPECT_DOUBLE_EQ(grey.r, 0.5);
    EXPECT_DOUBLE_EQ(grey.b, 0.5);
}

// Every space gives the bytes back, on a grid through the whole cube.
TEST(ColourSpaces, RoundTripsKeepTheBytes)
{
    const std::pair<const char*, std::function<Srgb(const Srgb&)>> trips[] = {
        {"linear", [](const Srgb& c) { return FromLinear(ToLinear(c)); }},
        {"xyz d50",
         [](const Srgb& c) { return FromLinear(XyzToLinearSrgb(D50ToD65(D65ToD50(LinearSrgbToXyz(ToLinear(c)))))); }},
        {"lab", [](const Srgb& c) { return LabToSrgb(SrgbToLab(c)); }},
        {"lch", [](const Srgb& c) { return LchToSrgb(SrgbToLch(c)); }},
        {"oklab", [](const Srgb& c) { return OkLabToSrgb(SrgbToOkLab(c)); }},
        {"oklch", [](const Srgb& c) { return OkLchToSrgb(SrgbToOkLch(c)); }},
        {"hsl", [](const Srgb& c) { return HslToSrgb(SrgbToHsl(c)); }},
        {"hwb", [](const Srgb& c) { return HwbToSrgb(SrgbToHwb(c)); }},
    };
    for (const auto& [name, trip] : trips)
        for (int r = 0; r < 256; r += 17)
            for (int g = 0; g < 256; g += 51)
                for (int b = 0; b < 256; b += 15) {
                    const Srgb c = FromBytes({r, g, b});
                    const Srgb back = trip(c);
                    ASSERT_NEAR(back.r, c.r, 1e-9) << name << ' ' << r << ' ' << g << ' ' << b;
                    ASSERT_NEAR(back.g, c.g, 1e-9) << name << ' ' << r << ' ' << g << ' ' << b;
                    ASSERT_NEAR(back.b, c.b, 1e-9) << name << ' ' << r << ' ' << g << ' ' << b;
                }
}

// Pairs from the published CIEDE2000 test data (Sharma, Wu and Dalal 2005), including the
// ones where the mean hue wraps around 0.
TEST(ColourSpaces, Ciede2000AgreesWithThePublishedPairs)
{
    struct Case {
        Lab first, second;
        double difference;
    };
    const Case cases[] = {
        {{50, 2.6772, -79.7751}, {50, 0, -82.7485}, 2.0425},
        {{50, 0, 0}, {50, -1, 2}, 2.3669},
        {{50, 2.49, -0.001}, {50, -2.49, 0.0009}, 7.1792},
        {{50, 2.49, -0.001}, {50, -2.49, 0.0011}, 7.2195},
        {{50, 2.5, 0}, {73, 25, -18}, 27.1492},
        {{50, 2.5, 0}, {61, -5, 29}, 22.8977},
        {{60.2574, -34.0099, 36.2677}, {60.4626, -34.1751, 39.4387}, 1.2644},
        {{22.7233, 20.0904, -46.6940}, {23.0331, 14.9730, -42.5619}, 2.0373},
        {{2.0776, 0.0795, -1.1350}, {0.9033, -0.0636, -0.5514}, 0.9082},
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(Ciede2000(c.first, c.second), c.difference, 5e-5) << c.difference;
        EXPECT_NEAR(Ciede2000(c.second, c.first), c.difference, 5e-5) << c.difference;
    }
    EXPECT_EQ(Ciede2000({40, 10, -3}, {40, 10, -3}), 0);
    EXPECT_NEAR(DeltaEOk({0.5, 0.1, 0}, {0.5, 0.1, 0.03}), 0.03, 1e-15);
}

TEST(ColourSpaces, GamutMappingReducesChromaInsteadOfClipping)
{
    // A green far out (clipping moves it 0.06 in lightness and 8° in hue), and others.
    const OkLch outside[] = {{0.7, 0.4, 150}, {0.5, 0.35, 280}, {0.9, 0.3, 100}, {0.3, 0.3, 30}, {0.62796, 0.3, 29.23}};
    for (const OkLch& colour : outside) {
        const std::string name =
            std::to_string(colour.l) + ' ' + std::to_string(colour.c) + ' ' + std::to_string(colour.h);
        ASSERT_FALSE(InSrgbGamut(OkLchToSrgb(colour))) << name;
        const Srgb mapped = GamutMapToSrgb(colour);
        ASSERT_TRUE(InSrgbGamut(mapped, 0)) << name;
        // Within a just-noticeable difference of the same lightness and hue at less chroma,
        // and never further from them than plain clipping, which can shift them a lot.
        const auto offLine = [&](const Srgb& c) {
            return DeltaEOk(SrgbToOkLab(c), OkLchToOkLab({colour.l, SrgbToOkLch(c).c, colour.h}));
        };
        EXPECT_LT(SrgbToOkLch(mapped).c, colour.c) << name;
        EXPECT_LT(offLine(mapped), 0.02) << name;
        const Srgb raw = OkLchToSrgb(colour);
        const Srgb clipped{std::clamp(raw.r, 0.0, 1.0), std::clamp(raw.g, 0.0, 1.0), std::clamp(raw.b, 0.0, 1.0)};
        EXPECT_LE(offLine(mapped), offLine(clipped) + 1e-12) << name;
    }

    // Lightness at the ends gives white or black; colours inside come back as they are.
    const Srgb white = GamutMapToSrgb(OkLch{1.2, 0.2, 40});
    EXPECT_EQ(ToBytes(white), (TPaletteEntry{255, 255, 255}));
    EXPECT_EQ(ToBytes(GamutMapToSrgb(OkLch{-0.1, 0.2, 40})), (TPaletteEntry{0, 0, 0}));
    const Srgb inside = GamutMapToSrgb(SrgbToOkLch(Teal));
    EXPECT_NEAR(inside.r, Teal.r, 1e-9);
    EXPECT_NEAR(inside.g, Teal.g, 1e-9);
    EXPECT_EQ(ToBytes(GamutMapToSrgb(Srgb{1.0000001, 0.5, -0.00001})), (TPaletteEntry{255, 128, 0}));
}

TEST(ColourSpaces, BytesRoundToNearestAndHoldWithinRange)
{
    EXPECT_EQ(ToBytes({0.5, 1.7, -0.2}), (TPaletteEntry{128, 255, 0}));
    EXPECT_EQ(ToBytes(FromBytes({48, 192, 7})), (TPaletteEntry{48, 192, 7}));
}

} // namespace
