// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/harmony.h"

#include <array>
#include <vector>

class QWidget;
class Shape;

// One row of harmony swatches straddling a white and a black bar.
struct THarmonyRow {
    int Row = 0;
    int Count = 0;
    Shape* WhiteBar = nullptr;
    Shape* BlackBar = nullptr;
    std::array<Shape*, HarmonyMaxSwatches> Swatches{};
};

extern std::array<THarmonyRow, HarmonyRowCount> HarmonyRows;

// Row geometry inside the scroll box, at scroll position 0.
constexpr int HarmonyRowPitch = 58;
constexpr int HarmonySwatchPitch = 25;

// The shapes of row `r`, made hidden in `parent` (the scroll box's content), which owns them.
void CreateHarmonyRow(THarmonyRow& row, int r, QWidget* parent);
void ShowHarmonyRow(THarmonyRow& row, const std::vector<int>& indices);
void HideHarmonyRow(THarmonyRow& row);
