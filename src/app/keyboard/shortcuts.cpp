// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/keyboard/shortcuts.h"

#include "app/shared/window_action.h"

#include <QAction>
#include <QWidget>

#include <utility>

CommandShortcuts::CommandShortcuts(QWidget* window, const KeyCommands& commands) : QObject(window)
{
    const std::pair<QKeySequence, std::function<void()>> shortcuts[] = {
        {QKeySequence::Save, commands.save},
        {QKeySequence::Open, commands.open},
        {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C), commands.copyComposition},
        {QKeySequence::Print, commands.printComposition},
        {QKeySequence::HelpContents, commands.help},
    };
    for (const auto& [keys, command] : shortcuts)
        connect(AddWindowAction(window, keys), &QAction::triggered, this, command);
}
