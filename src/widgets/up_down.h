// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "widgets/wheel_turns.h"

#include <QWidget>

class Edit;
class QToolButton;

// Up and down arrows bound to an edit. Before its position changes it sends
// `changing` (position() still reports the old value); after the change it
// writes the new position into the edit. The arrow keys in the edit step it,
// and so does the wheel over the up-down or the edit while the edit has the focus.
class UpDown : public QWidget {
    Q_OBJECT
public:
    UpDown(int maximum, int position, QWidget* parent = nullptr);

    void setBuddy(Edit* edit);
    Edit* buddy() const { return buddyEdit; }

    int position() const { return current; }
    int minimum() const { return 0; }
    int maximum() const { return highest; }
    // Out-of-range positions are taken as the nearer end; no wrap-around.
    void setPosition(int position);
    void step(int delta) { setPosition(current + delta); }

    QToolButton* upArrow() const { return up; }
    QToolButton* downArrow() const { return down; }

signals:
    void changing();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    int highest;
    int current;
    Edit* buddyEdit = nullptr;
    QToolButton* up;
    QToolButton* down;
    WheelNotches notches;

    bool stepByWheel(QWheelEvent* event);
};
