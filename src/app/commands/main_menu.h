// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QPoint>

class QMenu;
class QWidget;

// The main menu: every command of the window's list, a submenu for each group, each entry
// with its keys. F10 opens it at the window's top left corner; the Menu key and Shift+F10
// open it where the focused control has no menu of its own; a right click opens it where
// the window's background shows, on no control. It is a popup menu: the window keeps its
// layout.
class MainMenu : public QObject {
    Q_OBJECT
public:
    explicit MainMenu(QWidget& window);

    QMenu* menu() const { return mainMenu; }
    void popup(QPoint global);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget& w;
    QMenu* const mainMenu;
};
