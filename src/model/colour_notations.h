// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/palette.h"

#include <array>
#include <string>
#include <string_view>

// A colour written in the notations of the web's colour level 4, each read back by a CSS
// parser as the same bytes:
//   "#30C0C0"                 the code the window shows;
//   "rgb(48 192 192)"         the modern, space-separated form, without commas;
//   "hsl(180 60% 47.1%)"      and "oklch(73.4% 0.112 194.8)": the fewest decimals that give
//                             the same bytes back from a reader that works as the web's do
//                             (FindCssColour): rgb, hsl and hwb in exact fractions, halves
//                             rounded up. oklch's chroma takes two places more than its
//                             lightness and hue.
// Numbers use a dot in every locale; an achromatic colour has hue 0 (the hue is powerless).
std::string HexNotation(const TPaletteEntry& colour);
std::string RgbNotation(const TPaletteEntry& colour);
std::string HslNotation(const TPaletteEntry& colour);
std::string OklchNotation(const TPaletteEntry& colour);

struct ColourNotation {
    const char* name;    // as a menu lists it
    const char* keyword; // as the command line names it
    std::string (*write)(const TPaletteEntry& colour);
};

inline constexpr std::array<ColourNotation, 4> ColourNotations = {{
    {"#RRGGBB", "hex", &HexNotation},
    {"rgb()", "rgb", &RgbNotation},
    {"hsl()", "hsl", &HslNotation},
    {"oklch()", "oklch", &OklchNotation},
}};

// The notation the command line's `keyword` names, or null.
const ColourNotation* NotationNamed(std::string_view keyword);
