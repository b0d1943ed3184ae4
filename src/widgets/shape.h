// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QWidget>

// A rectangle drawn with a pen of its own width and filled with a brush colour
// (or left unfilled).
class Shape : public QWidget {
    Q_OBJECT
public:
    explicit Shape(QWidget* parent = nullptr);

    QColor brushColour() const { return brush; }
    void setBrushColour(const QColor& colour);
    void setNoFill()
    {
        filled = false;
        update();
    }
    void setPenWidth(int width)
    {
        penWidth = width;
        update();
    }

signals:
    // Moves are reported while a button pressed over the shape is held, and
    // always once mouse tracking is on.
    void pointerMoved(QPoint position, Qt::MouseButtons buttons);
    void released(QPoint position, Qt::MouseButton button);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QColor brush = Qt::white;
    bool filled = true;
    int penWidth = 1;
};
