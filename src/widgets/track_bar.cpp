#include "widgets/track_bar.h"

TrackBar::TrackBar(int maximum, int pageSize, int position, QWidget* parent)
    : QSlider(Qt::Horizontal, parent)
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
