// SPDX-License-Identifier: GPL-3.0-or-later
// The screen eyedropper's magnifier on a real X server of its own: from a pointer
// move to the magnifier repainted (the 9 × 9 pixels read from the screen, the
// window moved beside the pointer, the enlargement and the code drawn).
#include "app/screen_pick/screen_magnifier.h"
#include "support/private_servers.h"

#include <QApplication>
#include <QPainter>
#include <QTest>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>

namespace {

// Something to read: a window of four colours.
class Quadrants : public QWidget {
public:
    Quadrants() : QWidget(nullptr, Qt::X11BypassWindowManagerHint | Qt::FramelessWindowHint)
    {
        setGeometry(100, 100, 400, 400);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.fillRect(0, 0, 200, 200, QColor(0x30, 0xC0, 0xC0));
        p.fillRect(200, 0, 200, 200, Qt::red);
        p.fillRect(0, 200, 200, 200, QColor(0x08, 0x8E, 0xBD));
        p.fillRect(200, 200, 200, 200, Qt::gray);
    }
};

void MagnifierFollowsAMove(benchmark::State& state)
{
    Quadrants quadrants;
    quadrants.show();
    if (!QTest::qWaitForWindowExposed(&quadrants)) state.SkipWithError("no window");
    ScreenMagnifier lens;
    lens.show();
    if (!QTest::qWaitForWindowExposed(&lens)) state.SkipWithError("no magnifier");
    int step = 0;
    for (auto _ : state) {
        // Across the quadrants' corner, one pixel a move, as a hand moves it.
        step = (step + 1) % 40;
        lens.follow(QPoint(280 + step, 290 + step / 2));
        benchmark::DoNotOptimize(lens.colour());
    }
    QApplication::processEvents();
}
BENCHMARK(MagnifierFollowsAMove)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv)
{
    const PrivateServer x = StartXServer();
    if (!x.running()) {
        std::fprintf(stderr, "magnifier_bench needs Xvfb\n");
        return 1;
    }
    setenv("DISPLAY", (":" + x.address()).c_str(), 1);
    setenv("QT_QPA_PLATFORM", "xcb", 1);
    int result = 0;
    {
        QApplication app(argc, argv);
        benchmark::Initialize(&argc, argv);
        benchmark::RunSpecifiedBenchmarks();
        benchmark::Shutdown();
    }
    return result;
}
