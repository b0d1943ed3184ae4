// SPDX-License-Identifier: GPL-3.0-or-later
// The cost of handing over the mock-up as a web page: its text, and the text written to a
// file as the export writes it (a temporary file beside the target, flushed, put in place);
// and the dark variant the page and the preview's report are given, made again at each new colour.
#include "app/files/composition_files.h"
#include "model/dark_variant.h"
#include "model/mockup_page.h"
#include "pictures/mockup_contrast.h"
#include "pictures/mockup_templates.h"

#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <random>

namespace {

RoleColours InitialRoles()
{
    RoleColours roles{};
    for (const InitialRole& initial : InitialRoleColours) roles[initial.role] = initial.colour;
    return roles;
}

ContrastColours DarkOf(const RoleColours& roles) { return DarkVariant(roles, MockupTextPairs(DrawMockupTemplates())); }

void MockupDarkVariant(benchmark::State& state)
{
    const auto roles = InitialRoles();
    const std::vector<ContrastPair> pairs = MockupTextPairs(DrawMockupTemplates());
    for (auto _ : state) benchmark::DoNotOptimize(DarkVariant(roles, pairs));
}
BENCHMARK(MockupDarkVariant)->Unit(benchmark::kMicrosecond);

// The same over compositions of every kind, one after another.
void MockupDarkVariantOfSeededCompositions(benchmark::State& state)
{
    std::mt19937 random(150);
    std::uniform_int_distribution<unsigned> colour(0, 0xFFFFFF);
    std::vector<RoleColours> compositions(64);
    for (RoleColours& roles : compositions)
        roles = {colour(random), colour(random), colour(random), colour(random), colour(random)};
    const std::vector<ContrastPair> pairs = MockupTextPairs(DrawMockupTemplates());
    std::size_t n = 0;
    for (auto _ : state) benchmark::DoNotOptimize(DarkVariant(compositions[n++ % compositions.size()], pairs));
}
BENCHMARK(MockupDarkVariantOfSeededCompositions)->Unit(benchmark::kMicrosecond);

void MockupPageText(benchmark::State& state)
{
    const auto roles = InitialRoles();
    const ContrastColours dark = DarkOf(roles);
    for (auto _ : state) benchmark::DoNotOptimize(MockupPage(roles, dark));
}
BENCHMARK(MockupPageText)->Unit(benchmark::kMicrosecond);

void MockupPageSaved(benchmark::State& state)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("maquette.html");
    const auto roles = InitialRoles();
    const ContrastColours dark = DarkOf(roles);
    for (auto _ : state) {
        const std::optional<QString> failure =
            SaveFileAtomically(path, QByteArray::fromStdString(MockupPage(roles, dark)));
        if (failure) state.SkipWithError(failure->toStdString().c_str());
    }
}
BENCHMARK(MockupPageSaved)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
