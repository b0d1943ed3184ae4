// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/commands/command_list.h"

#include "app/shared/window_action.h"

#include <QAction>
#include <QWidget>

#include <algorithm>

namespace {

// Holds a window's commands in a list that is the window's own child, and prepares the texts that
// menus and search work with. AddCommand makes the action, gets the list from CommandListOf and
// adds to it; `changed` then tells the menus to refill. The names here are indexed by
// CommandGroup's values, so both must keep the same order.
constexpr const char* GroupNames[] = {"Fichier", "Édition", "Couleurs", "Affichage", "Aide"};

// CommandListOf finds the list again by this name; without it, each call would make another list.
const QString ListName = QStringLiteral("commandList");

} // namespace

QString CommandGroupName(CommandGroup group) { return QString::fromUtf8(GroupNames[int(group)]); }

CommandList::CommandList(QObject* parent) : QObject(parent) { setObjectName(ListName); }

QAction* CommandList::add(const Command& command)
{
    // Every menu shows the keys of its entries, the right-button menus too.
    command.action->setShortcutVisibleInContextMenu(true);
    // This can move the stored commands, so a pointer from find() holds only until the next add.
    list.push_back(command);
    emit changed();
    return command.action;
}

const Command* CommandList::find(const QAction* action) const
{
    const auto found = std::ranges::find(list, action, &Command::action);
    return found == list.end() ? nullptr : &*found;
}

CommandList& CommandListOf(QWidget& window)
{
    if (auto* list = window.findChild<CommandList*>(ListName, Qt::FindDirectChildrenOnly)) return *list;
    return *new CommandList(&window);
}

QAction* AddCommand(QWidget* window, const NewCommand& command)
{
    QAction* action = AddWindowAction(window, command.keys, command.text);
    return CommandListOf(*window).add({action, command.group, command.helpWords, command.submenu, command.menus});
}

QString SearchFolded(const QString& text)
{
    // "É" becomes "E" and an accent, then "e".
    QString folded;
    // Decomposed, an accented letter is its letter followed by its accent, which goes.
    for (const QChar c : PlainText(text).normalized(QString::NormalizationForm_KD))
        if (c.category() != QChar::Mark_NonSpacing) folded += c.toCaseFolded();
    return folded;
}

QString PlainText(const QString& text)
{
    QString plain = text;
    plain.remove(QChar(u'…'));
    // A doubled "&" stands for a real one, so it is set aside while the single ones go: "Copier &&
    // &coller" gives "Copier & coller".
    plain.replace(QStringLiteral("&&"), QStringLiteral("\x01")).remove(QChar(u'&')).replace(QChar(1), QChar(u'&'));
    return plain;
}
