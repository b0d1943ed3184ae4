// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "widgets/wheel_turns.h"

#include <QSlider>

// A horizontal track bar with ticks below. `changed` is sent at every change of
// position, from the user or from code, at once, and again when a drag ends.
// The wheel steps it only while it has the focus, one step a notch as an arrow key.
class TrackBar : public QSlider {
    Q_OBJECT
public:
    TrackBar(int maximum, int pageSize, int position, QWidget* parent = nullptr);

    int position() const { return value(); }
    void setPosition(int position) { setValue(position); }

signals:
    void changed();

protected:
    void wheelEvent(QWheelEvent* event) override;

private:
    WheelNotches notches;
};
