// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/track_bar.h"

#include <QWheelEvent>

#include <cstdlib>

TrackBar::TrackBar(int maximum, int pageSize, int position, QWidget* parent) : QSlider(Qt::Horizontal, parent)
{
    setRange(0, maximum);
    setPageStep(pageSize);
    setSingleStep(1);
    setTickPosition(QSlider::TicksBelow);
    setTickInterval(pageSize);
    setValue(position);
    setTracking(true);
    connect(this, &QSlider::valueChanged, this, &TrackBar::changed);
    connect(this, &QSlider::sliderReleased, this, &TrackBar::changed);
}

void TrackBar::wheelEvent(QWheelEvent* event)
{
    if (!hasFocus()) {
        event->ignore();
        return;
    }
    event->accept();
    const int steps = notches.take(event);
    const SliderAction action = steps > 0 ? SliderSingleStepAdd : SliderSingleStepSub;
    for (int i = 0; i < std::abs(steps); ++i) triggerAction(action);
}
