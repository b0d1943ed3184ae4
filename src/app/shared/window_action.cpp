// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/shared/window_action.h"

#include <QAction>
#include <QMenu>
#include <QWidget>

// Makes actions owned by the window and puts them in menus; adding one to the window itself keeps
// its keys working even when no menu holds it.
QAction* AddWindowAction(QWidget* window, const QKeySequence& keys, const QString& text)
{
    auto* action = new QAction(text, window);
    action->setShortcut(keys);
    action->setShortcutContext(Qt::WindowShortcut);
    window->addAction(action);
    return action;
}

void AppendAfterSeparator(QAction* action, const QList<QMenu*>& menus)
{
    for (QMenu* menu : menus) {
        menu->addSeparator();
        menu->addAction(action);
    }
}
