// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/palette.h"

#include <optional>
#include <string_view>

// A colour as a designer copies it from elsewhere: "#RRGGBB", "RRGGBB" (hexadecimal digits
// in either case) or "rgb(r, g, b)" (decimal 0..255, blanks anywhere between the parts).
// Blanks and line ends around the code are ignored; anything else gives nothing.
std::optional<TPaletteEntry> ParseColourCode(std::string_view text);
