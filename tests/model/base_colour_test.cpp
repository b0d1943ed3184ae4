// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/base_colour.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(ParseEditValue, ReadsDecimalAndHexadecimalForms)
{
    struct Case {
        std::string text;
        int low, high, expected;
    };
    // clang-format off
    const Case cases[] = {
        {"180", 1, 359, 180},   {"  42", 1, 359, 42},    {"+7", 1, 359, 7},      {"-20", 1, 359, 20},
        {"$1F", 1, 359, 31},    {"x1f", 1, 359, 31},     {"X1F", 1, 359, 31},    {"0x10", 1, 359, 16},
        {"0X10", 1, 359, 16},   {"0", 1, 359, 1},        {"", 1, 359, 1},        {"   ", 1, 359, 1},
        {"12a", 1, 359, 1},     {"12 ", 1, 359, 1},      {"abc", 0, 255, 0},     {"-", 0, 255, 0},
        {"$", 0, 255, 0},       {"0x", 0, 255, 0},       {"-$10", 0, 255, 0},    {"+ 5", 0, 255, 0},
        {"400", 1, 359, 359},   {"150", 0, 255, 150},    {"999", 0, 255, 255},   {"-999", 0, 255, 255},
        {"99999999999", 1, 359, 359}, {"$FFFFFFFFFFFF", 0, 255, 255}, {"1.5", 0, 255, 0}, {"\t5", 0, 255, 0},
    };
    // clang-format on
    for (const Case& c : cases) EXPECT_EQ(ParseEditValue(c.text, c.low, c.high), c.expected) << '"' << c.text << '"';
}

TEST(RoundProductHalfEven, RoundsTheExactProduct)
{
    EXPECT_EQ(RoundProductHalfEven(0.785, 100), 79); // 78.5 as a double product, 78.500000000000003 exactly
    EXPECT_EQ(RoundProductHalfEven(0.125, 100), 12);
    EXPECT_EQ(RoundProductHalfEven(0.375, 100), 38);
    EXPECT_EQ(RoundProductHalfEven(0.625, 100), 62);
    EXPECT_EQ(RoundProductHalfEven(1.0, 100), 100);
}

TEST(ComplementOf, ListedBaseColours)
{
    // Each worked out by hand from the inverted colour (R', G', B'):
    // V = max, S = (max - min) / max, H from the largest component.
    struct Case {
        TPaletteEntry first;
        BaseColour expected;
    };
    // clang-format off
    const Case cases[] = {
        {{48, 192, 192}, {0, 70, 81}},    // start-up colour: 207,63,63; S 144/207, V 207/255
        {{102, 33, 30}, {182, 32, 88}},   // 153,222,225: hue 182.5 goes to the even 182; S 0.32; V 88.2
        {{153, 146, 145}, {188, 7, 43}},  // 102,109,110: 187.5 goes to 188; S 8/110; V 43.1
        {{38, 7, 7}, {180, 12, 97}},      // 217,248,248: saturation 12.5 goes to 12; V 97.3
        {{212, 68, 55}, {185, 79, 78}},   // 43,187,200: H 184.97; S = 0.785 gives 79, V = 200 gives 78
    };
    // clang-format on
    for (const Case& c : cases) {
        const auto got = ComplementOf(c.first);
        ASSERT_TRUE(got.has_value());
        EXPECT_EQ(*got, c.expected) << CodeText(c.first) << ": " << got->hue << ", " << got->saturation << ", "
                                    << got->luminosity;
    }
}

TEST(ComplementOf, GreyHasNone)
{
    EXPECT_FALSE(ComplementOf({2, 2, 2}).has_value());
    EXPECT_FALSE(ComplementOf({76, 76, 76}).has_value());
}

TEST(ComplementOf, HueStaysBelowThreeSixtyForEveryPaletteColour)
{
    for (int hue = 0; hue < 360; hue += 1)
        for (int s = 0; s <= 100; s += 3)
            for (int v = 0; v <= 100; v += 3) {
                const auto c = ComplementOf(PaletteEntryAt(hue, s, v, 0));
                if (c) {
                    ASSERT_LT(c->hue, 360) << hue << " " << s << " " << v;
                }
            }
}

} // namespace
