// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/commands/command_menus.h"

#include <QAction>
#include <QHash>
#include <QMenu>

namespace {

// The commands' entries at the end of `into`, those of a submenu gathered in it; the
// submenus made are added to `made`.
void AddEntries(QMenu* into, const std::vector<const Command*>& commands, QList<QAction*>& added, QList<QObject*>& made)
{
    QHash<QString, QMenu*> submenus;
    for (const Command* command : commands) {
        if (command->submenu.isEmpty()) {
            into->addAction(command->action);
            // Only entries put straight into `into` are recorded; those of a submenu leave with
            // it.
            added << command->action;
            continue;
        }
        // A reference into the hash: a new name starts as null, and the menu assigned below is
        // stored for the next command of that submenu.
        QMenu*& submenu = submenus[command->submenu];
        if (!submenu) {
            submenu = new QMenu(command->submenu, into);
            into->addMenu(submenu);
            made << submenu;
        }
        submenu->addAction(command->action);
    }
}

std::vector<const Command*> CommandsOf(const CommandList& list, CommandGroup group, unsigned place)
{
    std::vector<const Command*> found;
    // A command with menus 5 (preview and wheel) is offered where place is 1 or 4, not 2. The main
    // menu takes the whole group. The pointers lead into the list, so they are used before another
    // command is added.
    for (const Command& command : list.commands())
        if (command.group == group && (place == NoRightButtonMenu || command.menus & place)) found.push_back(&command);
    return found;
}

} // namespace

CommandMenuFill::CommandMenuFill(QMenu* menu, CommandList& list) : CommandMenuFill(menu, list, NoRightButtonMenu, {}) {}

CommandMenuFill::CommandMenuFill(QMenu* menu, CommandList& list, CommandMenu place, std::vector<CommandGroup> order)
    : QObject(menu), menu(menu), list(list), place(place), order(std::move(order))
{
    connect(&list, &CommandList::changed, this, &CommandMenuFill::refill);
    refill();
}

void CommandMenuFill::refill()
{
    // The actions belong to the commands, so they are taken out of the menu but not deleted,
    // unlike what is in `made`.
    for (QAction* action : std::as_const(added)) menu->removeAction(action);
    added.clear();
    // A separator or a submenu deleted leaves the menu with it.
    qDeleteAll(made);
    // Emptied at once, or the next refill would delete the same objects again.
    made.clear();
    if (place == NoRightButtonMenu) fillMain();
    else fillRightButton();
}

void CommandMenuFill::fillMain()
{
    for (const CommandGroup group : CommandGroups) {
        auto* groupMenu = new QMenu(CommandGroupName(group), menu);
        // Its submenus are its children, and go with it.
        QList<QAction*> inGroup;
        QList<QObject*> inside;
        AddEntries(groupMenu, CommandsOf(list, group, NoRightButtonMenu), inGroup, inside);
        menu->addMenu(groupMenu);
        made << groupMenu;
    }
}

void CommandMenuFill::fillRightButton()
{
    for (const CommandGroup group : order) {
        const std::vector<const Command*> commands = CommandsOf(list, group, place);
        if (commands.empty()) continue;
        // Set only below something, either the control's own entries or an earlier section. Groups
        // without commands are skipped above, so no two separators meet.
        if (!menu->isEmpty()) made << menu->addSeparator();
        AddEntries(menu, commands, added, made);
    }
}
