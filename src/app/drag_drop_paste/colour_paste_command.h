// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>

class QMenu;
class TDepart;

// "Coller une couleur de base": a code copied elsewhere, in any notation the colour reader
// takes, becomes the nearest base colour, with Ctrl+V in the window (the edits keep their
// own paste) and from the code grid's menu. A text that is no colour changes nothing and
// beeps.
class ColourPasteCommand : public QObject {
    Q_OBJECT
public:
    ColourPasteCommand(TDepart& window, QMenu* codeGridMenu);

    void paste();
    int refusedPastes() const { return refused; } // texts that were no colour

private:
    TDepart& window;
    int refused = 0;
};
