// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/exports/mockup_page_export.h"

#include "app/commands/command_list.h"
#include "app/files/composition_files.h"
#include "app/shared/file_dialog.h"
#include "app/shared/globals.h"
#include "app/shared/user_questions.h"
#include "app/shared/window_routines.h"
#include "model/mockup_page.h"
#include "pictures/mockup_contrast.h"

#include <QAction>
#include <QFileDialog>
#include <QFileInfo>

namespace {

// The chosen name, with ".html" appended unless it already ends as a web page does.
QString PageSaveName(const QString& chosen)
{
    // "maquette" becomes "maquette.html" and "page.txt" becomes "page.txt.html", while "PAGE.HTM"
    // is kept as it is.
    for (const char* suffix : {".html", ".htm"})
        if (chosen.endsWith(QLatin1String(suffix), Qt::CaseInsensitive)) return chosen;
    return chosen + ".html";
}

} // namespace

MockupPageExport::MockupPageExport(WindowRoutines& routines)
    : QObject(routines.window()), routines(routines),
      exportAction(AddCommand(routines.window(), {QStringLiteral("Exporter la maquette en HTML…"),
                                                  QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_H),
                                                  CommandGroup::File,
                                                  QStringLiteral("page web html navigateur"),
                                                  {},
                                                  PreviewMenu | CodeGridMenu}))
{
    connect(exportAction, &QAction::triggered, this, &MockupPageExport::exportPage);
}

QFileDialog* MockupPageExport::dialog()
{
    // The folder and the suggested name are set just once, so a later export doesn't put them back
    // over the user's last choice.
    if (!saveDialog) {
        saveDialog = NewFileDialog(routines.window(), QFileDialog::AcceptSave);
        saveDialog->setWindowTitle(QStringLiteral("Exporter la maquette en HTML"));
        saveDialog->setNameFilter(QStringLiteral("Pages web (*.html *.htm)"));
        saveDialog->setDirectory(ProgramDir);
        saveDialog->selectFile(QStringLiteral("maquette.html"));
    }
    return saveDialog;
}

// The steps run in a fixed order: choose, complete the name, confirm, then build and write.
// Leaving at either question touches no file.
void MockupPageExport::exportPage()
{
    UserQuestions& questions = routines.questions();
    const QString chosen = questions.chooseFile(dialog());
    if (chosen.isEmpty()) return;
    // The suffix comes before the test for an existing file, so the question is about the name
    // really written: choosing "maquette" beside an existing "maquette.html" does ask.
    const QString path = PageSaveName(chosen);
    // A file that exists is asked about here, whether the dialog saw its name or not.
    if (QFileInfo::exists(path) && !questions.confirmReplace(path)) return;
    // The colours are read after the questions are answered, and the page is complete in memory
    // before saving starts. A value returned here is the failure's text; no value means the page
    // was written.
    if (const std::optional<QString> failure = SaveFileAtomically(
            path, QByteArray::fromStdString(MockupPage(
                      routines.roleColours(), MockupDarkVariant(routines.roleColours(), routines.templates())))))
        questions.showMessage(QMessageBox::Critical, *failure);
}
