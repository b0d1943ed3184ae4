// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/imported_palette.h"

#include <string_view>

// The colours of an Android resource file ("values/colors.xml"): each <color name="…"> in
// the order written, its value "#RGB", "#ARGB", "#RRGGBB" or "#AARRGGBB" (alpha first, as
// Android writes it, and dropped) or "@color/name" of a colour before it. Other resources
// are passed over; a colour that is none of these refuses the file.
bool LooksLikeAndroidResources(std::string_view text);
PaletteRead ReadAndroidColours(std::string_view text);
