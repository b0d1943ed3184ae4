// SPDX-License-Identifier: GPL-3.0-or-later
#include "pictures/icon_cursor.h"

#include "model/palette.h"
#include "pictures/wheel.h"

#include <QPainter>
#include <QPainterPath>
#include <QTransform>

#include <cmath>

QImage DrawAppIcon(int size)
{
    QImage wheel = DrawWheel();
    for (int k = 0; k < PaletteSize; ++k) {
        const QColor hue = QColor::fromHsv(k * PaletteHueStep, 255, 255);
        const WheelPoint anchor = WheelAnchors[k];
        FloodFillSurface(wheel, anchor.x, anchor.y,
                         {std::uint8_t(hue.red()), std::uint8_t(hue.green()), std::uint8_t(hue.blue())});
    }
    // White ground and corner squares become transparent; only the round wheel remains.
    QImage argb(WheelSize, WheelSize, QImage::Format_ARGB32);
    argb.fill(Qt::transparent);
    for (int y = 0; y < WheelSize; ++y)
        for (int x = 0; x < WheelSize; ++x) {
            const double d = std::hypot(x - WheelCentre, y - WheelCentre);
            const Rgb24 p = PixelAt(wheel, x, y);
            if (d < WheelSegmentOuter && !(p == WheelBackground)) argb.setPixel(x, y, qRgb(p.r, p.g, p.b));
        }
    return argb.scaled(size, size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

QImage DrawAboutWheel()
{
    QImage picture(IconSize, IconSize, QImage::Format_RGB888);
    picture.fill(Qt::white);
    QPainter p(&picture);
    p.drawImage(0, 0, DrawAppIcon());
    return picture;
}

QImage DrawPipetteCursor()
{
    QImage cursor(PipetteSize, PipetteSize, QImage::Format_ARGB32);
    cursor.fill(Qt::transparent);
    QPainter p(&cursor);
    p.setRenderHint(QPainter::Antialiasing, false);
    // Drawn along a diagonal from the tip (lower left) to the bulb (upper right).
    p.translate(5, 26);
    p.rotate(-45);
    p.setPen(Qt::black);
    p.setBrush(Qt::white);
    p.drawRect(3, -2, 22, 4);                                           // barrel
    for (int x = 4; x < 10; x += 2) p.fillRect(x, -1, 1, 3, Qt::black); // hatched third
    p.drawLine(0, 0, 3, 0);                                             // tip
    p.setBrush(Qt::black);
    p.drawRect(24, -4, 3, 8);           // collar
    p.drawEllipse(QPoint(31, 0), 4, 4); // bulb
    p.end();
    // Two colours only: anything drawn is snapped to black or white, fully opaque.
    for (int y = 0; y < PipetteSize; ++y)
        for (int x = 0; x < PipetteSize; ++x) {
            const QRgb c = cursor.pixel(x, y);
            if (qAlpha(c) == 0) continue;
            cursor.setPixel(x, y, qGray(c) < 128 ? qRgb(0, 0, 0) : qRgb(255, 255, 255));
        }
    return cursor;
}
