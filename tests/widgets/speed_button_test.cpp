// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/speed_button.h"

#include <QImage>
#include <QTest>

#include <gtest/gtest.h>

namespace {

TEST(SpeedButtonGroup, AtMostOneDownAndAllMayBeUp)
{
    QWidget parent;
    SpeedButton a(&parent), b(&parent), c(&parent);
    SpeedButtonGroup group;
    for (SpeedButton* button : {&a, &b, &c}) group.add(button);
    EXPECT_EQ(group.downButton(), nullptr);
    QTest::mouseClick(&a, Qt::LeftButton);
    EXPECT_EQ(group.downButton(), &a);
    QTest::mouseClick(&c, Qt::LeftButton);
    EXPECT_EQ(group.downButton(), &c);
    EXPECT_FALSE(a.isChecked());
    QTest::mouseClick(&c, Qt::LeftButton);
    EXPECT_EQ(group.downButton(), nullptr);
}

TEST(SpeedButton, GlyphBottomLeftColourIsTransparent)
{
    // Four corners of four colours: only the bottom-left one's colour goes,
    // wherever else it appears.
    QImage glyph(5, 5, QImage::Format_RGB888);
    glyph.fill(Qt::white);
    glyph.setPixelColor(0, 0, Qt::red);
    glyph.setPixelColor(4, 0, Qt::blue);
    glyph.setPixelColor(4, 4, Qt::yellow);
    glyph.setPixelColor(0, 4, Qt::green);
    glyph.setPixelColor(2, 2, Qt::green);
    SpeedButton button;
    button.setGlyph(glyph);
    const QImage shown = button.icon().pixmap(QSize(5, 5)).toImage().convertToFormat(QImage::Format_ARGB32);
    EXPECT_EQ(qAlpha(shown.pixel(0, 4)), 0);
    EXPECT_EQ(qAlpha(shown.pixel(2, 2)), 0);
    EXPECT_EQ(shown.pixel(0, 0), qRgb(255, 0, 0));
    EXPECT_EQ(shown.pixel(4, 0), qRgb(0, 0, 255));
    EXPECT_EQ(shown.pixel(4, 4), qRgb(255, 255, 0));
    EXPECT_EQ(shown.pixel(1, 1), qRgb(255, 255, 255));
    EXPECT_EQ(button.cursor().shape(), Qt::PointingHandCursor);
    EXPECT_TRUE(button.autoRaise());
}

} // namespace
