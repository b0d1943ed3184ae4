// SPDX-License-Identifier: GPL-3.0-or-later
// Runs the tests inside a QApplication on whatever platform the environment names
// (the offscreen one under CTest).
#include <QApplication>

#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    testing::InitGoogleTest(&argc, argv);
    QApplication app(argc, argv);
    return RUN_ALL_TESTS();
}
