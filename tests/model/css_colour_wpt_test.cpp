// SPDX-License-Identifier: GPL-3.0-or-later
// The colour reader against the web-platform-tests' own cases for rgb(), hsl() and hwb():
// the listed ones (css_colour_wpt_cases.inc, under their own licence) and the generated
// ones, whose loops run here with their expected bytes worked out as the tests' scripts
// work them out, in doubles.
#include "model/colour_code.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <optional>
#include <string>
#include <string_view>

namespace {

struct WptCase {
    std::string_view text;
    TPaletteEntry colour;
};

constexpr WptCase WptCases[] = {
#include "model/css_colour_wpt_cases.inc"
};

TEST(CssColourWpt, EveryListedCaseGivesTheExpectedBytes)
{
    for (const WptCase& c : WptCases) EXPECT_EQ(ParseColourCode(c.text), c.colour) << '"' << c.text << '"';
}

// ---- The generated cases --------------------------------------------------------------

// A number as the scripts write it into the text: the shortest figures that read back the
// same ("12.5", "0.2", "100").
std::string Figures(double value)
{
    std::array<char, 32> text{};
    const auto end = std::to_chars(text.data(), text.data() + text.size(), value).ptr;
    return {text.data(), end};
}

// Math.round: halves go up.
int ScriptRound(double value) { return int(std::floor(value + 0.5)); }

int ScriptByte(double component) { return std::clamp(ScriptRound(component * 255), 0, 255); }

// The scripts' hue helper, the hue in sixths of a turn.
double HueToRgb(double t1, double t2, double hue)
{
    if (hue < 0) hue += 6;
    if (hue >= 6) hue -= 6;
    if (hue < 1) return (t2 - t1) * hue + t1;
    if (hue < 3) return t2;
    if (hue < 4) return (t2 - t1) * (4 - hue) + t1;
    return t1;
}

// The components 0..1 of hsl(), unrounded.
std::array<double, 3> ScriptHsl(double hue, double sat, double light)
{
    const double t2 = light <= .5 ? light * (sat + 1) : light + sat - light * sat;
    const double t1 = light * 2 - t2;
    return {HueToRgb(t1, t2, hue + 2), HueToRgb(t1, t2, hue), HueToRgb(t1, t2, hue - 2)};
}

TPaletteEntry Bytes(const std::array<double, 3>& c) { return {ScriptByte(c[0]), ScriptByte(c[1]), ScriptByte(c[2])}; }

// hwb(): grey where whiteness and blackness fill the whole, else the pure hue (hsl's at full
// saturation and half lightness) scaled into what they leave.
TPaletteEntry ScriptHwb(double hue, double white, double black)
{
    if (white + black >= 1) {
        const int grey = ScriptByte(white / (white + black));
        return {grey, grey, grey};
    }
    std::array<double, 3> c = ScriptHsl(hue, 1, .5);
    for (double& v : c) v = v * (1 - white - black) + white;
    return Bytes(c);
}

constexpr int Hues[] = {0, 30, 60, 90, 120, 180, 210, 240, 270, 300, 330, 360};
constexpr double Eighths[] = {0, 0.125, 0.25, 0.375, 0.5, 0.625, 0.75, 0.875, 1};
// No alpha, then the alphas written after the components; the reader drops alpha, so every
// one gives the same bytes.
constexpr std::optional<double> Alphas[] = {std::nullopt, 0, 0.2, 1};

// css/css-color/color-resolving-hsl.html: every hue by every saturation and lightness in
// eighths, in the comma syntax, without alpha and with three.
TEST(CssColourWpt, GeneratedHslCases)
{
    int count = 0;
    for (const int hue : Hues)
        for (const double sat : Eighths)
            for (const double light : Eighths)
                for (const auto alpha : Alphas) {
                    const std::string components =
                        std::to_string(hue) + ", " + Figures(sat * 100) + "%, " + Figures(light * 100) + "%";
                    const std::string text =
                        alpha ? "hsla(" + components + ", " + Figures(*alpha) + ")" : "hsl(" + components + ")";
                    ASSERT_EQ(ParseColourCode(text), Bytes(ScriptHsl(hue / 60., sat, light))) << text;
                    ++count;
                }
    EXPECT_EQ(count, 12 * 9 * 9 * 4);
}

// css/css-color/color-resolving-hwb.html: the same loops with whiteness and blackness, in the
// space syntax, the hue a number or in degrees.
TEST(CssColourWpt, GeneratedHwbCases)
{
    int count = 0;
    for (const int hue : Hues)
        for (const double white : Eighths)
            for (const double black : Eighths)
                for (const auto alpha : Alphas)
                    for (const std::string_view unit : {"", "deg"}) {
                        std::string text = "hwb(" + std::to_string(hue) + std::string(unit) + " " +
                                           Figures(white * 100) + "% " + Figures(black * 100) + "%";
                        text += alpha ? " / " + Figures(*alpha) + ")" : ")";
                        ASSERT_EQ(ParseColourCode(text), ScriptHwb(hue / 60., white, black)) << text;
                        ++count;
                    }
    EXPECT_EQ(count, 12 * 9 * 9 * 4 * 2);
}

} // namespace
