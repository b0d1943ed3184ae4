// SPDX-License-Identifier: GPL-3.0-or-later
// The base colour found for a colour against every base colour there is.
#include "model/base_colour.h"
#include "model/colour_spaces.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <vector>

namespace {

// The first palette colour of every base colour the hue row reaches (hues from HueEditLow),
// each distinct colour once, in order of lightness: built once for the whole program.
const std::vector<Lab>& EveryFirstColour()
{
    static const std::vector<Lab> colours = [] {
        std::vector<bool> seen(1 << 24);
        std::vector<Lab> labs;
        for (int hue = HueEditLow; hue < 360; ++hue)
            for (int saturation = 0; saturation <= 100; ++saturation)
                for (int luminosity = 0; luminosity <= 100; ++luminosity) {
                    const TPaletteEntry first = PaletteEntryAt(hue, saturation, luminosity, 0);
                    if (seen[ColourValue(first)]) continue;
                    seen[ColourValue(first)] = true;
                    labs.push_back(SrgbToLab(FromBytes(first)));
                }
        std::ranges::sort(labs, {}, &Lab::l);
        return labs;
    }();
    return colours;
}

// The least CIEDE2000 from `target` to any first palette colour, knowing one at `bound`.
// CIEDE2000 is at least the lightness difference over its weight (1.75 at most), so only
// colours of nearby lightness need measuring.
double ExhaustiveNearest(const Lab& target, double bound)
{
    const std::vector<Lab>& colours = EveryFirstColour();
    const double reach = 1.75 * bound + 1e-9;
    auto it = std::ranges::lower_bound(colours, target.l - reach, {}, &Lab::l);
    double nearest = bound;
    for (; it != colours.end() && it->l <= target.l + reach; ++it) nearest = std::min(nearest, Ciede2000(target, *it));
    return nearest;
}

double DistanceToFirstColour(const TPaletteEntry& colour, const BaseColour& base)
{
    return Ciede2000(SrgbToLab(FromBytes(colour)),
                     SrgbToLab(FromBytes(PaletteEntryAt(base.hue, base.saturation, base.luminosity, 0))));
}

void ExpectNearest(const TPaletteEntry& colour)
{
    const BaseColour found = NearestBaseColour(colour, 200);
    ASSERT_GE(found.hue, HueEditLow) << CodeText(colour);
    ASSERT_LE(found.hue, 359) << CodeText(colour);
    ASSERT_TRUE(found.saturation >= 0 && found.saturation <= 100) << CodeText(colour);
    ASSERT_TRUE(found.luminosity >= 0 && found.luminosity <= 100) << CodeText(colour);
    const double distance = DistanceToFirstColour(colour, found);
    EXPECT_LE(distance, ExhaustiveNearest(SrgbToLab(FromBytes(colour)), distance) + 1e-12)
        << CodeText(colour) << " gives " << found.hue << ' ' << found.saturation << ' ' << found.luminosity;
}

// Colours where rounding the HSV misses: #088EBD (0.91 rounded, 0.11 possible), cyans
// where a little red is nearer, pale colours whose hue is far off, greys (the palette
// has none), near-blacks whose nearest is far less saturated, a light blue two luminosity
// steps off, the primaries and the ends.
TEST(NearestBaseColour, NoBaseColourIsNearerForHardColours)
{
    const TPaletteEntry colours[] = {
        {0x08, 0x8E, 0xBD}, {255, 255, 255},    {0, 0, 0},          {128, 128, 128},    {100, 100, 100},
        {1, 1, 1},          {254, 254, 254},    {200, 200, 200},    {255, 0, 0},        {0, 255, 0},
        {0, 0, 255},        {255, 255, 0},      {0, 255, 255},      {255, 0, 255},      {0x01, 0xCF, 0xF0},
        {0x07, 0xA9, 0xAE}, {0x03, 0xEF, 0xED}, {0x0B, 0xCD, 0xC5}, {0x04, 0x13, 0x02}, {0xAF, 0xAA, 0xB0},
        {0xFA, 0xFA, 0xF5}, {1, 2, 3},          {0x30, 0xC0, 0xC0}, {255, 0, 1},        {1, 0, 0},
        {0, 0, 1},          {3, 0, 3},          {4, 0, 3},          {0x71, 0xA3, 0xF1},
    };
    for (const TPaletteEntry& colour : colours) ExpectNearest(colour);
    EXPECT_LT(DistanceToFirstColour({0x08, 0x8E, 0xBD}, NearestBaseColour({0x08, 0x8E, 0xBD}, 0)), 0.12);
}

TEST(NearestBaseColour, NoBaseColourIsNearerForRandomColours)
{
    std::mt19937 random(20261216);
    std::uniform_int_distribution<int> byte(0, 255);
    for (int i = 0; i < 300; ++i) ExpectNearest({byte(random), byte(random), byte(random)});
}

} // namespace
