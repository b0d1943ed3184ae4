// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/imported_palette.h"
#include "model/token_palette.h"

#include <string_view>
#include <vector>

// One door for every colour that comes from outside as a file, a folder or a text: the
// reader is chosen by what the bytes hold, never by the file's name alone (a theme saved as
// .txt still reads). The order: Adobe Swatch Exchange, a composition file, a GIMP palette,
// JSON (design tokens, a colour set), an Android resource file, a style sheet or page with
// colour variables, and last any text holding colours. Bytes past PaletteFileCap are refused
// unread; other bytes that hold no text are refused in one line.
PaletteRead ReadPaletteBytes(std::string_view bytes);

// A folder: an asset catalog (its colour sets), or Android resources ("values/colors.xml",
// the night colours in "values-night" left aside), or a folder holding one "colors.xml".
PaletteRead ReadPaletteFolder(const std::vector<PaletteFolderFile>& files);
