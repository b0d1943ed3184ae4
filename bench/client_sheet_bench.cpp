// SPDX-License-Identifier: GPL-3.0-or-later
// The cost of writing the client sheet: two pages of text in embedded fonts, 23 swatches,
// the mock-up enlarged five times and its five views, all compressed without loss.
#include "model/palette.h"
#include "pictures/client_sheet.h"

#include <benchmark/benchmark.h>

namespace {

void WriteClientSheet(benchmark::State& state)
{
    ClientSheet sheet;
    sheet.date = QDate(2026, 12, 16);
    sheet.hue = 180;
    sheet.saturation = 75;
    sheet.luminosity = 75;
    for (int k = 0; k < PaletteSize; ++k) sheet.palette[k] = PaletteEntryAt(180, 75, 75, k);
    sheet.roleColours = {0x00FFFFC3, 0x000000FF, 0x00C3FFC3, 0x00000000, 0x00FFFFFF};
    sheet.templates = DrawMockupTemplates();
    const QPageSize a4(QPageSize::A4);
    for (auto _ : state) {
        // A new dominant colour each time, so that nothing is found again from the last sheet.
        ++sheet.roleColours[0];
        const QByteArray pdf = ClientSheetPdf(sheet, a4);
        benchmark::DoNotOptimize(pdf.constData());
    }
}
BENCHMARK(WriteClientSheet)->Unit(benchmark::kMillisecond);

} // namespace
