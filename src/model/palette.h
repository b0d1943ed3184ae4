// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <string>

// One palette colour as bytes.
struct TPaletteEntry {
    int R = 0;
    int G = 0;
    int B = 0;
    bool operator==(const TPaletteEntry&) const = default;
};

struct WheelPoint {
    int x;
    int y;
};

constexpr int PaletteSize = 12;
constexpr int PaletteHueStep = 30;

using PaletteEntries = std::array<TPaletteEntry, PaletteSize>;

// Point k lies inside wheel segment k (top first, then clockwise).
extern const std::array<WheelPoint, PaletteSize> WheelAnchors;

// Entry `position` of the palette for a base colour given as slider positions
// (hue 0..359, saturation and luminosity 0..100).
TPaletteEntry PaletteEntryAt(int baseHue, int saturation, int luminosity, int position);

// The colour reference of an entry: red in the lowest byte, blue in the third.
unsigned ColourValue(const TPaletteEntry& entry);
TPaletteEntry EntryFromColourValue(unsigned colour);

// "#RRGGBB" in upper-case hexadecimal.
std::string CodeText(const TPaletteEntry& entry);
