// SPDX-License-Identifier: GPL-3.0-or-later
// Saving, reading and copying the composition: the handlers run the dialogs
// and hand the role colours to the files and texts of compositions.
#include "app/window/depart.h"

#include "app/files/composition_files.h"
#include "app/shared/globals.h"
#include "model/composition_text.h"

#include <QClipboard>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>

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

} // namespace

void TDepart::bSauveCompoClick(QObject*)
{
    PrepareCompositionDialog(SD());
    const QString chosen = questions.chooseFile(SD());
    if (chosen.isEmpty()) return;
    const QString path = CompositionSaveName(chosen);
    // The dialog asked about the name it was given; a name it never saw is asked about here.
    if (path != chosen && QFileInfo::exists(path) && !questions.confirmReplace(path)) return;
    if (const std::optional<QString> failure = SaveCompositionFile(path, RoleColour))
        questions.showMessage(QMessageBox::Critical, *failure);
}

void TDepart::BoucrirCompoClick(QObject*)
{
    PrepareCompositionDialog(OD());
    const QString chosen = questions.chooseFile(OD());
    if (chosen.isEmpty()) return;
    OpenComposition(CompositionOpenName(chosen));
}

void TDepart::OpenComposition(const QString& path)
{
    if (!HasCompositionExtension(path)) {
        questions.showMessage(QMessageBox::NoIcon, NotACompositionText());
        return;
    }
    const CompositionFileRead read = ReadCompositionFile(path);
    if (!read.colours) {
        const bool notAComposition = read.message == NotACompositionText();
        questions.showMessage(notAComposition ? QMessageBox::NoIcon : QMessageBox::Critical, read.message);
        return;
    }
    for (TRole role : CompositionRoleOrder) FillRoleSwatch(role, (*read.colours)[role]);
    RenderPreview();
}

void TDepart::BcopieCompoClick(QObject*) { clipboard->setText(QString::fromStdU16String(CompositionText(RoleColour))); }
