// SPDX-License-Identifier: GPL-3.0-or-later
#include "pictures/print_pages.h"

#include "pictures/wheel.h"

#include <QFontMetrics>
#include <QPainter>

namespace {

constexpr Rgb24 PrintWhite{255, 255, 255};
constexpr int WheelCornerSide = 18;

// The wheel's corner squares, right and bottom edges excluded.
constexpr std::array<TPrintRect, 4> WheelCorners = {{
    {0, 0, WheelCornerSide, WheelCornerSide},
    {WheelSize - WheelCornerSide, 0, WheelSize, WheelCornerSide},
    {WheelSize - WheelCornerSide, WheelSize - WheelCornerSide, WheelSize, WheelSize},
    {0, WheelSize - WheelCornerSide, WheelCornerSide, WheelSize},
}};

QRect toQRect(const TPrintRect& r) { return QRect(r.left, r.top, r.right - r.left, r.bottom - r.top); }

// Text stands with the top-left corner of its cell at the point.
void drawTextAt(QPainter& painter, TPrintPoint at, const QString& text)
{
    const QFontMetrics metrics(painter.font(), painter.device());
    painter.drawText(QPoint(at.x, at.y + metrics.ascent()), text);
}

// A square filled in `fill` with a one-pixel black outline inside its edges.
void drawSwatch(QPainter& painter, const TPrintRect& r, Rgb24 fill)
{
    painter.save();
    painter.setPen(QPen(Qt::black, 1));
    painter.setBrush(QColor(fill.r, fill.g, fill.b));
    // An aliased outline of a w × h rectangle covers w + 1 columns; one less keeps the right edge out.
    painter.drawRect(QRect(r.left, r.top, r.right - r.left - 1, r.bottom - r.top - 1));
    painter.restore();
}

void drawPicture(QPainter& painter, const TPrintRect& square, const QImage& picture)
{
    // Colours print as they are: no lossy compression on the way to a PDF.
    painter.setRenderHint(QPainter::LosslessImageRendering);
    painter.drawImage(toQRect(square), picture);
}

} // namespace

QFont PageFont()
{
    QFont font(PageFontFamily);
    font.setPointSize(PageFontPoints);
    // The labels line up in columns; where the family is missing, a fixed-pitch face keeps them so.
    font.setStyleHint(QFont::TypeWriter);
    return font;
}

int SetUpPageText(QPainter& painter)
{
    painter.setFont(PageFont());
    painter.setPen(Qt::black);
    painter.setBackgroundMode(Qt::OpaqueMode);
    painter.setBackground(Qt::white);
    return QFontMetrics(painter.font(), painter.device()).height();
}

TCompositionPageLayout PaintCompositionPage(QPainter& painter, int pageWidth, const TCompositionPage& page)
{
    const int h = SetUpPageText(painter);
    const TCompositionPageLayout layout = CompositionPageLayout(pageWidth, h);
    drawPicture(painter, layout.picture, page.preview);
    drawTextAt(painter, layout.header, page.header);
    for (int k = 0; k < PrintedRoleLineCount; ++k) drawTextAt(painter, layout.roleLines[k], page.roleLines[k]);
    return layout;
}

TPalettePageLayout PaintPalettePage(QPainter& painter, int pageWidth, const TPalettePage& page)
{
    const int h = SetUpPageText(painter);
    const TPalettePageLayout layout = PalettePageLayout(pageWidth, h);
    drawPicture(painter, layout.picture, page.wheel);
    for (int row = 0; row < PaletteSize; ++row) {
        drawSwatch(painter, layout.swatches[row], page.colours[row]);
        drawTextAt(painter, layout.codes[row], page.codes[row]);
    }
    return layout;
}

QImage PrintedWheel(const QImage& wheel)
{
    QImage copy = wheel.convertToFormat(QImage::Format_RGB888);
    for (const TPrintRect& corner : WheelCorners)
        FillRectangle(copy, corner.left, corner.top, corner.right, corner.bottom, PrintWhite);
    return copy;
}
