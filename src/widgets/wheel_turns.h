// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>

class QWheelEvent;
class QWidget;

// Whole notches of wheel turns: a touchpad turns in small deltas, and what is
// left of a notch waits for the next turn.
class WheelNotches {
public:
    int take(const QWheelEvent* event); // positive away from the user
private:
    int rest = 0;
};

// Wheel turns that a control leaves unused go on to its parent. Qt stops them
// at a control that keeps its pointer moves to itself; this gives them their
// ordinary road back (a harmony swatch's wheel scrolls the box it lies in).
void PassUnusedWheelToParent(QWidget* control);

// The control takes wheel turns only while it has the keyboard focus, so that
// a wheel turned on the way to somewhere else changes nothing.
void TakeWheelOnlyWithFocus(QWidget* control);
