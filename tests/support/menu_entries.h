// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAction>
#include <QList>
#include <QMenu>
#include <QString>

// Every entry of `menu` and of its submenus, at any depth, in the order a reader meets them;
// a submenu's own entry comes before its entries. No separators.
inline QList<QAction*> MenuEntries(const QMenu* menu)
{
    QList<QAction*> entries;
    for (QAction* action : menu->actions()) {
        if (action->isSeparator()) continue;
        entries << action;
        if (const QMenu* submenu = QMenu::menuInAction(action)) entries << MenuEntries(submenu);
    }
    return entries;
}

// The entry of `menu` or of its submenus that reads `text`; none when there is none.
inline QAction* MenuEntry(const QMenu* menu, const QString& text)
{
    for (QAction* action : MenuEntries(menu))
        if (action->text() == text) return action;
    return nullptr;
}
