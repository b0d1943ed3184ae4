// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/harmony.h"

#include "model/palette.h"

const std::array<HarmonyScheme, HarmonySchemeCount> HarmonySchemes = {{
    {"2 couleurs contrastées", {0, 6}, 12},
    {"2 couleurs proches", {0, 2}, 12},
    {"3 couleurs contrastées", {0, 4, 8}, 12},
    {"3 couleurs proches", {0, 1, 2}, 12},
    {"4 couleurs en carré", {0, 3, 6, 9}, 3},
    {"4 couleurs en rectangle", {0, 2, 6, 8}, 6},
    {"dominante + tonique + 2 couleurs", {0, 6, 1, 11}, 6},
    {"6 couleurs équilibrées", {0, 2, 4, 6, 8, 10}, 2},
    {"6 couleurs et 2 tons", {0, 1, 2, 6, 7, 8}, 6},
}};

std::vector<int> HarmonyRowIndices(const HarmonyScheme& scheme, int row)
{
    std::vector<int> indices;
    indices.reserve(scheme.offsets.size());
    for (int offset : scheme.offsets) indices.push_back((row + offset) % PaletteSize);
    return indices;
}
