// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/palette.h"

#include <QString>

#include <vector>

// The colours last picked from the screen, by the window's eyedropper and by `quillane
// --pick`, kept in the user's data folder. Several programs may pick at once: each adds its
// colour under a lock to the list as the file holds it then, and writes the whole list anew
// in place of the old in one step, so that no pick is lost and no reader sees half a list.
namespace PickedColoursFile {

QString Path();

// The list, newest first; empty when there is none, or none readable.
std::vector<TPaletteEntry> Read();

// Puts `colour` first in the list the file holds; false when the file could not be written
// (the reason goes to the program's warnings).
bool Remember(const TPaletteEntry& colour);

} // namespace PickedColoursFile
