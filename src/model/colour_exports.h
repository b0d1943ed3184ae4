// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/palette.h"
#include "model/roles.h"

#include <array>
#include <string>
#include <vector>

// The palette and the composition written for other tools: CSS custom properties,
// a GIMP palette (also read by Inkscape), design tokens and Adobe Swatch Exchange.
// Texts are UTF-8 with "\n" line ends.

struct NamedColour {
    std::string name;
    TPaletteEntry colour;
};

// "palette-0" .. "palette-11" in palette order.
std::vector<NamedColour> PaletteNamedColours(const PaletteEntries& palette);
// "fond", "dominante", "tonique", "troisieme", "typo", from colour references indexed by TRole.
std::vector<NamedColour> CompositionNamedColours(const RoleColours& roleColours);

// The titles other tools list the exports under, different for every base colour and every
// composition so that a second import is not taken for a copy of the first:
// "Quillane – palette de #30C0C0 (teinte 180, saturation 75, luminosité 75)".
std::string PaletteExportTitle(int hue, int saturation, int luminosity);
// "Quillane – composition #FFFFFF #C3FFFF #FF0000 #C3FFC3 #000000", in the order of the export.
std::string CompositionExportTitle(const RoleColours& roleColours);

// ":root {\n  --palette-0: #30C0C0;\n  …\n}\n"
std::string CssCustomProperties(const std::vector<NamedColour>& colours);

// "GIMP Palette", "Name: <title>", "Columns: <n>", "#", then "r g b<TAB>name" rows.
std::string GimpPalette(const std::string& title, const std::vector<NamedColour>& colours);

// Design Tokens format 2025.10: {"palette-0": {"$type": "color", "$value": {"colorSpace": "srgb",
// "components": [0.1882, 0.7529, 0.7529], "hex": "#30c0c0"}}, …}
std::string DesignTokens(const std::vector<NamedColour>& colours);
// One colour token as DesignTokens writes it: {"$type": "color", "$value": {…}}.
std::string DesignToken(const TPaletteEntry& colour);

// Adobe Swatch Exchange 1.0, big-endian: one group named `title` holding one RGB colour
// entry a colour, named in UTF-16. Bytes, not text.
std::string AdobeSwatchExchange(const std::string& title, const std::vector<NamedColour>& colours);
