// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/palette.h"

#include <array>

// A colour as a scale of eleven tints and shades, named 50, 100, 200, … 900, 950 as front-end
// teams name them: the lightest first. The steps are spaced in OKLCH lightness, keep the
// colour's hue and its chroma where sRGB can hold it (less where it cannot), and the colour
// itself is the step nearest its own lightness, byte for byte.

constexpr int ScaleStepCount = 11;
constexpr std::array<int, ScaleStepCount> ScaleSteps = {50, 100, 200, 300, 400, 500, 600, 700, 800, 900, 950};

using ColourScale = std::array<TPaletteEntry, ScaleStepCount>;

// The OKLCH lightness each step aims at, 50 to 950; the colour's own step keeps its own.
extern const std::array<double, ScaleStepCount> ScaleLightness;

// Which step (0..10) the colour itself takes: the one whose lightness is nearest its own.
int ScaleStepOf(const TPaletteEntry& colour);

ColourScale ScaleOf(const TPaletteEntry& colour);

// The largest OKLCH chroma at `lightness` and `hue` that sRGB holds (a binary search to a
// ten-thousandth).
double MaxSrgbChroma(double lightness, double hue);

// The byte colour nearest an in-gamut OKLCH colour, chosen among the roundings down and up of
// each component as the one that keeps the hue best while staying as near: a plain rounding
// can turn the hue of a pale tint by several degrees.
TPaletteEntry NearestBytesKeepingHue(double lightness, double chroma, double hue);
