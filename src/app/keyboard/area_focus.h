// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>

class TDepart;

// The areas that have right-button menus take the keyboard focus too: Tab reaches the code
// grid, the wheel, the role swatches and the preview after the window's buttons, each
// framed while it has the focus. The Menu key and Shift+F10 open the right-button menu of
// the control that has the focus, as a right click on its middle would.
class AreaFocus : public QObject {
    Q_OBJECT
public:
    explicit AreaFocus(TDepart& window);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    TDepart& w;
};
