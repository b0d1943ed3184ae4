// SPDX-License-Identifier: GPL-3.0-or-later
// The two printed pages painted on a raster: where the layout puts things and
// how they look there.
#include "pictures/print_pages.h"

#include "pictures/wheel.h"

#include <QFontInfo>
#include <QPainter>

#include <gtest/gtest.h>

namespace {

// No blend of black ink on white gives this colour.
constexpr Rgb24 Ground{90, 160, 220};
constexpr Rgb24 White{255, 255, 255};
constexpr Rgb24 Black{0, 0, 0};
// Narrower than the 800-pixel raster: the layout works from this width, not from the image's.
constexpr int PageWidth = 710;

// A coloured page, so that white text backgrounds and the picture's edges show.
QImage GroundPage(int dotsPerInch = 96)
{
    // Fonts sized in points take their pixel height from the device's resolution, so it must be
    // set before a painter opens on the page. An inch is 0.0254 m: 96 dpi becomes 3780 dots per
    // metre and 600 dpi becomes 23622.
    QImage page = NewRaster(800, 600, Ground);
    page.setDotsPerMeterX(qRound(dotsPerInch / 0.0254));
    page.setDotsPerMeterY(qRound(dotsPerInch / 0.0254));
    return page;
}

// Four quadrants of distinct colours, so a stretched copy can be told from a shifted one.
QImage Quadrants(int side)
{
    // The whole square starts red and the other three quadrants are painted over it. With an odd
    // side the right and bottom parts get the extra pixel: 185 splits into 92 and 93.
    QImage picture = NewRaster(side, side, {200, 0, 0});
    FillRectangle(picture, side / 2, 0, side, side / 2, {0, 200, 0});
    FillRectangle(picture, 0, side / 2, side / 2, side, {0, 0, 200});
    FillRectangle(picture, side / 2, side / 2, side, side, {200, 200, 0});
    return picture;
}

void ExpectStretchedQuadrants(const QImage& page, const PrintRect& square)
{
    // A quarter of the side in from each edge is about the middle of each quadrant. For a square
    // from 20 to 223, q is 50 and the probes fall at 70 and 173. A copy of 185 pixels left
    // unstretched would end at 205 and fail at the far corner, 222.
    const int q = (square.right - square.left) / 4;
    EXPECT_EQ(PixelAt(page, square.left + q, square.top + q), (Rgb24{200, 0, 0}));
    EXPECT_EQ(PixelAt(page, square.right - q, square.top + q), (Rgb24{0, 200, 0}));
    EXPECT_EQ(PixelAt(page, square.left + q, square.bottom - q), (Rgb24{0, 0, 200}));
    EXPECT_EQ(PixelAt(page, square.right - q, square.bottom - q), (Rgb24{200, 200, 0}));
    // Exactly the square: its corners are painted, the pixels just outside are not.
    EXPECT_EQ(PixelAt(page, square.left, square.top), (Rgb24{200, 0, 0}));
    EXPECT_EQ(PixelAt(page, square.right - 1, square.bottom - 1), (Rgb24{200, 200, 0}));
    EXPECT_EQ(PixelAt(page, square.left - 1, square.top), Ground);
    EXPECT_EQ(PixelAt(page, square.left, square.bottom), Ground) << "bottom edge excluded";
}

// A text drawn at `at`: its cell starts there on white, with black ink in it.
void ExpectTextAt(const QImage& page, PrintPoint at, int cellHeight, int cellWidth)
{
    // White at the corner with bare ground just left of it and just above pins the cell's start to
    // the pixel.
    EXPECT_EQ(PixelAt(page, at.x, at.y), White) << "cell corner " << at.x << "," << at.y;
    EXPECT_EQ(PixelAt(page, at.x - 1, at.y), Ground) << "left of " << at.x << "," << at.y;
    EXPECT_EQ(PixelAt(page, at.x, at.y - 1), Ground) << "above " << at.x << "," << at.y;
    int ink = 0, ground = 0;
    for (int y = at.y; y < at.y + cellHeight; ++y)
        for (int x = at.x; x < at.x + cellWidth; ++x) {
            const Rgb24 p = PixelAt(page, x, y);
            // Smoothed glyph edges are greys, so any pixel with all three channels below 64 counts
            // as ink.
            ink += p.r < 64 && p.g < 64 && p.b < 64;
            ground += p == Ground;
        }
    // More ink than the cell has rows, so a stray vertical line one pixel wide would not pass for
    // text.
    EXPECT_GT(ink, cellHeight) << "no text at " << at.x << "," << at.y;
    EXPECT_EQ(ground, 0) << "background not opaque at " << at.x << "," << at.y;
}

TEST(PageFont, AsksForTheFamilyAsWrittenAtTwelvePointsOfTheDevice)
{
    const QFont font = PageFont();
    // family() returns the name that was asked for, not the font the system settled on, so this
    // holds whether or not such a font is installed.
    EXPECT_EQ(font.family(), "CourrierNew");
    EXPECT_EQ(font.pointSize(), 12);

    // The same points give a cell six and a quarter times taller at 600 dpi than at 96.
    QImage screen = GroundPage(96), printer = GroundPage(600);
    // Declared after the images and so destroyed before them: a QPainter must not outlive the
    // device it paints on.
    QPainter onScreen(&screen), onPrinter(&printer);
    const int h96 = SetUpPageText(onScreen);
    const int h600 = SetUpPageText(onPrinter);
    // 600 / 96 is 6.25. The tolerance allows for heights rounded to whole pixels.
    EXPECT_NEAR(double(h600) / h96, 600.0 / 96.0, 0.6) << h96 << " and " << h600;
    EXPECT_EQ(onPrinter.backgroundMode(), Qt::OpaqueMode);
    EXPECT_EQ(onPrinter.background().color(), QColor(Qt::white));
    EXPECT_EQ(onPrinter.pen().color(), QColor(Qt::black));
}

TEST(CompositionPage, StretchesThePreviewAndWritesTheTextWhereTheLayoutSays)
{
    QImage image = GroundPage();
    CompositionPage page{Quadrants(185), "Ce modèle de composition utilise les couleurs suivantes:", {}};
    for (int k = 0; k < PrintedRoleLineCount; ++k) page.roleLines[k] = QString("Ligne %1     : #C3FFC3").arg(k);
    QPainter painter(&image);
    const CompositionPageLayout layout = PaintCompositionPage(painter, PageWidth, page);
    // Measured while the painter is still active, since its font is gone after end(), and against
    // the same image so that the resolution matches.
    const int h = QFontMetrics(painter.font(), &image).height();
    painter.end();

    // The layout returned must be the one computed from the page width and this text height. The
    // literal square below then fixes the picture at 203 pixels a side, so the 185-pixel preview
    // has to be stretched.
    EXPECT_EQ(layout, LayOutCompositionPage(PageWidth, h));
    EXPECT_EQ(layout.picture, (PrintRect{20, 20, 223, 223}));
    ExpectStretchedQuadrants(image, layout.picture);
    EXPECT_EQ(PixelAt(image, layout.picture.right, layout.picture.bottom - 1), Ground) << "right edge excluded";
    ExpectTextAt(image, layout.header, h, 40);
    for (const PrintPoint& line : layout.roleLines) ExpectTextAt(image, line, h, 40);
    // One line's cell ends where the next one's step begins: nothing painted between them.
    EXPECT_EQ(PixelAt(image, layout.header.x, layout.header.y + layout.lineStep - 1), Ground);
}

TEST(PalettePage, DrawsTheWheelTwelveOutlinedSwatchesAndTheirCodes)
{
    QImage image = GroundPage();
    PalettePage page{Quadrants(WheelSize), {}, {}};
    for (int row = 0; row < PaletteSize; ++row) {
        // Each row gets its own colour, so a swatch drawn in the wrong place is noticed. Row 3 has
        // {60, 195, 100} and the code #3CFF64; the code is padded to two digits, so row 0 reads
        // #00FF64.
        page.colours[row] = {std::uint8_t(20 * row), std::uint8_t(255 - 20 * row), 100};
        page.codes[row] = QString("#%1FF64").arg(20 * row, 2, 16, QChar('0')).toUpper();
    }
    QPainter painter(&image);
    const PalettePageLayout layout = PaintPalettePage(painter, PageWidth, page);
    const int h = QFontMetrics(painter.font(), &image).height();
    painter.end();

    EXPECT_EQ(layout, LayOutPalettePage(PageWidth, h));
    ExpectStretchedQuadrants(image, layout.picture);
    for (int row = 0; row < PaletteSize; ++row) {
        const PrintRect r = layout.swatches[row];
        const int mid = (r.top + r.bottom) / 2;
        EXPECT_EQ(PixelAt(image, (r.left + r.right) / 2, mid), page.colours[row]) << "swatch " << row;
        // One pixel in from the corner is already the swatch's colour, which keeps the outline
        // from being two pixels thick.
        EXPECT_EQ(PixelAt(image, r.left + 1, r.top + 1), page.colours[row]) << "swatch " << row;
        // A one-pixel black outline inside the square's edges.
        EXPECT_EQ(PixelAt(image, r.left, mid), Black) << "swatch " << row;
        EXPECT_EQ(PixelAt(image, r.right - 1, mid), Black) << "swatch " << row;
        EXPECT_EQ(PixelAt(image, r.left + 2, r.top), Black) << "swatch " << row;
        EXPECT_EQ(PixelAt(image, r.left + 2, r.bottom - 1), Black) << "swatch " << row;
        EXPECT_EQ(PixelAt(image, r.right, mid), Ground) << "swatch " << row << " right edge excluded";
        ExpectTextAt(image, layout.codes[row], h, 40);
    }
    // The loop checks the excluded right edge of each swatch; the excluded bottom edge is checked
    // here, on the last one.
    EXPECT_EQ(PixelAt(image, layout.swatches.back().left + 2, layout.swatches.back().bottom), Ground);
}

TEST(PrintedWheel, WhitensTheFourCornerSquaresOfACopyOnly)
{
    const QImage wheel = DrawWheel();
    const QImage printed = PrintedWheel(wheel);
    ASSERT_EQ(printed.size(), wheel.size());
    int changed = 0;
    for (int y = 0; y < WheelSize; ++y)
        for (int x = 0; x < WheelSize; ++x) {
            // Both coordinates must lie near an edge: (17, 17) is in a corner square, (17, 18) is
            // not.
            const bool corner = (x < 18 || x >= 193) && (y < 18 || y >= 193);
            if (corner) {
                // The source is read after PrintedWheel has run, so black here shows that the
                // whitening did not reach it.
                EXPECT_EQ(PixelAt(wheel, x, y), Black) << x << "," << y;
                EXPECT_EQ(PixelAt(printed, x, y), White) << x << "," << y;
            } else {
                // Differences outside the corners are counted and checked once at the end, which
                // gives one failure instead of one for each pixel.
                changed += !(PixelAt(printed, x, y) == PixelAt(wheel, x, y));
            }
        }
    EXPECT_EQ(changed, 0);
}

} // namespace
