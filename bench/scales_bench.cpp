// SPDX-License-Identifier: GPL-3.0-or-later
// The scales of a whole composition, as the developer formats export them and the view of the
// shades shows them: by lightness with each role on its step, and by contrast against the light
// and the dark fond. Over a few compositions, so that no cache of one colour's line helps.
#include "model/dark_variant.h"
#include "model/developer_formats.h"

#include <benchmark/benchmark.h>

#include <random>

namespace {

struct Composition {
    RoleColours light;
    ContrastColours dark;
};

std::vector<Composition> Compositions()
{
    std::mt19937 random(41);
    std::uniform_int_distribution<unsigned> colour(0, 0xFFFFFF);
    std::vector<Composition> made;
    for (int n = 0; n < 16; ++n) {
        const RoleColours light = {colour(random), colour(random), colour(random), colour(random), colour(random)};
        made.push_back({light, DarkVariant(light, {})});
    }
    return made;
}

void CompositionScales(benchmark::State& state, ScaleKind kind)
{
    const std::vector<Composition> compositions = Compositions();
    ScaleChoice choice;
    choice.kind = kind;
    std::size_t n = 0;
    for (auto _ : state) {
        const Composition& c = compositions[n++ % compositions.size()];
        benchmark::DoNotOptimize(CompositionShades(c.light, c.dark, choice));
    }
}
BENCHMARK_CAPTURE(CompositionScales, ByLightness, ScaleKind::Lightness)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(CompositionScales, ByContrast, ScaleKind::Contrast)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
