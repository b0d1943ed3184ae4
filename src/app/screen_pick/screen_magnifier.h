// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QImage>
#include <QTimer>
#include <QWidget>

// The device pixels of the screen in a `side` × `side` square centred on the pixel
// under `global` (logical coordinates), read from the screen that holds that point
// at its own scale. Pixels beyond every screen are left black; a null image when
// no screen holds the point.
QImage ReadScreenAround(QPointF global, int side);

// Picking a colour anywhere on an X11 screen: while it runs it holds the pointer
// and the keyboard, shows a cross-hair, and follows the pointer with the pixels
// around it enlarged and the code of the one under it. A left click picks that
// pixel; Escape or a right click gives up. Arrow keys move the pointer by one
// pixel and Enter picks, for a steady hand.
class ScreenMagnifier : public QWidget {
    Q_OBJECT
public:
    static constexpr int Side = 9;  // pixels shown on each side
    static constexpr int Zoom = 11; // screen pixels become Zoom × Zoom squares

    ScreenMagnifier();

    // Shows the magnifier beside `at` and takes the pointer and the keyboard once
    // the window is on screen; `refused` follows when they cannot be had.
    void begin(QPointF at);
    bool running() const { return grabbed || waitForGrab.isActive(); }
    bool holding() const { return grabbed; } // the pointer and the keyboard are ours

    // Reads the pixels around `global`, moves beside it and repaints at once.
    void follow(QPointF global);

    const QImage& pixels() const { return around; }
    QColor colour() const; // the pixel under the pointer

signals:
    void picked(QColor colour);
    void cancelled();
    void refused(); // another program holds the pointer or the keyboard

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void tryGrab();
    void pick();
    void finish();
    QPoint placeBeside(QPointF global) const;

    QImage around;
    QPointF pointer; // where the pixels were last read
    QTimer waitForGrab;
    // After a jump that left the magnifier over the pixels to read, they are read
    // again once the windows beneath have repainted them; a pick waits for that.
    QTimer settle;
    bool pickWhenSettled = false;
    int grabTries = 0;
    bool grabbed = false;
};
