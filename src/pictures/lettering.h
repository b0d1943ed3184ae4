// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>

// Placeholder lettering for the page mock-up: black marks that read as text at
// a glance, drawn pixel by pixel so that no grey appears. Every range is in
// pixels with both ends included. The same seed always gives the same marks.

// A paragraph of `lines` lines of small letters (4 pixels high with their
// ascenders), the first starting with a capital, spread evenly from `top` so
// that the last line ends on `bottom`. Every line fills left..right exactly but
// the last, which is shorter.
void DrawParagraph(QImage& raster, int left, int top, int right, int bottom, int lines, unsigned seed);

// One line of small capitals 4 pixels high filling left..right exactly.
void DrawCapitalsLine(QImage& raster, int left, int top, int right, unsigned seed);

// One word, a capital then small letters, 4 pixels high, filling left..right exactly.
void DrawLabel(QImage& raster, int left, int top, int right, unsigned seed);

// One line of small letters without ascenders, 3 pixels high, filling left..right exactly.
void DrawFootnote(QImage& raster, int left, int top, int right, unsigned seed);

// Capitals 9 pixels high; the blanks between words widen so that the text fills
// left..right exactly. `text` holds only the letters of the title face and blanks.
void DrawTitle(QImage& raster, int left, int top, int right, const char* text);
