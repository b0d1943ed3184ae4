// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/app_fixture.h"
#include "support/deadline.h"

#include "widgets/speed_button.h"

#include <QClipboard>
#include <QLabel>
#include <QToolButton>

#include <functional>

#include "support/wheel_turn.h"

namespace {

using BaseColourControls = MainWindowTest;

void ChoosePreset(TDepart& w, int index)
{
    // What the combo box does when the user picks an item.
    w.CB->setCurrentIndex(index);
    emit w.CB->activated(index);
}

struct Chain {
    const char* change;
    std::function<void(TDepart&)> act;
    int computations;
    bool keepsPreset = false;
};

TEST_F(BaseColourControls, EveryKindOfChangeRunsItsChain)
{
    // clang-format off
    const Chain chains[] = {
        {"hue slider key step", [](TDepart& w) { w.Tteinte->setFocus(); QTest::keyClick(w.Tteinte, Qt::Key_Right); }, 1},
        {"luminosity slider page step", [](TDepart& w) { w.TLum->setFocus(); QTest::keyClick(w.TLum, Qt::Key_PageDown); }, 1},
        {"saturation slider set", [](TDepart& w) { w.Tsaturation->setPosition(20); }, 1},
        {"hue up arrow", [](TDepart& w) { QTest::mouseClick(w.UDteinte->upArrow(), Qt::LeftButton); }, 2},
        {"hue down arrow", [](TDepart& w) { QTest::mouseClick(w.UDteinte->downArrow(), Qt::LeftButton); }, 2},
        {"arrow key in the hue edit", [](TDepart& w) { w.Eteinte->setFocus(); QTest::keyClick(w.Eteinte, Qt::Key_Up); }, 2},
        {"saturation up arrow", [](TDepart& w) { QTest::mouseClick(w.UDsat->upArrow(), Qt::LeftButton); }, 1},
        {"luminosity down arrow", [](TDepart& w) { QTest::mouseClick(w.UDlum->downArrow(), Qt::LeftButton); }, 1},
        {"arrow key in the luminosity edit", [](TDepart& w) { w.Elum->setFocus(); QTest::keyClick(w.Elum, Qt::Key_Down); }, 1},
        {"typing 40 over the saturation", [](TDepart& w) { w.Esat->setFocus(); w.Esat->selectAll(); QTest::keyClicks(w.Esat, "40"); }, 2},
        {"typing 7 after the hue", [](TDepart& w) { w.Eteinte->setFocus(); w.Eteinte->setText("18"); QTest::keyClick(w.Eteinte, Qt::Key_End); QTest::keyClicks(w.Eteinte, "7"); }, 2},
        {"preset changing both values", [](TDepart& w) { ChoosePreset(w, 0); }, 2, true},
        {"preset changing one value", [](TDepart& w) { ChoosePreset(w, 5); w.TLum->setPosition(100); ChoosePreset(w, 4); }, 2 + 1 + 1, true},
        {"blue hue button", [](TDepart& w) { QTest::mouseClick(w.SpeedButton6, Qt::LeftButton); }, 2},
        {"complement", [](TDepart& w) { QTest::mouseClick(w.SpeedButton8, Qt::LeftButton); }, 4},
    };
    // clang-format on
    for (const Chain& chain : chains) {
        SCOPED_TRACE(chain.change);
        window = std::make_unique<TDepart>();
        window->show();
        w().CB->setCurrentIndex(2); // a preset shown, to see whether the chain clears it
        EXPECT_EQ(computationsDuring([&] { chain.act(w()); }), chain.computations);
        expectRowsAgree();
        if (chain.keepsPreset) EXPECT_GE(w().CB->currentIndex(), 0);
        else EXPECT_EQ(w().CB->currentIndex(), -1);
    }
}

// The wheel passing over the base-colour controls changes nothing; over the
// control that has the focus it steps it as an arrow key does.
TEST_F(BaseColourControls, WheelStepsOnlyTheControlThatHasTheFocus)
{
    using Control = std::function<QWidget*(TDepart&)>;
    const auto member = [](auto TDepart::*m) -> Control { return [m](TDepart& w) -> QWidget* { return w.*m; }; };
    struct Case {
        const char* place;
        Control focus; // the scheme list when empty
        Control over;
        int notches;
        int computations;
        int hue, saturation, luminosity;
    };
    // clang-format off
    const Case cases[] = {
        {"hue slider", {}, member(&TDepart::Tteinte), 1, 0, 180, 75, 75},
        {"hue up-down", {}, member(&TDepart::UDteinte), 1, 0, 180, 75, 75},
        {"saturation up arrow", {}, [](TDepart& w) -> QWidget* { return w.UDsat->upArrow(); }, 1, 0, 180, 75, 75},
        {"luminosity edit", {}, member(&TDepart::Elum), 1, 0, 180, 75, 75},
        {"preset list", {}, member(&TDepart::CB), -1, 0, 180, 75, 75},
        {"focused hue slider", member(&TDepart::Tteinte), member(&TDepart::Tteinte), 1, 1, 181, 75, 75},
        {"hue up-down, its edit focused", member(&TDepart::Eteinte), member(&TDepart::UDteinte), 1, 2, 181, 75, 75},
        {"focused saturation edit", member(&TDepart::Esat), member(&TDepart::Esat), 1, 1, 180, 76, 75},
        {"focused luminosity slider, two notches down", member(&TDepart::TLum), member(&TDepart::TLum), -2, 2, 180, 75, 73},
        {"focused preset list", member(&TDepart::CB), member(&TDepart::CB), -1, 2, 180, 100, 100},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(c.place);
        window = std::make_unique<TDepart>();
        window->show();
        QApplication::setActiveWindow(window.get());
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get(), WaitDeadline));
        (c.focus ? c.focus(w()) : w().LB)->setFocus();
        QWidget* over = c.over(w());
        EXPECT_EQ(computationsDuring([&] { turnWheel(over, {3, 3}, c.notches); }), c.computations);
        EXPECT_EQ(w().Tteinte->position(), c.hue);
        EXPECT_EQ(w().Tsaturation->position(), c.saturation);
        EXPECT_EQ(w().TLum->position(), c.luminosity);
        expectRowsAgree();
    }
}

TEST_F(BaseColourControls, SlidersCarryTheirRowAlong)
{
    for (int hue = 181; hue <= 200; ++hue) {
        EXPECT_EQ(computationsDuring([&] { QTest::keyClick(w().Tteinte, Qt::Key_Right); }), 1);
        EXPECT_EQ(w().UDteinte->position(), hue);
        EXPECT_EQ(w().Eteinte->text(), QString::number(hue));
        expectPaletteShown(hue, 75, 75);
    }
}

TEST_F(BaseColourControls, TypedValuesAreReadAndHeld)
{
    // The edit shows what its row holds, whether or not the row held it before.
    struct Case {
        Edit* TDepart::*edit;
        TrackBar* TDepart::*track;
        int heldBefore;
        const char* text;
        int position;
        const char* shown;
    };
    // clang-format off
    const Case cases[] = {
        {&TDepart::Eteinte, &TDepart::Tteinte, 180, "0", 1, "1"},
        {&TDepart::Eteinte, &TDepart::Tteinte, 1, "0", 1, "1"},
        {&TDepart::Eteinte, &TDepart::Tteinte, 180, "400", 359, "359"},
        {&TDepart::Eteinte, &TDepart::Tteinte, 359, "400", 359, "359"},
        {&TDepart::Eteinte, &TDepart::Tteinte, 180, "-20", 20, "20"},
        {&TDepart::Eteinte, &TDepart::Tteinte, 20, "-20", 20, "20"},
        {&TDepart::Eteinte, &TDepart::Tteinte, 180, "$1F", 31, "31"},
        {&TDepart::Eteinte, &TDepart::Tteinte, 180, "", 1, "1"},
        {&TDepart::Eteinte, &TDepart::Tteinte, 1, "", 1, "1"},
        {&TDepart::Esat, &TDepart::Tsaturation, 75, "150", 100, "100"},
        {&TDepart::Esat, &TDepart::Tsaturation, 100, "150", 100, "100"},
        {&TDepart::Esat, &TDepart::Tsaturation, 75, "zz", 0, "0"},
        {&TDepart::Esat, &TDepart::Tsaturation, 0, "zz", 0, "0"},
        {&TDepart::Elum, &TDepart::TLum, 75, "0x9", 9, "9"},
        {&TDepart::Elum, &TDepart::TLum, 100, "999", 100, "100"},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << '"' << c.text << "\" over " << c.heldBefore);
        window = std::make_unique<TDepart>();
        window->show();
        (w().*c.track)->setPosition(c.heldBefore);
        EXPECT_EQ(computationsDuring([&] { (w().*c.edit)->setText(c.text); }), 1);
        EXPECT_EQ((w().*c.track)->position(), c.position);
        EXPECT_EQ((w().*c.edit)->text(), c.shown);
        expectRowsAgree();
    }
}

TEST_F(BaseColourControls, PresetKeepsHueAndStaysShownUntilAnotherChange)
{
    w().Tteinte->setPosition(200);
    ChoosePreset(w(), 2);
    EXPECT_EQ(w().Tteinte->position(), 200);
    EXPECT_EQ(w().Tsaturation->position(), 40);
    EXPECT_EQ(w().TLum->position(), 90);
    EXPECT_EQ(w().CB->currentText(), "Pastels foncés");
    expectRowsAgree();
    EXPECT_EQ(computationsDuring([&] { ChoosePreset(w(), 2); }), 0);
    EXPECT_EQ(w().CB->currentText(), "Pastels foncés");
    QTest::mouseClick(w().UDteinte->upArrow(), Qt::LeftButton);
    EXPECT_EQ(w().CB->currentIndex(), -1);
}

TEST_F(BaseColourControls, RandomDrawStaysInItsRanges)
{
    bool hueMoved = false;
    for (int i = 0; i < 200; ++i) {
        const int before = w().Tteinte->position();
        const int n = computationsDuring([&] { QTest::mouseClick(w().SpeedButton1, Qt::LeftButton); });
        EXPECT_LE(n, 4);
        hueMoved |= w().Tteinte->position() != before;
        EXPECT_GE(w().Tteinte->position(), 1);
        EXPECT_LE(w().Tteinte->position(), 359);
        for (TrackBar* level : {w().Tsaturation, w().TLum}) {
            EXPECT_GE(level->position(), 30);
            EXPECT_LE(level->position(), 100);
        }
        expectRowsAgree();
    }
    EXPECT_TRUE(hueMoved);
}

TEST_F(BaseColourControls, FundamentalHues)
{
    // clang-format off
    const std::pair<SpeedButton* TDepart::*, int> buttons[] = {
        {&TDepart::SpeedButton3, 60}, {&TDepart::SpeedButton4, 120}, {&TDepart::SpeedButton5, 180},
        {&TDepart::SpeedButton6, 240}, {&TDepart::SpeedButton7, 300}, {&TDepart::SpeedButton2, 1},
    };
    // clang-format on
    for (const auto& [button, hue] : buttons) {
        QTest::mouseClick(w().*button, Qt::LeftButton);
        EXPECT_EQ(w().Tteinte->position(), hue);
        EXPECT_EQ(w().Tsaturation->position(), 75);
        expectRowsAgree();
    }
    // Red from a hue of 0 set on the track bar changes nothing.
    w().Tteinte->setPosition(0);
    EXPECT_EQ(computationsDuring([&] { QTest::mouseClick(w().SpeedButton2, Qt::LeftButton); }), 0);
    EXPECT_EQ(w().Tteinte->position(), 0);
    // Cyan from cyan computes nothing either.
    w().Tteinte->setPosition(180);
    EXPECT_EQ(computationsDuring([&] { QTest::mouseClick(w().SpeedButton5, Qt::LeftButton); }), 0);
}

TEST_F(BaseColourControls, ComplementOfTheFirstPaletteColour)
{
    struct Case {
        int hue, saturation, luminosity;
        int endHue, endSaturation, endLuminosity;
    };
    // First palette colours 48,192,192; 102,33,30; 153,146,145; 38,7,7; 212,68,55 (see the
    // model's complement cases); a complement hue of 0 ends as 1.
    // clang-format off
    const Case cases[] = {
        {180, 75, 75, 1, 70, 81},
        {2, 70, 40, 182, 32, 88},
        {1, 5, 60, 188, 7, 43},
        {0, 80, 15, 180, 12, 97},
        {5, 74, 83, 185, 79, 78},
    };
    // clang-format on
    for (const Case& c : cases) {
        w().Tteinte->setPosition(c.hue);
        w().Tsaturation->setPosition(c.saturation);
        w().TLum->setPosition(c.luminosity);
        QTest::mouseClick(w().SpeedButton8, Qt::LeftButton);
        EXPECT_EQ(w().Tteinte->position(), c.endHue) << c.hue;
        EXPECT_EQ(w().Tsaturation->position(), c.endSaturation) << c.hue;
        EXPECT_EQ(w().TLum->position(), c.endLuminosity) << c.hue;
        expectRowsAgree();
    }
}

TEST_F(BaseColourControls, GreyComplementChangesNothingAndBeeps)
{
    for (auto [saturation, luminosity] : {std::pair{0, 0}, std::pair{1, 30}}) {
        w().Tsaturation->setPosition(saturation);
        w().TLum->setPosition(luminosity);
        w().CB->setCurrentIndex(3);
        const int beeps = w().eventCounts().greyComplementSignals;
        EXPECT_EQ(computationsDuring([&] { QTest::mouseClick(w().SpeedButton8, Qt::LeftButton); }), 0);
        EXPECT_EQ(w().eventCounts().greyComplementSignals, beeps + 1);
        EXPECT_EQ(w().Tsaturation->position(), saturation);
        EXPECT_EQ(w().TLum->position(), luminosity);
        EXPECT_EQ(w().CB->currentIndex(), 3);
        expectRowsAgree();
    }
}

TEST_F(BaseColourControls, CodeGridMarkerAndCopy)
{
    QClipboard* clipboard = QGuiApplication::clipboard();
    QTest::mouseClick(w().bcopy, Qt::LeftButton);
    EXPECT_EQ(clipboard->text(), "#30C0C0");
    EXPECT_EQ(w().bcopy->y(), 10);

    const auto rowCentre = [](int r) { return QPoint(20, 1 + 16 * r + 7); };
    QTest::mouseClick(w().Tcode, Qt::LeftButton, {}, rowCentre(5));
    EXPECT_EQ(w().Tcode->row(), 5);
    EXPECT_EQ(w().Label9->y(), 91);
    EXPECT_EQ(w().bcopy->y(), 91);
    QTest::mouseClick(w().bcopy, Qt::LeftButton);
    EXPECT_EQ(clipboard->text(), "#C03078");

    // A right press keeps the current row and only moves the marker to it.
    QTest::mouseClick(w().Tcode, Qt::RightButton, {}, rowCentre(2));
    EXPECT_EQ(w().Tcode->row(), 5);
    EXPECT_EQ(w().bcopy->y(), 91);

    // Keys move the current row but not the marker; the copy follows the row.
    QTest::keyClick(w().Tcode, Qt::Key_Down);
    EXPECT_EQ(w().Tcode->row(), 6);
    EXPECT_EQ(w().bcopy->y(), 91);
    QTest::mouseClick(w().bcopy, Qt::LeftButton);
    EXPECT_EQ(clipboard->text(), "#C03030");
}

// The rows of the painted arrow: its ink, in the marker's own coordinates.
std::pair<int, int> InkRows(QLabel* marker)
{
    const QImage shown = marker->grab().toImage();
    int top = -1, bottom = -1;
    for (int y = 0; y < shown.height(); ++y)
        for (int x = 0; x < shown.width(); ++x) {
            const QColor c = shown.pixelColor(x, y);
            if (c.blue() - c.red() > 60 && c.blue() - c.green() > 60) {
                if (top < 0) top = y;
                bottom = y;
            }
        }
    return {top, bottom};
}

TEST_F(BaseColourControls, MarkerArrowStandsLevelWithItsRow)
{
    for (int r : {0, 5, 11}) {
        QTest::mouseClick(w().Tcode, Qt::LeftButton, {}, QPoint(20, 1 + 16 * r + 7));
        const auto [top, bottom] = InkRows(w().Label9);
        ASSERT_GE(top, 0) << "the arrow is drawn";
        const double inkCentre = w().Label9->y() + (top + bottom) / 2.0;
        const double rowCentre = w().Tcode->y() + 1 + 16 * r + 7;
        EXPECT_NEAR(inkCentre, rowCentre, 1.0) << "row " << r;
    }
}

} // namespace
