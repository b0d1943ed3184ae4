// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/palette.h"
#include "model/roles.h"

#include <array>

// Where everything goes on the two printed pages, in printer pixels from the
// top-left corner of the printable area. Texts stand with their top-left corner
// at their point; rectangles exclude their right and bottom edges.
struct TPrintPoint {
    int x;
    int y;
    bool operator==(const TPrintPoint&) const = default;
};

struct TPrintRect {
    int left;
    int top;
    int right;
    int bottom;
    bool operator==(const TPrintRect&) const = default;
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

struct TCompositionPageLayout {
    int lineStep;
    TPrintRect picture;
    TPrintPoint header;
    std::array<TPrintPoint, PrintedRoleLineCount> roleLines; // in the order of the composition text
    bool operator==(const TCompositionPageLayout&) const = default;
};

struct TPalettePageLayout {
    int lineStep;
    TPrintRect picture;
    std::array<TPrintRect, PaletteSize> swatches; // palette entry k in row k
    std::array<TPrintPoint, PaletteSize> codes;
    bool operator==(const TPalettePageLayout&) const = default;
};

TCompositionPageLayout CompositionPageLayout(int pageWidth, int textHeight);
TPalettePageLayout PalettePageLayout(int pageWidth, int textHeight);
