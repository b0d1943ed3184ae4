// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/scroll_box.h"

#include <QScrollBar>
#include <QTest>

#include <gtest/gtest.h>

namespace {

TEST(ScrollBox, RangeFollowsTheLowestVisibleChild)
{
    ScrollBox box;
    box.resize(191, 241);
    box.show();
    auto* top = new QWidget(box.content());
    top->setGeometry(8, 8, 50, 50);
    auto* low = new QWidget(box.content());
    low->setGeometry(8, 600, 50, 96);
    top->show();
    low->show();
    EXPECT_EQ(box.contentHeight(), 696);
    EXPECT_GT(box.verticalScrollBar()->maximum(), 0);
    low->hide();
    EXPECT_EQ(box.contentHeight(), 58);
    EXPECT_EQ(box.verticalScrollBar()->maximum(), 0);
    EXPECT_EQ(box.horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    EXPECT_TRUE(box.verticalScrollBar()->hasTracking());
}

} // namespace
