// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/drag_drop_paste/colour_paste_command.h"

#include "app/commands/command_list.h"
#include "app/shared/window_routines.h"
#include "model/colour_code.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QMimeData>

ColourPasteCommand::ColourPasteCommand(WindowRoutines& routines) : QObject(routines.window()), routines(routines)
{
    QAction* action = AddCommand(routines.window(), {QStringLiteral("Coller une couleur de base"),
                                                     QKeySequence::Paste,
                                                     CommandGroup::Edit,
                                                     QStringLiteral("presse-papier code"),
                                                     {},
                                                     CodeGridMenu});
    connect(action, &QAction::triggered, this, &ColourPasteCommand::paste);
}

void ColourPasteCommand::paste()
{
    if (const QMimeData* data = QGuiApplication::clipboard()->mimeData(); imagePasted && data && data->hasImage()) {
        imagePasted(qvariant_cast<QImage>(data->imageData()));
        return;
    }
    const QString text = QGuiApplication::clipboard()->text();
    if (textPasted && textPasted(text)) return;
    const auto colour = ParseColourCode(text.toStdString());
    if (!colour) {
        ++refused;
        QApplication::beep();
        return;
    }
    routines.takeBaseColour(*colour);
}
