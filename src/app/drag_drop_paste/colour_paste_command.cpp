// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/drag_drop_paste/colour_paste_command.h"

#include "app/window/depart.h"
#include "app/shared/window_action.h"
#include "model/colour_code.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QMenu>

ColourPasteCommand::ColourPasteCommand(TDepart& window, QMenu* codeGridMenu) : QObject(&window), window(window)
{
    QAction* action = AddWindowAction(&window, QKeySequence::Paste, QStringLiteral("Coller une couleur de base"));
    connect(action, &QAction::triggered, this, &ColourPasteCommand::paste);
    codeGridMenu->addAction(action);
}

void ColourPasteCommand::paste()
{
    const auto colour = ParseColourCode(QGuiApplication::clipboard()->text().toStdString());
    if (!colour) {
        ++refused;
        QApplication::beep();
        return;
    }
    window.TakeBaseColour(*colour);
}
