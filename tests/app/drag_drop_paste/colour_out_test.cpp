// SPDX-License-Identifier: GPL-3.0-or-later
// One colour out to other programs: "Copier comme" in each notation from the code grid's
// menu and the role swatches' menus, and drags from the palette squares, the grid's rows
// and the role swatches, driven by real presses and moves.
#include "support/app_fixture.h"

#include "app/drag_drop_paste/colour_copy_menus.h"
#include "app/drag_drop_paste/colour_drags.h"
#include "model/colour_notations.h"
#include "widgets/speed_button.h"

#include <QAction>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QMenu>
#include <QMimeData>

#include <memory>
#include <vector>

namespace {

QMenu* CopyAsMenu(QMenu* menu)
{
    for (QAction* action : menu->actions())
        if (action->text() == "Copier comme") return action->menu();
    return nullptr;
}

QColor ColourOf(const TPaletteEntry& e) { return QColor(e.R, e.G, e.B); }

class ColourOut : public MainWindowTest {
protected:
    void SetUp() override
    {
        MainWindowTest::SetUp();
        drags = w().findChild<ColourDrags*>();
        ASSERT_TRUE(drags);
        drags->startDrag = [this](QWidget* source, QMimeData* data) {
            started.push_back({source, std::unique_ptr<QMimeData>(data)});
        };
    }

    // Every entry of a "Copier comme" submenu shows and copies `colour` in its notation.
    void expectCopiesAs(QMenu* copyAs, const TPaletteEntry& colour)
    {
        ASSERT_TRUE(copyAs);
        emit copyAs->aboutToShow();
        const QList<QAction*> actions = copyAs->actions();
        ASSERT_EQ(actions.size(), qsizetype(ColourNotations.size()));
        for (std::size_t k = 0; k < ColourNotations.size(); ++k) {
            const QString text = QString::fromStdString(ColourNotations[k].write(colour));
            EXPECT_EQ(actions[qsizetype(k)]->text(), text);
            QGuiApplication::clipboard()->clear();
            actions[qsizetype(k)]->trigger();
            EXPECT_EQ(QGuiApplication::clipboard()->text(), text);
        }
    }

    QPoint gridRow(int row) { return {20, 1 + row * w().Tcode->rowPitch() + 5}; }

    struct Started {
        QWidget* source;
        std::unique_ptr<QMimeData> data;
    };
    ColourDrags* drags = nullptr;
    std::vector<Started> started;
};

TEST_F(ColourOut, GridMenuCopiesThePaletteColourOfTheCurrentRow)
{
    QTest::mouseClick(w().Tcode, Qt::LeftButton, {}, gridRow(4));
    ASSERT_EQ(w().Tcode->row(), 4);
    QMenu* copyAs = CopyAsMenu(menus().codeGrid);
    EXPECT_EQ(menus().codeGrid->actions().value(0)->menu(), copyAs) << "first in the menu";
    expectCopiesAs(copyAs, Palette[4]);
    EXPECT_EQ(QGuiApplication::clipboard()->text().left(6), "oklch(");

    // The base colour moves on: the same row copies the new colour.
    w().UDteinte->setPosition(w().UDteinte->position() + 40);
    expectCopiesAs(copyAs, Palette[4]);
}

TEST_F(ColourOut, EachRoleSwatchHasAMenuCopyingItsColour)
{
    auto* menus = w().findChild<ColourCopyMenus*>();
    ASSERT_TRUE(menus);
    w().FillRoleSwatch(roTroisieme, 0x00BD8E08); // #088EBD
    for (int r = 0; r < RoleCount; ++r) {
        Image* swatch = w().RoleSwatch(TRole(r));
        QContextMenuEvent request(QContextMenuEvent::Mouse, {8, 8}, swatch->mapToGlobal(QPoint(8, 8)));
        QApplication::sendEvent(swatch, &request);
        EXPECT_TRUE(menus->roleMenu(TRole(r))->isVisible()) << "role " << r;
        menus->roleMenu(TRole(r))->hide();
        expectCopiesAs(CopyAsMenu(menus->roleMenu(TRole(r))), EntryFromColourValue(RoleColour[r]));
    }
    emit CopyAsMenu(menus->roleMenu(roTroisieme))->aboutToShow();
    EXPECT_EQ(CopyAsMenu(menus->roleMenu(roTroisieme))->actions().value(1)->text(), "rgb(8 142 189)");
}

// A press, a move short of Qt's drag distance, then one beyond it: one drag, of the colour
// under the press, and every handler of the source runs as it did.
TEST_F(ColourOut, DragsCarryTheColourAsTextAndAsColour)
{
    const int distance = QApplication::startDragDistance();
    struct Case {
        QWidget* source;
        QPoint at;
        TPaletteEntry colour;
    };
    const Case cases[] = {
        {w().C5, {8, 8}, Palette[5]},
        {w().Tcode, gridRow(7), Palette[7]},
        {w().bb2, {8, 8}, EntryFromColourValue(RoleColour[roTroisieme])},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.source->objectName().toStdString() + " " + std::string(CodeText(c.colour)));
        started.clear();
        const int before = computations();
        QTest::mousePress(c.source, Qt::LeftButton, {}, c.at);
        QTest::mouseMove(c.source, c.at + QPoint(distance - 1, 0));
        EXPECT_TRUE(started.empty()) << "short of the drag distance";
        QTest::mouseMove(c.source, c.at + QPoint(distance + 2, 3));
        QTest::mouseMove(c.source, c.at + QPoint(distance + 20, 3));
        ASSERT_EQ(started.size(), 1u);
        QTest::mouseRelease(c.source, Qt::LeftButton, {}, c.at + QPoint(distance + 20, 3));
        EXPECT_EQ(started[0].source, c.source);
        const QMimeData& data = *started[0].data;
        EXPECT_TRUE(data.formats().contains("text/plain"));
        EXPECT_TRUE(data.formats().contains("application/x-color"));
        EXPECT_EQ(data.text().toStdString(), CodeText(c.colour));
        EXPECT_EQ(data.colorData().value<QColor>(), ColourOf(c.colour));
        EXPECT_EQ(computations(), before);
    }
    // The grid's press still made the row current and moved the copy button to it.
    EXPECT_EQ(w().Tcode->row(), 7);
    EXPECT_EQ(w().bcopy->y(), w().Tcode->y() + 16 * 7 - 4);
}

TEST_F(ColourOut, NoDragWhilePickingNorFromOtherButtons)
{
    QTest::mousePress(w().C3, Qt::RightButton, {}, {8, 8});
    QTest::mouseMove(w().C3, {40, 40});
    QTest::mouseRelease(w().C3, Qt::RightButton, {}, {40, 40});
    EXPECT_TRUE(started.empty());

    // With a role armed, a square is a pick source: pressed, moved and released it gives the
    // role its colour and ends the pick, and nothing is dragged.
    QTest::mouseClick(w().Btonique, Qt::LeftButton);
    ASSERT_EQ(PickTarget, int(roTonique));
    QTest::mousePress(w().C9, Qt::LeftButton, {}, {8, 8});
    QTest::mouseMove(w().C9, {8, 60});
    QTest::mouseRelease(w().C9, Qt::LeftButton, {}, {8, 60});
    EXPECT_TRUE(started.empty());
    EXPECT_EQ(EntryFromColourValue(RoleColour[roTonique]), Palette[9]);
    EXPECT_EQ(PickTarget, -1);
    EXPECT_FALSE(w().Btonique->isChecked());

    // The pick over, the same square drags again.
    QTest::mousePress(w().C9, Qt::LeftButton, {}, {8, 8});
    QTest::mouseMove(w().C9, {8, 60});
    QTest::mouseRelease(w().C9, Qt::LeftButton, {}, {8, 60});
    EXPECT_EQ(started.size(), 1u);
}

} // namespace
