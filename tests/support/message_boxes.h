// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QTimer>

#include <vector>

// A message box as the user sees it: its icon and its text.
struct ShownMessage {
    QMessageBox::Icon icon;
    QString text;
};

// The real message boxes that `action` shows, each read and closed with its OK
// button once it is up.
template <typename Action>
std::vector<ShownMessage> MessageBoxesShownBy(Action action)
{
    std::vector<ShownMessage> shown;
    QTimer watch;
    watch.setInterval(5);
    QObject::connect(&watch, &QTimer::timeout, [&shown] {
        for (QWidget* window : QApplication::topLevelWidgets()) {
            auto* box = qobject_cast<QMessageBox*>(window);
            if (!box || !box->isVisible()) continue;
            shown.push_back({box->icon(), box->text()});
            box->button(QMessageBox::Ok)->click();
        }
    });
    watch.start();
    action();
    return shown;
}
