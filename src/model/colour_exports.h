// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/palette.h"
#include "model/roles.h"

#include <array>
#include <string>
#include <vector>

// The palette and the composition written for other tools: CSS custom properties,
// a GIMP palette (also read by Inkscape) and W3C design tokens. All texts are UTF-8
// with "\n" line ends.

struct NamedColour {
    std::string name;
    TPaletteEntry colour;
};

// "palette-0" .. "palette-11" in palette order.
std::vector<NamedColour> PaletteNamedColours(const TPaletteEntries& palette);
// "fond", "dominante", "tonique", "troisieme", "typo", from colour references indexed by TRole.
std::vector<NamedColour> CompositionNamedColours(const std::array<unsigned, RoleCount>& roleColours);

// ":root {\n  --palette-0: #30C0C0;\n  …\n}\n"
std::string CssCustomProperties(const std::vector<NamedColour>& colours);

// "GIMP Palette", "Name: <title>", "Columns: <n>", "#", then "r g b<TAB>name" rows.
std::string GimpPalette(const std::string& title, const std::vector<NamedColour>& colours);

// {"palette-0": {"$type": "color", "$value": "#30C0C0"}, …}
std::string DesignTokens(const std::vector<NamedColour>& colours);
