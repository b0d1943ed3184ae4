// SPDX-License-Identifier: GPL-3.0-or-later
// An undo and a redo of a role's colour as the window does them, beside the repaint they
// cause alone: the difference is what the history itself costs.
#include "app/window/depart.h"
#include "app/shared/globals.h"
#include "app/history/history.h"

#include <QApplication>

#include <benchmark/benchmark.h>

namespace {

void UndoThenRedoOfARoleColour(benchmark::State& state)
{
    TDepart window;
    window.show();
    QApplication::processEvents();
    History& history = *HistoryOf(window);
    RecordStep(window, QStringLiteral("essai"), [&] { window.SetRoleColour(roTonique, 0x123456); });
    for (auto _ : state) {
        history.Undo();
        history.Redo();
    }
    state.counters["renders"] = window.eventCounts().previewRenders;
}
BENCHMARK(UndoThenRedoOfARoleColour)->Unit(benchmark::kMicrosecond);

// The same two changes of colour without the history: two swatches filled, two renders.
void TheSameRepaintsAlone(benchmark::State& state)
{
    TDepart window;
    window.show();
    QApplication::processEvents();
    for (auto _ : state) {
        window.SetRoleColour(roTonique, 0x0000FF);
        window.SetRoleColour(roTonique, 0x123456);
    }
}
BENCHMARK(TheSameRepaintsAlone)->Unit(benchmark::kMicrosecond);

} // namespace
