// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/roles.h"

#include <QHash>
#include <QObject>
#include <QPointer>
#include <QString>

#include <array>
#include <functional>

class Image;
class ListBox;
class QKeyEvent;
class QWidget;
class ScrollBox;
class SpeedButton;
class StringGrid;
class TrackBar;
class WindowRoutines;

// The controls of the main window that the keyboard's routes reach.
struct KeyboardControls {
    // The base colour's buttons: the complement, the six fundamental hues, the random draw,
    // the palette's print, the About box.
    SpeedButton* complement;
    std::array<SpeedButton*, 6> hues;
    SpeedButton *random, *printPalette, *about;
    // The code grid, the button that copies its chosen code, and what a click on a row runs.
    StringGrid* codeGrid;
    SpeedButton* copyCode;
    std::function<void()> codeRowChosen;
    // The composition's buttons: save, open, copy, print, and the role buttons by TRole.
    SpeedButton *save, *open, *copyComposition, *printComposition;
    std::array<SpeedButton*, RoleCount> roleButtons;
    std::array<Image*, RoleCount> roleSwatches; // by TRole
    // Framed when they have the focus; the hue slider has it first.
    TrackBar* hue;
    ListBox* schemes;
    ScrollBox* schemeRows;
};

// The keyboard's way to every command of the main window. Each button has a key,
// written under the button's hint; the buttons are also reached by Tab after the
// window's other controls. While a role's eyedropper is armed, the arrow keys step
// through the twelve palette colours as the pointer moving over the palette squares
// would, Enter keeps the colour shown and Escape gives back the saved one; both end
// the pick, whether the keyboard or the pointer began it. While the arrows step, the
// focus is on the palette square shown, whose name reads the role and the colour; Enter
// and Escape give it back to the control that had it.
class KeyboardRoutes : public QObject {
    Q_OBJECT
public:
    KeyboardRoutes(WindowRoutines& routines, const KeyboardControls& controls);

    // The hint `control` shows: its own, then the keys that run it.
    QString shownHint(const QWidget* control) const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void addRoute(QWidget* control, const QString& keys);
    void bindButtonKeys();
    void bindCodeRowKeys();
    void addButtonsToTabOrder();
    bool pickKey(const QKeyEvent* key);
    void showStep(); // the palette colour of `step` shown in the armed role
    void giveFocusBack();

    WindowRoutines& routines;
    QWidget& w; // the window
    const KeyboardControls c;
    QHash<const QWidget*, QString> keysByControl;
    int step = -1;                      // the palette colour the arrows last showed in this pick
    QPointer<QWidget> focusBeforeSteps; // where the focus was before the arrows moved it
};
