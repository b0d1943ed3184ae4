// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>

// A small landscape (sky, sun, mountains, lake, meadow and a tree) filling
// left..right, top..bottom (ends included) of the raster, every pixel opaque.
void DrawPhotograph(QImage& raster, int left, int top, int right, int bottom);
