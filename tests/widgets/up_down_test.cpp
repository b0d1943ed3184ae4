// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/edit.h"
#include "widgets/track_bar.h"
#include "widgets/up_down.h"

#include <QLineEdit>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

#include "support/wheel_turn.h"
#include "support/deadline.h"

#include <vector>

namespace {

struct Bound {
    Edit edit{3, "5"};
    UpDown upDown{10, 5};
    std::vector<std::string> log;
    Bound()
    {
        upDown.setBuddy(&edit);
        QObject::connect(&upDown, &UpDown::changing,
                         [this] { log.push_back("changing from " + std::to_string(upDown.position())); });
        QObject::connect(&edit, &Edit::changed, [this] { log.push_back("edit " + edit.text().toStdString()); });
    }
};

TEST(UpDown, NotifiesBeforeChangingThenWritesItsEdit)
{
    Bound b;
    b.upDown.setPosition(7);
    EXPECT_EQ(b.log, (std::vector<std::string>{"changing from 5", "edit 7"}));
    EXPECT_EQ(b.upDown.position(), 7);
}

TEST(UpDown, HoldsWithinItsRangeWithoutWrapping)
{
    Bound b;
    b.upDown.setPosition(99);
    EXPECT_EQ(b.upDown.position(), 10);
    b.log.clear();
    b.upDown.step(+1);
    b.upDown.setPosition(10);
    EXPECT_TRUE(b.log.empty()) << "no change, no notification";
    b.upDown.setPosition(-4);
    EXPECT_EQ(b.edit.text(), "0");
}

TEST(UpDown, ArrowsAndArrowKeysStepIt)
{
    Bound b;
    QTest::mouseClick(b.upDown.upArrow(), Qt::LeftButton);
    EXPECT_EQ(b.edit.text(), "6");
    QTest::mouseClick(b.upDown.downArrow(), Qt::LeftButton);
    QTest::mouseClick(b.upDown.downArrow(), Qt::LeftButton);
    EXPECT_EQ(b.edit.text(), "4");
    QTest::keyClick(&b.edit, Qt::Key_Up);
    EXPECT_EQ(b.upDown.position(), 5);
    EXPECT_EQ(b.edit.text(), "5");
}

TEST(UpDown, WritingTheSameTextStillNotifies)
{
    Bound b;
    b.edit.setText("6");
    b.log.clear();
    b.upDown.setPosition(6);
    EXPECT_EQ(b.log, (std::vector<std::string>{"changing from 5", "edit 6"}));
}

// An active window with a bound up-down, a track bar and another edit, so
// that the keyboard focus counts.
struct FocusWindow {
    QWidget window;
    Edit* edit = new Edit(3, "5", &window);
    UpDown* upDown = new UpDown(10, 5, &window);
    TrackBar* track = new TrackBar(100, 10, 50, &window);
    QLineEdit* elsewhere = new QLineEdit(&window);
    std::vector<std::string> log;
    FocusWindow()
    {
        upDown->setBuddy(edit);
        QObject::connect(upDown, &UpDown::changing,
                         [this] { log.push_back("changing from " + std::to_string(upDown->position())); });
        QObject::connect(edit, &Edit::changed, [this] { log.push_back("edit " + edit->text().toStdString()); });
        edit->setGeometry(0, 0, 40, 20);
        upDown->setGeometry(40, 0, 15, 20);
        track->setGeometry(0, 30, 100, 30);
        elsewhere->setGeometry(0, 70, 40, 20);
        window.show();
        QApplication::setActiveWindow(&window);
    }
};

TEST(Wheel, StepsTrackBarAndUpDownOnlyWithTheFocus)
{
    FocusWindow f;
    ASSERT_TRUE(QTest::qWaitForWindowActive(&f.window, WaitDeadline));
    int notifications = 0;
    QObject::connect(f.track, &TrackBar::changed, [&] { ++notifications; });
    f.elsewhere->setFocus();
    turnWheel(f.track, {50, 15}, 1);
    turnWheel(f.upDown, {7, 5}, 1);
    turnWheel(f.upDown->upArrow(), {3, 3}, 1);
    turnWheel(f.edit, {7, 5}, 1);
    EXPECT_EQ(f.track->position(), 50);
    EXPECT_EQ(notifications, 0);
    EXPECT_TRUE(f.log.empty());

    // One notch is one step, as one arrow key.
    f.track->setFocus();
    EXPECT_TRUE(turnWheel(f.track, {50, 15}, 1));
    EXPECT_EQ(f.track->position(), 51);
    EXPECT_EQ(notifications, 1);
    turnWheel(f.track, {50, 15}, -2);
    EXPECT_EQ(f.track->position(), 49);
    EXPECT_EQ(notifications, 3);

    f.edit->setFocus();
    EXPECT_TRUE(turnWheel(f.upDown, {7, 5}, 1));
    EXPECT_EQ(f.log, (std::vector<std::string>{"changing from 5", "edit 6"}));
    EXPECT_TRUE(turnWheel(f.edit, {7, 5}, -1));
    EXPECT_EQ(f.upDown->position(), 5);
}

TEST(TrackBar, NotifiesEveryChangeAtOnceAndClamps)
{
    TrackBar track(100, 10, 75);
    int notifications = 0;
    QObject::connect(&track, &TrackBar::changed, [&] { ++notifications; });
    track.setPosition(80);
    EXPECT_EQ(notifications, 1);
    track.setPosition(80);
    EXPECT_EQ(notifications, 1);
    track.setPosition(500);
    EXPECT_EQ(track.position(), 100);
    EXPECT_EQ(notifications, 2);
}

} // namespace
