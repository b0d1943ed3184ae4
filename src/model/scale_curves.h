// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/colour_scales.h"

// What the steps of a scale aim at for a hue, 50 first: OKLCH lightness, chroma as a share of
// the 500's, and hue as a turn from the 500's in degrees. Front-end developers know the scales
// of Tailwind's default palette, where a yellow's 500 is far lighter than a blue's, the palest
// tints hold little colour and dark yellows turn towards orange rather than olive; these
// curves follow that palette, taken every 15 degrees of hue and interpolated between.
struct ScaleCurve {
    std::array<double, ScaleStepCount> lightness;
    std::array<double, ScaleStepCount> chromaShare;
    std::array<double, ScaleStepCount> hueShift;
};

ScaleCurve ScaleCurveAt(double hue);

// The curve of a grey, which has no hue: the mean of the curves.
const ScaleCurve& GreyScaleCurve();
