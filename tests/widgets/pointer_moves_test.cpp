// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/pointer_moves.h"
#include "widgets/scroll_box.h"

#include "support/wheel_turn.h"
#include "support/deadline.h"

#include <QMouseEvent>
#include <QScrollBar>
#include <QSlider>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// A parent that counts the moves that reach it.
class CountingParent : public QWidget {
public:
    int moves = 0;
    int wheels = 0;
    CountingParent() { setMouseTracking(true); }

protected:
    void mouseMoveEvent(QMouseEvent*) override { ++moves; }
    void wheelEvent(QWheelEvent* event) override
    {
        ++wheels;
        event->accept();
    }
};

TEST(PointerMoves, ChildKeepsMovesFromItsParent)
{
    CountingParent parent;
    parent.resize(200, 100);
    auto* plain = new QWidget(&parent);
    plain->setGeometry(0, 0, 50, 50);
    auto* kept = new QWidget(&parent);
    kept->setGeometry(100, 0, 50, 50);
    KeepPointerMovesToSelf(kept);
    parent.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&parent, WaitDeadline));

    QTest::mouseMove(&parent, {60, 60});
    QTest::mouseMove(&parent, {10, 10});
    QTest::mouseMove(&parent, {12, 12});
    const int overPlain = parent.moves;
    EXPECT_GE(overPlain, 1) << "Qt passes an unhandled move to the parent";
    QTest::mouseMove(&parent, {110, 10});
    QTest::mouseMove(&parent, {120, 20});
    EXPECT_EQ(parent.moves, overPlain);
}

TEST(PointerMoves, TapReportsMovesOverItsWidget)
{
    CountingParent parent;
    parent.resize(200, 100);
    auto* background = new QWidget(&parent);
    background->setGeometry(0, 0, 100, 100);
    PointerMoveTap tap(background);
    int tapped = 0;
    QObject::connect(&tap, &PointerMoveTap::moved, [&] { ++tapped; });
    parent.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&parent, WaitDeadline));
    QTest::mouseMove(&parent, {10, 10});
    QTest::mouseMove(&parent, {20, 30});
    EXPECT_EQ(tapped, 2);
    EXPECT_EQ(parent.moves, 0);
}

TEST(PointerMoves, WheelTurnsAControlLeavesUnusedStillReachItsParent)
{
    CountingParent parent;
    parent.resize(200, 100);
    auto* kept = new QWidget(&parent);
    kept->setGeometry(100, 0, 50, 50);
    KeepPointerMovesToSelf(kept);
    KeepPointerMovesToSelf(kept); // twice changes nothing: the parent still sees each turn once
    auto* slider = new QSlider(Qt::Horizontal, &parent);
    slider->setGeometry(0, 50, 100, 30);
    KeepPointerMovesToSelf(slider);
    parent.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&parent, WaitDeadline));

    EXPECT_TRUE(turnWheel(kept, {10, 10}, 1));
    EXPECT_EQ(parent.wheels, 1);
    QTest::mouseMove(&parent, {110, 10});
    QTest::mouseMove(&parent, {120, 20});
    EXPECT_EQ(parent.moves, 0) << "moves stay contained";

    // A control that uses the turn keeps it.
    EXPECT_TRUE(turnWheel(slider, {50, 15}, 1));
    EXPECT_GT(slider->value(), 0);
    EXPECT_EQ(parent.wheels, 1);
}

TEST(PointerMoves, WheelOverAChildOfTheScrolledContentScrollsTheBox)
{
    ScrollBox box;
    box.resize(191, 241);
    auto* tall = new QWidget(box.content());
    tall->setGeometry(8, 8, 50, 600);
    KeepPointerMovesToSelf(tall);
    PointerMoveTap tap(box.content());
    box.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&box, WaitDeadline));
    ASSERT_GT(box.verticalScrollBar()->maximum(), 0);
    EXPECT_TRUE(turnWheel(tall, {10, 10}, -1));
    const int afterChild = box.verticalScrollBar()->value();
    EXPECT_GT(afterChild, 0);
    EXPECT_TRUE(turnWheel(box.content(), {150, 100}, -1));
    EXPECT_GT(box.verticalScrollBar()->value(), afterChild);
}

} // namespace
