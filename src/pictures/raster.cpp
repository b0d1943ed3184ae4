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

    std::uint8_t* const bits = raster.bits();
    const qsizetype stride = raster.bytesPerLine();

    // Span fill: a segment says that row `y` was filled from left to right and
    // that row y + dy, next to it, is still to be explored. Only the parts of
    // a new span that stick out beyond its parent send a look back.
    struct Segment { int y, left, right, dy; };
    std::vector<Segment> segments;
    segments.reserve(64);
    const auto push = [&](int row, int left, int right, int dy) {
        if (row + dy >= 0 && row + dy < height) segments.push_back({row, left, right, dy});
    };
    push(y, x, x, 1);
    push(y + 1, x, x, -1);

    while (!segments.empty()) {
        const Segment s = segments.back();
        segments.pop_back();
        const int row = s.y + s.dy;
        std::uint8_t* const line = bits + row * stride;
        const auto fillable = [line, target](int i) { return holds(line + 3 * i, target); };

        int i = s.left;
        int left;
        if (fillable(i)) {
            for (; i >= 0 && fillable(i); --i) put(line + 3 * i, fill);
            left = i + 1;
            if (left < s.left) push(row, left, s.left - 1, -s.dy);
            i = s.left + 1;
        } else {
            for (++i; i <= s.right && !fillable(i); ++i) {}
            if (i > s.right) continue;
            left = i;
        }
        for (;;) {
            for (; i < width && fillable(i); ++i) put(line + 3 * i, fill);
            push(row, left, i - 1, s.dy);
            if (i > s.right + 1) push(row, s.right + 1, i - 1, -s.dy);
            for (++i; i <= s.right && !fillable(i); ++i) {}
            if (i > s.right) break;
            left = i;
        }
    }
}
