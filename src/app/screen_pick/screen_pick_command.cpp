// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/screen_pick/screen_pick_command.h"

#include "app/screen_pick/screen_picker.h"
#include "app/shared/user_questions.h"
#include "app/commands/command_list.h"
#include "app/shared/window_routines.h"

#include <QAction>

// Registers the menu and keyboard command and links it to the screen picker, whose outcome comes
// back later through signals. A picked colour goes to take, which records it as one history step,
// and a failure is shown as a message. The picker's cancelled signal is left unconnected, so
// giving up changes nothing here.
ScreenPickCommand::ScreenPickCommand(WindowRoutines& routines)
    : QObject(routines.window()), routines(routines), screenPicker(new ScreenPicker(routines.window()))
{
    QAction* pick = AddCommand(routines.window(), {QStringLiteral("Prélever à l'écran"),
                                                   QKeySequence(Qt::CTRL | Qt::Key_E),
                                                   CommandGroup::Colours,
                                                   QStringLiteral("pipette pointeur écran loupe"),
                                                   {},
                                                   WheelMenu | CodeGridMenu | PreviewMenu});
    connect(pick, &QAction::triggered, screenPicker, &ScreenPicker::start);

    connect(screenPicker, &ScreenPicker::picked, this, &ScreenPickCommand::take);
    // The questions object is looked up once and kept by address, so it must last as long as this
    // connection.
    connect(screenPicker, &ScreenPicker::failed, this, [answers = &routines.questions()](const QString& message) {
        answers->showMessage(QMessageBox::Information, message);
    });
}

void ScreenPickCommand::take(QColor colour)
{
    const TPaletteEntry entry{colour.red(), colour.green(), colour.blue()};
    // The pick may end long after any input: it is a step of its own.
    routines.recordStep(QStringLiteral("couleur prise à l’écran"), [&] {
        // Tested when the colour arrives, not when the command began, so a role pick started or
        // ended meanwhile decides where it goes.
        if (!routines.picking()) {
            routines.takeBaseColour(entry);
            return;
        }
        routines.finishPick(ColourValue(entry));
    });
}
