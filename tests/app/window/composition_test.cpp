// SPDX-License-Identifier: GPL-3.0-or-later
// The five roles as a designer uses them: a role button arms the eyedropper,
// the wheel and the palette shapes give colours, the background gives the old
// one back, and the preview follows.
#include "support/app_fixture.h"

#include "app/window/harmony_rows.h"
#include "pictures/mockup_templates.h"
#include "pictures/preview.h"
#include "pictures/wheel.h"
#include "widgets/bevel.h"
#include "widgets/cursors.h"
#include "widgets/scroll_box.h"
#include "widgets/speed_button.h"

#include <QLabel>

namespace {

Rgb24 FillOf(const Shape* shape)
{
    const QColor fill = shape->brushColour();
    return {std::uint8_t(fill.red()), std::uint8_t(fill.green()), std::uint8_t(fill.blue())};
}

unsigned ValueOf(Rgb24 pixel) { return pixel.r | pixel.g << 8 | pixel.b << 16; }

// A point of the preview in the header band, which only the dominant colour paints.
constexpr QPoint HeaderBand{3, 20};

class Composition : public MainWindowTest {
protected:
    void SetUp() override
    {
        MainWindowTest::SetUp();
        // Start every test from a point that no handler listens to.
        QTest::mouseMove(w().Label7, {2, 2});
    }

    SpeedButton* button(TRole role) const
    {
        SpeedButton* const buttons[RoleCount] = {w().Bdominante, w().Btonique, w().btrois, w().Btypo, w().Bfond};
        return buttons[role];
    }
    TDepart& w() const { return *window; }

    Rgb24 swatchShows(TRole role) const { return PixelAt(w().RoleSwatch(role)->picture(), 8, 8); }
    int renders() const { return window->eventCounts().previewRenders; }

    // The preview the five role colours give, drawn apart from the window.

    void expectIdle()
    {
        EXPECT_EQ(PickTarget, -1);
        for (int r = 0; r < RoleCount; ++r) EXPECT_FALSE(button(TRole(r))->isChecked()) << "role " << r;
        EXPECT_FALSE(w().IM->testAttribute(Qt::WA_SetCursor)) << "default cursor on the wheel";
    }

    void expectRole(TRole role, Rgb24 colour)
    {
        EXPECT_EQ(RoleColour[role], ValueOf(colour));
        EXPECT_EQ(swatchShows(role), colour);
    }
};

TEST_F(Composition, StartsIdleWithThePreviewOfTheInitialColours)
{
    expectIdle();
    EXPECT_EQ(RoleColour, (RoleColours{0xFFFFC3, 0x0000FF, 0xC3FFC3, 0x000000, 0xFFFFFF}));
    EXPECT_EQ(w().SIm->picture(), expectedPreview());
    EXPECT_EQ(PixelAt(w().SIm->picture(), HeaderBand.x(), HeaderBand.y()), (Rgb24{195, 255, 255}));
}

TEST_F(Composition, PickFromTheWheelThenTheBackgroundThenClick)
{
    QTest::mouseClick(w().Bdominante, Qt::LeftButton);
    EXPECT_EQ(PickTarget, roDominante);
    EXPECT_TRUE(w().Bdominante->isChecked());
    EXPECT_EQ(w().IM->cursor().shape(), CursorByNumber(crPipette).shape());
    EXPECT_EQ(SavedRoleColour, 0xFFFFC3u);

    const WheelPoint anchor = WheelAnchors[3];
    const TPaletteEntry segment = Palette[3];
    const Rgb24 segmentColour{std::uint8_t(segment.R), std::uint8_t(segment.G), std::uint8_t(segment.B)};
    QTest::mouseMove(w().IM, {anchor.x, anchor.y});
    expectRole(roDominante, segmentColour);
    EXPECT_EQ(w().bb0->toolTip().toStdString(), CodeText(segment));
    EXPECT_EQ(PixelAt(w().SIm->picture(), HeaderBand.x(), HeaderBand.y()), segmentColour);
    EXPECT_EQ(w().SIm->picture(), expectedPreview());

    QTest::mouseMove(&w(), {480, 172});
    expectRole(roDominante, {195, 255, 255});
    EXPECT_EQ(w().bb0->toolTip(), "#C3FFFF");
    EXPECT_EQ(PixelAt(w().SIm->picture(), HeaderBand.x(), HeaderBand.y()), (Rgb24{195, 255, 255}));

    const WheelPoint other = WheelAnchors[8];
    QTest::mouseMove(w().IM, {other.x, other.y});
    QTest::mouseClick(w().IM, Qt::LeftButton, {}, {other.x, other.y});
    expectIdle();
    expectRole(roDominante, PixelAt(w().IM->picture(), other.x, other.y));
    EXPECT_EQ(w().bb0->toolTip().toStdString(), CodeText(Palette[8]));
    EXPECT_TRUE(w().bb1->toolTip().isEmpty()) << "other swatches keep no hint";
}

TEST_F(Composition, EveryPixelOfTheWheelCanBePicked)
{
    struct Case {
        const char* what;
        QPoint at;
        Rgb24 colour;
    };
    const Case cases[] = {
        {"corner square", {5, 5}, {0, 0, 0}},
        {"white ground", {25, 25}, {255, 255, 255}},
        {"black ring", {WheelCentre, WheelCentre - 47}, {0, 0, 0}},
        {"grey disc",
         {WheelCentre - 20, WheelCentre - 20},
         PixelAt(w().IM->picture(), WheelCentre - 20, WheelCentre - 20)},
        {"segment", {WheelAnchors[0].x, WheelAnchors[0].y}, {48, 192, 192}},
    };
    QTest::mouseClick(w().btrois, Qt::LeftButton);
    for (const Case& c : cases) {
        QTest::mouseMove(w().IM, c.at);
        expectRole(roTroisieme, c.colour);
        EXPECT_EQ(w().SIm->picture(), expectedPreview()) << c.what;
    }
    EXPECT_NE(cases[3].colour, (Rgb24{255, 255, 255})) << "the disc point lies on a grey quarter";
}

TEST_F(Composition, DraggingFromTheWheelOutsideItLeavesTheRoleAlone)
{
    QTest::mouseClick(w().Btypo, Qt::LeftButton);
    const WheelPoint anchor = WheelAnchors[5];
    QTest::mouseMove(w().IM, {anchor.x, anchor.y});
    QTest::mousePress(w().IM, Qt::LeftButton, {}, {anchor.x, anchor.y});
    const Rgb24 picked = swatchShows(roTypo);
    const int before = renders();
    for (QPoint outside : {QPoint(-1, 50), QPoint(211, 50), QPoint(50, 211), QPoint(300, 400), QPoint(-40, -3)}) {
        QTest::mouseMove(w().IM, outside);
        expectRole(roTypo, picked);
    }
    EXPECT_EQ(renders(), before);
    QTest::mouseRelease(w().IM, Qt::LeftButton, {}, {300, 400});
    EXPECT_EQ(PickTarget, roTypo) << "a release outside the wheel is no click";
}

TEST_F(Composition, AnotherRoleButtonTakesOverThePick)
{
    int clicks = 0;
    QObject::connect(w().Bdominante, &SpeedButton::clicked, [&] { ++clicks; });
    QTest::mouseClick(w().Bdominante, Qt::LeftButton);
    QTest::mouseMove(w().IM, {WheelAnchors[2].x, WheelAnchors[2].y});
    const Rgb24 picked = swatchShows(roDominante);
    QTest::mouseClick(w().Btonique, Qt::LeftButton);
    EXPECT_EQ(clicks, 1) << "raised by the group without a click";
    EXPECT_FALSE(w().Bdominante->isChecked());
    EXPECT_EQ(PickTarget, roTonique);
    EXPECT_EQ(SavedRoleColour, 0x0000FFu);
    expectRole(roDominante, picked);
}

TEST_F(Composition, RaisingTheDownButtonKeepsThePresentColour)
{
    QTest::mouseClick(w().Bfond, Qt::LeftButton);
    QTest::mouseMove(w().IM, {WheelAnchors[6].x, WheelAnchors[6].y});
    const Rgb24 picked = swatchShows(roFond);
    QTest::mouseClick(w().Bfond, Qt::LeftButton);
    expectIdle();
    expectRole(roFond, picked);
    EXPECT_EQ(PixelAt(w().SIm->picture(), 184, 184), picked) << "the page background";
}

TEST_F(Composition, PaletteShapesArePickSourcesThatRefreshHintAndPreview)
{
    QTest::mouseClick(w().Bdominante, Qt::LeftButton);
    for (Shape* shape : {w().C0, w().C7}) {
        QTest::mouseMove(shape, {8, 8});
        expectRole(roDominante, FillOf(shape));
        EXPECT_EQ(w().bb0->toolTip(), shape->brushColour().name(QColor::HexRgb).toUpper());
        EXPECT_EQ(w().SIm->picture(), expectedPreview());
    }
    // The button pressed over a shape: every move goes to it until released.
    QTest::mousePress(w().C7, Qt::LeftButton, {}, {8, 8});
    QTest::mouseMove(w().C7, {-300, 100});
    expectRole(roDominante, FillOf(w().C7));
    QTest::mouseRelease(w().C7, Qt::LeftButton, {}, {-300, 100});
    expectIdle();
}

TEST_F(Composition, MovesOverOtherControlsChangeNothing)
{
    w().LB->setCurrentRow(0);
    QTest::mouseClick(w().Btonique, Qt::LeftButton);
    QTest::mouseMove(w().IM, {WheelAnchors[4].x, WheelAnchors[4].y});
    const Rgb24 picked = swatchShows(roTonique);
    const QString hint = w().bb1->toolTip();
    const QImage preview = w().SIm->picture();
    const int before = renders();
    QWidget* const others[] = {HarmonyRows[0].Swatches[1],
                               HarmonyRows[0].WhiteBar,
                               w().bb0,
                               w().bb1,
                               w().Bdominante,
                               w().SIm,
                               w().Label5,
                               w().Tteinte,
                               w().Esat,
                               w().Tcode,
                               w().Bevel3};
    for (QWidget* other : others) {
        QTest::mouseMove(other, {3, 3});
        expectRole(roTonique, picked);
    }
    EXPECT_EQ(w().bb1->toolTip(), hint);
    EXPECT_EQ(w().SIm->picture(), preview);
    EXPECT_EQ(renders(), before);
    // The scheme list and the empty scroll box give the saved colour back, as the background does.
    for (QWidget* background : {w().LB->viewport(), w().SB->viewport()}) {
        QTest::mouseMove(w().IM, {WheelAnchors[4].x, WheelAnchors[4].y});
        QTest::mouseMove(background, background == w().LB->viewport() ? QPoint(20, 140) : QPoint(90, 200));
        expectRole(roTonique, {255, 0, 0});
    }
}

TEST_F(Composition, WithoutARoleDownNothingIsPicked)
{
    const RoleColours before = RoleColour;
    const int rendersBefore = renders();
    QTest::mouseMove(w().IM, {WheelAnchors[1].x, WheelAnchors[1].y});
    QTest::mouseClick(w().IM, Qt::LeftButton, {}, {WheelAnchors[1].x, WheelAnchors[1].y});
    QTest::mouseMove(w().C0, {8, 8});
    QTest::mouseClick(w().C0, Qt::LeftButton, {}, {8, 8});
    QTest::mouseMove(&w(), {480, 172});
    EXPECT_EQ(RoleColour, before);
    EXPECT_EQ(renders(), rendersBefore);
    for (int r = 0; r < RoleCount; ++r) EXPECT_TRUE(w().RoleSwatch(TRole(r))->toolTip().isEmpty());
    expectIdle();
}

} // namespace
