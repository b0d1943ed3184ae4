// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/colour_scales.h"

#include <string>

// A scale "par contraste": each step is the colour of the role's hue and chroma (its lightness
// line, OnLightnessLine) that reaches a contrast ratio against the page's fond, 1.05 for 50 up
// to 15 for 950 unless told. The line is taken at every thousandth of OKLCH lightness, on the
// side of the fond that leaves the more room (darker on a light fond, lighter on a dark one);
// each step is the point of that line, in bytes, whose ratio meets its target with the least
// overshoot. A target the line cannot reach takes the line's farthest point and is marked.

using ContrastTargets = std::array<double, ScaleStepCount>;
constexpr ContrastTargets DefaultContrastTargets = {1.05, 1.15, 1.3, 1.6, 2.2, 3, 4.5, 6, 8.5, 12, 15};

struct ContrastScale {
    ColourScale steps;
    std::array<double, ScaleStepCount> ratios; // each step's ratio against the fond
    std::array<bool, ScaleStepCount> reached;
};

ContrastScale ContrastScaleOf(const TPaletteEntry& colour, const TPaletteEntry& fond,
                              const ContrastTargets& targets = DefaultContrastTargets);

// The points of the lightness line: lightness k / LinePoints for k = 0 … LinePoints.
constexpr int LinePoints = 1000;
TPaletteEntry LinePoint(const TPaletteEntry& colour, int k);

// Whether the steps go darker than the fond (a light fond) rather than lighter.
bool ContrastScaleGoesDarker(const TPaletteEntry& fond);

// "tonique-950 : 15:1 visé, 12,4:1 au plus sur ce fond" for each unreached step of `name`'s
// scale, one a line, or nothing.
std::string UnreachedContrastText(const std::string& name, const ContrastScale& scale, const ContrastTargets& targets);
