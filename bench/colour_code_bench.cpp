// SPDX-License-Identifier: GPL-3.0-or-later
// A colour that comes in: its text read, then the nearest base colour found for it.
#include "model/base_colour.h"
#include "model/colour_code.h"

#include <benchmark/benchmark.h>

#include <random>
#include <string>
#include <vector>

namespace {

const char* const Codes[] = {
    "#30C0C0",
    "color: #088EBD;",
    "rgb(48 192 192 / 50%)",
    "hsla(180deg, 60%, 47%, 0.5)",
    "oklch(0.7 0.4 150)", // gamut mapped
    "lab(54.29% 80.8 69.89)",
    "rebeccapurple",
    "GIMP Palette\nName: Quillane\n#\n 48 192 192\tpalette-0\n",
};

void ParseColourCodeOf(benchmark::State& state)
{
    const std::string text = Codes[state.range(0)];
    state.SetLabel(text.substr(0, text.find('\n')));
    for (auto _ : state) benchmark::DoNotOptimize(ParseColourCode(text));
}
BENCHMARK(ParseColourCodeOf)->DenseRange(0, std::size(Codes) - 1);

// Random colours, a grey and the worst-rounded code, each search from scratch.
void NearestBaseColourOf(benchmark::State& state)
{
    std::vector<TPaletteEntry> colours;
    if (state.range(0) == 0) {
        std::mt19937 random(1);
        std::uniform_int_distribution<int> byte(0, 255);
        for (int i = 0; i < 256; ++i) colours.push_back({byte(random), byte(random), byte(random)});
        state.SetLabel("couleurs au hasard");
    } else if (state.range(0) == 1) {
        for (int g = 0; g < 256; ++g) colours.push_back({g, g, g});
        state.SetLabel("gris");
    } else {
        colours.push_back({0x08, 0x8E, 0xBD});
        state.SetLabel("#088EBD");
    }
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(NearestBaseColour(colours[i], 180));
        i = (i + 1) % colours.size();
    }
}
BENCHMARK(NearestBaseColourOf)->DenseRange(0, 2)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
