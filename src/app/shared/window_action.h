// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QString>

class QAction;
class QKeySequence;
class QMenu;
class QWidget;

// An action of the window whose keys work wherever the focus lies in it; `text` names it
// in the menus it is added to (none for a key alone).
QAction* AddWindowAction(QWidget* window, const QKeySequence& keys, const QString& text = {});

// The action at the end of each menu, after a separator.
void AppendAfterSeparator(QAction* action, const QList<QMenu*>& menus);
