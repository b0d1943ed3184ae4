#pragma once

#include "model/palette.h"

#include <optional>
#include <string_view>

// A colour as a designer copies it from elsewhere, as bytes: the first colour that
// FindCssColour finds in `text` (a code, a function of the web's colour notations, a named
// colour, a line of a style sheet or of a palette file). Nothing when there is none.
std::optional<TPaletteEntry> ParseColourCode(std::string_view text);
