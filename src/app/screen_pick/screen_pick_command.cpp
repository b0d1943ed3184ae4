// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/screen_pick/screen_pick_command.h"

#include "app/window/depart.h"
#include "app/shared/globals.h"
#include "app/screen_pick/screen_picker.h"
#include "app/shared/user_questions.h"
#include "app/shared/window_action.h"

#include <QAction>
#include <QMenu>

ScreenPickCommand::ScreenPickCommand(TDepart& window, UserQuestions& questions, const QList<QMenu*>& menus)
    : QObject(&window), window(window), screenPicker(new ScreenPicker(&window))
{
    QAction* pick = AddWindowAction(&window, QKeySequence(Qt::CTRL | Qt::Key_E), QStringLiteral("Prélever à l'écran"));
    connect(pick, &QAction::triggered, screenPicker, &ScreenPicker::start);
    for (QMenu* menu : menus) menu->addAction(pick);

    connect(screenPicker, &ScreenPicker::picked, this, &ScreenPickCommand::take);
    connect(screenPicker, &ScreenPicker::failed, this, [answers = &questions](const QString& message) {
        answers->showMessage(QMessageBox::Information, message);
    });
}

void ScreenPickCommand::take(QColor colour)
{
    const TPaletteEntry entry{colour.red(), colour.green(), colour.blue()};
    if (PickTarget < 0) {
        window.TakeBaseColour(entry);
        return;
    }
    window.ShowPickedColour(ColourValue(entry));
    window.EndPicking();
}
