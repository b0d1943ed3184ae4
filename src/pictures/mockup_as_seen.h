// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "pictures/colour_vision.h"
#include "pictures/preview.h"

// The mock-up as a viewer with `vision` sees it: the same pixels as simulating the
// rendered mock-up, drawn instead from the five simulated role colours and
// `simulatedFix`, the fixed template as SimulateColourVision shows it (made once
// for each vision, since the fixed elements never change).
void RenderMockupAsSeen(QImage& shown, const RoleColours& roleColours, const MockupTemplates& templates,
                        const QImage& simulatedFix, ColourVision vision);
