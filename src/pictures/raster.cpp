// SPDX-License-Identifier: GPL-3.0-or-later
#include "pictures/raster.h"

#include <cstring>
#include <vector>

namespace {

std::uint8_t* PixelPointer(QImage& raster, int x, int y) { return raster.scanLine(y) + PixelBytes * x; }

bool Holds(const std::uint8_t* p, Rgb24 c) { return p[0] == c.r && p[1] == c.g && p[2] == c.b; }

void PutPixel(std::uint8_t* p, Rgb24 c)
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
    const std::uint8_t* p = raster.constScanLine(y) + PixelBytes * x;
    return {p[0], p[1], p[2]};
}

void SetPixel(QImage& raster, int x, int y, Rgb24 colour) { PutPixel(PixelPointer(raster, x, y), colour); }

void FillRectangle(QImage& raster, int left, int top, int right, int bottom, Rgb24 colour)
{
    for (int y = top; y < bottom; ++y) {
        std::uint8_t* p = PixelPointer(raster, left, y);
        for (int x = left; x < right; ++x, p += 3) PutPixel(p, colour);
    }
}

namespace {

// Four pixels (twelve bytes) of one colour, compared and written as two words,
// so that long runs take a quarter of the steps.
struct FourPixels {
    std::uint64_t head;
    std::uint32_t tail;

    explicit FourPixels(Rgb24 c)
    {
        std::uint8_t bytes[12];
        for (int k = 0; k < 4; ++k) PutPixel(bytes + PixelBytes * k, c);
        std::memcpy(&head, bytes, sizeof head);
        std::memcpy(&tail, bytes + 8, sizeof tail);
    }
    bool heldAt(const std::uint8_t* p) const
    {
        std::uint64_t h;
        std::uint32_t t;
        std::memcpy(&h, p, sizeof h);
        std::memcpy(&t, p + 8, sizeof t);
        return h == head && t == tail;
    }
    void writeAt(std::uint8_t* p) const
    {
        std::memcpy(p, &head, sizeof head);
        std::memcpy(p + 8, &tail, sizeof tail);
    }
};

// Pixels of one row, with the target colour that may be filled.
struct Row {
    std::uint8_t* line;
    Rgb24 target;
    const FourPixels& targets;

    bool fillable(int i) const { return Holds(line + PixelBytes * i, target); }
    // The first pixel from i on (up to end) that is not fillable.
    int runEnd(int i, int end) const
    {
        while (i + 4 <= end && targets.heldAt(line + PixelBytes * i)) i += 4;
        while (i < end && fillable(i)) ++i;
        return i;
    }
    // The first pixel of the fillable run that ends at i.
    int runStart(int i) const
    {
        while (i >= 4 && targets.heldAt(line + PixelBytes * (i - 4))) i -= 4;
        while (i > 0 && fillable(i - 1)) --i;
        return i;
    }
};

void FillRun(std::uint8_t* p, int count, Rgb24 fill, const FourPixels& fills)
{
    for (; count >= 4; count -= 4, p += 12) fills.writeAt(p);
    for (; count > 0; --count, p += 3) PutPixel(p, fill);
}

} // namespace

void FloodFillSurface(QImage& raster, int x, int y, Rgb24 fill)
{
    const int width = raster.width();
    const int height = raster.height();
    if (x < 0 || y < 0 || x >= width || y >= height) return;
    const Rgb24 target = PixelAt(raster, x, y);
    if (target == fill) return;
    std::uint8_t* const bits = raster.bits();
    const qsizetype stride = raster.bytesPerLine();
    const FourPixels targets(target), fills(fill);

    // Span fill: a segment says that row `y` was filled from left to right and
    // that row y + dy, next to it, is still to be explored. Only the parts of a
    // new span that stick out beyond its parent send a look back. Each run is
    // found first and filled after.
    struct Segment {
        int y, left, right, dy;
    };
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
        const int rowIndex = s.y + s.dy;
        const Row row{bits + rowIndex * stride, target, targets};

        int i = s.left;
        int left;
        if (row.fillable(i)) {
            left = row.runStart(i);
            if (left < s.left) push(rowIndex, left, s.left - 1, -s.dy);
        } else {
            for (++i; i <= s.right && !row.fillable(i); ++i) {}
            if (i > s.right) continue;
            left = i;
        }
        for (;;) {
            i = row.runEnd(i, width);
            FillRun(row.line + PixelBytes * left, i - left, fill, fills);
            push(rowIndex, left, i - 1, s.dy);
            if (i > s.right + 1) push(rowIndex, s.right + 1, i - 1, -s.dy);
            for (++i; i <= s.right && !row.fillable(i); ++i) {}
            if (i > s.right) break;
            left = i;
        }
    }
}
