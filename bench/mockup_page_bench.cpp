// SPDX-License-Identifier: GPL-3.0-or-later
// The cost of handing over the mock-up as a web page: its text, and the text written to a
// file as the export writes it (a temporary file beside the target, flushed, put in place).
#include "app/files/composition_files.h"
#include "model/mockup_page.h"

#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

RoleColours InitialRoles()
{
    RoleColours roles{};
    for (const InitialRole& initial : InitialRoleColours) roles[initial.role] = initial.colour;
    return roles;
}

void MockupPageText(benchmark::State& state)
{
    const auto roles = InitialRoles();
    for (auto _ : state) benchmark::DoNotOptimize(MockupPage(roles));
}
BENCHMARK(MockupPageText)->Unit(benchmark::kMicrosecond);

void MockupPageSaved(benchmark::State& state)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("maquette.html");
    const auto roles = InitialRoles();
    for (auto _ : state) {
        const std::optional<QString> failure = SaveFileAtomically(path, QByteArray::fromStdString(MockupPage(roles)));
        if (failure) state.SkipWithError(failure->toStdString().c_str());
    }
}
BENCHMARK(MockupPageSaved)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
