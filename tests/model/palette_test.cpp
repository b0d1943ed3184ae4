// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/palette.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The tests pin down how a base colour's hue, saturation and luminosity become the twelve entries
// of a palette, and how an entry converts to a packed value and to a hex code. Codes gathers all
// twelve as text, so a whole palette is compared at once.
std::vector<std::string> Codes(int hue, int saturation, int luminosity)
{
    std::vector<std::string> result;
    for (int k = 0; k < PaletteSize; ++k) result.push_back(CodeText(PaletteEntryAt(hue, saturation, luminosity, k)));
    return result;
}

TEST(Palette, CodesOfKnownBaseColours)
{
    struct Case {
        int hue, saturation, luminosity;
        std::vector<std::string> codes;
    };
    // clang-format off
    const Case cases[] = {
        {180, 75, 75, {"#30C0C0", "#3078C0", "#3030C0", "#7830C0", "#C030C0", "#C03078", "#C03030", "#C07830",
                       "#C0C030", "#78C030", "#30C030", "#30C078"}},
        {0, 100, 100, {"#FF0000", "#FF8000", "#FFFF00", "#80FF00", "#00FF00", "#00FF80", "#00FFFF", "#0080FF",
                       "#0000FF", "#8000FF", "#FF00FF", "#FF0080"}},
        {77, 0, 0, std::vector<std::string>(12, "#020202")},
    };
    // clang-format on
    for (const Case& c : cases) EXPECT_EQ(Codes(c.hue, c.saturation, c.luminosity), c.codes) << c.hue;
}

TEST(Palette, HueWrapsAroundTheWheel)
{
    // Entries lie 30 degrees apart: 330 + 30 is 360, back to 0, and 330 + 11 × 30 is 660, which
    // wraps to 300.
    EXPECT_EQ(PaletteEntryAt(330, 60, 80, 1), PaletteEntryAt(0, 60, 80, 0));
    EXPECT_EQ(PaletteEntryAt(330, 60, 80, 11), PaletteEntryAt(300, 60, 80, 0));
}

TEST(Palette, ZeroAndOneHundredthAreTheSameLevel)
{
    EXPECT_EQ(Codes(40, 50, 0), Codes(40, 50, 1));
    EXPECT_EQ(Codes(40, 0, 50), Codes(40, 1, 50));
}

TEST(Palette, ColourValueKeepsRedInTheLowestByte)
{
    const TPaletteEntry entry{0x12, 0x34, 0x56};
    // Red 0x12 stays lowest, green moves up 8 bits and blue 16, so the hex digits read in the
    // opposite order to CodeText.
    EXPECT_EQ(ColourValue(entry), 0x563412u);
    EXPECT_EQ(EntryFromColourValue(0x00C3FFC3), (TPaletteEntry{0xC3, 0xFF, 0xC3}));
    EXPECT_EQ(CodeText(EntryFromColourValue(12844995)), "#C3FFC3");
    EXPECT_EQ(CodeText({10, 171, 255}), "#0AABFF");
}

} // namespace
