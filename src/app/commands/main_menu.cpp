// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/commands/main_menu.h"

#include "app/commands/command_menus.h"
#include "app/shared/window_action.h"

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>

namespace {

// Where nothing but the window's background, a caption or a rule is.
bool IsBackground(const QWidget* under)
{
    return under->isWindow() || qobject_cast<const QLabel*>(under) || under->inherits("Bevel");
}

// A control that opens a menu of its own: those the features gave one, and the edits.
bool HasOwnMenu(const QWidget* control)
{
    return control->contextMenuPolicy() == Qt::CustomContextMenu ||
           control->contextMenuPolicy() == Qt::ActionsContextMenu || qobject_cast<const QLineEdit*>(control);
}

} // namespace

MainMenu::MainMenu(QWidget& window) : QObject(&window), w(window), mainMenu(new QMenu(&window))
{
    setObjectName(QStringLiteral("mainMenu"));
    mainMenu->setTitle(QStringLiteral("Menu principal"));
    mainMenu->setAccessibleName(QStringLiteral("Menu principal"));
    new CommandMenuFill(mainMenu, CommandListOf(window));
    connect(AddWindowAction(&window, QKeySequence(Qt::Key_F10)), &QAction::triggered, this,
            [this] { popup(w.mapToGlobal(QPoint(0, 0))); });
    // The menu requests are seen before the control asked gets them: most controls keep
    // their pointer's events to themselves, and never pass a request on to the window.
    qApp->installEventFilter(this);
}

void MainMenu::popup(QPoint global) { mainMenu->popup(global); }

bool MainMenu::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::ContextMenu) return QObject::eventFilter(watched, event);
    auto* asked = qobject_cast<QWidget*>(watched);
    if (!asked || asked->window() != &w) return false;
    const auto* request = static_cast<QContextMenuEvent*>(event);
    // The controls keep their menus, and a right click on a button or a slider stays theirs
    // (they keep their pointer events to themselves); the Menu key on a control that has no
    // menu, or the pointer on the background, opens the main menu.
    const bool fromKeyboard = request->reason() != QContextMenuEvent::Mouse;
    // A request passed up to the window is judged by the control it came from.
    const QWidget* under = asked == &w ? w.childAt(request->pos()) : asked;
    if (!under) under = &w;
    if (fromKeyboard ? HasOwnMenu(under) : !IsBackground(under)) return false;
    popup(request->globalPos());
    return true;
}
