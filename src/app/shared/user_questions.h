// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QMessageBox>
#include <QString>

#include <functional>

class QFileDialog;
class QPrinter;
class QWidget;

// What the window's commands ask of the user: a file, leave to replace one, the printer,
// and the messages that end a command. The desktop's dialogs answer, unless tests answer
// in their place.
struct UserQuestions {
    std::function<QString(QFileDialog*)> chooseFile; // empty when cancelled
    std::function<bool(const QString& path)> confirmReplace;
    std::function<void(QMessageBox::Icon, const QString& text)> showMessage;
    std::function<bool(QPrinter&)> choosePrinter; // the print dialog: true when accepted
    std::function<void(const QString& text)> showPrintFailure;
};

// The desktop's dialogs, modal over `window` and titled as it is.
UserQuestions DesktopQuestions(QWidget* window);
