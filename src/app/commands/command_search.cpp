// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/commands/command_search.h"

#include "app/commands/command_list.h"

#include <QAction>
#include <QFrame>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// Shows a popup where a command is found by typing and run from the keyboard or with a click.
// Opening it gathers the rows afresh from the window's command list; each change of the text then
// filters them into the tree and chooses the first enabled one. The focus stays in the field,
// whose event filter turns the arrows, Enter and Escape into moves, a run or a close.
constexpr int PopupWidth = 560;
constexpr int RowsShown = 12;

QString KeysShown(const QAction* action) { return action->shortcut().toString(QKeySequence::NativeText); }

} // namespace

CommandSearch::CommandSearch(QWidget& window)
    : QObject(&window), w(window),
      openAction(AddCommand(&window,
                            {QStringLiteral("Rechercher une commande…"), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_P),
                             CommandGroup::Help, QStringLiteral("chercher trouver palette de commandes menu")})),
      frame(new QFrame(&window, Qt::Popup)), typed(new QLineEdit(frame)), found(new QTreeWidget(frame))
{
    setObjectName(QStringLiteral("commandSearch"));
    frame->setFrameShape(QFrame::Box);
    frame->setAccessibleName(QStringLiteral("Rechercher une commande"));
    auto* layout = new QVBoxLayout(frame);
    layout->setContentsMargins(4, 4, 4, 4);
    typed->setPlaceholderText(QStringLiteral("Nom d'une commande, d'un menu ou un mot : image, contraste, sombre…"));
    typed->setAccessibleName(QStringLiteral("Commande cherchée"));
    typed->setClearButtonEnabled(true);
    found->setAccessibleName(QStringLiteral("Commandes trouvées"));
    found->setColumnCount(3);
    found->setHeaderHidden(true);
    found->setRootIsDecorated(false);
    found->setFocusPolicy(Qt::NoFocus); // the keys stay in the field, which moves the choice
    found->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    layout->addWidget(typed);
    layout->addWidget(found);
    // Allows one and a half text heights for a row: at a height of 16, the 12 rows take 288
    // pixels, added to the field's own height and 16 more.
    frame->resize(PopupWidth, typed->sizeHint().height() + RowsShown * found->fontMetrics().height() * 3 / 2 + 16);

    connect(openAction, &QAction::triggered, this, &CommandSearch::open);
    connect(typed, &QLineEdit::textChanged, this, &CommandSearch::list);
    connect(found, &QTreeWidget::itemClicked, this, [this] { runChosen(); });
    typed->installEventFilter(this);
}

void CommandSearch::open()
{
    // Done at each opening, so that texts, keys and commands changed since the last one are up to
    // date.
    gatherRows();
    typed->clear();
    // Called directly because clear() signals nothing when the field is already empty, as on the
    // first opening.
    list({});
    // Centred near the window's top: in a window 1000 wide, the frame of 560 starts at x 220.
    frame->move(w.mapToGlobal(QPoint((w.width() - frame->width()) / 2, 8)));
    frame->show();
    typed->setFocus(Qt::PopupFocusReason);
}

void CommandSearch::gatherRows()
{
    rows.clear();
    const auto add = [this](QAction* action, const QString& where, const QString& words) {
        const QString name = PlainText(action->text());
        // The folded text joins name, place and help words, so a typed word may match in any of
        // them.
        rows.push_back({action, name, where, KeysShown(action), SearchFolded(name + ' ' + where + ' ' + words)});
    };
    for (const Command& command : CommandListOf(w).commands()) {
        QString where = CommandGroupName(command.group);
        if (!command.submenu.isEmpty()) where += QStringLiteral(" ▸ ") + command.submenu;
        QMenu* submenu = QMenu::menuInAction(command.action);
        if (!submenu) {
            add(command.action, where, command.helpWords);
            continue;
        }
        // Such a submenu fills itself as it opens.
        emit submenu->aboutToShow();
        where += QStringLiteral(" ▸ ") + PlainText(command.action->text());
        for (QAction* entry : submenu->actions())
            if (!entry->isSeparator() && !QMenu::menuInAction(entry)) add(entry, where, command.helpWords);
    }
}

void CommandSearch::list(const QString& text)
{
    found->clear();
    // Each typed word must be found somewhere in the row, in whatever order. With nothing typed
    // there are no words, and every row passes.
    const QStringList words = SearchFolded(text).split(QChar(' '), Qt::SkipEmptyParts);
    // Typing "sombre" finds all the "Vision" entries through their help words, but "Variante
    // sombre" moves ahead as its name holds it. An empty text is in every name, so the order
    // stays.
    const QString whole = SearchFolded(text).trimmed();
    std::vector<const Row*> shown;
    for (const Row& row : rows)
        if (std::all_of(words.begin(), words.end(), [&row](const QString& word) { return row.folded.contains(word); }))
            shown.push_back(&row);
    // Names that hold what is typed come first, in the menus' order.
    std::stable_partition(shown.begin(), shown.end(),
                          [&whole](const Row* row) { return SearchFolded(row->name).contains(whole); });
    for (const Row* row : shown) {
        auto* item = new QTreeWidgetItem(found, {row->name, row->where, row->keys});
        // Stored as void*, the type runChosen must read it back as.
        item->setData(0, Qt::UserRole, QVariant::fromValue(static_cast<void*>(row->action)));
        item->setData(0, Qt::AccessibleTextRole,
                      row->keys.isEmpty() ? row->name : row->name + QStringLiteral(", ") + row->keys);
        // A disabled command stays listed, but can be neither chosen nor run.
        if (!row->action->isEnabled()) item->setFlags(item->flags() & ~Qt::ItemIsEnabled);
    }
    // With no current item the index is -1, so the step below starts at row 0 and Enter runs the
    // first enabled match.
    found->setCurrentItem(nullptr);
    moveChoice(+1);
}

void CommandSearch::moveChoice(int step)
{
    const int count = found->topLevelItemCount();
    // Steps over disabled rows and stops at the ends without wrapping: with row 1 disabled, Down
    // goes from 0 to 2. When no enabled row is left that way, the choice stays.
    for (int at = found->indexOfTopLevelItem(found->currentItem()) + step; at >= 0 && at < count; at += step) {
        QTreeWidgetItem* item = found->topLevelItem(at);
        if (item->flags() & Qt::ItemIsEnabled) {
            found->setCurrentItem(item);
            found->scrollToItem(item);
            return;
        }
    }
}

void CommandSearch::runChosen()
{
    const QTreeWidgetItem* item = found->currentItem();
    // There is no current item when nothing matches.
    if (!item || !(item->flags() & Qt::ItemIsEnabled)) return;
    auto* action = static_cast<QAction*>(item->data(0, Qt::UserRole).value<void*>());
    // The popup closes first, so that it is not still open over whatever the command shows.
    frame->hide();
    action->trigger();
}

bool CommandSearch::eventFilter(QObject* watched, QEvent* event)
{
    // Returning true keeps a key from the field; the other keys go on to it and edit the text,
    // which lists the rows again.
    if (watched != typed || event->type() != QEvent::KeyPress) return QObject::eventFilter(watched, event);
    switch (static_cast<QKeyEvent*>(event)->key()) {
    case Qt::Key_Down: moveChoice(+1); return true;
    case Qt::Key_Up: moveChoice(-1); return true;
    case Qt::Key_Return:
    case Qt::Key_Enter: runChosen(); return true;
    case Qt::Key_Escape: frame->hide(); return true;
    default: return false;
    }
}
