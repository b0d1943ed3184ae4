// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/scroll_box.h"

#include <QChildEvent>
#include <QScrollBar>

ScrollBox::ScrollBox(QWidget* parent) : QScrollArea(parent), area(new QWidget)
{
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    verticalScrollBar()->setTracking(true);
    setWidgetResizable(false);
    area->installEventFilter(this);
    setWidget(area);
    fitContent();
}

bool ScrollBox::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::ChildAdded:
        if (watched == area) static_cast<QChildEvent*>(event)->child()->installEventFilter(this);
        break;
    case QEvent::ShowToParent:
    case QEvent::HideToParent:
    case QEvent::Move:
    case QEvent::Resize:
        if (watched != area) fitContent();
        break;
    default: break;
    }
    return QScrollArea::eventFilter(watched, event);
}

void ScrollBox::resizeEvent(QResizeEvent* event)
{
    QScrollArea::resizeEvent(event);
    fitContent();
}

void ScrollBox::fitContent()
{
    int lowest = 0;
    for (QObject* child : area->children()) {
        auto* widget = qobject_cast<QWidget*>(child);
        if (widget && !widget->isHidden()) lowest = std::max(lowest, widget->geometry().bottom() + 1);
    }
    area->resize(viewport()->width(), lowest);
}
