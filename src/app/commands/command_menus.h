// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "app/commands/command_list.h"

#include <QList>
#include <QObject>

#include <vector>

class QAction;
class QMenu;

// A menu made from the list of commands and kept in step with it: a command added later
// shows too. The main menu has a submenu for each group, in the groups' order; a
// right-button menu has, after the entries its control put there itself, the commands
// offered in it, a section for each group in the order that suits the control. Commands
// of one submenu gather in it, where the first of them goes.
class CommandMenuFill : public QObject {
    Q_OBJECT
public:
    // The main menu.
    CommandMenuFill(QMenu* menu, CommandList& list);
    // The right-button menu `place` (a CommandMenu), its sections in `order`.
    CommandMenuFill(QMenu* menu, CommandList& list, CommandMenu place, std::vector<CommandGroup> order);

private:
    void refill();
    void fillMain();
    void fillRightButton();

    QMenu* const menu;
    CommandList& list;
    const CommandMenu place;
    const std::vector<CommandGroup> order;
    QList<QAction*> added; // the commands' actions put straight into `menu`
    QList<QObject*> made;  // the separators and submenus made for them
};

// The most entries a level of a menu may hold, separators aside.
inline constexpr int MenuLevelLimit = 12;
