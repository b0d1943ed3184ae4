// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "app/window/depart.h"

#include <array>

// One row of the base colour: a track bar, an edit and the up-down bound to it,
// which always show one value. The table drives their creation, binding and tab
// order, and the handlers that keep each row in step; it is defined beside those handlers
// (base_colour_handlers.cpp).
struct BaseColourRow {
    TrackBar* TDepart::*track;
    Edit* TDepart::*edit;
    UpDown* TDepart::*upDown;
    int top;               // of the row's controls in the window
    int maximum;           // of the track bar and the up-down (the minimum is 0)
    int pageSize;          // page step and tick spacing of the track bar
    int position;          // at start
    int editLow, editHigh; // limits of a typed value
    bool changingBound;    // the up-down's `changing` runs UDteinteChanging
};

constexpr int BaseColourRowCount = 3;
extern const std::array<BaseColourRow, BaseColourRowCount> BaseColourRows;
