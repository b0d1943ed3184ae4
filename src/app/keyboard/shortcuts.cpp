// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/keyboard/shortcuts.h"

#include "app/commands/command_list.h"

#include <QAction>
#include <QWidget>

CommandShortcuts::CommandShortcuts(QWidget* window, const KeyCommands& commands) : QObject(window)
{
    struct Shortcut {
        NewCommand command;
        std::function<void()> run;
    };
    const Shortcut shortcuts[] = {
        {{"Ouvrir une composition…", QKeySequence::Open, CommandGroup::File, "charger lire fichier cmp"},
         commands.open},
        {{"Enregistrer la composition…", QKeySequence::Save, CommandGroup::File, "sauver fichier cmp"}, commands.save},
        {{"Imprimer la composition…", QKeySequence::Print, CommandGroup::File, "imprimante papier"},
         commands.printComposition},
        {{"Copier la composition", QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C), CommandGroup::Edit,
          "presse-papier texte codes rôles"},
         commands.copyComposition},
        {{"Aide", QKeySequence::HelpContents, CommandGroup::Help, "manuel documentation mode d'emploi"}, commands.help},
    };
    for (const Shortcut& shortcut : shortcuts)
        connect(AddCommand(window, shortcut.command), &QAction::triggered, this, shortcut.run);
}
