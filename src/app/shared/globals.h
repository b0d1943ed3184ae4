// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/palette.h"
#include "model/roles.h"

#include <QString>

#include <array>

class QImage;
class Shape;
struct THarmonyRow;

// State shared by the main window's routines for the whole run.
extern QString ProgramDir;
extern PaletteEntries Palette;
extern std::array<Shape*, PaletteSize> PaletteShapes;

// Entries 0..4: the role swatch pictures; 5 unused (the pick target is kept
// in PickTarget); 6..10: the templates of Bdom, Bfix, Bton, Btro, Btyp.
constexpr int BitmapTableSize = 11;
extern std::array<QImage*, BitmapTableSize> BitmapTable;
// The colour each role's swatch was last filled with; the swatches show it.
extern RoleColours RoleColour;
extern int PickTarget;
extern unsigned SavedRoleColour;

// Guards of the nested notification chains of the base-colour controls.
extern bool Updating;
extern bool ApplyingPreset;

constexpr int crPipette = 10;
