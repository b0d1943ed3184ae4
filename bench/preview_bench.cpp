// SPDX-License-Identifier: GPL-3.0-or-later
// The cost of one render of the composition preview: the page fill, four
// recolouring passes and the fixed elements over 185 x 185 pixels.
#include "pictures/preview.h"

#include <benchmark/benchmark.h>

namespace {

void RenderMockupAlone(benchmark::State& state)
{
    const MockupTemplates templates = DrawMockupTemplates();
    QImage picture;
    RoleColours roles = {0xFFFFC3u, 0x0000FFu, 0xC3FFC3u, 0x000000u, 0xFFFFFFu};
    for (auto _ : state) {
        // A new dominant colour each time, as during a pick over the wheel.
        ++roles[0];
        RenderMockup(picture, roles, templates);
        benchmark::DoNotOptimize(picture.constBits());
    }
}
BENCHMARK(RenderMockupAlone);

} // namespace

BENCHMARK_MAIN();
