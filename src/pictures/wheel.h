#pragma once

#include "pictures/raster.h"

#include <QImage>

constexpr int WheelSize = 211;
constexpr int WheelCentre = 105;
constexpr Rgb24 WheelSegmentWhite{254, 254, 254};
constexpr Rgb24 WheelBackground{255, 255, 255};
constexpr Rgb24 WheelBlack{0, 0, 0};

// The colour wheel: twelve near-white ring segments between black spokes, a
// black ring, a swirled grey disc, black corner squares, on white.
QImage DrawWheel();
