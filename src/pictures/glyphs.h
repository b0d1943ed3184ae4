// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "pictures/raster.h"

#include <QImage>

// Speed-button glyphs and small pictures of the main window. Glyphs are drawn
// on a margin colour that the buttons treat as transparent (their bottom-left pixel).
constexpr Rgb24 GlyphGreen{0, 255, 0};
constexpr Rgb24 GlyphYellow{255, 255, 0};

QImage DrawSquareGlyph(Rgb24 colour, Rgb24 margin = GlyphGreen); // 15 x 15
QImage DrawComplementGlyph();                                    // 15 x 15
QImage DrawCubeGlyph();                                          // 19 x 21
QImage DrawPagesGlyph(int width, int height);                    // 19 x 21 or 16 x 16
QImage DrawPrinterGlyph();                                       // 16 x 14
QImage DrawDiskGlyph();                                          // 16 x 14
QImage DrawFolderGlyph();                                        // 16 x 14

// The arrow from the base-hue caption down to the wheel, and the one to C0.
QImage DrawBentArrow();     // 123 x 28, green ground
QImage DrawStraightArrow(); // 123 x 16, green ground

// The role swatch: white top, black bottom, sides white then black, near-white inside.
constexpr int SwatchSize = 17;
QImage DrawSwatchFrame();
