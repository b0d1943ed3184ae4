// SPDX-License-Identifier: GPL-3.0-or-later
// The harmony rows as the user sees them: chosen from the list, following the
// palette, scrolled, and silent to the window's pointer handler.
#include "support/app_fixture.h"

#include "app/window/harmony_rows.h"
#include "widgets/scroll_box.h"
#include "widgets/speed_button.h"

#include <QToolButton>

#include <QScrollBar>

#include "support/wheel_turn.h"

#include <utility>
#include <vector>

namespace {

// The schemes as a designer reads them off the list: offsets in swatch order
// and the rows they fill. Written out here so the window's own table is checked.
struct ExpectedScheme {
    std::vector<int> offsets;
    int rows;
};
const ExpectedScheme Expected[9] = {
    {{0, 6}, 12},      {{0, 2}, 12},       {{0, 4, 8}, 12},          {{0, 1, 2}, 12},         {{0, 3, 6, 9}, 3},
    {{0, 2, 6, 8}, 6}, {{0, 6, 1, 11}, 6}, {{0, 2, 4, 6, 8, 10}, 2}, {{0, 1, 2, 6, 7, 8}, 6},
};

const QColor Silver(192, 192, 192);

class HarmonyView : public MainWindowTest {
protected:
    void choose(int scheme) { w().LB->setCurrentRow(scheme); }

    static bool rowHidden(const THarmonyRow& row)
    {
        if (!row.WhiteBar->isHidden() || !row.BlackBar->isHidden()) return false;
        for (Shape* swatch : row.Swatches)
            if (!swatch->isHidden()) return false;
        return true;
    }

    // Every row of `scheme` shows the current palette, the others are gone.
    void expectSchemeShown(int scheme)
    {
        const ExpectedScheme& e = Expected[scheme];
        const int n = int(e.offsets.size());
        for (int r = 0; r < HarmonyRowCount; ++r) {
            const THarmonyRow& row = HarmonyRows[r];
            if (r >= e.rows) {
                EXPECT_TRUE(rowHidden(row)) << "scheme " << scheme << " row " << r;
                continue;
            }
            EXPECT_FALSE(row.WhiteBar->isHidden()) << "scheme " << scheme << " row " << r;
            EXPECT_FALSE(row.BlackBar->isHidden()) << "scheme " << scheme << " row " << r;
            EXPECT_EQ(row.WhiteBar->width(), 25 * n + 8);
            EXPECT_EQ(row.BlackBar->width(), 25 * n + 8);
            for (int k = 0; k < HarmonyMaxSwatches; ++k) {
                Shape* swatch = row.Swatches[k];
                if (k >= n) {
                    EXPECT_TRUE(swatch->isHidden()) << "scheme " << scheme << " row " << r << " swatch " << k;
                    continue;
                }
                const int p = (r + e.offsets[k]) % 12;
                const TPaletteEntry& entry = Palette[p];
                EXPECT_FALSE(swatch->isHidden()) << "scheme " << scheme << " row " << r << " swatch " << k;
                EXPECT_EQ(swatch->brushColour(), QColor(entry.R, entry.G, entry.B))
                    << "scheme " << scheme << " row " << r << " swatch " << k;
                EXPECT_EQ(swatch->toolTip(), w().Tcode->cell(p)) << "scheme " << scheme << " row " << r;
            }
        }
    }
};

TEST_F(HarmonyView, RowsAreMadeOnceHiddenAndPlacedInTheScrollBox)
{
    for (int r = 0; r < HarmonyRowCount; ++r) {
        const THarmonyRow& row = HarmonyRows[r];
        EXPECT_EQ(row.Row, r);
        EXPECT_TRUE(rowHidden(row)) << "row " << r;
        EXPECT_EQ(row.WhiteBar->geometry(), QRect(8, 58 * r + 8, 158, 25));
        EXPECT_EQ(row.BlackBar->geometry(), QRect(8, 58 * r + 33, 158, 25));
        EXPECT_EQ(row.WhiteBar->brushColour(), QColor(Qt::white));
        EXPECT_EQ(row.BlackBar->brushColour(), QColor(Qt::black));
        for (int i = 0; i < HarmonyMaxSwatches; ++i) {
            EXPECT_EQ(row.Swatches[i]->geometry(), QRect(25 * i + 16, 58 * r + 16, 17, 33));
            EXPECT_EQ(row.Swatches[i]->parentWidget(), w().SB->content());
        }
    }
    // Swatches lie above both bars of their row.
    const auto order = w().SB->content()->children();
    EXPECT_GT(order.indexOf(HarmonyRows[0].Swatches[0]), order.indexOf(HarmonyRows[0].BlackBar));
    EXPECT_EQ(w().SB->content()->findChildren<Shape*>().size(), HarmonyRowCount * 8);
}

// 180/75/75 gives twelve different entries, so a swatch showing the wrong one shows.
TEST_F(HarmonyView, EachSchemeShowsItsRowsOfThePalette)
{
    for (int s = 0; s < 9; ++s) {
        choose(s);
        expectSchemeShown(s);
    }
}

TEST_F(HarmonyView, SwitchingInAnyOrderLeavesNoStaleSwatch)
{
    for (int from = 0; from < 9; ++from)
        for (int to = 0; to < 9; ++to) {
            if (from == to) continue;
            choose(from);
            choose(to);
            SCOPED_TRACE(testing::Message() << "scheme " << from << " then " << to);
            expectSchemeShown(to);
        }
    EXPECT_EQ(w().SB->content()->findChildren<Shape*>().size(), HarmonyRowCount * 8);
}

TEST_F(HarmonyView, WithoutASchemePaletteChangesTouchNoRow)
{
    w().Tteinte->setPosition(40);
    w().Tsaturation->setPosition(20);
    for (const THarmonyRow& row : HarmonyRows) {
        EXPECT_TRUE(rowHidden(row));
        EXPECT_EQ(row.Count, 0);
        for (Shape* swatch : row.Swatches) EXPECT_EQ(swatch->brushColour(), Silver);
    }
}

// The rows follow every palette computation, whatever control caused it, and
// re-running the scheme costs no extra computation.
TEST_F(HarmonyView, RowsFollowThePaletteAtEveryStep)
{
    choose(6);
    EXPECT_EQ(computationsDuring([&] { w().Tteinte->setPosition(181); }), 1);
    expectSchemeShown(6);
    EXPECT_EQ(computationsDuring([&] { QTest::mouseClick(w().UDlum->upArrow(), Qt::LeftButton); }), 1);
    expectSchemeShown(6);
    w().SpeedButton8->click();
    expectSchemeShown(6);
    expectRowsAgree();
}

TEST_F(HarmonyView, SchemesAreChosenByMouseAndByKeyboard)
{
    QListWidget* list = w().LB;
    const QRect eighth = list->visualItemRect(list->item(7));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, eighth.center());
    EXPECT_EQ(list->currentRow(), 7);
    expectSchemeShown(7);

    list->setFocus();
    QTest::keyClick(list, Qt::Key_Up);
    EXPECT_EQ(list->currentRow(), 6);
    expectSchemeShown(6);
    QTest::keyClick(list, Qt::Key_Home);
    expectSchemeShown(0);
}

// The list's selection is the scheme: the focus alone selects nothing, and once
// a scheme is chosen nothing takes the choice away again.
TEST_F(HarmonyView, FocusAloneShowsNoScheme)
{
    QApplication::setActiveWindow(&w());
    w().SB->setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), w().LB);
    EXPECT_TRUE(w().LB->selectedItems().isEmpty());
    for (const THarmonyRow& row : HarmonyRows) EXPECT_TRUE(rowHidden(row));
    w().Tteinte->setPosition(40);
    for (const THarmonyRow& row : HarmonyRows) EXPECT_TRUE(rowHidden(row));

    QTest::keyClick(w().LB, Qt::Key_Down);
    const QList<QListWidgetItem*> selected = w().LB->selectedItems();
    ASSERT_EQ(selected.size(), 1);
    expectSchemeShown(w().LB->row(selected.first()));
}

TEST_F(HarmonyView, NothingClearsTheChosenScheme)
{
    QListWidget* list = w().LB;
    const QPoint third = list->visualItemRect(list->item(2)).center();
    const QPoint belowTheLast = list->visualItemRect(list->item(8)).bottomLeft() + QPoint(10, 4);
    ASSERT_FALSE(list->itemAt(belowTheLast));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, third);
    expectSchemeShown(2);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::ControlModifier, third);
    EXPECT_TRUE(list->item(2)->isSelected()) << "Ctrl+click on the chosen scheme";
    expectSchemeShown(2);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, belowTheLast);
    EXPECT_TRUE(list->item(2)->isSelected()) << "click below the last scheme";
    QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::ControlModifier, belowTheLast);
    EXPECT_TRUE(list->item(2)->isSelected()) << "Ctrl+click below the last scheme";
    list->setFocus();
    QTest::keyClick(list, Qt::Key_Space, Qt::ControlModifier);
    EXPECT_TRUE(list->item(2)->isSelected()) << "Ctrl+Space";
    w().Tteinte->setPosition(40);
    expectSchemeShown(2);
}

TEST_F(HarmonyView, SchemeItemsAreSixteenPixelsHigh)
{
    for (int i = 0; i < w().LB->count(); ++i) {
        const QRect item = w().LB->visualItemRect(w().LB->item(i));
        EXPECT_EQ(item.top(), 16 * i) << "item " << i;
        EXPECT_EQ(item.height(), 16) << "item " << i;
    }
}

TEST_F(HarmonyView, ScrollRangeFollowsTheLowestVisibleRow)
{
    QScrollBar* bar = w().SB->verticalScrollBar();
    const int viewport = w().SB->viewport()->height();
    const std::pair<int, int> lowestByScheme[] = {{0, 12 * 58}, {7, 2 * 58}, {4, 3 * 58}, {5, 6 * 58}, {3, 12 * 58}};
    for (const auto& [scheme, lowest] : lowestByScheme) {
        choose(scheme);
        EXPECT_EQ(w().SB->contentHeight(), lowest) << "scheme " << scheme;
        EXPECT_EQ(bar->maximum(), std::max(0, lowest - viewport)) << "scheme " << scheme;
    }
    EXPECT_FALSE(w().SB->horizontalScrollBar()->isVisible());
}

TEST_F(HarmonyView, ContentMovesWhileTheThumbIsDragged)
{
    choose(0);
    QScrollBar* bar = w().SB->verticalScrollBar();
    bar->setSliderDown(true);
    bar->setSliderPosition(120);
    EXPECT_EQ(w().SB->content()->y(), -120);
    bar->setSliderDown(false);
}

// The wheel scrolls the box wherever the pointer is over it.
TEST_F(HarmonyView, WheelOverRowsAndBackgroundScrollsTheBox)
{
    choose(0);
    QScrollBar* bar = w().SB->verticalScrollBar();
    const THarmonyRow& row = HarmonyRows[0];
    const std::pair<QWidget*, const char*> places[] = {
        {row.Swatches[1], "swatch"},      {row.WhiteBar, "white bar"},
        {row.BlackBar, "black bar"},      {w().SB->content(), "content beside the bars"},
        {w().SB->viewport(), "viewport"},
    };
    for (const auto& [over, name] : places) {
        const int before = bar->value();
        EXPECT_TRUE(turnWheel(over, {2, 2}, -1)) << name;
        EXPECT_GT(bar->value(), before) << name;
    }
    EXPECT_TRUE(turnWheel(row.Swatches[0], {2, 2}, 1));
    EXPECT_LT(bar->value(), bar->maximum());
}

// Harmony rows are no pick source: moves over them stay with them, while the
// empty background of the box reaches the window.
TEST_F(HarmonyView, PointerMovesOverRowsDoNotReachTheWindow)
{
    choose(7);
    QTest::mouseMove(&w(), {300, 5});
    const THarmonyRow& row = HarmonyRows[1];
    EXPECT_EQ(formMovesOver(row.Swatches[3], {8, 8}), 0) << "swatch";
    EXPECT_EQ(formMovesOver(row.WhiteBar, {3, 3}), 0) << "white bar";
    EXPECT_EQ(formMovesOver(row.BlackBar, {155, 20}), 0) << "black bar";
    EXPECT_EQ(formMovesOver(w().SB->content(), {175, 20}), 1) << "content beside the bars";
    EXPECT_EQ(formMovesOver(w().SB->viewport(), {90, 200}), 1) << "below the rows";
}

} // namespace
