// SPDX-License-Identifier: GPL-3.0-or-later
// Colours dropped on the wheel set the base colour; on a role swatch, that role.
#include "support/app_fixture.h"
#include "support/deadline.h"

#include "app/drag_drop_paste/colour_drops.h"
#include "app/drag_drop_paste/colour_paste_command.h"
#include "model/roles.h"
#include "widgets/speed_button.h"

#include <QDropEvent>
#include <QMimeData>
#include <QUrl>

namespace {

std::unique_ptr<QMimeData> Text(const char* text)
{
    auto data = std::make_unique<QMimeData>();
    data->setText(QString::fromUtf8(text));
    return data;
}

std::unique_ptr<QMimeData> XColor(QColor colour)
{
    auto data = std::make_unique<QMimeData>();
    data->setColorData(colour);
    return data;
}

class ColourDrop : public MainWindowTest {
protected:
    // A drag from another program over the middle of `target`, as Qt delivers it: it
    // enters, moves, and is dropped if it was taken. True when the drop was taken.
    bool dropOn(QWidget* target, const QMimeData& data)
    {
        const QPoint at = target->rect().center();
        const Qt::DropActions actions = Qt::CopyAction | Qt::MoveAction;
        QDragEnterEvent enter(at, actions, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(target, &enter);
        if (!enter.isAccepted()) return false;
        QDragMoveEvent move(at, actions, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(target, &move);
        EXPECT_TRUE(move.isAccepted());
        EXPECT_EQ(move.dropAction(), Qt::CopyAction) << "the source keeps its colour";
        QDropEvent drop(QPointF(at), actions, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(target, &drop);
        return drop.isAccepted();
    }

    void expectBase(int hue, int saturation, int luminosity)
    {
        EXPECT_EQ(w().Tteinte->position(), hue);
        EXPECT_EQ(w().Tsaturation->position(), saturation);
        EXPECT_EQ(w().TLum->position(), luminosity);
        expectRowsAgree();
    }
};

TEST_F(ColourDrop, OnTheWheelTheNearestBaseColourAsAPasteGivesIt)
{
    struct Case {
        const char* what;
        std::unique_ptr<QMimeData> data;
        int hue, saturation, luminosity;
        int computations; // as for a paste: two for the hue, one for each other row that moves
    };
    Case cases[] = {
        {"text", Text("color: #088EBD;"), 196, 93, 74, 4},
        {"application/x-color", XColor(QColor(0, 0, 255)), 240, 100, 100, 4},
        {"both: the colour wins",
         [] {
             auto data = XColor(QColor(0, 128, 0));
             data->setText("#FF0000");
             return data;
         }(),
         120, 100, 50, 4},
        {"the colour shown", Text("rgb(48 192 192)"), 180, 75, 75, 0},
    };
    for (Case& c : cases) {
        SCOPED_TRACE(c.what);
        window = std::make_unique<TDepart>();
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get(), WaitDeadline));
        const auto roles = RoleColour;
        const int renders = w().eventCounts().previewRenders;
        bool taken = false;
        EXPECT_EQ(computationsDuring([&] { taken = dropOn(w().IM, *c.data); }), c.computations);
        EXPECT_TRUE(taken);
        expectBase(c.hue, c.saturation, c.luminosity);
        EXPECT_EQ(RoleColour, roles);
        EXPECT_EQ(w().eventCounts().previewRenders, renders);
    }
}

TEST_F(ColourDrop, OnARoleSwatchThatRolesColourAsAPickGivesIt)
{
    const int before = computations();
    ASSERT_TRUE(dropOn(w().bb2, *Text("rebeccapurple")));
    ASSERT_TRUE(dropOn(w().bb4, *XColor(QColor(0x30, 0xC0, 0xC0))));
    EXPECT_EQ(computations(), before) << "the base colour stays";
    EXPECT_EQ(RoleColour, (RoleColours{0xFFFFC3, 0x0000FF, 0x993366, 0x000000, 0xC0C030}));
    EXPECT_EQ(PixelAt(w().bb2->picture(), 8, 8), (Rgb24{0x66, 0x33, 0x99}));
    EXPECT_EQ(PixelAt(w().bb4->picture(), 8, 8), (Rgb24{0x30, 0xC0, 0xC0}));
    EXPECT_EQ(w().bb2->toolTip(), "#663399");
    EXPECT_EQ(w().bb4->toolTip(), "#30C0C0");
    EXPECT_EQ(w().SIm->picture(), expectedPreview());
    EXPECT_EQ(PickTarget, -1);
}

// While the role is being picked, leaving the wheel comes back to the dropped colour,
// not to the one the role had when picking began.
TEST_F(ColourDrop, OnTheRoleBeingPickedItBecomesTheColourToComeBackTo)
{
    QTest::mouseClick(w().Bdominante, Qt::LeftButton);
    ASSERT_EQ(PickTarget, roDominante);
    ASSERT_TRUE(dropOn(w().bb0, *Text("#30C0C0")));
    QTest::mouseMove(w().IM, {WheelAnchors[3].x, WheelAnchors[3].y});
    QTest::mouseMove(&w(), {480, 172});
    EXPECT_EQ(RoleColour[roDominante], 0xC0C030u);
    EXPECT_EQ(w().bb0->toolTip(), "#30C0C0");
}

TEST_F(ColourDrop, WhatHoldsNoColourIsNotTakenAndChangesNothing)
{
    const std::unique_ptr<QMimeData> refused[] = {
        Text("transparent"),           Text("currentcolor"), Text("Fond de page"), Text(""),
        std::make_unique<QMimeData>(), XColor(QColor()),
    };
    const auto roles = RoleColour;
    const int renders = w().eventCounts().previewRenders;
    for (const auto& data : refused) {
        SCOPED_TRACE(data->text().toStdString());
        for (QWidget* target : std::initializer_list<QWidget*>{w().IM, w().bb0, w().bb3})
            EXPECT_EQ(computationsDuring([&] { EXPECT_FALSE(dropOn(target, *data)); }), 0);
    }
    expectBase(180, 75, 75);
    EXPECT_EQ(RoleColour, roles);
    EXPECT_EQ(w().eventCounts().previewRenders, renders);
    EXPECT_EQ(feature<ColourPasteCommand>().refusedPastes(), 0) << "a refused drag does not beep";
}

// Files are the window's to open, even where their names hold a code; and a path dropped
// as text names a file, not a colour.
TEST(ColourDrops, FilesAreNoColour)
{
    QMimeData files;
    files.setUrls({QUrl::fromLocalFile("/tmp/30C0C0.cmp")});
    files.setText("/tmp/30C0C0.cmp");
    EXPECT_FALSE(ColourDrops::DroppedColour(&files));
    EXPECT_FALSE(ColourDrops::DroppedColour(Text("/tmp/30C0C0.cmp").get()));
    EXPECT_EQ(ColourDrops::DroppedColour(Text("couleur 30C0C0").get()), (TPaletteEntry{48, 192, 192}));
}

} // namespace
