// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/hex_digits.h"

#include <gtest/gtest.h>

namespace {

// The characters on either side of each run of digits are not digits.
TEST(HexDigitValue, DigitsAndTheirNeighbours)
{
    struct Case {
        char c;
        int eitherCase;
        int upperCase;
    };
    // clang-format off
    const Case cases[] = {
        {'/', -1, -1}, {'0', 0, 0}, {'9', 9, 9}, {':', -1, -1},
        {'@', -1, -1}, {'A', 10, 10}, {'F', 15, 15}, {'G', -1, -1},
        {'`', -1, -1}, {'a', 10, -1}, {'f', 15, -1}, {'g', -1, -1},
        {'\0', -1, -1}, {'\xC3', -1, -1},
    };
    // clang-format on
    for (const Case& c : cases) {
        EXPECT_EQ(HexDigitValue(c.c), c.eitherCase) << int(c.c);
        EXPECT_EQ(HexDigitValue(c.c, HexLetters::UpperCase), c.upperCase) << int(c.c);
    }
}

TEST(UpperHexDigit, EveryValue)
{
    for (int v = 0; v < 16; ++v) EXPECT_EQ(HexDigitValue(UpperHexDigit(v), HexLetters::UpperCase), v);
}

} // namespace
