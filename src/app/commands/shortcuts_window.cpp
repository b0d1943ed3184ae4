// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/commands/shortcuts_window.h"

#include "app/commands/command_list.h"

#include <QAction>
#include <QDialog>
#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <algorithm>

const std::vector<OtherKey> OtherKeys = {
    {"F10", "Ouvrir le menu principal"},
    {"Menu", "Ouvrir le menu de la zone qui a le focus, ou le menu principal"},
    {"Shift+F10", "Ouvrir le menu de la zone qui a le focus, ou le menu principal"},
    {"Tab", "Aller à la commande suivante"},
    {"Shift+Tab", "Revenir à la commande précédente"},
    {"Space", "Presser le bouton qui a le focus"},
    {"Down", "Pendant le choix d'une couleur de rôle : couleur suivante de la palette"},
    {"Up", "Pendant le choix d'une couleur de rôle : couleur précédente de la palette"},
    {"Return", "Pendant le choix d'une couleur de rôle : garder la couleur"},
    {"Esc", "Pendant le choix d'une couleur de rôle : rendre l'ancienne couleur"},
};

QString OtherKeysGroupName() { return QStringLiteral("Menus, focus et choix d'une couleur"); }

namespace {

QString Shown(const QKeySequence& keys) { return keys.toString(QKeySequence::NativeText); }

QString KeysOf(const QAction* action)
{
    QStringList shown;
    for (const QKeySequence& keys : action->shortcuts()) shown << Shown(keys);
    return shown.join(QStringLiteral(" ou "));
}

QTreeWidgetItem* AddRow(QTreeWidgetItem* group, const QString& does, const QString& keys, const QString& words)
{
    auto* row = new QTreeWidgetItem(group, {does, keys});
    row->setData(0, Qt::AccessibleTextRole, does + QStringLiteral(" : ") + keys);
    row->setData(0, Qt::UserRole, SearchFolded(does + ' ' + keys + ' ' + words));
    return row;
}

} // namespace

ShortcutsWindow::ShortcutsWindow(QWidget& window)
    : QObject(&window), w(window),
      openAction(AddCommand(&window, {QStringLiteral("Raccourcis clavier"), QKeySequence(Qt::CTRL | Qt::Key_Question),
                                      CommandGroup::Help, QStringLiteral("touches clavier liste aide")}))
{
    setObjectName(QStringLiteral("shortcutsWindow"));
    connect(openAction, &QAction::triggered, this, &ShortcutsWindow::open);
}

QLineEdit* ShortcutsWindow::field() const { return dialog ? dialog->findChild<QLineEdit*>() : nullptr; }
QTreeWidget* ShortcutsWindow::rows() const { return dialog ? dialog->findChild<QTreeWidget*>() : nullptr; }

void ShortcutsWindow::open()
{
    if (!dialog) build();
    fill();
    field()->clear();
    dialog->show();
    dialog->raise();
    dialog->activateWindow();
    field()->setFocus(Qt::OtherFocusReason);
}

void ShortcutsWindow::build()
{
    dialog = new QDialog(&w);
    dialog->setWindowTitle(QStringLiteral("Raccourcis clavier"));
    auto* layout = new QVBoxLayout(dialog);
    auto* field = new QLineEdit(dialog);
    field->setPlaceholderText(QStringLiteral("Une commande ou une touche : exporter, Ctrl+E…"));
    field->setClearButtonEnabled(true);
    auto* caption = new QLabel(QStringLiteral("&Rechercher\u00a0:"), dialog);
    caption->setBuddy(field);
    field->setAccessibleName(QStringLiteral("Rechercher un raccourci"));
    auto* tree = new QTreeWidget(dialog);
    tree->setAccessibleName(QStringLiteral("Raccourcis clavier"));
    tree->setHeaderLabels({QStringLiteral("Commande"), QStringLiteral("Touches")});
    tree->header()->setSectionResizeMode(0, QHeaderView::Stretch);
    tree->header()->setSectionResizeMode(1, QHeaderView::ResizeToContents);
    auto* close = new QDialogButtonBox(QDialogButtonBox::Close, dialog);
    connect(close, &QDialogButtonBox::rejected, dialog, &QDialog::reject);
    layout->addWidget(caption);
    layout->addWidget(field);
    layout->addWidget(tree);
    layout->addWidget(close);
    dialog->resize(560, 520);
    connect(field, &QLineEdit::textChanged, this, &ShortcutsWindow::filter);
}

void ShortcutsWindow::fill()
{
    QTreeWidget* tree = rows();
    tree->clear();
    const CommandList& list = CommandListOf(w);
    for (const CommandGroup group : CommandGroups) {
        auto* section = new QTreeWidgetItem(tree, {CommandGroupName(group)});
        for (const Command& command : list.commands()) {
            if (command.group != group || command.action->shortcuts().isEmpty()) continue;
            const QString does = command.submenu.isEmpty()
                                     ? PlainText(command.action->text())
                                     : command.submenu + QStringLiteral(" ▸ ") + PlainText(command.action->text());
            AddRow(section, does, KeysOf(command.action), command.helpWords);
        }
        if (section->childCount() == 0) delete section;
    }
    auto* others = new QTreeWidgetItem(tree, {OtherKeysGroupName()});
    for (const OtherKey& key : OtherKeys)
        AddRow(others, QString::fromUtf8(key.does), Shown(QKeySequence::fromString(QString::fromUtf8(key.keys))), {});
    tree->expandAll();
}

void ShortcutsWindow::filter(const QString& text)
{
    const QStringList words = SearchFolded(text).split(QChar(' '), Qt::SkipEmptyParts);
    QTreeWidget* tree = rows();
    for (int g = 0; g < tree->topLevelItemCount(); ++g) {
        QTreeWidgetItem* section = tree->topLevelItem(g);
        bool any = false;
        for (int r = 0; r < section->childCount(); ++r) {
            QTreeWidgetItem* row = section->child(r);
            const QString folded = row->data(0, Qt::UserRole).toString();
            const bool shown = std::all_of(words.begin(), words.end(),
                                           [&folded](const QString& word) { return folded.contains(word); });
            row->setHidden(!shown);
            any = any || shown;
        }
        section->setHidden(!any);
    }
}
