#include "widgets/pointer_moves.h"

#include <QMouseEvent>
#include <QWidget>

void KeepPointerMovesToSelf(QWidget* control)
{
    control->setAttribute(Qt::WA_NoMousePropagation);
}

PointerMoveTap::PointerMoveTap(QWidget* watched) : QObject(watched)
{
    watched->setMouseTracking(true);
    watched->setAttribute(Qt::WA_NoMousePropagation);
    watched->installEventFilter(this);
}

bool PointerMoveTap::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::MouseMove && watched == parent())
        emit moved(static_cast<QMouseEvent*>(event)->position().toPoint());
    return QObject::eventFilter(watched, event);
}
