// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/shared/globals.h"

// Gives the shared state its starting values; PickTarget starts at -1, no role being picked.
QString ProgramDir;
PaletteEntries Palette{};
std::array<Shape*, PaletteSize> PaletteShapes{};
std::array<QImage*, BitmapTableSize> BitmapTable{};
RoleColours RoleColour{};
int PickTarget = -1;
unsigned SavedRoleColour = 0;
bool Updating = false;
bool ApplyingPreset = false;
