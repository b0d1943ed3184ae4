#include "widgets/pointer_moves.h"

#include <QMouseEvent>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// A parent that counts the moves that reach it.
class CountingParent : public QWidget {
public:
    int moves = 0;
    CountingParent() { setMouseTracking(true); }

protected:
    void mouseMoveEvent(QMouseEvent*) override { ++moves; }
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
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&parent));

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
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&parent));
    QTest::mouseMove(&parent, {10, 10});
    QTest::mouseMove(&parent, {20, 30});
    EXPECT_EQ(tapped, 2);
    EXPECT_EQ(parent.moves, 0);
}

} // namespace
