// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/colour_notations.h"

#include "model/colour_code.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace {

TEST(ColourNotations, KnownColoursInEachNotation)
{
    struct Case {
        TPaletteEntry colour;
        const char *hex, *rgb, *hsl, *oklch;
    };
    // oklch figures agree with the web's reference values to the places written.
    const Case cases[] = {
        {{48, 192, 192}, "#30C0C0", "rgb(48 192 192)", "hsl(180 60% 47%)", "oklch(73.62% 0.1157 194.93)"},
        {{255, 0, 0}, "#FF0000", "rgb(255 0 0)", "hsl(0 100% 50%)", "oklch(62.8% 0.258 29.2)"},
        {{0, 0, 255}, "#0000FF", "rgb(0 0 255)", "hsl(240 100% 50%)", "oklch(45.2% 0.3132 264.05)"},
        {{8, 142, 189}, "#088EBD", "rgb(8 142 189)", "hsl(195.6 91.9% 38.6%)", "oklch(60.68% 0.1209 231.03)"},
        {{255, 255, 255}, "#FFFFFF", "rgb(255 255 255)", "hsl(0 0% 100%)", "oklch(100% 0 0)"},
        {{0, 0, 0}, "#000000", "rgb(0 0 0)", "hsl(0 0% 0%)", "oklch(0% 0 0)"},
        {{128, 128, 128}, "#808080", "rgb(128 128 128)", "hsl(0 0% 50%)", "oklch(60% 0 0)"},
        {{1, 2, 3}, "#010203", "rgb(1 2 3)", "hsl(210 50% 0.8%)", "oklch(8% 0.01 241)"},
        // A hue of 359.86 degrees, rounded to the whole degree: 360 is written 0.
        {{12, 0, 3}, "#0C0003", "rgb(12 0 3)", "hsl(345 100% 2.4%)", "oklch(10% 0.04 0)"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(HexNotation(c.colour), c.hex);
        EXPECT_EQ(RgbNotation(c.colour), c.rgb);
        EXPECT_EQ(HslNotation(c.colour), c.hsl);
        EXPECT_EQ(OklchNotation(c.colour), c.oklch);
    }
}

TEST(ColourNotations, EveryNotationReadsBackAsTheSameBytes)
{
    const auto expectRoundTrip = [](const TPaletteEntry& colour, auto... notations) {
        for (std::string (*write)(const TPaletteEntry&) : {notations...}) {
            const std::string text = write(colour);
            const auto back = ParseColourCode(text); // the reader of pasted and dropped colours
            ASSERT_TRUE(back) << text;
            ASSERT_EQ(*back, colour) << text;
        }
    };
    // Hex and rgb() for many colours, hsl() and oklch() for a coarser lattice and every grey.
    for (int r = 0; r < 256; r += 5)
        for (int g = 0; g < 256; g += 5)
            for (int b = 0; b < 256; b += 5) expectRoundTrip(TPaletteEntry{r, g, b}, &HexNotation, &RgbNotation);
    for (int r = 0; r < 256; r += 17)
        for (int g = 3; g < 256; g += 23)
            for (int b = 7; b < 256; b += 31) expectRoundTrip(TPaletteEntry{r, g, b}, &HslNotation, &OklchNotation);
    for (int v = 0; v < 256; ++v) expectRoundTrip(TPaletteEntry{v, v, v}, &HslNotation, &OklchNotation);
}

// Every colour there is, in the notations a designer copies most: a reader of the web's
// notations must get the very bytes back. (230, 76, 230) once came back 77 green from a
// rounded hsl(). The reds are shared out between the processors.
TEST(ColourNotations, AllColoursReadBackInHexRgbAndHsl)
{
    EXPECT_EQ(ParseColourCode(HslNotation({230, 76, 230})), (TPaletteEntry{230, 76, 230}));
    std::atomic<int> nextRed = 0;
    std::mutex failuresLock;
    std::vector<std::string> failures;
    const auto check = [&] {
        for (int r = nextRed++; r < 256; r = nextRed++)
            for (int g = 0; g < 256; ++g)
                for (int b = 0; b < 256; ++b) {
                    const TPaletteEntry colour{r, g, b};
                    for (std::string (*write)(const TPaletteEntry&) : {&HexNotation, &RgbNotation, &HslNotation}) {
                        std::string text = write(colour);
                        if (ParseColourCode(text) == colour) continue;
                        const std::scoped_lock lock(failuresLock);
                        failures.push_back(std::move(text) + " for " + CodeText(colour));
                    }
                }
    };
    std::vector<std::thread> threads(std::clamp(int(std::thread::hardware_concurrency()), 1, 8));
    for (std::thread& thread : threads) thread = std::thread(check);
    for (std::thread& thread : threads) thread.join();
    EXPECT_EQ(failures.size(), 0u);
    for (std::size_t i = 0; i < std::min<std::size_t>(failures.size(), 10); ++i) ADD_FAILURE() << failures[i];
}

// oklch() goes through cube roots and gamut mapping, hence a lattice one byte in three wide.
TEST(ColourNotations, OklchReadsBackOnADenseLattice)
{
    long failures = 0;
    for (int r = 0; r < 256; r += 3)
        for (int g = 1; g < 256; g += 3)
            for (int b = 2; b < 256; b += 3) {
                const TPaletteEntry colour{r, g, b};
                const std::string text = OklchNotation(colour);
                if (ParseColourCode(text) != colour && ++failures <= 10)
                    ADD_FAILURE() << text << " for " << r << ' ' << g << ' ' << b;
            }
    EXPECT_EQ(failures, 0);
}

} // namespace
