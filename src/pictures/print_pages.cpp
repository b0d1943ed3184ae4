// SPDX-License-Identifier: GPL-3.0-or-later
#include "pictures/print_pages.h"

#include "pictures/wheel.h"

#include <QFontMetrics>
#include <QPainter>

namespace {

constexpr Rgb24 PrintWhite{255, 255, 255};
constexpr int WheelCornerSide = 18;

// The wheel's corner squares, right and bottom edges excluded.
constexpr std::array<PrintRect, 4> WheelCorners = {{
    {0, 0, WheelCornerSide, WheelCornerSide},
    {WheelSize - WheelCornerSide, 0, WheelSize, WheelCornerSide},
    {WheelSize - WheelCornerSide, WheelSize - WheelCornerSide, WheelSize, WheelSize},
    {0, WheelSize - WheelCornerSide, WheelCornerSide, WheelSize},
}};

QRect ToQRect(const PrintRect& r) { return QRect(r.left, r.top, r.right - r.left, r.bottom - r.top); }

// Text stands with the top-left corner of its cell at the point.
void DrawTextAt(QPainter& painter, PrintPoint at, const QString& text)
{
    const QFontMetrics metrics(painter.font(), painter.device());
    painter.drawText(QPoint(at.x, at.y + metrics.ascent()), text);
}

// A square filled in `fill` with a one-pixel black outline inside its edges.
void DrawSwatch(QPainter& painter, const PrintRect& r, Rgb24 fill)
{
    painter.save();
    painter.setPen(QPen(Qt::black, 1));
    painter.setBrush(QColor(fill.r, fill.g, fill.b));
    // An aliased outline of a w × h rectangle covers w + 1 columns; one less keeps the right edge out.
    painter.drawRect(QRect(r.left, r.top, r.right - r.left - 1, r.bottom - r.top - 1));
    painter.restore();
}

void DrawPicture(QPainter& painter, const PrintRect& square, const QImage& picture)
{
    // Colours print as they are: no lossy compression on the way to a PDF.
    painter.setRenderHint(QPainter::LosslessImageRendering);
    painter.drawImage(ToQRect(square), picture);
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

CompositionPageLayout PaintCompositionPage(QPainter& painter, int pageWidth, const CompositionPage& page)
{
    const int h = SetUpPageText(painter);
    const CompositionPageLayout layout = LayOutCompositionPage(pageWidth, h);
    DrawPicture(painter, layout.picture, page.preview);
    DrawTextAt(painter, layout.header, page.header);
    for (int k = 0; k < PrintedRoleLineCount; ++k) DrawTextAt(painter, layout.roleLines[k], page.roleLines[k]);
    return layout;
}

PalettePageLayout PaintPalettePage(QPainter& painter, int pageWidth, const PalettePage& page)
{
    const int h = SetUpPageText(painter);
    const PalettePageLayout layout = LayOutPalettePage(pageWidth, h);
    DrawPicture(painter, layout.picture, page.wheel);
    for (int row = 0; row < PaletteSize; ++row) {
        DrawSwatch(painter, layout.swatches[row], page.colours[row]);
        DrawTextAt(painter, layout.codes[row], page.codes[row]);
    }
    return layout;
}

QImage PrintedWheel(const QImage& wheel)
{
    QImage copy = wheel.convertToFormat(QImage::Format_RGB888);
    for (const PrintRect& corner : WheelCorners)
        FillRectangle(copy, corner.left, corner.top, corner.right, corner.bottom, PrintWhite);
    return copy;
}
