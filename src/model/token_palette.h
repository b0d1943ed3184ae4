// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/imported_palette.h"

#include <string>
#include <string_view>
#include <vector>

// The colours of JSON palettes: design tokens and the asset catalogs of app builds.

// Design tokens (format 2025.10 and the older drafts other tools still write): every token of
// type color, named by its path ("sombre.fond", "nuances.fond.50"), its "$value" (or
// "value") an object of colorSpace and components (its "hex" where it has one), or a colour in
// any of the web's notations; an alias "{group.token}" takes the colour of that token. Tokens
// of other types, and "$" members, are passed over.
bool LooksLikeJson(std::string_view text);
PaletteRead ReadDesignTokens(std::string_view text);

// One colour set of an asset catalog ("fond.colorset/Contents.json"): the colour of the
// universal appearance, in components 0..1, 0..255 or "0xFF".
PaletteRead ReadColourSet(std::string_view name, std::string_view text);

// A file of a folder the user opens, its path there with "/" between folders.
struct PaletteFolderFile {
    std::string path;
    std::string bytes;
};

// An asset catalog: each "NAME.colorset/Contents.json" gives the colour NAME, in the order given.
bool IsColourSetPath(std::string_view path);
PaletteRead ReadAssetCatalog(const std::vector<PaletteFolderFile>& files);
