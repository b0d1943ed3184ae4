// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>

#include <cstddef>
#include <cstdint>

// A 24-bit pixel colour as its three bytes.
struct Rgb24 {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    bool operator==(const Rgb24&) const = default;
};

// The bytes of one pixel in a row. As a pointer-sized number it makes `PixelBytes * x`
// an offset computed in the pointer's own width.
inline constexpr std::ptrdiff_t PixelBytes = static_cast<std::ptrdiff_t>(sizeof(Rgb24));

// Every picture of the system is a raster of 24-bit rows.
QImage NewRaster(int width, int height, Rgb24 fill);

Rgb24 PixelAt(const QImage& raster, int x, int y);
void SetPixel(QImage& raster, int x, int y, Rgb24 colour);

// Fills left..right-1, top..bottom-1.
void FillRectangle(QImage& raster, int left, int top, int right, int bottom, Rgb24 colour);

// Gives `fill` to every pixel that has the colour found at (x, y) and is
// connected to it through pixels of that colour sharing an edge.
void FloodFillSurface(QImage& raster, int x, int y, Rgb24 fill);
