// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "pictures/raster.h"

// A colour value (red in the lowest byte, green in the second, blue in the third,
// the type the roles hold) as a pixel's bytes, and a pixel as a colour value.
constexpr Rgb24 PixelOf(unsigned colour)
{
    return {std::uint8_t(colour & 0xFF), std::uint8_t((colour >> 8) & 0xFF), std::uint8_t((colour >> 16) & 0xFF)};
}

constexpr unsigned ColourValueOf(Rgb24 pixel)
{
    return unsigned(pixel.r) | unsigned(pixel.g) << 8 | unsigned(pixel.b) << 16;
}
