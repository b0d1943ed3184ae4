// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QString>

#include <vector>

class QAction;
class QFrame;
class QLineEdit;
class QTreeWidget;
class QWidget;

// "Rechercher une commande…" (Ctrl+Maj+P, and in the main menu): a small field over the
// window that lists the commands whose name, place in the menus or help words hold every
// word typed, accents and case aside, each with its keys. The arrows choose, Return runs the
// chosen command's action as its menu entry would, Escape closes. The entries of the
// submenus that fill themselves as they open (the failing pairs, the recent compositions)
// are listed one by one; a command that cannot run now is listed greyed.
class CommandSearch : public QObject {
    Q_OBJECT
public:
    explicit CommandSearch(QWidget& window);

    void open();
    QAction* action() const { return openAction; }
    QFrame* popup() const { return frame; }
    QLineEdit* field() const { return typed; }
    QTreeWidget* results() const { return found; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Row {
        QAction* action;
        QString name, where, keys;
        QString folded; // what the typed words are looked for in
    };
    void gatherRows();
    void list(const QString& text);
    void moveChoice(int step);
    void runChosen();

    QWidget& w;
    QAction* const openAction;
    QFrame* const frame;
    QLineEdit* const typed;
    QTreeWidget* const found;
    std::vector<Row> rows;
};
