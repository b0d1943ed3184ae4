// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/screen_pick/screen_magnifier.h"

#include "app/screen_pick/x11_screen.h"
#include "app/style/fonts.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QScreen>
#include <QWindow>

#include <cmath>
#include <cstring>

namespace {

constexpr int Lens = ScreenMagnifier::Side * ScreenMagnifier::Zoom;
constexpr int CodeStrip = 20;
constexpr int Gap = 24; // from the pointer to the magnifier: it never covers the pixels it reads

// How often and how long to ask for the grabs: a window just mapped, or a key
// still held by the window manager, may delay them a little.
constexpr int GrabRetryMs = 10;
constexpr int GrabTries = 50;

// A window the last pick uncovered repaints within this; past it, what the magnifier drew
// then is forgotten, lest a colour that happens to match it be taken for it.
constexpr qint64 RepaintGraceMs = 5000;

struct KeyStep {
    int key;
    QPoint step;
};
constexpr KeyStep PointerKeys[] = {
    {Qt::Key_Left, {-1, 0}}, {Qt::Key_Right, {1, 0}}, {Qt::Key_Up, {0, -1}}, {Qt::Key_Down, {0, 1}}};

} // namespace

ScreenMagnifier::ScreenMagnifier() : QWidget(nullptr, Qt::ToolTip | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint)
{
    setAttribute(Qt::WA_ShowWithoutActivating);
    setFixedSize(Lens + 2, Lens + 2 + CodeStrip);
    setCursor(Qt::CrossCursor);
    setMouseTracking(true); // every move while the pointer is held, not only drags
    setFont(SansFont(13));
    waitForGrab.setInterval(GrabRetryMs);
    connect(&waitForGrab, &QTimer::timeout, this, &ScreenMagnifier::tryGrab);
    // Two copies of the whole screen (tens of megabytes on large monitors) are not kept
    // between picks: once no window can still show the magnifier, they go.
    forget.setSingleShot(true);
    forget.setInterval(int(RepaintGraceMs));
    connect(&forget, &QTimer::timeout, this, [this] {
        drawn = QImage();
        beneath = QImage();
    });
}

void ScreenMagnifier::begin()
{
    const auto at = X11Screen::Pointer();
    const X11Screen::Holder holder = X11Screen::HeldElsewhere();
    if (!at || holder != X11Screen::Holder::Nobody) {
        emit refused(holder == X11Screen::Holder::Keyboard);
        return;
    }
    const QSize screen = X11Screen::Root().size();
    forget.stop();
    if (drawn.size() != screen || !sinceFinish.isValid() || sinceFinish.elapsed() > RepaintGraceMs) {
        drawn = QImage(screen, QImage::Format_ARGB32);
        drawn.fill(Qt::transparent);
        beneath = QImage(screen, QImage::Format_RGB32);
    }
    covering = QRect();
    follow(*at);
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
            // On screen now: where it is and what it shows there are known.
            covering = X11Screen::WindowRect(*this);
            repaint();
            rememberDrawn();
            followPointer();
            return;
        }
        window->setMouseGrabEnabled(false);
    }
    if (++grabTries < GrabTries) return;
    waitForGrab.stop();
    finish();
    emit refused(false);
}

QColor ScreenMagnifier::colour() const { return around.isNull() ? QColor() : around.pixelColor(Side / 2, Side / 2); }

void ScreenMagnifier::followPointer()
{
    if (const auto at = X11Screen::Pointer()) follow(*at);
}

void ScreenMagnifier::follow(QPoint device)
{
    pointer = device;
    placeBeside(device);
    around = readBeneath(QRect(device - QPoint(Side / 2, Side / 2), QSize(Side, Side)));
    repaint();
    if (grabbed) rememberDrawn();
}

QImage ScreenMagnifier::readBeneath(QRect device) const
{
    QImage live = X11Screen::Read(device);
    const QRect known = device & drawn.rect();
    for (int y = known.top(); y <= known.bottom(); ++y) {
        const auto* mine = reinterpret_cast<const QRgb*>(drawn.constScanLine(y));
        const auto* before = reinterpret_cast<const QRgb*>(beneath.constScanLine(y));
        auto* shown = reinterpret_cast<QRgb*>(live.scanLine(y - device.y())) - device.x();
        for (int x = known.left(); x <= known.right(); ++x) {
            if (qAlpha(mine[x]) == 0) continue;
            // Still the magnifier's: it is there, or the window beneath has not repainted.
            if (covering.contains(x, y) || (shown[x] & 0xFFFFFFu) == (mine[x] & 0xFFFFFFu)) shown[x] = before[x];
        }
    }
    return live;
}

// Below right of the pointer, or on the other side where the monitor ends. What
// lies where it goes is kept first.
void ScreenMagnifier::placeBeside(QPoint device)
{
    const QPointF logical = X11Screen::LogicalFromDevice(device);
    const QPoint at(int(std::floor(logical.x())), int(std::floor(logical.y())));
    QScreen* screen = QGuiApplication::screenAt(at);
    const QRect room = screen ? screen->geometry() : QRect(at, size());
    QPoint corner = at + QPoint(Gap, Gap);
    if (corner.x() + width() > room.right() + 1) corner.setX(at.x() - Gap - width());
    if (corner.y() + height() > room.bottom() + 1) corner.setY(at.y() - Gap - height());
    if (isVisible() && corner == pos()) return;

    // A few pixels more than the estimate: the server rounds the scaled place its own way.
    const QRect going = X11Screen::DeviceFromLogical(QRect(corner, size())).adjusted(-3, -3, 3, 3) & beneath.rect();
    const QImage kept = readBeneath(going);
    for (int y = 0; y < going.height(); ++y)
        std::memcpy(reinterpret_cast<QRgb*>(beneath.scanLine(going.y() + y)) + going.x(), kept.constScanLine(y),
                    std::size_t(going.width()) * 4);
    move(corner);
    if (isVisible()) covering = X11Screen::WindowRect(*this);
}

// What the server shows where the magnifier is, just repainted.
void ScreenMagnifier::rememberDrawn()
{
    const QRect mine = covering & drawn.rect();
    if (mine.isEmpty()) return;
    const QImage shown = X11Screen::Read(mine);
    for (int y = 0; y < mine.height(); ++y)
        std::memcpy(reinterpret_cast<QRgb*>(drawn.scanLine(mine.y() + y)) + mine.x(), shown.constScanLine(y),
                    std::size_t(mine.width()) * 4);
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

void ScreenMagnifier::mouseMoveEvent(QMouseEvent*)
{
    if (grabbed) followPointer();
}

void ScreenMagnifier::mousePressEvent(QMouseEvent* event)
{
    event->accept(); // the release decides
}

void ScreenMagnifier::mouseReleaseEvent(QMouseEvent* event)
{
    if (!grabbed) return;
    if (event->button() == Qt::LeftButton) {
        followPointer();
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
            // One pixel of the screen, whatever the scale Qt draws at.
            const QPoint next = X11Screen::Pointer().value_or(pointer) + key.step;
            X11Screen::MovePointer(next);
            // The server keeps the pointer on the screen: past an edge it stays on the last pixel.
            follow(X11Screen::Pointer().value_or(next));
        }
}

void ScreenMagnifier::pick()
{
    const QColor pixel = colour();
    finish();
    emit picked(pixel);
}

void ScreenMagnifier::finish()
{
    waitForGrab.stop();
    grabbed = false;
    releaseKeyboard();
    releaseMouse();
    hide();
    covering = QRect();
    sinceFinish.start();
    forget.start();
}
