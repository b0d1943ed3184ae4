// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QElapsedTimer>
#include <QImage>
#include <QTimer>
#include <QWidget>

// Picking a colour anywhere on an X11 screen: while it runs it holds the pointer
// and the keyboard, shows a cross-hair, and follows the pointer with the device
// pixels around it enlarged and the code of the one under it. A left click picks
// that pixel; Escape or a right click gives up. Arrow keys move the pointer by
// one device pixel and Enter picks, for a steady hand.
//
// The magnifier never reads itself: before it moves it keeps what lies where it
// goes, and where it has been, a pixel that still shows what it drew there (the
// window beneath has not repainted yet) is read from what it kept.
class ScreenMagnifier : public QWidget {
    Q_OBJECT
public:
    static constexpr int Side = 9;  // pixels shown on each side
    static constexpr int Zoom = 11; // screen pixels become Zoom × Zoom squares

    ScreenMagnifier();

    // Shows the magnifier beside the pointer and takes the pointer and the
    // keyboard once the window is on screen; `refused` follows, at once, when
    // another program holds either.
    void begin();
    bool running() const { return grabbed || waitForGrab.isActive(); }
    bool holding() const { return grabbed; } // the pointer and the keyboard are ours

    // Reads the pixels around `device` (the server's coordinates), moves beside
    // it and repaints at once.
    void follow(QPoint device);

    const QImage& pixels() const { return around; }
    QPoint at() const { return pointer; } // where they were read
    QColor colour() const;                // the pixel under the pointer
    // The screen's pixels in `device`, with the magnifier's own replaced by what
    // it covered.
    QImage readBeneath(QRect device) const;
    // Whether it still keeps its copies of the screen, as it does for a moment after a pick.
    bool keepsScreenCopies() const { return !drawn.isNull(); }

signals:
    void picked(QColor colour);
    void cancelled();
    void refused(bool keyboard); // another program holds the pointer (or the keyboard)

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
    void followPointer();
    void placeBeside(QPoint device);
    void rememberDrawn();

    QImage around;
    QPoint pointer; // where the pixels were last read, in device pixels
    QTimer waitForGrab;
    int grabTries = 0;
    bool grabbed = false;

    // The size of the screen: what the magnifier last drew at a pixel (alpha 0
    // where it never was), and what that pixel showed before it came.
    QImage drawn;
    QImage beneath;
    QRect covering; // where the magnifier is now, in device pixels
    // Since the last pick ended: a window beneath may still show the magnifier for a
    // moment, so a pick that begins soon after keeps what the last one drew.
    QElapsedTimer sinceFinish;
    QTimer forget; // drops `drawn` and `beneath` once that moment has passed
};
