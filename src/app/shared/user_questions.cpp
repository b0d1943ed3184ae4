// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/shared/user_questions.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QPrintDialog>
#include <QPrinter>

// Builds the set of answers that open real dialogs, each blocking until the user closes it. The
// lambdas keep the `window` pointer, so the window must outlive the returned object.
UserQuestions DesktopQuestions(QWidget* window)
{
    UserQuestions questions;
    questions.chooseFile = [](QFileDialog* dialog) {
        // Takes the first file selected; value(0) gives an empty string, not a fault, if there is
        // none.
        return dialog->exec() == QDialog::Accepted ? dialog->selectedFiles().value(0) : QString();
    };
    questions.confirmReplace = [window](const QString& path) {
        const QString question = QStringLiteral("Le fichier « %1 » existe déjà.\nVoulez-vous le remplacer ?")
                                     .arg(QFileInfo(path).fileName());
        // Closing the box without choosing counts as a refusal, as anything but Yes does.
        return QMessageBox::question(window, window->windowTitle(), question) == QMessageBox::Yes;
    };
    questions.showMessage = [window](QMessageBox::Icon icon, const QString& text) {
        QMessageBox box(icon, window->windowTitle(), text, QMessageBox::Ok, window);
        box.exec();
    };
    questions.choosePrinter = [window](QPrinter& printer) {
        QPrintDialog dialog(&printer, window);
        return dialog.exec() == QDialog::Accepted;
    };
    questions.showPrintFailure = [window](const QString& text) {
        QMessageBox box(QMessageBox::Critical, window->windowTitle(), text, QMessageBox::Ok, window);
        box.exec();
    };
    return questions;
}
