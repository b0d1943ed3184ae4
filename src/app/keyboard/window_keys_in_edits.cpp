// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/keyboard/window_keys_in_edits.h"

#include <QAction>
#include <QKeyEvent>
#include <QLineEdit>
#include <QWidget>

namespace {

bool EditingKey(const QKeyEvent& key)
{
    for (QKeySequence::StandardKey own : {QKeySequence::Copy, QKeySequence::Cut, QKeySequence::Paste,
                                          QKeySequence::SelectAll, QKeySequence::Undo, QKeySequence::Redo})
        if (key.matches(own)) return true;
    return false;
}

} // namespace

WindowKeysInEdits::WindowKeysInEdits(QWidget& window) : QObject(&window), window(window)
{
    for (QLineEdit* edit : window.findChildren<QLineEdit*>()) edit->installEventFilter(this);
}

bool WindowKeysInEdits::isWindowKey(const QKeyEvent& key) const
{
    if (EditingKey(key)) return false;
    const QKeySequence pressed(key.keyCombination());
    // The window's actions are read at each key, so that those added later count too.
    for (const QAction* action : window.actions())
        if (action->isEnabled() && action->shortcuts().contains(pressed)) return true;
    return false;
}

bool WindowKeysInEdits::eventFilter(QObject* watched, QEvent* event)
{
    // Before a key press, the focused edit is asked whether it wants the key for itself;
    // left unanswered, the key goes to the window's command.
    if (event->type() == QEvent::ShortcutOverride && isWindowKey(*static_cast<QKeyEvent*>(event))) {
        event->ignore();
        return true;
    }
    return QObject::eventFilter(watched, event);
}
