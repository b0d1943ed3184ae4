// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "pictures/raster.h"

#include <QImage>

constexpr int WheelSize = 211;
constexpr int WheelCentre = 105;
constexpr Rgb24 WheelSegmentWhite{254, 254, 254};
constexpr Rgb24 WheelBackground{255, 255, 255};
constexpr Rgb24 WheelBlack{0, 0, 0};

// Radii of the rings, in pixels from the centre.
constexpr double WheelDiscOuter = 43.5;
constexpr double WheelRingOuter = 50.5;
constexpr double WheelSpokeOuter = 76.5;
constexpr double WheelSegmentOuter = 99.5; // the wheel's rim

// The colour wheel: twelve near-white ring segments between black spokes, a
// black ring, a swirled grey disc, black corner squares, on white.
QImage DrawWheel();
