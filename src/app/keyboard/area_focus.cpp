// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/keyboard/area_focus.h"

#include "app/window/depart.h"
#include "widgets/focus_frame.h"
#include "widgets/image.h"
#include "widgets/speed_button.h"
#include "widgets/string_grid.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QKeyEvent>

namespace {

bool MenuKey(const QKeyEvent& key)
{
    const Qt::KeyboardModifiers modifiers = key.modifiers() & ~Qt::KeypadModifier;
    return (key.key() == Qt::Key_Menu && modifiers == Qt::NoModifier) ||
           (key.key() == Qt::Key_F10 && modifiers == Qt::ShiftModifier);
}

} // namespace

AreaFocus::AreaFocus(TDepart& window) : QObject(&window), w(window)
{
    // After the last role button, in reading order; the swatches as their buttons go.
    QWidget* const areas[] = {w.Tcode, w.IM, w.bb0, w.bb2, w.bb1, w.bb3, w.bb4, w.SIm};
    QWidget* previous = w.Bfond;
    for (QWidget* area : areas) {
        // The grid keeps the focus a click gives it; a click on the others is the
        // eyedropper's or does nothing, and leaves the focus where it was.
        area->setFocusPolicy(area == w.Tcode ? Qt::StrongFocus : Qt::TabFocus);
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
