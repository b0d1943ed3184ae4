// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>

#include <functional>

class QAction;
class QDialog;
class QMimeData;
class QScrollArea;
class QWidget;
class WindowRoutines;

// "Nuances…": a small window beside the main one that shows each role's colour, and the base
// colour's first palette colour, as its scale of eleven tints and shades (50 to 950), each
// step a swatch with its "#RRGGBB" code under it. A click on a swatch copies its code; a drag
// takes its colour to another program as the window's other swatches do. The codes are
// selectable text. The view follows the composition for as long as it is open. From the
// preview's and the code grid's right-button menus and from Ctrl+Maj+N. From the keyboard the
// swatches are one stop of Tab, the arrows go from step to step and row to row, and Ctrl+C or
// the swatch's menu copies the code of the one with the focus; opening the view tells screen
// readers its first row.
// It chooses how the window cuts its scales (ChosenScales), which the developer formats
// export: "Par clarté" or "Par contraste", and for each role the step its colour sits on,
// whose swatch bears a dot. "Contrastes avec le fond" shows each step's ratio against the fond;
// the steps a scale by contrast cannot reach show theirs always, and are listed below.
class ShadesView : public QObject {
    Q_OBJECT
public:
    explicit ShadesView(WindowRoutines& routines);

    QAction* action() const { return openAction; }
    QDialog* view() const { return dialog; } // none until first opened

    // Runs the drag of `data` from `source`; tests put their own here.
    std::function<void(QWidget* source, QMimeData* data)> startDrag;

private:
    void open();
    void build();
    void refresh();
    QWidget* swatchAt(int row, int step) const; // step 0 is 50
    void fitScreen();

    WindowRoutines& routines;
    QAction* openAction;
    QDialog* dialog = nullptr;
    QScrollArea* scroll = nullptr; // the steps, in the dialog
};
