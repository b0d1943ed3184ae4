// SPDX-License-Identifier: GPL-3.0-or-later
// The cost of a colour coming in: reading its notation, and finding the base colour whose
// first palette colour is nearest to it.
#include "model/base_colour.h"
#include "model/colour_code.h"

#include <benchmark/benchmark.h>

#include <random>
#include <string_view>
#include <vector>

namespace {

void ParseNotation(benchmark::State& state, std::string_view text)
{
    for (auto _ : state) benchmark::DoNotOptimize(ParseColourCode(text));
}
BENCHMARK_CAPTURE(ParseNotation, hex, std::string_view("#30C0C0"));
BENCHMARK_CAPTURE(ParseNotation, oklch, std::string_view("oklch(70% 0.4 150 / 50%)"));
BENCHMARK_CAPTURE(ParseNotation, lab, std::string_view("lab(29.2345% 39.3825 20.0664)"));
BENCHMARK_CAPTURE(ParseNotation, declaration, std::string_view("  --palette-11: rgb(48, 192, 192); /* Fond */"));
BENCHMARK_CAPTURE(ParseNotation, name_after_prose,
                  std::string_view("La couleur du fond de page sera plus tard, sans doute, rebeccapurple"));

// Random codes, and near-blacks, where the search looks over the widest boxes.
void NearestBase(benchmark::State& state, bool dark)
{
    std::mt19937 random(16);
    std::uniform_int_distribution<int> byte(0, dark ? 6 : 255);
    std::vector<TPaletteEntry> colours(64);
    for (TPaletteEntry& c : colours) c = {byte(random), byte(random), byte(random)};
    std::size_t i = 0;
    for (auto _ : state) benchmark::DoNotOptimize(NearestBaseColour(colours[i++ % colours.size()], 180));
}
BENCHMARK_CAPTURE(NearestBase, random, false)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(NearestBase, near_black, true)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
