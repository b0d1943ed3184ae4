// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/palette.h"
#include "pictures/raster.h"

#include <QColor>
#include <QString>

// A palette entry as the wheel's pixels, the controls' fills and the texts show it.
Rgb24 RasterColour(const TPaletteEntry& entry);
QColor FillColour(const TPaletteEntry& entry);
QString CodeString(const TPaletteEntry& entry); // "#RRGGBB"
