// SPDX-License-Identifier: GPL-3.0-or-later
#include "pictures/glyphs.h"

#include <QPainter>
#include <QPolygon>

namespace {

const QColor Black(0, 0, 0);
const QColor White(255, 255, 255);

// Glyph painters draw without antialiasing so that the transparent margin stays exact.
struct GlyphCanvas {
    QImage image;
    QPainter painter;
    GlyphCanvas(int w, int h, Rgb24 ground = GlyphGreen) : image(NewRaster(w, h, ground)), painter(&image)
    {
        painter.setRenderHint(QPainter::Antialiasing, false);
    }
    void polygon(std::initializer_list<QPoint> points, QColor fill, QColor outline = Black)
    {
        painter.setPen(outline);
        painter.setBrush(fill);
        painter.drawPolygon(QPolygon(QList<QPoint>(points)));
    }
    void box(int x, int y, int w, int h, QColor fill, QColor outline = Black)
    {
        painter.setPen(outline);
        painter.setBrush(fill);
        painter.drawRect(x, y, w - 1, h - 1);
    }
    void line(int x1, int y1, int x2, int y2, QColor colour)
    {
        painter.setPen(colour);
        painter.drawLine(x1, y1, x2, y2);
    }
    QImage finish()
    {
        painter.end();
        return image;
    }
};

void DrawPage(GlyphCanvas& c, int x, int y, int w, int h, QColor ink)
{
    c.box(x, y, w, h, White, ink);
    for (int ly = y + 2; ly < y + h - 2; ly += 2) c.line(x + 2, ly, x + w - 3, ly, ink);
}

} // namespace

QImage DrawSquareGlyph(Rgb24 colour, Rgb24 margin)
{
    QImage glyph = NewRaster(15, 15, margin);
    FillRectangle(glyph, 1, 1, 14, 14, colour);
    return glyph;
}

QImage DrawComplementGlyph()
{
    QImage glyph = NewRaster(15, 15, GlyphGreen);
    for (int y = 1; y < 14; ++y)
        for (int x = 1; x < 14; ++x)
            SetPixel(glyph, x, y, (x - 1) + (y - 1) < 12 ? Rgb24{0, 0, 255} : Rgb24{255, 255, 0});
    return glyph;
}

QImage DrawCubeGlyph()
{
    GlyphCanvas c(19, 21);
    c.polygon({{9, 1}, {17, 5}, {9, 9}, {1, 5}}, QColor(0, 255, 255));
    c.polygon({{1, 5}, {9, 9}, {9, 19}, {1, 15}}, QColor(255, 0, 255));
    c.polygon({{9, 9}, {17, 5}, {17, 15}, {9, 19}}, QColor(255, 255, 0));
    return c.finish();
}

QImage DrawPagesGlyph(int width, int height)
{
    GlyphCanvas c(width, height);
    const int w = width * 11 / 19 + 1;
    const int h = height * 13 / 21 + 1;
    DrawPage(c, 1, 1, w, h, QColor(0, 0, 255));
    DrawPage(c, width - w - 1, height - h - 1, w, h, QColor(255, 0, 0));
    return c.finish();
}

QImage DrawPrinterGlyph()
{
    GlyphCanvas c(16, 14);
    c.box(4, 0, 8, 6, White);
    c.box(1, 5, 14, 7, QColor(192, 192, 192));
    c.line(2, 11, 13, 11, QColor(128, 128, 128));
    c.box(12, 7, 2, 2, QColor(255, 255, 0), QColor(255, 255, 0));
    c.box(4, 11, 8, 3, White);
    return c.finish();
}

QImage DrawDiskGlyph()
{
    GlyphCanvas c(16, 14);
    c.box(1, 0, 14, 14, QColor(0, 0, 160));
    c.box(3, 1, 10, 6, QColor(192, 192, 192));
    c.box(5, 9, 6, 5, Black, Black);
    c.box(8, 10, 2, 3, QColor(0, 0, 160), QColor(0, 0, 160));
    return c.finish();
}

QImage DrawFolderGlyph()
{
    GlyphCanvas c(16, 14);
    const QColor olive(128, 128, 0);
    c.polygon({{1, 3}, {3, 1}, {6, 1}, {7, 3}, {12, 3}, {12, 12}, {1, 12}}, QColor(255, 255, 160), olive);
    c.polygon({{4, 6}, {15, 6}, {12, 12}, {1, 12}}, QColor(224, 224, 96), olive);
    c.line(11, 1, 13, 0, Black);
    c.line(13, 0, 15, 2, Black);
    c.line(15, 2, 15, 4, Black);
    c.line(14, 3, 15, 4, Black);
    return c.finish();
}

QImage DrawBentArrow()
{
    GlyphCanvas c(123, 28);
    // A bar along the top from the right end, bending down into an arrowhead at the left.
    c.polygon({{122, 1}, {122, 5}, {11, 5}, {11, 17}, {16, 17}, {8, 27}, {0, 17}, {5, 17}, {5, 1}}, White);
    return c.finish();
}

QImage DrawStraightArrow()
{
    GlyphCanvas c(123, 16);
    c.polygon({{0, 5}, {108, 5}, {108, 0}, {122, 7}, {108, 15}, {108, 10}, {0, 10}}, White);
    return c.finish();
}

QImage DrawSwatchFrame()
{
    QImage swatch = NewRaster(SwatchSize, SwatchSize, {254, 254, 254});
    const Rgb24 white{255, 255, 255}, black{0, 0, 0};
    FillRectangle(swatch, 0, 0, SwatchSize, 1, white);
    FillRectangle(swatch, 0, SwatchSize - 1, SwatchSize, SwatchSize, black);
    for (int y = 1; y < SwatchSize - 1; ++y) {
        const Rgb24 side = y <= 7 ? white : black;
        SetPixel(swatch, 0, y, side);
        SetPixel(swatch, SwatchSize - 1, y, side);
    }
    return swatch;
}
