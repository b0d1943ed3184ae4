// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QPoint>

class QWidget;

// Pointer moves reach only the topmost control under the pointer: a control
// that has no use for a move still keeps it from its parent. Wheel turns it
// leaves unused still go on to its parent.
void KeepPointerMovesToSelf(QWidget* control);

// Reports the moves over a widget that takes no move of its own (a list's
// viewport, a scroll box's background), with mouse tracking turned on.
class PointerMoveTap : public QObject {
    Q_OBJECT
public:
    explicit PointerMoveTap(QWidget* watched);

signals:
    void moved(QPoint position);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};
