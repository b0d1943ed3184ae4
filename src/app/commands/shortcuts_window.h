// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QKeySequence>
#include <QObject>
#include <QString>

#include <vector>

class QAction;
class QDialog;
class QLineEdit;
class QTreeWidget;
class QWidget;

// A key the window answers that runs no command of the list: the menus', the focus's, a pick's.
struct OtherKey {
    const char* keys; // as QKeySequence reads them
    const char* does;
};
// The keys of the window and its menus that are no command, as the shortcuts window and the
// help page list them.
extern const std::vector<OtherKey> OtherKeys;
// Where the shortcuts window lists them, after the main menu's groups.
QString OtherKeysGroupName();

// "Raccourcis clavier" (Ctrl+?, in the main menu, and from the help page): a window that
// lists every key of the window, a section for each group of the main menu with each
// command's keys, then the keys of the menus, the focus and a pick. A field above keeps
// the rows that hold the words typed. Each row reads, for a screen reader, as the command
// then its keys.
class ShortcutsWindow : public QObject {
    Q_OBJECT
public:
    explicit ShortcutsWindow(QWidget& window);

    void open();
    QAction* action() const { return openAction; }
    QDialog* view() const { return dialog; } // none until first opened
    QLineEdit* field() const;
    QTreeWidget* rows() const;

private:
    void build();
    void fill();
    void filter(const QString& text);

    QWidget& w;
    QAction* const openAction;
    QDialog* dialog = nullptr;
};
