// SPDX-License-Identifier: GPL-3.0-or-later
// The magnifier on a screen at twice the scale (a high-density display): it shows device
// pixels, two by two of them in each logical pixel, with the one under the pointer in
// the middle. Run on an X server of its own with its own main, so that the scale is set
// before the application starts.
#include "app/screen_pick/screen_magnifier.h"
#include "support/private_servers.h"

#include <QApplication>
#include <QPainter>
#include <QScreen>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

// Red on the left half, blue on the right, and one column of green device pixels: the
// right half of the logical pixel at x = 50 from the window's left, x = 150 on the screen.
class Stripes : public QWidget {
public:
    Stripes() : QWidget(nullptr, Qt::X11BypassWindowManagerHint | Qt::FramelessWindowHint)
    {
        setGeometry(100, 100, 100, 100);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.fillRect(QRectF(0, 0, 50, 100), Qt::red);
        p.fillRect(QRectF(50, 0, 50, 100), Qt::blue);
        p.fillRect(QRectF(50.5, 0, 0.5, 100), Qt::green);
    }
};

// The middle row of what the magnifier reads, a letter for each pixel.
std::string MiddleRow(const QImage& pixels)
{
    std::string row;
    for (int x = 0; x < pixels.width(); ++x) {
        const QColor c = pixels.pixelColor(x, pixels.height() / 2);
        row += c == Qt::red ? 'R' : c == Qt::blue ? 'B' : c == Qt::green ? 'G' : '?';
    }
    return row;
}

TEST(MagnifierAtTwiceTheScale, ShowsTheDevicePixelsAroundThePointer)
{
    ASSERT_EQ(QGuiApplication::primaryScreen()->devicePixelRatio(), 2.0);
    Stripes stripes;
    stripes.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&stripes));
    stripes.repaint();
    // Painted on the server once the pixel under the pointer reads as one of the three colours.
    ASSERT_TRUE(QTest::qWaitFor(
        [] {
            const QImage pixels = ReadScreenAround({150, 150}, ScreenMagnifier::Side);
            return !pixels.isNull() && MiddleRow(pixels)[ScreenMagnifier::Side / 2] != '?';
        },
        60000));

    struct Case {
        QPointF pointer;
        const char* middleRow; // nine device pixels, half a logical pixel each
    };
    const Case cases[] = {
        {{150, 150}, "RRRRBGBBB"},   // the first device pixel of blue under the pointer
        {{150.5, 150}, "RRRBGBBBB"}, // half a logical pixel on: the green one
        {{149.5, 150}, "RRRRRBGBB"}, // the last red one
    };
    for (const Case& c : cases) {
        const QImage pixels = ReadScreenAround(c.pointer, ScreenMagnifier::Side);
        ASSERT_FALSE(pixels.isNull());
        EXPECT_EQ(MiddleRow(pixels), c.middleRow) << c.pointer.x();
    }
}

} // namespace

int main(int argc, char** argv)
{
    testing::InitGoogleTest(&argc, argv);
    if (GTEST_FLAG_GET(list_tests)) return RUN_ALL_TESTS();
    const PrivateServer x = StartXServer();
    if (!x.running()) {
        std::fprintf(stderr, "Xvfb could not be started: skipped\n");
        return 77;
    }
    setenv("DISPLAY", (":" + x.address()).c_str(), 1);
    setenv("QT_QPA_PLATFORM", "xcb", 1);
    setenv("QT_SCALE_FACTOR", "2", 1);
    unsetenv("WAYLAND_DISPLAY");
    int result;
    {
        QApplication app(argc, argv);
        result = RUN_ALL_TESTS();
    }
    return result;
}
