// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/pointer_moves.h"

#include "widgets/wheel_turns.h"

#include <QMouseEvent>
#include <QWidget>

void KeepPointerMovesToSelf(QWidget* control)
{
    control->setAttribute(Qt::WA_NoMousePropagation);
    // The attribute stops wheel turns as well; those still go up.
    PassUnusedWheelToParent(control);
}

PointerMoveTap::PointerMoveTap(QWidget* watched) : QObject(watched)
{
    watched->setMouseTracking(true);
    KeepPointerMovesToSelf(watched);
    watched->installEventFilter(this);
}

bool PointerMoveTap::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::MouseMove && watched == parent())
        emit moved(static_cast<QMouseEvent*>(event)->position().toPoint());
    return QObject::eventFilter(watched, event);
}
