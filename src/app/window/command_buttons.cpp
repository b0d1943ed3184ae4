// SPDX-License-Identifier: GPL-3.0-or-later
// The buttons that save, open, copy and print: saving, reading and copying the
// composition, whose handlers run the dialogs and hand the role colours to the files and
// texts of compositions; the two printed pages, the palette beside the presets and the
// composition above the preview; and the "?" button that shows the About box.
#include "app/window/depart.h"

#include "app/about/about_box.h"
#include "app/files/composition_files.h"
#include "app/files/palette_files.h"
#include "app/history/history.h"
#include "app/printing/print_job.h"
#include "app/recent/recent_compositions.h"
#include "app/shared/globals.h"
#include "model/composition_text.h"
#include "pictures/entry_colours.h"
#include "pictures/print_pages.h"
#include "widgets/image.h"

#include <QClipboard>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QPrinter>

namespace {

const QString CompositionSuffix = QStringLiteral("cmp");
// The filter's text says *.cmp; the dialog matches names without regard to case,
// so files saved as COMPO.CMP are listed too.
const QString CompositionFilter = QStringLiteral("Fichiers composition (*.cmp)");

void PrepareCompositionDialog(QFileDialog* dialog)
{
    dialog->setDefaultSuffix(CompositionSuffix);
    dialog->setNameFilter(CompositionFilter);
    dialog->setDirectory(ProgramDir);
}

// "Ouvrir" also lists the palettes, themes and exports it reads, and any file.
QStringList OpenFilters()
{
    QStringList patterns;
    for (const QString& suffix : PaletteFileSuffixes())
        if (suffix != CompositionSuffix) patterns << QStringLiteral("*.") + suffix;
    return {CompositionFilter, QStringLiteral("Palettes, thèmes et exports (%1)").arg(patterns.join(u' ')),
            QStringLiteral("Tous les fichiers (*)")};
}

} // namespace

void TDepart::bSauveCompoClick(QObject*)
{
    PrepareCompositionDialog(SD());
    const QString chosen = questions.chooseFile(SD());
    if (chosen.isEmpty()) return;
    const QString path = CompositionSaveName(chosen);
    // A file that exists is asked about here, whether the dialog saw its name or not.
    if (QFileInfo::exists(path) && !questions.confirmReplace(path)) return;
    if (const std::optional<QString> failure = SaveCompositionFile(path, RoleColour))
        questions.showMessage(QMessageBox::Critical, *failure);
    else RememberShownComposition(*this, RoleColour);
}

void TDepart::BoucrirCompoClick(QObject*)
{
    PrepareCompositionDialog(OD());
    OD()->setNameFilters(OpenFilters());
    const QString chosen = questions.chooseFile(OD());
    if (chosen.isEmpty()) return;
    OpenComposition(CompositionOpenName(chosen));
}

void TDepart::OpenComposition(const QString& path)
{
    if (!HasCompositionExtension(path)) {
        if (openOtherSource && openOtherSource(path)) return;
        questions.showMessage(QMessageBox::NoIcon, NotACompositionText());
        return;
    }
    const CompositionFileRead read = ReadCompositionFile(path);
    if (!read.colours) {
        const bool notAComposition = read.message == NotACompositionText();
        questions.showMessage(notAComposition ? QMessageBox::NoIcon : QMessageBox::Critical, read.message);
        return;
    }
    RecordStep(*this, QStringLiteral("ouverture de %1").arg(QFileInfo(path).fileName()), [&] {
        for (TRole role : CompositionRoleOrder) FillRoleSwatch(role, (*read.colours)[role]);
        RenderPreview();
    });
    RememberShownComposition(*this, RoleColour);
}

void TDepart::BcopieCompoClick(QObject*) { clipboard->setText(QString::fromStdU16String(CompositionText(RoleColour))); }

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

void TDepart::SpeedButton10Click(QObject*)
{
    if (AboutBox) AboutBox->exec();
}
