// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/imported_palette.h"

#include <string_view>

// The swatch files painting programs exchange.

// A GIMP palette: "GIMP Palette", then "Name:", "Columns:", comments and blank lines in any
// order, and rows of three whole numbers 0..255 followed by an optional name. A title of
// Quillane's palette export gives the base colour.
bool LooksLikeGimpPalette(std::string_view bytes);
PaletteRead ReadGimpPalette(std::string_view bytes);

// Adobe Swatch Exchange, big-endian: "ASEF", version, block count, then groups (their ends
// included) and colour entries named in UTF-16. RGB and grey entries are read as they are,
// CMYK as R = 255 × (1 − C) × (1 − K) and so on, Lab (lightness 0..1, a and b as written) from
// D50 into sRGB, gamut mapped. Names are kept; a group's name of Quillane's palette export
// gives the base colour.
bool LooksLikeSwatchExchange(std::string_view bytes);
PaletteRead ReadSwatchExchange(std::string_view bytes);
