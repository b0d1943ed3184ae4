// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>

#include <functional>

class QAction;
class QDialog;
class QMimeData;
class QWidget;
class WindowRoutines;

// "Nuances…": a small window beside the main one that shows each role's colour, and the base
// colour's first palette colour, as its scale of eleven tints and shades (50 to 950), each
// step a swatch with its "#RRGGBB" code under it. A click on a swatch copies its code; a drag
// takes its colour to another program as the window's other swatches do. The codes are
// selectable text. The view follows the composition for as long as it is open. From the
// preview's and the code grid's right-button menus and from Ctrl+Maj+N.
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

    WindowRoutines& routines;
    QAction* openAction;
    QDialog* dialog = nullptr;
};
