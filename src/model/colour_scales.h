// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/palette.h"

#include <array>

// A colour as a scale of eleven tints and shades, named 50, 100, 200, … 900, 950 as front-end
// teams name them: the lightest first. The steps follow the lightness and chroma curves of the
// colour's hue (scale_curves.h), keep its hue and hold less chroma where sRGB cannot hold it.
// The colour itself sits byte for byte on a step: the one asked for (500 unless told), or the
// one nearest its own lightness; the other steps are built around it, strictly lighter above
// it and strictly darker below, so that no two steps share a code.

constexpr int ScaleStepCount = 11;
constexpr std::array<int, ScaleStepCount> ScaleSteps = {50, 100, 200, 300, 400, 500, 600, 700, 800, 900, 950};

using ColourScale = std::array<TPaletteEntry, ScaleStepCount>;

// Where a scale puts its colour: a step's index (0 for 50 … 10 for 950) or NearestStep.
constexpr int NearestStep = -1;
constexpr int DefaultPinnedStep = 5;

// The index of the step named `name` (50, 100, … 950), or -1.
int ScaleStepIndex(int name);

// The step (0..10) whose lightness on the curve of the colour's hue is nearest its own.
int ScaleStepOf(const TPaletteEntry& colour);

// The scale of `colour` with the colour on step `pin`. When the colour leaves no room for the
// steps on one side of it (white cannot have five lighter steps), it takes the step nearest
// `pin` that has room, found going towards ScaleStepOf.
ColourScale ScaleOf(const TPaletteEntry& colour, int pin = DefaultPinnedStep);

// The step a scale holds its colour on (its index), or -1.
int PinnedStepIn(const ColourScale& scale, const TPaletteEntry& colour);

// The largest OKLCH chroma at `lightness` and `hue` that sRGB holds (a binary search to a
// ten-thousandth).
double MaxSrgbChroma(double lightness, double hue);

// The byte colour nearest an in-gamut OKLCH colour, chosen among the roundings down and up of
// each component as the one that keeps the hue best while staying as near: a plain rounding
// can turn the hue of a pale tint by several degrees.
TPaletteEntry NearestBytesKeepingHue(double lightness, double chroma, double hue);

// A colour moved along its lightness line: its hue kept and its chroma too, eased off only
// where sRGB cannot hold it at `lightness`; a grey stays grey.
TPaletteEntry OnLightnessLine(double lightness, double chroma, double hue);
