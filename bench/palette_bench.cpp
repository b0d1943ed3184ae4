// SPDX-License-Identifier: GPL-3.0-or-later
// The palette's cost: the work alone, the whole computation with the window's
// controls, and a full slider notification through the handler chain.
#include "app/window/depart.h"
#include "app/shared/globals.h"
#include "model/palette.h"
#include "pictures/raster.h"
#include "pictures/wheel.h"
#include "widgets/list_box.h"
#include "widgets/track_bar.h"

#include <benchmark/benchmark.h>

namespace {

// Twelve conversions and twelve flood fills on the wheel picture, no widget.
void PaletteWork(benchmark::State& state)
{
    QImage wheel = DrawWheel();
    int hue = 0;
    for (auto _ : state) {
        hue = (hue + 1) % 360;
        for (int row = 0; row < PaletteSize; ++row) {
            const TPaletteEntry e = PaletteEntryAt(hue, 75, 75, row);
            FloodFillSurface(wheel, WheelAnchors[row].x, WheelAnchors[row].y,
                             {std::uint8_t(e.R), std::uint8_t(e.G), std::uint8_t(e.B)});
        }
        benchmark::DoNotOptimize(wheel.constBits());
    }
}
BENCHMARK(PaletteWork);

void ComputePaletteWithControls(benchmark::State& state)
{
    TDepart window;
    window.show();
    int hue = 0;
    for (auto _ : state) {
        // Move the track bar without its handler, so that every computation repaints.
        hue = (hue + 1) % 360;
        Updating = true;
        window.Tteinte->setPosition(hue);
        Updating = false;
        window.ComputePalette();
    }
}
BENCHMARK(ComputePaletteWithControls);

// One notification of the hue slider: palette, wheel, shapes, grid, up-down and edit;
// argument: the harmony scheme selected (-1 for none).
void SliderNotification(benchmark::State& state)
{
    TDepart window;
    window.show();
    window.LB->setCurrentRow(int(state.range(0)));
    int hue = 0;
    for (auto _ : state) {
        hue = (hue + 1) % 360;
        window.Tteinte->setPosition(hue);
    }
    state.counters["computations"] = window.eventCounts().paletteComputations;
}
BENCHMARK(SliderNotification)->Arg(-1)->Arg(7)->Arg(0)->ArgName("scheme");

} // namespace
