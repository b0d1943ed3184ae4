// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/colour_notations.h"

#include "model/colour_spaces.h"
#include "model/css_colour.h"

#include <charconv>
#include <cmath>

namespace {

// Places are added until the text reads back as the colour; six is never needed.
constexpr int LastResortDecimals = 6;

// Whether a reader of the web's notations gets `colour` back from `text`, as this
// program's own reader, which works in exact fractions, does.
bool ReadsBackAs(const std::string& text, const TPaletteEntry& colour)
{
    const auto read = FindCssColour(text);
    return read && ToBytes(*read) == colour;
}

// `value` with `decimals` places, trailing zeros and a lone "-0" dropped.
std::string Number(double value, int decimals)
{
    char text[32];
    char* end = std::to_chars(text, text + sizeof text, value, std::chars_format::fixed, decimals).ptr;
    std::string number(text, end);
    if (number.find('.') != std::string::npos) {
        number.erase(number.find_last_not_of('0') + 1);
        if (number.back() == '.') number.pop_back();
    }
    return number == "-0" ? "0" : number;
}

// The number as a reader gets it back from Number(value, decimals); from_chars, like
// to_chars, ignores the locale.
double Rounded(double value, int decimals)
{
    const std::string number = Number(value, decimals);
    double read = 0;
    std::from_chars(number.data(), number.data() + number.size(), read);
    return read;
}

// A hue written within 0..360, where 360 is written 0.
double Hue(double degrees, int decimals)
{
    const double hue = Rounded(degrees, decimals);
    return hue >= 360 ? 0 : hue;
}

} // namespace

std::string HexNotation(const TPaletteEntry& colour) { return CodeText(colour); }

std::string RgbNotation(const TPaletteEntry& colour)
{
    return "rgb(" + std::to_string(colour.R) + " " + std::to_string(colour.G) + " " + std::to_string(colour.B) + ")";
}

std::string HslNotation(const TPaletteEntry& colour)
{
    const Hsl hsl = SrgbToHsl(FromBytes(colour));
    for (int d = 0;; ++d) {
        const Hsl written{Hue(hsl.h, d), Rounded(hsl.s * 100, d), Rounded(hsl.l * 100, d)};
        std::string text =
            "hsl(" + Number(written.h, d) + " " + Number(written.s, d) + "% " + Number(written.l, d) + "%)";
        if (d == LastResortDecimals || ReadsBackAs(text, colour)) return text;
    }
}

std::string OklchNotation(const TPaletteEntry& colour)
{
    const OkLch lch = SrgbToOkLch(FromBytes(colour));
    for (int d = 0;; ++d) {
        const double lightness = Rounded(lch.l * 100, d), chroma = Rounded(lch.c, d + 2);
        const double hue = chroma == 0 ? 0 : Hue(lch.h, d);
        // A reader brings a colour just outside sRGB back by gamut mapping.
        std::string text = "oklch(" + Number(lightness, d) + "% " + Number(chroma, d + 2) + " " + Number(hue, d) + ")";
        if (d == LastResortDecimals || ReadsBackAs(text, colour)) return text;
    }
}

const ColourNotation* NotationNamed(std::string_view keyword)
{
    for (const ColourNotation& notation : ColourNotations)
        if (keyword == notation.keyword) return &notation;
    return nullptr;
}
