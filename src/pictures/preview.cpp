// SPDX-License-Identifier: GPL-3.0-or-later
#include "pictures/preview.h"

#include "model/roles.h"
#include "pictures/colour_value_pixels.h"
#include "pictures/mockup_templates.h"
#include "pictures/raster.h"

#include <algorithm>
#include <bit>
#include <cstring>

// The templates are long runs of one colour: in each row a byte search skips
// white stretches, marks are read eight pixels at a time, and the fixed
// elements are found as runs between transparent stretches and copied whole.

namespace {

// A picture as 24-bit rows; a template of another depth is brought to it first.
QImage As24Bit(const QImage& image)
{
    return image.format() == QImage::Format_RGB888 ? image : image.convertToFormat(QImage::Format_RGB888);
}

bool Holds(const std::uint8_t* p, Rgb24 c) { return p[0] == c.r && p[1] == c.g && p[2] == c.b; }

// Pixels of one colour to copy from, a stretch at a time.
class Paint {
public:
    explicit Paint(Rgb24 colour)
    {
        for (int k = 0; k < Stretch; ++k) std::memcpy(bytes + PixelBytes * k, &colour, 3);
    }
    void pixel(std::uint8_t* p) const { std::memcpy(p, bytes, 3); }
    void eight(std::uint8_t* p) const { std::memcpy(p, bytes, 24); }
    void onto(std::uint8_t* p, int count) const
    {
        for (; count > 0; count -= Stretch, p += PixelBytes * Stretch)
            std::memcpy(p, bytes, std::size_t(PixelBytes * std::min(count, Stretch)));
    }

private:
    static constexpr int Stretch = 64;
    std::uint8_t bytes[PixelBytes * Stretch];
};
static_assert(sizeof(Rgb24) == 3);

constexpr std::uint32_t AllEightBlack = 0x249249; // bits 0, 3, ..., 21

// Eight pixels (24 bytes) of a template: bit 3i is set when pixel i is black,
// that is when bytes 3i to 3i + 2 are all zero. Each byte's "non-zero" is
// found without branches and the eight flags of a word are gathered by one
// multiplication.
std::uint32_t BlackOfEight(const std::uint8_t* t)
{
    std::uint64_t words[3];
    std::memcpy(words, t, sizeof words);
    if ((words[0] | words[1] | words[2]) == 0) return AllEightBlack;
    std::uint32_t nonZero = 0;
#pragma GCC unroll 3
    for (int k = 0; k < 3; ++k) {
        constexpr std::uint64_t low7 = 0x7F7F7F7F7F7F7F7Fu, high = 0x8080808080808080u;
        const std::uint64_t flags = (((words[k] & low7) + low7) | words[k]) & high;
        nonZero |= std::uint32_t(((flags >> 7) * 0x0102040810204080u) >> 56) << (8 * k);
    }
    const std::uint32_t zero = ~nonZero & 0xFFFFFF;
    return zero & (zero >> 1) & (zero >> 2) & AllEightBlack;
}

// The first pixel from x on (up to width) that is not of the clear colour, eight pixels at a time.
int ClearRunEnd(const std::uint8_t* row, int x, int width, Rgb24 clear, const std::uint8_t (&eightClear)[24])
{
    for (; x + 8 <= width && std::memcmp(row + PixelBytes * x, eightClear, sizeof eightClear) == 0; x += 8) {}
    while (x < width && Holds(row + PixelBytes * x, clear)) ++x;
    return x;
}

int OpaqueRunEnd(const std::uint8_t* row, int x, int width, Rgb24 clear)
{
    while (x < width && !Holds(row + PixelBytes * x, clear)) ++x;
    return x;
}

void Recolour(QImage& picture, const QImage& tmpl, Rgb24 colour)
{
    RecolourTemplate(picture, tmpl, colour.r, colour.g, colour.b);
}

} // namespace

MockupTemplates DrawMockupTemplates()
{
    return {DrawMockupTemplate(MockupTemplate::Dom), DrawMockupTemplate(MockupTemplate::Fix),
            DrawMockupTemplate(MockupTemplate::Ton), DrawMockupTemplate(MockupTemplate::Tro),
            DrawMockupTemplate(MockupTemplate::Typ)};
}

void RecolourTemplate(QImage& picture, const QImage& tmpl, std::uint8_t red, std::uint8_t green, std::uint8_t blue)
{
    const QImage source = As24Bit(tmpl);
    if (picture.format() != QImage::Format_RGB888) picture.convertTo(QImage::Format_RGB888);
    const int width = std::min(picture.width(), source.width());
    const int height = std::min(picture.height(), source.height());
    const Paint paint({red, green, blue});
    for (int y = 0; y < height; ++y) {
        const std::uint8_t* t = source.constScanLine(y);
        std::uint8_t* p = picture.scanLine(y);
        for (int x = 0; x < width;) {
            // Only a pixel holding a zero byte can be black: a byte search skips
            // white stretches, eight pixels at a time follow the marks until the
            // next eight that hold no black.
            const void* zero = std::memchr(t + PixelBytes * x, 0, std::size_t(PixelBytes * (width - x)));
            if (!zero) break;
            x = int(static_cast<const std::uint8_t*>(zero) - t) / 3;
            for (; x + 8 <= width; x += 8) {
                std::uint32_t black = BlackOfEight(t + PixelBytes * x);
                if (black == 0) {
                    x += 8;
                    break;
                }
                if (black == AllEightBlack) {
                    paint.eight(p + PixelBytes * x);
                    continue;
                }
                for (; black != 0; black &= black - 1) paint.pixel(p + PixelBytes * x + std::countr_zero(black));
            }
            if (x + 8 > width) {
                for (; x < width; ++x)
                    if ((t[PixelBytes * x] | t[PixelBytes * x + 1] | t[PixelBytes * x + 2]) == 0)
                        paint.pixel(p + PixelBytes * x);
            }
        }
    }
}

void DrawTransparent(QImage& picture, const QImage& fixed) { DrawTransparent(picture, fixed, fixed); }

void DrawTransparent(QImage& picture, const QImage& fixed, const QImage& colours)
{
    const QImage source = As24Bit(fixed);
    const QImage paint = As24Bit(colours);
    if (source.isNull() || paint.size() != source.size()) return;
    if (picture.format() != QImage::Format_RGB888) picture.convertTo(QImage::Format_RGB888);
    const Rgb24 clear = PixelAt(source, 0, source.height() - 1);
    std::uint8_t eightClear[24];
    for (int k = 0; k < 8; ++k) std::memcpy(eightClear + PixelBytes * k, &clear, 3);
    const int width = std::min(picture.width(), source.width());
    const int height = std::min(picture.height(), source.height());
    for (int y = 0; y < height; ++y) {
        const std::uint8_t* f = source.constScanLine(y);
        const std::uint8_t* c = paint.constScanLine(y);
        std::uint8_t* p = picture.scanLine(y);
        for (int x = ClearRunEnd(f, 0, width, clear, eightClear); x < width;
             x = ClearRunEnd(f, x, width, clear, eightClear)) {
            const int end = OpaqueRunEnd(f, x, width, clear);
            std::memcpy(p + PixelBytes * x, c + PixelBytes * x, std::size_t(PixelBytes * (end - x)));
            x = end;
        }
    }
}

void RenderMockup(QImage& picture, const RoleColours& roleColours, const MockupTemplates& templates)
{
    RenderMockup(picture, roleColours, templates, templates.fix);
}

void RenderMockup(QImage& picture, const RoleColours& roleColours, const MockupTemplates& templates,
                  const QImage& fixColours)
{
    if (picture.size() != QSize(PreviewSize, PreviewSize) || picture.format() != QImage::Format_RGB888)
        picture = QImage(PreviewSize, PreviewSize, QImage::Format_RGB888);
    const Paint fond(PixelOf(roleColours[roFond]));
    for (int y = 0; y < PreviewSize; ++y) fond.onto(picture.scanLine(y), PreviewSize);
    Recolour(picture, templates.dom, PixelOf(roleColours[roDominante]));
    DrawTransparent(picture, templates.fix, fixColours);
    Recolour(picture, templates.ton, PixelOf(roleColours[roTonique]));
    Recolour(picture, templates.tro, PixelOf(roleColours[roTroisieme]));
    Recolour(picture, templates.typ, PixelOf(roleColours[roTypo]));
}
