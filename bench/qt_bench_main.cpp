// SPDX-License-Identifier: GPL-3.0-or-later
// Runs the benchmarks that need Qt's GUI (the window's, the client sheet's) inside a
// QApplication, on the offscreen platform unless the environment names another.
#include <QApplication>

#include <benchmark/benchmark.h>

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
