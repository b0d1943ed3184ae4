// SPDX-License-Identifier: GPL-3.0-or-later
#include "pictures/glyphs.h"
#include "pictures/icon_cursor.h"

#include <gtest/gtest.h>

namespace {

TEST(SwatchFrame, WhiteAboveBlackBelowAroundNearWhite)
{
    const QImage frame = DrawSwatchFrame();
    ASSERT_EQ(frame.size(), QSize(17, 17));
    const Rgb24 white{255, 255, 255}, black{0, 0, 0}, inside{254, 254, 254};
    for (int x = 0; x < 17; ++x) {
        EXPECT_EQ(PixelAt(frame, x, 0), white);
        EXPECT_EQ(PixelAt(frame, x, 16), black);
    }
    for (int y = 1; y <= 15; ++y)
        for (int x : {0, 16}) EXPECT_EQ(PixelAt(frame, x, y), y <= 7 ? white : black) << x << "," << y;
    for (int y = 1; y <= 15; ++y)
        for (int x = 1; x <= 15; ++x) EXPECT_EQ(PixelAt(frame, x, y), inside);
}

TEST(Glyphs, SizesAndTransparentCorner)
{
    struct Case {
        QImage glyph;
        QSize size;
        Rgb24 transparent;
    };
    const Case cases[] = {
        {DrawSquareGlyph({255, 0, 0}), {15, 15}, GlyphGreen},
        {DrawSquareGlyph({0, 255, 0}, GlyphYellow), {15, 15}, GlyphYellow},
        {DrawComplementGlyph(), {15, 15}, GlyphGreen},
        {DrawCubeGlyph(), {19, 21}, GlyphGreen},
        {DrawPagesGlyph(19, 21), {19, 21}, GlyphGreen},
        {DrawPagesGlyph(16, 16), {16, 16}, GlyphGreen},
        {DrawPrinterGlyph(), {16, 14}, GlyphGreen},
        {DrawDiskGlyph(), {16, 14}, GlyphGreen},
        {DrawFolderGlyph(), {16, 14}, GlyphGreen},
        {DrawBentArrow(), {123, 28}, GlyphGreen},
        {DrawStraightArrow(), {123, 16}, GlyphGreen},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.glyph.size(), c.size);
        EXPECT_EQ(PixelAt(c.glyph, 0, c.glyph.height() - 1), c.transparent);
    }
}

TEST(Glyphs, ComplementSquareIsSplitAlongTheRisingDiagonal)
{
    const QImage glyph = DrawComplementGlyph();
    EXPECT_EQ(PixelAt(glyph, 1, 1), (Rgb24{0, 0, 255}));
    EXPECT_EQ(PixelAt(glyph, 13, 13), (Rgb24{255, 255, 0}));
    EXPECT_EQ(PixelAt(glyph, 12, 1), (Rgb24{0, 0, 255}));
    EXPECT_EQ(PixelAt(glyph, 13, 1), (Rgb24{255, 255, 0}));
    EXPECT_EQ(PixelAt(glyph, 0, 7), GlyphGreen);
}

TEST(PipetteCursor, TwoColoursWithTheTipBesideTheHotSpot)
{
    const QImage cursor = DrawPipetteCursor();
    ASSERT_EQ(cursor.size(), QSize(32, 32));
    int drawn = 0;
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x) {
            const QRgb p = cursor.pixel(x, y);
            if (qAlpha(p) == 0) continue;
            ++drawn;
            EXPECT_EQ(qAlpha(p), 255);
            EXPECT_TRUE(qGray(p) == 0 || qGray(p) == 255);
        }
    EXPECT_GT(drawn, 100);
    // Something is drawn within two pixels above and right of the hot spot.
    bool tip = false;
    for (int dy = 0; dy <= 2; ++dy)
        for (int dx = 0; dx <= 2; ++dx)
            tip |= qAlpha(cursor.pixel(PipetteHotSpot.x() + dx, PipetteHotSpot.y() - dy)) != 0;
    EXPECT_TRUE(tip);
    // The bulb is solid black at the upper right.
    EXPECT_EQ(cursor.pixel(26, 5), qRgb(0, 0, 0));
}

TEST(AppIcon, WheelInFullColourOnTransparency)
{
    const QImage icon = DrawAppIcon();
    ASSERT_EQ(icon.size(), QSize(64, 64));
    EXPECT_EQ(qAlpha(icon.pixel(0, 0)), 0);
    const QRgb top = icon.pixel(32, 9);
    EXPECT_GT(qRed(top), 200);
    EXPECT_LT(qGreen(top), 60);
    EXPECT_LT(qBlue(top), 60);
}

// The desktop's icon theme takes the same wheel at every usual size: round on a
// transparent ground, red at the top, the grey disc opaque in the middle.
TEST(AppIcon, SameWheelAtEveryThemeSize)
{
    for (int size : {16, 32, 48, 64, 128, 256}) {
        const QImage icon = DrawAppIcon(size);
        ASSERT_EQ(icon.size(), QSize(size, size)) << size;
        for (QPoint corner : {QPoint(0, 0), QPoint(size - 1, 0), QPoint(0, size - 1), QPoint(size - 1, size - 1)})
            EXPECT_EQ(qAlpha(icon.pixel(corner)), 0) << size;
        const QRgb top = icon.pixel(size / 2, size * 9 / 64);
        EXPECT_EQ(qAlpha(top), 255) << size;
        EXPECT_GT(qRed(top), 2 * qGreen(top)) << size;
        EXPECT_GT(qRed(top), 2 * qBlue(top)) << size;
        EXPECT_EQ(qAlpha(icon.pixel(size / 2, size / 2)), 255) << size;
    }
    EXPECT_EQ(DrawAppIcon(IconSize), DrawAppIcon());
}

// The About box shows the icon's wheel with its white ground drawn transparent,
// so the ground must be exactly white and the wheel must not be.
TEST(AboutWheel, IconWheelOnPureWhite)
{
    const QImage wheel = DrawAboutWheel();
    ASSERT_EQ(wheel.size(), QSize(64, 64));
    EXPECT_EQ(wheel.depth(), 24);
    for (QPoint corner : {QPoint(0, 0), QPoint(63, 0), QPoint(0, 63), QPoint(63, 63)})
        EXPECT_EQ(wheel.pixel(corner), qRgb(255, 255, 255)) << corner.x() << "," << corner.y();
    const QImage icon = DrawAppIcon();
    for (QPoint inside : {QPoint(32, 9), QPoint(9, 32), QPoint(32, 32), QPoint(54, 32)})
        EXPECT_EQ(wheel.pixel(inside), icon.pixel(inside) | 0xFF000000u) << inside.x() << "," << inside.y();
}

} // namespace
