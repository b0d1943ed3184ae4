// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/palette.h"

#include <optional>
#include <string_view>

// The colour a style sheet means by a name ("rebeccapurple", "LightSeaGreen": any case).
std::optional<TPaletteEntry> NamedCssColour(std::string_view name);
