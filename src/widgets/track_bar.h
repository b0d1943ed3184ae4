#pragma once

#include <QSlider>

// A horizontal track bar with ticks below. `changed` is sent at every change of
// position, from the user or from code, at once, and again when a drag ends.
class TrackBar : public QSlider {
    Q_OBJECT
public:
    TrackBar(int maximum, int pageSize, int position, QWidget* parent = nullptr);

    int position() const { return value(); }
    void setPosition(int position) { setValue(position); }

signals:
    void changed();
};
