// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/print_layout.h"
#include "pictures/raster.h"

#include <QFont>
#include <QImage>
#include <QString>

#include <array>

class QPainter;

// The family name the pages ask for; the platform's font matching picks the face.
inline const QString PageFontFamily = QStringLiteral("CourrierNew");
constexpr int PageFontPoints = 12;

// The page font: 12 points, so its pixel size follows the resolution of the
// device it is used on.
QFont PageFont();

// Sets the page font, black text and the opaque white text background on a
// painter whose device is the page; returns h, the height of a text cell.
int SetUpPageText(QPainter& painter);

// What the composition page shows.
struct CompositionPage {
    QImage preview;
    QString header;
    std::array<QString, PrintedRoleLineCount> roleLines; // label and code, in the order of the composition text
};

// What the palette page shows.
struct PalettePage {
    QImage wheel; // the printed copy, see PrintedWheel
    std::array<Rgb24, PaletteSize> colours;
    std::array<QString, PaletteSize> codes;
};

// Paint one page on a painter that has begun on the page's device; pageWidth
// is the printable width in device pixels. Both return the layout they used.
CompositionPageLayout PaintCompositionPage(QPainter& painter, int pageWidth, const CompositionPage& page);
PalettePageLayout PaintPalettePage(QPainter& painter, int pageWidth, const PalettePage& page);

// A copy of the wheel whose four black corner squares are white, as it prints.
QImage PrintedWheel(const QImage& wheel);
