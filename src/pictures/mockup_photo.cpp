// SPDX-License-Identifier: GPL-3.0-or-later
#include "pictures/mockup_photo.h"

#include "pictures/raster.h"

#include <QPainter>
#include <QPolygon>

#include <algorithm>

namespace {

// Shapes of the landscape in the picture's own pixels, from a 33 x 49 frame.
struct Layer {
    QColor colour;
    QList<QPoint> outline;
};

const Layer Layers[] = {
    {QColor(120, 130, 170),
     {{0, 25}, {7, 13}, {12, 18}, {19, 8}, {27, 17}, {32, 14}, {32, 30}, {0, 30}}}, // far mountains
    {QColor(235, 240, 250), {{17, 10}, {19, 8}, {21, 10}, {20, 11}, {18, 11}}},     // snow on the peak
    {QColor(235, 240, 250), {{6, 14}, {7, 13}, {8, 14}}},
    {QColor(70, 130, 70), {{0, 27}, {10, 23}, {20, 27}, {27, 24}, {32, 26}, {32, 32}, {0, 32}}}, // hills
    {QColor(60, 120, 190), {{0, 31}, {32, 31}, {32, 36}, {0, 36}}},                              // lake
    {QColor(110, 170, 80), {{0, 36}, {32, 35}, {32, 48}, {0, 48}}},                              // meadow
    {QColor(90, 60, 35), {{23, 34}, {24, 34}, {24, 44}, {23, 44}}},                              // trunk
};

} // namespace

void DrawPhotograph(QImage& raster, int left, int top, int right, int bottom)
{
    // Sky: deep blue above, paler towards the horizon.
    const int height = bottom - top + 1;
    for (int y = top; y <= bottom; ++y) {
        const int k = std::min(255, 255 * (y - top) / (height * 2 / 3));
        FillRectangle(
            raster, left, y, right + 1, y + 1,
            {std::uint8_t(70 + k * 130 / 255), std::uint8_t(130 + k * 95 / 255), std::uint8_t(220 + k * 30 / 255)});
    }
    QPainter painter(&raster);
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setClipRect(left, top, right - left + 1, bottom - top + 1);
    painter.translate(left, top);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(255, 220, 70));
    painter.drawEllipse(QPoint(8, 6), 3, 3); // sun
    for (const Layer& layer : Layers) {
        painter.setBrush(layer.colour);
        painter.drawPolygon(QPolygon(layer.outline));
    }
    painter.setBrush(QColor(30, 95, 45));
    painter.drawEllipse(QPoint(23, 31), 5, 5); // the tree's crown
    painter.setBrush(QColor(40, 110, 55));
    painter.drawEllipse(QPoint(8, 41), 4, 2); // a bush
}
