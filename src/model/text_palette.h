// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/imported_palette.h"

#include <string_view>

// Every colour of a text a designer copies or keeps: a brand guide's line ("Bleu nuit
// #264653, sable #E9C46A"), a column of a spreadsheet, a list in a note, a palette site's
// link ("https://…/palette/264653-2a9d8f-e9c46a-f4a261-e76f51"), rows of "R G B name".
// The colours come in the order written, in any of the web's notations; a line holding one
// colour names it by its other words ("Fond : #FFFFFF" gives "Fond"). The web's colour
// names count only in a text holding no other colour (prose is full of them). A composition's
// code ("quillane:1-…") gives the whole composition.
PaletteRead ReadTextPalette(std::string_view text);
