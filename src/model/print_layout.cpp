// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/print_layout.h"

#include <cmath>

int RoundHalfToEven(double value)
{
    // The program never leaves the default rounding mode, which sends halves to even.
    return int(std::nearbyint(value));
}

int PrintLineStep(int textHeight) { return RoundHalfToEven(1.5 * textHeight); }

int PrintPictureSide(int pageWidth)
{
    // Divided first, then multiplied, each step rounded to a double: 710 gives 202.857… and so 203.
    return RoundHalfToEven(double(pageWidth) / 21.0 * 6.0);
}

namespace {

PrintRect PictureSquare(int side) { return {PrintMargin, PrintMargin, side + PrintMargin, side + PrintMargin}; }

} // namespace

CompositionPageLayout LayOutCompositionPage(int pageWidth, int textHeight)
{
    const int d = PrintLineStep(textHeight);
    const int s = PrintPictureSide(pageWidth);
    const int textLeft = s + PrintMargin + PrintTextGap;
    CompositionPageLayout page{d, PictureSquare(s), {textLeft, PrintMargin}, {}};
    // Lines sit at whole multiples of the rounded step, so no rounding error piles up.
    for (int k = 1; k <= PrintedRoleLineCount; ++k) page.roleLines[k - 1] = {textLeft, PrintMargin + k * d};
    return page;
}

PalettePageLayout LayOutPalettePage(int pageWidth, int textHeight)
{
    const int d = PrintLineStep(textHeight);
    const int s = PrintPictureSide(pageWidth);
    const int swatchLeft = s + PrintMargin;
    PalettePageLayout page{d, PictureSquare(s), {}, {}};
    for (int row = 0; row < PaletteSize; ++row) {
        page.swatches[row] = {swatchLeft, PrintMargin + row * d, swatchLeft + d, PrintMargin + (row + 1) * d};
        page.codes[row] = {swatchLeft + d + PrintTextGap, PrintMargin + PrintCodeDrop + row * d};
    }
    return page;
}
