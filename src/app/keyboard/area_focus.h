// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QObject>

class QWidget;

// The areas that have right-button menus take the keyboard focus too: Tab reaches the code
// grid, the wheel, the role swatches and the preview after the window's buttons, each
// framed while it has the focus. The Menu key and Shift+F10 open the right-button menu of
// the control that has the focus, as a right click on its middle would.
class AreaFocus : public QObject {
    Q_OBJECT
public:
    // `areas` in the order Tab reaches them after `after`; of them, `clickFocused` alone keeps
    // the focus a click gives it.
    AreaFocus(QWidget& window, QWidget* after, const QList<QWidget*>& areas, const QWidget* clickFocused);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget& w;
};
