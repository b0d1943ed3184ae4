// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/colour_notations.h"

#include "model/colour_spaces.h"

#include <charconv>
#include <cmath>

namespace {

constexpr int MostDecimals = 3;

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
        if (d == MostDecimals || ToBytes(HslToSrgb({written.h, written.s / 100, written.l / 100})) == colour)
            return "hsl(" + Number(written.h, d) + " " + Number(written.s, d) + "% " + Number(written.l, d) + "%)";
    }
}

std::string OklchNotation(const TPaletteEntry& colour)
{
    const OkLch lch = SrgbToOkLch(FromBytes(colour));
    for (int d = 0;; ++d) {
        const double lightness = Rounded(lch.l * 100, d), chroma = Rounded(lch.c, d + 2);
        const double hue = chroma == 0 ? 0 : Hue(lch.h, d);
        // A reader brings a colour just outside sRGB back by gamut mapping, as this does.
        if (d == MostDecimals || ToBytes(GamutMapToSrgb(OkLch{lightness / 100, chroma, hue})) == colour)
            return "oklch(" + Number(lightness, d) + "% " + Number(chroma, d + 2) + " " + Number(hue, d) + ")";
    }
}
