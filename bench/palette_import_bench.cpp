// SPDX-License-Identifier: GPL-3.0-or-later
// Colours coming back: a palette of 1,000 colours read in each format, then turned into a
// composition (the roles proposed, as for a palette that names none), and a composition's
// code written and read.
#include "model/colour_exports.h"
#include "model/palette_import.h"
#include "model/palette_roles.h"
#include "model/share_code.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <random>

namespace {

constexpr int PaletteColours = 1000;

std::vector<NamedColour> ThousandColours()
{
    std::mt19937 random(1000);
    std::uniform_int_distribution<int> byte(0, 255);
    std::vector<NamedColour> colours;
    for (int k = 0; k < PaletteColours; ++k)
        colours.push_back({"couleur-" + std::to_string(k), {byte(random), byte(random), byte(random)}});
    return colours;
}

std::string Tailwind(const std::vector<NamedColour>& colours)
{
    std::string css = "@theme {\n";
    for (const NamedColour& c : colours)
        css += "  --color-" + c.name + "-500: oklch(" + std::to_string(0.3 + c.colour.R / 500.0) + " " +
               std::to_string(c.colour.G / 1500.0) + " " + std::to_string(c.colour.B * 1.4) + ");\n";
    return css + "}\n";
}

std::string Android(const std::vector<NamedColour>& colours)
{
    std::string xml = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<resources>\n";
    for (const NamedColour& c : colours)
        xml += "    <color name=\"" + c.name + "\">" + CodeText(c.colour) + "</color>\n";
    return xml + "</resources>\n";
}

std::string TextList(const std::vector<NamedColour>& colours)
{
    std::string text;
    for (const NamedColour& c : colours) text += c.name + " : " + CodeText(c.colour) + "\n";
    return text;
}

std::string FileOf(int format)
{
    const std::vector<NamedColour> colours = ThousandColours();
    switch (format) {
    case 0: return GimpPalette("Mille couleurs", colours);
    case 1: return AdobeSwatchExchange("Mille couleurs", colours);
    case 2: return CssCustomProperties(colours);
    case 3: return Tailwind(colours);
    case 4: return DesignTokens(colours);
    case 5: return Android(colours);
    default: return TextList(colours);
    }
}

constexpr const char* FormatNames[] = {"gpl", "ase", "css", "tailwind_oklch", "tokens", "android", "text"};

void ReadPalette(benchmark::State& state)
{
    const std::string bytes = FileOf(int(state.range(0)));
    for (auto _ : state) {
        const PaletteRead read = ReadPaletteBytes(bytes);
        if (!read.palette || read.palette->colours.size() != PaletteColours) state.SkipWithError(read.fault.c_str());
        benchmark::DoNotOptimize(read);
    }
    state.SetLabel(FormatNames[state.range(0)]);
}
BENCHMARK(ReadPalette)->DenseRange(0, 6)->Unit(benchmark::kMillisecond);

void ReadAndProposeRoles(benchmark::State& state)
{
    const std::string bytes = FileOf(int(state.range(0)));
    for (auto _ : state) {
        const PaletteRead read = ReadPaletteBytes(bytes);
        benchmark::DoNotOptimize(CompositionOfPalette(*read.palette, 180));
    }
    state.SetLabel(FormatNames[state.range(0)]);
}
BENCHMARK(ReadAndProposeRoles)->DenseRange(0, 6)->Unit(benchmark::kMillisecond);

void ShareCodeThereAndBack(benchmark::State& state)
{
    const SharedComposition composition{{180, 75, 60}, {0x123456, 0xABCDEF, 0x010203, 0xC0FFEE, 0x5A5A00}, 4};
    for (auto _ : state) {
        const std::string code = EncodeShareCode(composition);
        benchmark::DoNotOptimize(DecodeShareCode(code));
    }
}
BENCHMARK(ShareCodeThereAndBack)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
