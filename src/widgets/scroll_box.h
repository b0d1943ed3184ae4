// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QScrollArea>

// A box that scrolls vertically over its children: the scroll range follows
// the lowest visible child, and the content moves while the thumb is dragged.
class ScrollBox : public QScrollArea {
    Q_OBJECT
public:
    explicit ScrollBox(QWidget* parent = nullptr);

    // Children are placed in this widget, in coordinates at scroll position 0.
    QWidget* content() const { return area; }
    int contentHeight() const { return area->height(); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void fitContent();

    QWidget* area;
};
