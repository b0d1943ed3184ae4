// SPDX-License-Identifier: GPL-3.0-or-later
// The palette: computed from the track bars, painted into the wheel, the
// shapes and the code grid.
#include "app/window/depart.h"

#include "app/shared/globals.h"
#include "pictures/entry_colours.h"
#include "widgets/image.h"
#include "widgets/list_box.h"
#include "widgets/shape.h"
#include "widgets/string_grid.h"
#include "widgets/track_bar.h"

void TDepart::ComputePalette()
{
    ++counts.paletteComputations;
    const int hue = Tteinte->position();
    const int saturation = Tsaturation->position();
    const int luminosity = TLum->position();
    QImage& wheel = IM->picture();
    for (int row = 0; row < PaletteSize; ++row) {
        const TPaletteEntry entry = PaletteEntryAt(hue, saturation, luminosity, row);
        Palette[row] = entry;
        // Each segment is refilled from whatever colour it holds at its anchor.
        const WheelPoint anchor = WheelAnchors[row];
        FloodFillSurface(wheel, anchor.x, anchor.y, RasterColour(entry));
        PaletteShapes[row]->setBrushColour(FillColour(entry));
        Tcode->setCell(row, CodeString(entry));
    }
    IM->pictureChanged();
    if (LB->selectedRow() >= 0) LBClick(this);
}
