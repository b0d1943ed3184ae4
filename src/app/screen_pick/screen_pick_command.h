// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QObject>

class ScreenPicker;
class WindowRoutines;

// "Prélever à l'écran" (Ctrl+E, and in the wheel's, the code grid's and the preview's
// menus): a colour from anywhere on the screen goes to the role being picked, as a pick
// from the wheel does, or else becomes the base colour, as a pasted code does. A desktop
// that allows no pick says so in a message.
class ScreenPickCommand : public QObject {
    Q_OBJECT
public:
    explicit ScreenPickCommand(WindowRoutines& routines);

private:
    void take(QColor colour);

    WindowRoutines& routines;
    ScreenPicker* const screenPicker;
};
