// SPDX-License-Identifier: GPL-3.0-or-later
// A window of fixed size moved back and forth between two monitors of different scales by
// another program (as a window manager moves it under the user's drag) keeps its size, in the
// pixels of the monitor it is on, on every move. Run on the X server of the screen pick's
// tests, divided into monitors (see its main and the list in CMakeLists.txt).
#include "app/screen_pick/x11_screen.h"
#include "app/window/depart.h"

#include <QGuiApplication>
#include <QProcess>
#include <QScreen>
#include <QTest>

#include <gtest/gtest.h>

namespace {

constexpr int Deadline = 60000;
constexpr int SettleMs = 3000; // a size that is still wrong after this stays wrong

TEST(FixedSizeWindow, KeepsItsSizeMovedBetweenMonitorsOfDifferentScales)
{
    const QList<QScreen*> screens = QGuiApplication::screens();
    if (screens.size() < 2 || screens[0]->devicePixelRatio() == screens[1]->devicePixelRatio())
        GTEST_SKIP() << "needs two monitors of different scales";
    TDepart window;
    const QSize size = window.size();
    window.move(screens[0]->geometry().topLeft() + QPoint(20, 20));
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window, Deadline));
    for (int move = 1; move <= 6; ++move) {
        SCOPED_TRACE(move);
        QScreen* to = screens[move % 2];
        const QPoint corner = X11Screen::DeviceFromLogical(QRect(to->geometry().topLeft(), QSize(1, 1))).topLeft() +
                              QPoint(20 + move, 20 + move);
        ASSERT_EQ(
            QProcess::execute(QStringLiteral("xdotool"), {"windowmove", QString::number(window.winId()),
                                                          QString::number(corner.x()), QString::number(corner.y())}),
            0);
        ASSERT_TRUE(QTest::qWaitFor([&] { return window.screen() == to; }, Deadline));
        const QSize wanted = (QSizeF(size) * to->devicePixelRatio()).toSize();
        static_cast<void>(QTest::qWaitFor([&] { return X11Screen::WindowRect(window).size() == wanted; }, SettleMs));
        EXPECT_EQ(X11Screen::WindowRect(window).size(), wanted) << "on the monitor of scale " << to->devicePixelRatio();
        EXPECT_EQ(window.size(), size);
    }
}

} // namespace
