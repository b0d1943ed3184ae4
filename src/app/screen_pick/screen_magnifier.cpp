// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/screen_pick/screen_magnifier.h"

#include "app/style/fonts.h"

#include <QCursor>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QScreen>
#include <QWindow>

#include <cmath>

namespace {

constexpr int Lens = ScreenMagnifier::Side * ScreenMagnifier::Zoom;
constexpr int CodeStrip = 20;
constexpr int Gap = 24; // from the pointer to the magnifier: it never covers the pixels it reads

// How often and how long to ask for the grabs: a window just mapped, or a key
// still held by the window manager, may delay them a little.
constexpr int GrabRetryMs = 10;
constexpr int GrabTries = 50;
// Long enough for the windows the magnifier uncovered to repaint.
constexpr int SettleMs = 60;

struct KeyStep {
    int key;
    QPoint step;
};
constexpr KeyStep PointerKeys[] = {
    {Qt::Key_Left, {-1, 0}}, {Qt::Key_Right, {1, 0}}, {Qt::Key_Up, {0, -1}}, {Qt::Key_Down, {0, 1}}};

} // namespace

QImage ReadScreenAround(QPointF global, int side)
{
    QScreen* screen = QGuiApplication::screenAt(global.toPoint());
    if (!screen) return {};
    const qreal scale = screen->devicePixelRatio();
    // Logical pixels enough to hold `side / 2 + 1` device pixels on each side of the pointer,
    // kept on this screen.
    const int deviceReach = side / 2 + 1;
    const int reach = int(std::ceil(deviceReach / scale));
    const QPoint pointer(int(std::floor(global.x())), int(std::floor(global.y())));
    const QRect wanted =
        QRect(pointer - QPoint(reach, reach), QSize(2 * reach + 1, 2 * reach + 1)) & screen->geometry();
    const QImage shot = screen->grabWindow(0, wanted.x(), wanted.y(), wanted.width(), wanted.height()).toImage();

    QImage pixels(side, side, QImage::Format_RGB32);
    pixels.fill(Qt::black);
    if (shot.isNull()) return pixels;
    // The device pixel under the pointer, in the shot's own pixels.
    const QPointF inShot = (global - QPointF(wanted.topLeft())) * scale;
    const QPoint origin = QPoint(int(std::floor(inShot.x())), int(std::floor(inShot.y()))) - QPoint(side / 2, side / 2);
    for (int y = 0; y < side; ++y) {
        const int sy = origin.y() + y;
        if (sy < 0 || sy >= shot.height()) continue;
        for (int x = 0; x < side; ++x) {
            const int sx = origin.x() + x;
            if (sx >= 0 && sx < shot.width()) pixels.setPixel(x, y, shot.pixel(sx, sy));
        }
    }
    return pixels;
}

ScreenMagnifier::ScreenMagnifier() : QWidget(nullptr, Qt::ToolTip | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint)
{
    setAttribute(Qt::WA_ShowWithoutActivating);
    setFixedSize(Lens + 2, Lens + 2 + CodeStrip);
    setCursor(Qt::CrossCursor);
    setMouseTracking(true); // every move while the pointer is held, not only drags
    setFont(SansFont(13));
    waitForGrab.setInterval(GrabRetryMs);
    connect(&waitForGrab, &QTimer::timeout, this, &ScreenMagnifier::tryGrab);
    settle.setSingleShot(true);
    settle.setInterval(SettleMs);
    connect(&settle, &QTimer::timeout, this, [this] {
        follow(pointer);
        if (pickWhenSettled) pick();
    });
}

void ScreenMagnifier::begin(QPointF at)
{
    follow(at);
    show();
    grabTries = 0;
    waitForGrab.start();
}

void ScreenMagnifier::tryGrab()
{
    QWindow* window = windowHandle();
    if (window && window->isExposed() && window->setMouseGrabEnabled(true)) {
        if (window->setKeyboardGrabEnabled(true)) {
            waitForGrab.stop();
            grabbed = true;
            // Qt's own record of the grabs, so that every event comes here; the
            // cross-hair shows wherever the pointer goes.
            grabMouse(Qt::CrossCursor);
            grabKeyboard();
            follow(QCursor::pos());
            return;
        }
        window->setMouseGrabEnabled(false);
    }
    if (++grabTries < GrabTries) return;
    waitForGrab.stop();
    hide();
    emit refused();
}

QColor ScreenMagnifier::colour() const { return around.isNull() ? QColor() : around.pixelColor(Side / 2, Side / 2); }

void ScreenMagnifier::follow(QPointF global)
{
    // The magnifier moves first: where it covered the pixels to read, they show
    // the magnifier until the windows beneath repaint them, so they are read again.
    const QRect reading(global.toPoint() - QPoint(Side, Side), QSize(2 * Side + 1, 2 * Side + 1));
    const bool covered = isVisible() && geometry().intersects(reading);
    move(placeBeside(global));
    if (covered) settle.start();
    pointer = global;
    around = ReadScreenAround(global, Side);
    repaint();
}

// Below right of the pointer, or on the other side where the screen ends.
QPoint ScreenMagnifier::placeBeside(QPointF global) const
{
    const QPoint at = global.toPoint();
    QScreen* screen = QGuiApplication::screenAt(at);
    const QRect room = screen ? screen->geometry() : QRect(at, size());
    QPoint corner = at + QPoint(Gap, Gap);
    if (corner.x() + width() > room.right() + 1) corner.setX(at.x() - Gap - width());
    if (corner.y() + height() > room.bottom() + 1) corner.setY(at.y() - Gap - height());
    return corner;
}

void ScreenMagnifier::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), QColor(32, 32, 32));
    if (around.isNull()) return;
    p.drawImage(QRect(1, 1, Lens, Lens), around);
    // The pixel under the pointer, framed black and white so that it shows on any colour.
    const QRect centre(1 + (Side / 2) * Zoom, 1 + (Side / 2) * Zoom, Zoom, Zoom);
    p.setPen(Qt::black);
    p.drawRect(centre.adjusted(-1, -1, 0, 0));
    p.setPen(Qt::white);
    p.drawRect(centre.adjusted(0, 0, -1, -1));

    const QColor pixel = colour();
    const QRect strip(1, Lens + 1, Lens, CodeStrip);
    const QRect swatch(strip.left() + 4, strip.top() + 4, CodeStrip - 8, CodeStrip - 8);
    p.fillRect(swatch, pixel);
    p.setPen(Qt::white);
    p.drawRect(swatch.adjusted(0, 0, -1, -1));
    p.drawText(strip.adjusted(CodeStrip, 0, 0, 0), Qt::AlignVCenter | Qt::AlignLeft, pixel.name().toUpper());
}

void ScreenMagnifier::mouseMoveEvent(QMouseEvent* event)
{
    if (grabbed) follow(event->globalPosition());
}

void ScreenMagnifier::mousePressEvent(QMouseEvent* event)
{
    event->accept(); // the release decides
}

void ScreenMagnifier::mouseReleaseEvent(QMouseEvent* event)
{
    if (!grabbed) return;
    if (event->button() == Qt::LeftButton) {
        follow(event->globalPosition());
        pick();
    } else if (event->button() == Qt::RightButton) {
        finish();
        emit cancelled();
    }
}

void ScreenMagnifier::keyPressEvent(QKeyEvent* event)
{
    if (!grabbed) return;
    switch (event->key()) {
    case Qt::Key_Escape:
        finish();
        emit cancelled();
        return;
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space: pick(); return;
    default: break;
    }
    for (const KeyStep& key : PointerKeys)
        if (event->key() == key.key) {
            QCursor::setPos(QCursor::pos() + key.step);
            follow(QCursor::pos());
        }
}

void ScreenMagnifier::pick()
{
    pickWhenSettled = settle.isActive();
    if (pickWhenSettled) return;
    const QColor pixel = colour();
    finish();
    emit picked(pixel);
}

void ScreenMagnifier::finish()
{
    settle.stop();
    pickWhenSettled = false;
    grabbed = false;
    releaseKeyboard();
    releaseMouse();
    hide();
}
