#include "pictures/raster.h"

#include <vector>

namespace {

std::uint8_t* pixelPointer(QImage& raster, int x, int y)
{
    return raster.scanLine(y) + 3 * x;
}

bool holds(const std::uint8_t* p, Rgb24 c) { return p[0] == c.r && p[1] == c.g && p[2] == c.b; }

void put(std::uint8_t* p, Rgb24 c)
{
    p[0] = c.r;
    p[1] = c.g;
    p[2] = c.b;
}

} // namespace

QImage NewRaster(int width, int height, Rgb24 fill)
{
    QImage raster(width, height, QImage::Format_RGB888);
    FillRectangle(raster, 0, 0, width, height, fill);
    return raster;
}

Rgb24 PixelAt(const QImage& raster, int x, int y)
{
    const std::uint8_t* p = raster.constScanLine(y) + 3 * x;
    return {p[0], p[1], p[2]};
}

void SetPixel(QImage& raster, int x, int y, Rgb24 colour)
{
    put(pixelPointer(raster, x, y), colour);
}

void FillRectangle(QImage& raster, int left, int top, int right, int bottom, Rgb24 colour)
{
    for (int y = top; y < bottom; ++y) {
        std::uint8_t* p = pixelPointer(raster, left, y);
        for (int x = left; x < right; ++x, p += 3) put(p, colour);
    }
}

void FloodFillSurface(QImage& raster, int x, int y, Rgb24 fill)
{
    const int width = raster.width();
    const int height = raster.height();
    if (x < 0 || y < 0 || x >= width || y >= height) return;
    const Rgb24 target = PixelAt(raster, x, y);
    if (target == fill) return;

    // Span fill: each seed fills its whole run of the row, then seeds one point
    // per run of the target colour in the rows above and below.
    struct Seed { int x, y; };
    std::vector<Seed> seeds;
    seeds.reserve(256);
    seeds.push_back({x, y});
    while (!seeds.empty()) {
        const Seed s = seeds.back();
        seeds.pop_back();
        std::uint8_t* row = raster.scanLine(s.y);
        if (!holds(row + 3 * s.x, target)) continue;
        int left = s.x;
        while (left > 0 && holds(row + 3 * (left - 1), target)) --left;
        int right = s.x;
        while (right + 1 < width && holds(row + 3 * (right + 1), target)) ++right;
        for (int i = left; i <= right; ++i) put(row + 3 * i, fill);

        for (int ny : {s.y - 1, s.y + 1}) {
            if (ny < 0 || ny >= height) continue;
            const std::uint8_t* next = raster.constScanLine(ny);
            bool inRun = false;
            for (int i = left; i <= right; ++i) {
                const bool match = holds(next + 3 * i, target);
                if (match && !inRun) seeds.push_back({i, ny});
                inRun = match;
            }
        }
    }
}
