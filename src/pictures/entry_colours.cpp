// SPDX-License-Identifier: GPL-3.0-or-later
#include "pictures/entry_colours.h"

Rgb24 RasterColour(const TPaletteEntry& entry)
{
    return {std::uint8_t(entry.R), std::uint8_t(entry.G), std::uint8_t(entry.B)};
}

QColor FillColour(const TPaletteEntry& entry) { return QColor(entry.R, entry.G, entry.B); }

QString CodeString(const TPaletteEntry& entry) { return QString::fromStdString(CodeText(entry)); }
