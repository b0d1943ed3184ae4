// SPDX-License-Identifier: GPL-3.0-or-later
// The cost of correcting every failing text of the mock-up at once, as "Corriger les
// contrastes" does: both texts moved along their lightness on all their grounds.
#include "model/contrast_fix.h"
#include "pictures/mockup_contrast.h"

#include <benchmark/benchmark.h>

namespace {

void CorrectAllPairs(benchmark::State& state)
{
    const std::vector<ContrastPair> pairs = MockupTextPairs(DrawMockupTemplates());
    // Typo and Tonique both fail: a pale grey and a light orange on light grounds.
    const ContrastColours colours{{0xFFFFC3u, 0x40B0FFu, 0xC3FFC3u, 0xA0A0A0u, 0xFFFFFFu}, 0xC0C0C0u};
    std::size_t corrected = 0;
    for (auto _ : state) {
        const std::vector<ContrastCorrection> corrections = CorrectContrasts(pairs, colours);
        corrected = corrections.size();
        benchmark::DoNotOptimize(corrections.data());
    }
    state.counters["corrected"] = double(corrected);
    state.counters["pairs"] = double(pairs.size());
}
BENCHMARK(CorrectAllPairs)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
