// SPDX-License-Identifier: GPL-3.0-or-later
// The colours of a picture already scaled down to 112 x 112 pixels: a photograph-like
// picture (smooth shading and sensor noise, nearly every pixel a colour of its own) and a
// flat logo.
#include "model/picture_colours.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <vector>

namespace {

constexpr int Side = 112;

std::vector<PicturePixel> PhotographLike()
{
    std::mt19937 random(11);
    std::normal_distribution<double> noise(0, 3);
    std::vector<PicturePixel> pixels;
    for (int y = 0; y < Side; ++y)
        for (int x = 0; x < Side; ++x) {
            // A sky above, foliage below, a warm object in the middle.
            const double sky = y < Side / 2 ? 1.0 - y / double(Side) : 0.0;
            const bool object = std::hypot(x - 60, y - 70) < 18;
            double r = object ? 200 - y : 40 + 150 * sky + 20 * std::sin(x * 0.2);
            double g = object ? 90 + x / 4.0 : 90 + 100 * sky + 30 * std::cos(y * 0.15);
            double b = object ? 40 : 50 + 190 * sky;
            const auto byte = [&](double v) { return std::clamp(int(std::lround(v + noise(random))), 0, 255); };
            pixels.push_back({{byte(r), byte(g), byte(b)}, 1});
        }
    return pixels;
}

std::vector<PicturePixel> Logo()
{
    std::vector<PicturePixel> pixels;
    for (int y = 0; y < Side; ++y)
        for (int x = 0; x < Side; ++x) {
            const TPaletteEntry c = x < 30   ? TPaletteEntry{20, 40, 110}
                                    : y < 40 ? TPaletteEntry{240, 130, 20}
                                             : TPaletteEntry{255, 255, 255};
            pixels.push_back({c, 1});
        }
    return pixels;
}

void QuantisePhotograph(benchmark::State& state)
{
    const std::vector<PicturePixel> pixels = PhotographLike();
    for (auto _ : state) benchmark::DoNotOptimize(QuantisePicture(pixels));
}
BENCHMARK(QuantisePhotograph)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();

void QuantiseLogo(benchmark::State& state)
{
    const std::vector<PicturePixel> pixels = Logo();
    for (auto _ : state) benchmark::DoNotOptimize(QuantisePicture(pixels));
}
BENCHMARK(QuantiseLogo)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();

void ProposeRolesOfPhotograph(benchmark::State& state)
{
    const PictureColours colours = QuantisePicture(PhotographLike());
    for (auto _ : state) benchmark::DoNotOptimize(ProposeRoles(colours, 0));
}
BENCHMARK(ProposeRolesOfPhotograph)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
