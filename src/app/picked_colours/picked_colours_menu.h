// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/palette.h"

#include <QObject>

class QMenu;
class WindowRoutines;

// A colour picked from the screen, taken by the window: it goes to the role being picked, as
// a pick from the wheel does, or else becomes the base colour, as a pasted code does; one
// step of the history.
void TakePickedColour(WindowRoutines& routines, const TPaletteEntry& colour);

// "Couleurs prélevées": the colours last picked from the screen, here or by `quillane
// --pick`, as a submenu among the window's commands (the main menu's colours and the code
// grid's right-button menu: the preview's is full), each entry its swatch and code.
// The list is read afresh each time the submenu opens, so that a pick made by another
// program shows at once. Choosing one takes it as a new pick would.
class PickedColoursMenu : public QObject {
    Q_OBJECT
public:
    explicit PickedColoursMenu(WindowRoutines& routines);

    QMenu* menu() const { return picked; } // its menuAction() may move to another menu

private:
    void fill();

    WindowRoutines& routines;
    QMenu* picked;
};
