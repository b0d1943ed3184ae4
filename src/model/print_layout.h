// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/palette.h"
#include "model/roles.h"

#include <array>

// Where everything goes on the two printed pages, in printer pixels from the
// top-left corner of the printable area. Texts stand with their top-left corner
// at their point; rectangles exclude their right and bottom edges.
struct PrintPoint {
    int x;
    int y;
    bool operator==(const PrintPoint&) const = default;
};

struct PrintRect {
    int left;
    int top;
    int right;
    int bottom;
    bool operator==(const PrintRect&) const = default;
};

constexpr int PrintMargin = 20;                 // the picture's distance from the top-left corner
constexpr int PrintTextGap = 10;                // between the picture (or the swatches) and the text
constexpr int PrintCodeDrop = 15;               // a code stands this far below the top of its swatch
constexpr int PrintedRoleLineCount = RoleCount; // one line for each role

// Whole numbers of the layout: halves go to the even neighbour.
int RoundHalfToEven(double value);

// d: the line step for text cells `textHeight` pixels high.
int PrintLineStep(int textHeight);
// s: the side of the square picture for a printable width.
int PrintPictureSide(int pageWidth);

struct CompositionPageLayout {
    int lineStep;
    PrintRect picture;
    PrintPoint header;
    std::array<PrintPoint, PrintedRoleLineCount> roleLines; // in the order of the composition text
    bool operator==(const CompositionPageLayout&) const = default;
};

struct PalettePageLayout {
    int lineStep;
    PrintRect picture;
    std::array<PrintRect, PaletteSize> swatches; // palette entry k in row k
    std::array<PrintPoint, PaletteSize> codes;
    bool operator==(const PalettePageLayout&) const = default;
};

CompositionPageLayout LayOutCompositionPage(int pageWidth, int textHeight);
PalettePageLayout LayOutPalettePage(int pageWidth, int textHeight);
