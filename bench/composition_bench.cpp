// SPDX-License-Identifier: GPL-3.0-or-later
// One eyedropper move over the wheel as the window handles it: the pixel read,
// the role swatch, its hint, the preview rendered and everything repainted.
#include "app/colour_vision/colour_vision_view.h"
#include "app/window/depart.h"
#include "app/shared/globals.h"
#include "model/palette.h"
#include "widgets/image.h"
#include "widgets/speed_button.h"

#include <QApplication>
#include <QMouseEvent>

#include <benchmark/benchmark.h>

namespace {

void EyedropperMoveOverTheWheel(benchmark::State& state)
{
    TDepart window;
    window.show();
    QApplication::processEvents();
    window.Bdominante->click();
    int k = 0;
    for (auto _ : state) {
        k = (k + 1) % PaletteSize;
        const QPointF at(WheelAnchors[k].x, WheelAnchors[k].y);
        QMouseEvent move(QEvent::MouseMove, at, window.IM->mapToGlobal(at), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(window.IM, &move);
        QApplication::processEvents();
    }
    state.counters["renders"] = window.eventCounts().previewRenders;
}
BENCHMARK(EyedropperMoveOverTheWheel);

// One render of the preview as the window makes it: the mock-up, the contrast hint
// and, for every vision but the normal one, the simulated copy shown.
void RenderPreviewWithHintAndVision(benchmark::State& state)
{
    TDepart window;
    window.findChild<ColourVisionView*>()->setVision(ColourVision(state.range(0)));
    for (auto _ : state) {
        ++RoleColour[roDominante]; // a new dominant colour each time, as during a pick
        window.RenderPreview();
        benchmark::DoNotOptimize(window.SIm->displayPicture().constBits());
    }
}
BENCHMARK(RenderPreviewWithHintAndVision)->ArgName("vision")->DenseRange(0, 4);

} // namespace
