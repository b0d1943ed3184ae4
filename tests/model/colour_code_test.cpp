// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/base_colour.h"
#include "model/colour_code.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>

namespace {

// The three forms read before any other notation keep their meaning; of what was refused
// then, only what the web's notations do not allow still is.
TEST(ParseColourCode, TheFirstThreeFormsAndWhatStaysRefused)
{
    struct Case {
        std::string text;
        std::optional<TPaletteEntry> colour;
    };
    const Case cases[] = {
        {"#30C0C0", TPaletteEntry{48, 192, 192}},
        {"#30c0c0", TPaletteEntry{48, 192, 192}},
        {"30C0C0", TPaletteEntry{48, 192, 192}},
        {"  #FF0000\r\n", TPaletteEntry{255, 0, 0}},
        {"rgb(48, 192, 192)", TPaletteEntry{48, 192, 192}},
        {"RGB( 0 ,255 , 7 )", TPaletteEntry{0, 255, 7}},
        {"rgb(0,0,0)", TPaletteEntry{0, 0, 0}},
        {"\trgb(255, 255, 255)\n", TPaletteEntry{255, 255, 255}},
        {"", std::nullopt},
        {"#", std::nullopt},
        {"#30C0C", std::nullopt},
        {"#30C0C0C", std::nullopt},
        {"#30G0C0", std::nullopt},
        {"bleu", std::nullopt},
        {"rgb(1, 2)", std::nullopt},
        {"rgb(1, 2, 3", std::nullopt},
        {"rgb(50%, 0, 0)", std::nullopt}, // the comma syntax does not mix numbers and percentages
        {"rgb(, 0, 0)", std::nullopt},
        // Refused before, colours now.
        {"#FFF", TPaletteEntry{255, 255, 255}},
        {"# 30C0C0", TPaletteEntry{48, 192, 192}},
        {"rgb(256, 0, 0)", TPaletteEntry{255, 0, 0}}, // held within 0..255
        {"rgb(-1, 0, 0)", TPaletteEntry{0, 0, 0}},
        {"rgb(99999999999, 0, 0)", TPaletteEntry{255, 0, 0}},
        {"rgb(1.5, 0, 0)", TPaletteEntry{2, 0, 0}},
        {"rgb(1, 2, 3, 4)", TPaletteEntry{1, 2, 3}},
        {"rgb(1 2 3)", TPaletteEntry{1, 2, 3}},
        {"rgb(1, 2, 3);", TPaletteEntry{1, 2, 3}},
        {"#30C0C0 et plus", TPaletteEntry{48, 192, 192}},
        {"0x30C0C0", TPaletteEntry{48, 192, 192}},
    };
    for (const Case& c : cases) EXPECT_EQ(ParseColourCode(c.text), c.colour) << '"' << c.text << '"';
}

// A colour that is the first palette colour of the rounded answer keeps it; a grey keeps
// the hue it is given where no hue tints the palette's colour less.
TEST(NearestBaseColour, ExactColoursAndGreysKeepTheirAnswer)
{
    struct Case {
        TPaletteEntry colour;
        BaseColour base;
    };
    const Case cases[] = {
        {{48, 192, 192}, {180, 75, 75}}, {{0, 0, 255}, {240, 100, 100}}, {{0, 128, 0}, {120, 100, 50}},
        {{255, 0, 0}, {1, 100, 100}}, // hue 0 is out of the hue row's reach
        {{0, 0, 0}, {123, 0, 0}},        {{1, 1, 1}, {123, 0, 0}},       {{2, 2, 2}, {123, 0, 1}},
    };
    for (const Case& c : cases) EXPECT_EQ(NearestBaseColour(c.colour, 123), c.base) << CodeText(c.colour);
}

// The first palette entry of a base colour leads back to a base colour with that very
// entry, the same give or take the unit its bytes cannot tell apart. Where saturation and
// luminosity are low, a byte spans more than a degree of hue, so the grid starts at 60 %.
// Hue 0 is left out: the hue row holds it at 1.
TEST(NearestBaseColour, FindsTheBaseColourOfAFirstEntry)
{
    for (int hue = HueEditLow; hue < 360; hue += 7)
        for (int saturation = 60; saturation <= 100; saturation += 2)
            for (int luminosity = 60; luminosity <= 100; luminosity += 2) {
                const TPaletteEntry first = PaletteEntryAt(hue, saturation, luminosity, 0);
                const BaseColour found = NearestBaseColour(first, -1);
                ASSERT_EQ(PaletteEntryAt(found.hue, found.saturation, found.luminosity, 0), first)
                    << hue << ' ' << saturation << ' ' << luminosity;
                const int hueGap = std::abs(found.hue - hue);
                ASSERT_LE(std::min(hueGap, 360 - hueGap), 1) << hue << ' ' << saturation << ' ' << luminosity;
                ASSERT_LE(std::abs(found.saturation - saturation), 1) << hue << ' ' << saturation << ' ' << luminosity;
                ASSERT_LE(std::abs(found.luminosity - luminosity), 1) << hue << ' ' << saturation << ' ' << luminosity;
            }
}

} // namespace
