// SPDX-License-Identifier: GPL-3.0-or-later
// The rows of harmony swatches: made once, then only re-coloured, resized,
// shown and hidden.
#include "app/window/harmony_rows.h"

#include "app/window/depart.h"
#include "app/shared/globals.h"
#include "pictures/entry_colours.h"
#include "widgets/list_box.h"
#include "widgets/shape.h"

// Shows the harmonies of the selected scheme as rows of swatches taken from the current palette.
// FormCreate makes the shapes once, hidden; after that LBClick fills and shows the rows a scheme
// uses and hides the others. ComputePalette calls LBClick again while a scheme is selected, so the
// swatches follow the palette.
std::array<THarmonyRow, HarmonyRowCount> HarmonyRows;

namespace {

const QColor Silver(192, 192, 192);

Shape* NewRowShape(QWidget* parent, QRect geometry, const QColor& fill)
{
    auto* shape = new Shape(parent);
    shape->setGeometry(geometry);
    shape->setBrushColour(fill);
    shape->hide();
    return shape;
}

// Leaves 8 pixels on either side of the swatches. Six swatches give 25 * 6 + 8 = 158: the bar runs
// from 8 to 166, the swatches from 16 to 158.
int BarWidth(int swatchCount) { return HarmonySwatchPitch * swatchCount + 8; }

} // namespace

void CreateHarmonyRow(THarmonyRow& row, int r, QWidget* parent)
{
    const int top = HarmonyRowPitch * r;
    row.Row = r;
    row.Count = 0;
    row.WhiteBar = NewRowShape(parent, {8, top + 8, 158, 25}, Qt::white);
    row.BlackBar = NewRowShape(parent, {8, top + 33, 158, 25}, Qt::black);
    for (int i = 0; i < HarmonyMaxSwatches; ++i)
        row.Swatches[i] = NewRowShape(parent, {HarmonySwatchPitch * i + 16, top + 16, 17, 33}, Silver);
}

void ShowHarmonyRow(THarmonyRow& row, const std::vector<int>& indices)
{
    const int n = int(indices.size());
    row.BlackBar->resize(BarWidth(n), row.BlackBar->height());
    row.BlackBar->show();
    row.WhiteBar->resize(BarWidth(n), row.WhiteBar->height());
    row.WhiteBar->show();
    // Hiding the whole row first removes the surplus when the new harmony has fewer swatches than
    // the last.
    for (Shape* swatch : row.Swatches) swatch->hide();
    row.Count = n;
    // `indices` may hold at most HarmonyMaxSwatches entries, each a valid row of Palette; neither
    // is checked here.
    for (int k = 0; k < n; ++k) {
        const TPaletteEntry& entry = Palette[indices[k]];
        Shape* swatch = row.Swatches[k];
        swatch->setBrushColour(FillColour(entry));
        swatch->show();
        swatch->setToolTip(CodeString(entry));
    }
}

void HideHarmonyRow(THarmonyRow& row)
{
    row.BlackBar->hide();
    row.WhiteBar->hide();
    for (Shape* swatch : row.Swatches) swatch->hide();
}

void TDepart::LBClick(QObject*)
{
    const int s = LB->selectedRow();
    if (s < 0 || s >= HarmonySchemeCount) return;
    const HarmonyScheme& scheme = HarmonySchemes[s];
    for (int i = 0; i < scheme.rowsFilled; ++i) ShowHarmonyRow(HarmonyRows[i], HarmonyRowIndices(scheme, i));
    for (int i = scheme.rowsFilled; i < HarmonyRowCount; ++i) HideHarmonyRow(HarmonyRows[i]);
}
