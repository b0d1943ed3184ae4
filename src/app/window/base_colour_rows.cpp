// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/window/base_colour_rows.h"

#include "model/base_colour.h"

// Hue, saturation, luminosity, in this order: the order in which every
// handler visits them.
const std::array<BaseColourRow, BaseColourRowCount> BaseColourRows = {{
    {&TDepart::Tteinte, &TDepart::Eteinte, &TDepart::UDteinte, 34, 359, 30, 180, HueEditLow, HueEditHigh, true},
    {&TDepart::Tsaturation, &TDepart::Esat, &TDepart::UDsat, 82, 100, 10, 75, LevelEditLow, LevelEditHigh, false},
    {&TDepart::TLum, &TDepart::Elum, &TDepart::UDlum, 130, 100, 10, 75, LevelEditLow, LevelEditHigh, false},
}};
