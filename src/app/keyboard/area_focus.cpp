// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/keyboard/area_focus.h"

#include "widgets/focus_frame.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QWidget>

namespace {

bool MenuKey(const QKeyEvent& key)
{
    const Qt::KeyboardModifiers modifiers = key.modifiers() & ~Qt::KeypadModifier;
    return (key.key() == Qt::Key_Menu && modifiers == Qt::NoModifier) ||
           (key.key() == Qt::Key_F10 && modifiers == Qt::ShiftModifier);
}

} // namespace

AreaFocus::AreaFocus(QWidget& window, QWidget* after, const QList<QWidget*>& areas, const QWidget* clickFocused)
    : QObject(&window), w(window)
{
    QWidget* previous = after;
    for (QWidget* area : areas) {
        // The grid keeps the focus a click gives it; a click on the others is the
        // eyedropper's or does nothing, and leaves the focus where it was.
        area->setFocusPolicy(area == clickFocused ? Qt::StrongFocus : Qt::TabFocus);
        ShowFocusFrame(area);
        QWidget::setTabOrder(previous, area);
        previous = area;
    }
    qApp->installEventFilter(this);
}

bool AreaFocus::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::KeyPress || !MenuKey(*static_cast<QKeyEvent*>(event)))
        return QObject::eventFilter(watched, event);
    auto* focus = qobject_cast<QWidget*>(watched);
    if (!focus || focus != QApplication::focusWidget() || focus->window() != &w) return false;
    // Some platforms send this themselves for the Menu key, before the key: the menu they
    // open takes the key then, and it never reaches here.
    const QPoint middle = focus->rect().center();
    QContextMenuEvent menuEvent(QContextMenuEvent::Keyboard, middle, focus->mapToGlobal(middle));
    QApplication::sendEvent(focus, &menuEvent);
    return true;
}
