// SPDX-License-Identifier: GPL-3.0-or-later
// What the drawn controls put on the screen, read back pixel by pixel.
#include "widgets/bevel.h"
#include "widgets/image.h"
#include "widgets/shape.h"

#include "support/deadline.h"

#include <QHelpEvent>
#include <QTest>
#include <QToolTip>

#include <gtest/gtest.h>

namespace {

// Colours compared as the screen holds them: 8 bits a channel.
QRgb ShownAt(QWidget& control, int x, int y) { return control.grab().toImage().pixel(x, y); }

QRgb Background(const QWidget& control) { return control.palette().color(QPalette::Window).rgb(); }

QRgb Rgb(Qt::GlobalColor colour) { return QColor(colour).rgb(); }

TEST(Shape, PaintsItsOutlineAndFill)
{
    Shape shape;
    shape.resize(20, 10);
    shape.setBrushColour(Qt::red);
    EXPECT_EQ(ShownAt(shape, 10, 5), Rgb(Qt::red));
    for (QPoint corner : {QPoint(0, 0), QPoint(19, 0), QPoint(0, 9), QPoint(19, 9)})
        EXPECT_EQ(ShownAt(shape, corner.x(), corner.y()), Rgb(Qt::black)) << corner.x() << "," << corner.y();
    EXPECT_EQ(ShownAt(shape, 1, 1), Rgb(Qt::red)) << "a one-pixel pen";

    shape.setPenWidth(2);
    EXPECT_EQ(ShownAt(shape, 1, 1), Rgb(Qt::black));
    EXPECT_EQ(ShownAt(shape, 18, 8), Rgb(Qt::black));
    EXPECT_EQ(ShownAt(shape, 2, 2), Rgb(Qt::red));

    shape.setNoFill();
    EXPECT_EQ(ShownAt(shape, 10, 5), Background(shape));
    EXPECT_EQ(ShownAt(shape, 0, 0), Rgb(Qt::black));
    shape.setBrushColour(Qt::blue);
    EXPECT_EQ(ShownAt(shape, 10, 5), Rgb(Qt::blue)) << "a brush colour fills again";
}

TEST(Bevel, LowersALineAlongItsEdge)
{
    struct Case {
        Bevel::Edge edge;
        QPoint shadow, light, plain;
    };
    const Case cases[] = {
        {Bevel::Edge::Bottom, {10, 15}, {10, 16}, {10, 10}},
        {Bevel::Edge::Right, {28, 8}, {29, 8}, {20, 8}},
    };
    for (const Case& c : cases) {
        Bevel bevel(c.edge);
        bevel.resize(30, 17);
        EXPECT_EQ(ShownAt(bevel, c.shadow.x(), c.shadow.y()), bevel.palette().color(QPalette::Dark).rgb());
        EXPECT_EQ(ShownAt(bevel, c.light.x(), c.light.y()), bevel.palette().color(QPalette::Light).rgb());
        EXPECT_EQ(ShownAt(bevel, c.plain.x(), c.plain.y()), Background(bevel));
    }
}

// A 4 x 4 picture whose corners all differ, so that a flip or a shift shows.
QImage CornersPicture()
{
    QImage picture(4, 4, QImage::Format_RGB888);
    picture.fill(Qt::white);
    picture.setPixelColor(0, 0, Qt::red);
    picture.setPixelColor(3, 0, Qt::green);
    picture.setPixelColor(0, 3, Qt::blue);
    picture.setPixelColor(3, 3, Qt::yellow);
    return picture;
}

TEST(Image, ShowsItsPictureAtNaturalSizeFromTheTopLeft)
{
    Image image;
    image.resize(10, 10);
    image.setPicture(CornersPicture());
    EXPECT_EQ(ShownAt(image, 0, 0), Rgb(Qt::red));
    EXPECT_EQ(ShownAt(image, 3, 0), Rgb(Qt::green));
    EXPECT_EQ(ShownAt(image, 0, 3), Rgb(Qt::blue));
    EXPECT_EQ(ShownAt(image, 3, 3), Rgb(Qt::yellow));
    EXPECT_EQ(ShownAt(image, 6, 6), Background(image));
}

TEST(Image, DisplayPictureIsShownOnlyWhileAskedAndNeverHeld)
{
    Image image;
    image.resize(10, 10);
    image.setPicture(CornersPicture());
    image.displayPicture() = QImage(4, 4, QImage::Format_RGB888);
    image.displayPicture().fill(Qt::magenta);
    EXPECT_EQ(ShownAt(image, 0, 0), Rgb(Qt::red)) << "not shown until asked";
    image.setShowsDisplayPicture(true);
    EXPECT_EQ(ShownAt(image, 0, 0), Rgb(Qt::magenta));
    EXPECT_EQ(ShownAt(image, 3, 3), Rgb(Qt::magenta));
    EXPECT_EQ(image.picture(), CornersPicture());
    image.setShowsDisplayPicture(false);
    EXPECT_EQ(ShownAt(image, 3, 3), Rgb(Qt::yellow));
}

TEST(Image, StretchedPictureFillsTheControl)
{
    Image image;
    image.resize(20, 20);
    image.setPicture(CornersPicture());
    image.setStretch(true);
    EXPECT_EQ(ShownAt(image, 1, 1), Rgb(Qt::red));
    EXPECT_EQ(ShownAt(image, 18, 1), Rgb(Qt::green));
    EXPECT_EQ(ShownAt(image, 1, 18), Rgb(Qt::blue));
    EXPECT_EQ(ShownAt(image, 18, 18), Rgb(Qt::yellow));
    EXPECT_EQ(ShownAt(image, 10, 10), Rgb(Qt::white));
}

TEST(Image, TransparentColourShowsWhatLiesBehind)
{
    Image image;
    image.resize(10, 10);
    image.setPicture(CornersPicture());
    image.setTransparentColour(Qt::white);
    EXPECT_EQ(ShownAt(image, 1, 1), Background(image));
    EXPECT_EQ(ShownAt(image, 0, 0), Rgb(Qt::red));
    EXPECT_EQ(ShownAt(image, 3, 3), Rgb(Qt::yellow));
}

bool AskForHint(Image& image)
{
    QHelpEvent request(QEvent::ToolTip, QPoint(2, 2), image.mapToGlobal(QPoint(2, 2)));
    QCoreApplication::sendEvent(&image, &request);
    return request.isAccepted();
}

TEST(Image, HintShowsOnlyOnceSetAndGoesWhenCleared)
{
    QWidget window;
    window.resize(50, 50);
    Image image(&window);
    image.setGeometry(0, 0, 17, 17);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window, WaitDeadline));

    EXPECT_FALSE(AskForHint(image));
    EXPECT_FALSE(QToolTip::isVisible());
    image.setToolTip("#C3FFFF");
    EXPECT_TRUE(AskForHint(image));
    EXPECT_TRUE(QToolTip::isVisible());
    EXPECT_EQ(QToolTip::text(), "#C3FFFF");
    image.setToolTip(QString());
    EXPECT_FALSE(AskForHint(image));
    EXPECT_TRUE(QTest::qWaitFor([] { return !QToolTip::isVisible(); }, WaitDeadline)) << "the old hint does not linger";
}

} // namespace
