// SPDX-License-Identifier: GPL-3.0-or-later
// The two printed pages: the palette beside the presets, the composition above the preview.
#include "app/window/depart.h"

#include "app/shared/globals.h"
#include "app/printing/print_job.h"
#include "model/composition_text.h"
#include "pictures/entry_colours.h"
#include "pictures/print_pages.h"
#include "widgets/image.h"

#include <QPrinter>

QPrinter* TDepart::PD()
{
    // Printer pixels at the printer's own resolution: a one-pixel outline is a hairline.
    if (!printer) printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    return printer.get();
}

void TDepart::ReportPrintFailure(const std::optional<QString>& failure)
{
    if (failure) questions.showPrintFailure(*failure);
}

void TDepart::SpeedButton9Click(QObject*)
{
    if (!questions.choosePrinter(*PD())) return;
    // The copy lives until the handler returns, whether the page went out or not.
    PalettePage page{PrintedWheel(IM->picture()), {}, {}};
    ++counts.wheelCopies;
    for (int row = 0; row < PaletteSize; ++row) {
        const TPaletteEntry& entry = Palette[row];
        page.colours[row] = {std::uint8_t(entry.R), std::uint8_t(entry.G), std::uint8_t(entry.B)};
        page.codes[row] = CodeString(entry);
    }
    ReportPrintFailure(PrintOnePage(*PD(), QStringLiteral("Quillane – palette"),
                                    [&page](QPainter& painter, int width) { PaintPalettePage(painter, width, page); }));
}

void TDepart::BimprimeCompoClick(QObject*)
{
    if (!questions.choosePrinter(*PD())) return;
    // The preview and the codes as they stand now, also in the middle of a pick.
    CompositionPage page{SIm->picture(), QString::fromStdU16String(std::u16string(CompositionHeader)), {}};
    for (int k = 0; k < PrintedRoleLineCount; ++k) {
        const TRole role = CompositionRoleOrder[k];
        page.roleLines[k] = QString::fromStdU16String(CompositionTextLine(role, RoleColour[role]));
    }
    ReportPrintFailure(
        PrintOnePage(*PD(), QStringLiteral("Quillane – composition"),
                     [&page](QPainter& painter, int width) { PaintCompositionPage(painter, width, page); }));
}
