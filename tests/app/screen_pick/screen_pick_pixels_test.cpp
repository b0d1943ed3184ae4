// SPDX-License-Identifier: GPL-3.0-or-later
// The pixel the eyedropper picks is the one under the pointer, on every monitor and
// at every scale Qt draws at: the root window shows a pattern whose every pixel
// differs from every other, and the pointer goes to each monitor's corners and
// middle. The monitors and the scale come from the environment (see the tests'
// main and the list in CMakeLists.txt).
#include "app/screen_pick/screen_magnifier.h"
#include "app/screen_pick/x11_screen.h"
#include "app/screen_pick/screen_picker.h"

#include <QGuiApplication>
#include <QProcess>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>
#include <xcb/xcb.h>

#include <cstdlib>
#include <vector>

namespace {

constexpr int Deadline = 60000;

// Every pixel of the screen its own colour.
QColor Expected(QPoint device)
{
    if (!X11Screen::Root().contains(device)) return Qt::black;
    return QColor(device.x() & 0xFF, device.y() & 0xFF, ((device.x() >> 8) << 4) | (device.y() >> 8));
}

// The pattern as the root window's background, through a connection of its own.
bool PaintRoot()
{
    xcb_connection_t* c = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(c)) return false;
    const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(c)).data;
    const int w = screen->width_in_pixels, h = screen->height_in_pixels;
    const xcb_pixmap_t pixmap = xcb_generate_id(c);
    xcb_create_pixmap(c, screen->root_depth, pixmap, screen->root, uint16_t(w), uint16_t(h));
    const xcb_gcontext_t gc = xcb_generate_id(c);
    xcb_create_gc(c, gc, pixmap, 0, nullptr);
    constexpr int Band = 32; // rows a request
    std::vector<uint32_t> rows(std::size_t(w) * Band);
    for (int top = 0; top < h; top += Band) {
        const int n = std::min(Band, h - top);
        for (int y = 0; y < n; ++y)
            for (int x = 0; x < w; ++x) rows[std::size_t(y * w + x)] = Expected({x, top + y}).rgb() & 0xFFFFFFu;
        xcb_put_image(c, XCB_IMAGE_FORMAT_Z_PIXMAP, pixmap, gc, uint16_t(w), uint16_t(n), 0, int16_t(top), 0,
                      screen->root_depth, uint32_t(w * n * 4), reinterpret_cast<const uint8_t*>(rows.data()));
    }
    xcb_change_window_attributes(c, screen->root, XCB_CW_BACK_PIXMAP, &pixmap);
    xcb_clear_area(c, 0, screen->root, 0, 0, 0, 0);
    xcb_free_pixmap(c, pixmap);
    std::free(xcb_get_input_focus_reply(c, xcb_get_input_focus(c), nullptr));
    xcb_disconnect(c);
    return true;
}

void XDo(const QStringList& arguments)
{
    ASSERT_EQ(QProcess::execute(QStringLiteral("xdotool"), arguments), 0) << arguments.join(' ').toStdString();
}

void PointerTo(QPoint device)
{
    XDo({"mousemove", QString::number(device.x()), QString::number(device.y())});
    ASSERT_TRUE(QTest::qWaitFor([&] { return X11Screen::Pointer() == device; }, Deadline));
}

// The monitors in device pixels, as the test's main made them.
std::vector<QRect> Monitors()
{
    const char* list = std::getenv("QUILLANE_TEST_MONITORS");
    if (!list) return {X11Screen::Root()};
    std::vector<QRect> monitors;
    for (const QString& m : QString::fromUtf8(list).split(',')) {
        int w = 0, h = 0, x = 0, y = 0;
        if (std::sscanf(m.toUtf8().constData(), "%dx%d+%d+%d", &w, &h, &x, &y) == 4) monitors.emplace_back(x, y, w, h);
    }
    return monitors;
}

void ExpectPixelsAround(const ScreenMagnifier& lens, QPoint device)
{
    const int half = ScreenMagnifier::Side / 2;
    ASSERT_EQ(lens.pixels().size(), QSize(ScreenMagnifier::Side, ScreenMagnifier::Side));
    int wrong = 0;
    for (int y = 0; y < ScreenMagnifier::Side; ++y)
        for (int x = 0; x < ScreenMagnifier::Side; ++x)
            wrong += lens.pixels().pixelColor(x, y) != Expected(device + QPoint(x - half, y - half));
    EXPECT_EQ(wrong, 0) << "of the magnifier's pixels around " << device.x() << "," << device.y();
}

// The arrow keys and where each moves the pointer.
constexpr std::pair<const char*, QPoint> Arrows[] = {
    {"Left", {-1, 0}}, {"Right", {1, 0}}, {"Up", {0, -1}}, {"Down", {0, 1}}};

// Counts the paints of a widget: the magnifier repaints once it has handled a key.
class PaintCount : public QObject {
public:
    explicit PaintCount(QWidget* widget) : widget(widget) { widget->installEventFilter(this); }
    ~PaintCount() override { widget->removeEventFilter(this); }
    bool eventFilter(QObject*, QEvent* event) override
    {
        count += event->type() == QEvent::Paint;
        return false;
    }
    int count = 0;

private:
    QWidget* widget;
};

TEST(ScreenPixels, EachMonitorsCornersAndMiddleArePickedExactly)
{
    ASSERT_TRUE(PaintRoot());
    const std::vector<QRect> monitors = Monitors();
    ASSERT_EQ(QGuiApplication::screens().size(), qsizetype(monitors.size()));
    QWidget owner; // never shown: the pick needs no window on screen
    ScreenPicker picker(&owner);
    picker.route = ScreenPickRoute::X11;
    for (const QRect& monitor : monitors) {
        const QPoint middle = monitor.center();
        for (const QPoint at :
             {monitor.topLeft(), monitor.topRight(), monitor.bottomLeft(), monitor.bottomRight(), middle}) {
            SCOPED_TRACE(QStringLiteral("%1,%2").arg(at.x()).arg(at.y()).toStdString());
            PointerTo(at);
            QSignalSpy picked(&picker, &ScreenPicker::picked);
            picker.start();
            ScreenMagnifier* lens = picker.magnifier();
            ASSERT_NE(lens, nullptr);
            ASSERT_TRUE(QTest::qWaitFor([&] { return lens->holding(); }, Deadline));
            PaintCount paints(lens);
            EXPECT_EQ(lens->colour(), Expected(at));
            ExpectPixelsAround(*lens, at);
            QPoint now = at;
            // An arrow that would take the pointer past the screen's edge leaves it, the
            // magnifier and the code on the last pixel.
            for (const auto& [key, step] : Arrows) {
                if (X11Screen::Root().contains(at + step)) continue;
                const int before = paints.count;
                XDo({"key", key});
                ASSERT_TRUE(QTest::qWaitFor([&] { return paints.count > before; }, Deadline)) << key;
                EXPECT_EQ(X11Screen::Pointer(), at) << key;
                EXPECT_EQ(lens->at(), at) << key;
                EXPECT_EQ(lens->colour(), Expected(at)) << key;
                ExpectPixelsAround(*lens, at);
                EXPECT_TRUE(QGuiApplication::screenAt(lens->geometry().center())) << key << ": the magnifier on screen";
            }
            if (at == middle) {
                // Each arrow moves the pointer by exactly one pixel of the screen.
                const std::pair<const char*, QPoint> steps[] = {
                    {"Right", {1, 0}}, {"Down", {0, 1}}, {"Left", {-1, 0}}, {"Left", {-1, 0}}, {"Up", {0, -1}}};
                for (const auto& [key, step] : steps) {
                    XDo({"key", key});
                    now += step;
                    ASSERT_TRUE(QTest::qWaitFor([&] { return lens->colour() == Expected(now); }, Deadline)) << key;
                    EXPECT_EQ(X11Screen::Pointer(), now);
                    ExpectPixelsAround(*lens, now);
                }
            }
            XDo({"click", "1"});
            ASSERT_TRUE(picked.wait(Deadline));
            EXPECT_EQ(picked.at(0).at(0).value<QColor>(), Expected(now));
            EXPECT_FALSE(lens->isVisible());
        }
    }
}

} // namespace
