// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QApplication>
#include <QWheelEvent>
#include <QWidget>

// Turns the wheel by `notches` (positive away from the user) over `over` at
// `at`; true when some control took the turn.
inline bool turnWheel(QWidget* over, QPoint at, int notches)
{
    QWheelEvent turn(at, over->mapToGlobal(at), QPoint(), QPoint(0, 120 * notches), Qt::NoButton, Qt::NoModifier,
                     Qt::NoScrollPhase, false);
    QApplication::sendEvent(over, &turn);
    return turn.isAccepted();
}
