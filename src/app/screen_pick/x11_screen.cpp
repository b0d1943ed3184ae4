// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/screen_pick/x11_screen.h"

#include <QGuiApplication>
#include <QtGui/qguiapplication_platform.h>
#include <QScreen>

#include <xcb/xcb.h>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <memory>

namespace X11Screen {

namespace {

// Asks the X server about its screen over Qt's own xcb connection, and converts between the
// server's pixels and Qt's logical coordinates. The routines that talk to the server get
// Connection() first; when it is null they give an empty or neutral answer instead of failing.
// Where a reply is awaited, Reply owns it and releases it with std::free, since xcb allocates
// replies with malloc. The two conversions use Qt's list of screens alone, and no state is kept
// between calls.
struct FreeReply {
    void operator()(void* reply) const { std::free(reply); }
};
template <typename T>
using Reply = std::unique_ptr<T, FreeReply>;

xcb_connection_t* Connection()
{
    // Null before the application exists and on any platform other than X11.
    auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    return x11 ? x11->connection() : nullptr;
}

// Takes the first screen of the connection's setup; `c` must not be null.
xcb_window_t RootWindow(xcb_connection_t* c) { return xcb_setup_roots_iterator(xcb_get_setup(c)).data->root; }

// Bits a pixel takes in an image of the root's depth.
int BitsPerPixel(xcb_connection_t* c, int depth)
{
    for (auto format = xcb_setup_pixmap_formats_iterator(xcb_get_setup(c)); format.rem; xcb_format_next(&format))
        if (format.data->depth == depth) return format.data->bits_per_pixel;
    // No format has this depth: Read sees something other than 32 and leaves its image black.
    return 0;
}

// The monitor holding `device`, with its geometry in device pixels. Qt keeps a
// monitor's top left corner where the server has it and scales its size.
QScreen* ScreenAtDevice(QPoint device, QRect* native)
{
    for (QScreen* screen : QGuiApplication::screens()) {
        const QRect g = screen->geometry();
        // A screen at (1920, 0) of 1280x720 logical pixels and ratio 1.5 becomes (1920, 0),
        // 1920x1080.
        const QRect n(g.topLeft(), (QSizeF(g.size()) * screen->devicePixelRatio()).toSize());
        if (n.contains(device)) {
            *native = n;
            return screen;
        }
    }
    return nullptr;
}

} // namespace

bool Available() { return Connection() != nullptr; }

std::optional<QPoint> Pointer()
{
    xcb_connection_t* c = Connection();
    if (!c) return std::nullopt;
    const Reply<xcb_query_pointer_reply_t> reply(
        xcb_query_pointer_reply(c, xcb_query_pointer(c, RootWindow(c)), nullptr));
    if (!reply || !reply->same_screen) return std::nullopt;
    return QPoint(reply->root_x, reply->root_y);
}

void MovePointer(QPoint device)
{
    xcb_connection_t* c = Connection();
    if (!c) return;
    // With no source window the move does not depend on where the pointer is; the root as
    // destination makes the coordinates absolute.
    xcb_warp_pointer(c, XCB_NONE, RootWindow(c), 0, 0, 0, 0, int16_t(device.x()), int16_t(device.y()));
    // The next question about the pointer is answered after the move.
    xcb_discard_reply(c, xcb_get_input_focus(c).sequence);
    // Requests wait in xcb's buffer until flushed, and no reply is awaited here that would send
    // them.
    xcb_flush(c);
}

QRect Root()
{
    xcb_connection_t* c = Connection();
    if (!c) return {};
    const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(c)).data;
    return {0, 0, screen->width_in_pixels, screen->height_in_pixels};
}

QImage Read(QRect device)
{
    QImage pixels(device.size(), QImage::Format_RGB32);
    // Each early return below hands back this image, so the caller gets the size it asked for even
    // when nothing could be read.
    pixels.fill(Qt::black);
    xcb_connection_t* c = Connection();
    // The server refuses an image of the root that reaches past its edges, so only the part on
    // screen is requested.
    const QRect part = device & Root();
    if (!c || part.isEmpty()) return pixels;
    const Reply<xcb_get_image_reply_t> reply(
        xcb_get_image_reply(c,
                            xcb_get_image(c, XCB_IMAGE_FORMAT_Z_PIXMAP, RootWindow(c), int16_t(part.x()),
                                          int16_t(part.y()), uint16_t(part.width()), uint16_t(part.height()), ~0u),
                            nullptr));
    if (!reply) return pixels;
    // Screens of 24 or 32 bits keep a pixel in 32 bits, blue first: Qt's RGB32.
    if (BitsPerPixel(c, reply->depth) != 32) return pixels;
    const auto* data = xcb_get_image_data(reply.get());
    const int stride = part.width() * 4;
    if (xcb_get_image_data_length(reply.get()) < stride * part.height()) return pixels;
    // Where the part goes in the image: for a `device` starting at (-2, -3), the part starts at
    // (0, 0) and lands at (2, 3).
    const QPoint at = part.topLeft() - device.topLeft();
    for (int y = 0; y < part.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(pixels.scanLine(at.y() + y)) + at.x();
        std::memcpy(line, data + y * stride, std::size_t(stride));
        // The fourth byte of a 24-bit pixel carries no colour; RGB32 expects it to be 0xFF.
        for (int x = 0; x < part.width(); ++x) line[x] |= 0xFF000000u;
    }
    return pixels;
}

QRect WindowRect(const QWidget& window)
{
    xcb_connection_t* c = Connection();
    if (!c || !window.internalWinId()) return {};
    const auto id = xcb_window_t(window.internalWinId());
    const Reply<xcb_get_geometry_reply_t> size(xcb_get_geometry_reply(c, xcb_get_geometry(c, id), nullptr));
    // The geometry's own position is relative to the parent, which may be a window manager's
    // frame, so the window's origin is translated to the root instead.
    const Reply<xcb_translate_coordinates_reply_t> place(
        xcb_translate_coordinates_reply(c, xcb_translate_coordinates(c, id, RootWindow(c), 0, 0), nullptr));
    if (!size || !place) return {};
    return {place->dst_x, place->dst_y, size->width, size->height};
}

Holder HeldElsewhere()
{
    xcb_connection_t* c = Connection();
    if (!c) return Holder::Nobody;
    const xcb_window_t root = RootWindow(c);
    const Reply<xcb_grab_pointer_reply_t> pointer(xcb_grab_pointer_reply(
        c,
        xcb_grab_pointer(c, 0, root, 0, XCB_GRAB_MODE_ASYNC, XCB_GRAB_MODE_ASYNC, XCB_NONE, XCB_NONE, XCB_CURRENT_TIME),
        nullptr));
    // No reply counts as held, like a refusal. The pointer is given back before the keyboard is
    // tried, so neither exit below keeps it.
    if (!pointer || pointer->status != XCB_GRAB_STATUS_SUCCESS) return Holder::Pointer;
    xcb_ungrab_pointer(c, XCB_CURRENT_TIME);
    const Reply<xcb_grab_keyboard_reply_t> keyboard(xcb_grab_keyboard_reply(
        c, xcb_grab_keyboard(c, 0, root, XCB_CURRENT_TIME, XCB_GRAB_MODE_ASYNC, XCB_GRAB_MODE_ASYNC), nullptr));
    if (!keyboard || keyboard->status != XCB_GRAB_STATUS_SUCCESS) return Holder::Keyboard;
    xcb_ungrab_keyboard(c, XCB_CURRENT_TIME);
    xcb_flush(c);
    return Holder::Nobody;
}

QPointF LogicalFromDevice(QPoint device)
{
    QRect native;
    const QScreen* screen = ScreenAtDevice(device, &native);
    if (!screen) return device;
    // With that same screen, (2220, 300) is 300 pixels in each direction from its corner, 200
    // logical ones, hence (2120, 200).
    return QPointF(native.topLeft()) + QPointF(device - native.topLeft()) / screen->devicePixelRatio();
}

QRect DeviceFromLogical(QRect logical)
{
    const QScreen* screen = QGuiApplication::screenAt(logical.topLeft());
    if (!screen) return logical;
    const qreal scale = screen->devicePixelRatio();
    const QPoint origin = screen->geometry().topLeft();
    const QPointF corner = QPointF(origin) + QPointF(logical.topLeft() - origin) * scale;
    // Rounds the corner down: logical x 2121 gives 1920 + 201 * 1.5 = 2221.5, so 2221.
    return {QPoint(int(std::floor(corner.x())), int(std::floor(corner.y()))),
            (QSizeF(logical.size()) * scale).toSize()};
}

} // namespace X11Screen
