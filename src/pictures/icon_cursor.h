// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>
#include <QPoint>

// The program icon: the wheel in full colour, red at the top, with a transparent ground,
// `size` pixels square (the window's icon is IconSize; the desktop theme takes several).
constexpr int IconSize = 64;
QImage DrawAppIcon(int size = IconSize);

// The same wheel at the same size, 24 bits a pixel on a pure white ground.
QImage DrawAboutWheel();

// The eyedropper cursor: black and white with transparency, tip at the lower left.
constexpr int PipetteSize = 32;
constexpr QPoint PipetteHotSpot{4, 27};
QImage DrawPipetteCursor();
