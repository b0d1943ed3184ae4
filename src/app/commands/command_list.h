// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QKeySequence>
#include <QObject>
#include <QString>

#include <vector>

class QAction;
class QWidget;

// The window's commands in one list: the main menu, the right-button menus, the command
// search and the shortcuts window are all made from it, so that a command registered here
// shows everywhere at once. A feature registers its command in one line:
//
//     QAction* action = AddCommand(routines.window(), {"Nuances…", QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_N),
//                                  CommandGroup::View, "échelle teintes", {}, PreviewMenu | CodeGridMenu});
//     connect(action, &QAction::triggered, this, &ShadesView::open);
//
// or, for an action it made itself (checkable, in a group, a submenu's):
//
//     CommandListOf(*routines.window()).add({action, CommandGroup::View, "daltonisme", "Vision", PreviewMenu});

// The main menu's groups, in its order.
enum class CommandGroup { File, Edit, Colours, View, Help };
inline constexpr CommandGroup CommandGroups[] = {CommandGroup::File, CommandGroup::Edit, CommandGroup::Colours,
                                                 CommandGroup::View, CommandGroup::Help};
// "Fichier", "Édition", "Couleurs", "Affichage", "Aide".
QString CommandGroupName(CommandGroup group);

// The right-button menus that offer a command besides the main menu, as flags.
enum CommandMenu : unsigned {
    NoRightButtonMenu = 0,
    PreviewMenu = 1,
    CodeGridMenu = 2,
    WheelMenu = 4,
    EveryMenu = PreviewMenu | CodeGridMenu | WheelMenu
};

struct Command {
    QAction* action;      // what the menus, the search and the shortcuts window run, with its text and keys
    CommandGroup group;   // the main menu's group it sits in
    QString helpWords;    // words the search also finds it by, space-separated
    QString submenu = {}; // the submenu it sits in, in every menu it shows in; none: the group's own level
    unsigned menus = NoRightButtonMenu; // CommandMenu flags
};

class CommandList : public QObject {
    Q_OBJECT
public:
    explicit CommandList(QObject* parent);

    // Registers `command` at the end of the list; its action, for chaining.
    QAction* add(const Command& command);
    const std::vector<Command>& commands() const { return list; }
    const Command* find(const QAction* action) const;

signals:
    void changed(); // a command was added

private:
    std::vector<Command> list;
};

// The list of `window`'s commands, made on first use as a child of the window.
CommandList& CommandListOf(QWidget& window);

// What a new command of the window is: its text, keys, group and the rest as in `Command`.
struct NewCommand {
    QString text;
    QKeySequence keys;
    CommandGroup group;
    QString helpWords;
    QString submenu = {};
    unsigned menus = NoRightButtonMenu;
};

// A new action of `window` whose keys work wherever the focus lies in it, registered in the
// window's list.
QAction* AddCommand(QWidget* window, const NewCommand& command);

// The text the search compares: lower case, without accents or ellipsis.
QString SearchFolded(const QString& text);

// The text a menu entry shows, without the "&" that marks its key.
QString PlainText(const QString& text);
