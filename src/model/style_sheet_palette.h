// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/imported_palette.h"

#include <string_view>

// The colours a style sheet declares as variables: CSS custom properties ("--fond: #FFFFFF;",
// "--fond: light-dark(#FFFFFF, #2A2A2A);", "--color-red-500: oklch(…);" of a Tailwind theme,
// wherever they stand: :root, @theme, a page's <style>) and Sass variables ("$fond: #FFFFFF;").
// A value in any of the web's colour notations counts; light-dark() gives its light colour,
// var() the colour of a variable declared before. Values that are no colour (sizes, fonts,
// Sass maps) are passed over. A name declared twice keeps its first colour: a page's dark
// mode comes after its light one.
bool LooksLikeStyleSheet(std::string_view text);
PaletteRead ReadStyleSheetPalette(std::string_view text);
