// SPDX-License-Identifier: GPL-3.0-or-later
#include "colour/hsv.h"
#include "colour/ieee754.h"

#include <gtest/gtest.h>

#include <array>
#include <bit>
#include <cmath>
#include <cstdint>

namespace {

std::array<int, 3> BytesOf(double h, double s, double v)
{
    double r = -1, g = -1, b = -1;
    HsvToRgb(h, s, v, r, g, b);
    return {ComponentToByte(r), ComponentToByte(g), ComponentToByte(b)};
}

struct HsvCase {
    double h, s, v;
    std::array<int, 3> bytes;
};

TEST(HsvToRgb, GivesTheBytesOfKnownColours)
{
    const HsvCase cases[] = {
        {180, 0.75, 0.75, {48, 192, 192}}, {0, 1, 1, {255, 0, 0}},        {60, 1, 1, {255, 255, 0}},
        {120, 1, 1, {0, 255, 0}},          {180, 1, 1, {0, 255, 255}},    {240, 1, 1, {0, 0, 255}},
        {300, 1, 1, {255, 0, 255}},        {30, 1, 1, {255, 128, 0}},     {0, 0, 0.75, {192, 190, 190}},
        {0, 0.75, 0, {2, 0, 0}},           {10, 0.2, 0.15, {38, 32, 30}},
    };
    for (const HsvCase& c : cases) EXPECT_EQ(BytesOf(c.h, c.s, c.v), c.bytes) << c.h << " " << c.s << " " << c.v;
}

TEST(HsvToRgb, StartUpColourIsExact)
{
    double r, g, b;
    HsvToRgb(180, 0.75, 0.75, r, g, b);
    EXPECT_EQ(r, 0.1875);
    EXPECT_EQ(g, 0.75);
    EXPECT_EQ(b, 0.75);
}

TEST(HsvToRgb, ZeroSaturationAndValueGiveFaintGreyForEveryHue)
{
    for (int h = 0; h < 360; ++h) EXPECT_EQ(BytesOf(h, 0, 0), (std::array<int, 3>{2, 2, 2})) << h;
}

TEST(HsvToRgb, HueThreeSixtyAndNaNMeanZero)
{
    EXPECT_EQ(BytesOf(360, 0.4, 0.9), BytesOf(0, 0.4, 0.9));
    EXPECT_EQ(BytesOf(NaN, 0.4, 0.9), BytesOf(0, 0.4, 0.9));
    EXPECT_EQ(BytesOf(0, NaN, NaN), BytesOf(0, 0, 0));
}

TEST(HsvToRgb, HueOutsideTheCircleLeavesOutputsAlone)
{
    double r = 7, g = 8, b = 9;
    HsvToRgb(400, 0.5, 0.5, r, g, b);
    EXPECT_EQ(r, 7);
    EXPECT_EQ(g, 8);
    EXPECT_EQ(b, 9);
}

TEST(RgbToHsv, GreyHasNoHue)
{
    const std::array<double, 2> greys = {100, 0};
    for (double grey : greys) {
        double h, s, v;
        RgbToHsv(grey, grey, grey, h, s, v);
        EXPECT_EQ(std::bit_cast<std::uint64_t>(h), 0x7FFFFFFFFFFFFFFFull);
        EXPECT_EQ(s, 0);
        EXPECT_EQ(v, grey);
    }
}

TEST(RgbToHsv, HuesOfSaturatedColours)
{
    struct Case {
        double r, g, b, h, s, v;
    };
    const Case cases[] = {
        {255, 0, 1, 360 - 60.0 / 255, 1, 255},
        {255, 255, 0, 60, 1, 255}, // the red branch wins the tie
        {0, 255, 255, 180, 1, 255},
        {207, 63, 63, 0, 144.0 / 207, 207},
    };
    for (const Case& c : cases) {
        double h, s, v;
        RgbToHsv(c.r, c.g, c.b, h, s, v);
        EXPECT_DOUBLE_EQ(h, c.h);
        EXPECT_DOUBLE_EQ(s, c.s);
        EXPECT_EQ(v, c.v);
    }
}

TEST(ComponentToByte, QuantisesByTruncation)
{
    EXPECT_EQ(ComponentToByte(1.0), 255);
    EXPECT_EQ(ComponentToByte(0.0), 0);
    EXPECT_EQ(ComponentToByte(0.5), 128);
    EXPECT_EQ(ComponentToByte(std::nextafter(0.5, 0.0)), 127);
    EXPECT_EQ(ComponentToByte(0.01), 2);
}

} // namespace
