// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>
#include <QObject>

#include <functional>

class WindowRoutines;

// "Coller une couleur de base": a code copied elsewhere, in any notation the colour reader
// takes, becomes the nearest base colour, with Ctrl+V in the window (the edits keep their
// own paste) and from the code grid's menu. A text that is no colour changes nothing and
// beeps.
class ColourPasteCommand : public QObject {
    Q_OBJECT
public:
    explicit ColourPasteCommand(WindowRoutines& routines);

    void paste();
    // Where an image on the clipboard goes (the picture's colours); unset, it is refused.
    std::function<void(const QImage&)> imagePasted;
    // Where a text the window takes whole goes (a composition's code); it says whether it
    // took the text. Unset, or not taken, the text's first colour is the base colour.
    std::function<bool(const QString&)> textPasted;
    int refusedPastes() const { return refused; } // texts that were no colour

private:
    WindowRoutines& routines;
    int refused = 0;
};
