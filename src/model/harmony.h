// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <vector>

// A harmony scheme: palette offsets in swatch order and how many rows it fills.
struct HarmonyScheme {
    const char* name;
    std::vector<int> offsets;
    int rowsFilled;
};

constexpr int HarmonySchemeCount = 9;
constexpr int HarmonyRowCount = 12;
constexpr int HarmonyMaxSwatches = 6;

extern const std::array<HarmonyScheme, HarmonySchemeCount> HarmonySchemes;

// The palette indices shown by row `row` of a scheme: (row + offset) mod 12.
std::vector<int> HarmonyRowIndices(const HarmonyScheme& scheme, int row);
