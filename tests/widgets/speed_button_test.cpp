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
    QImage glyph(5, 5, QImage::Format_RGB888);
    glyph.fill(QColor(0, 255, 0));
    glyph.setPixelColor(2, 2, Qt::red);
    SpeedButton button;
    button.setGlyph(glyph);
    const QImage shown = button.icon().pixmap(QSize(5, 5)).toImage().convertToFormat(QImage::Format_ARGB32);
    EXPECT_EQ(qAlpha(shown.pixel(0, 0)), 0);
    EXPECT_EQ(shown.pixel(2, 2), qRgb(255, 0, 0));
    EXPECT_EQ(button.cursor().shape(), Qt::PointingHandCursor);
    EXPECT_TRUE(button.autoRaise());
}

} // namespace
