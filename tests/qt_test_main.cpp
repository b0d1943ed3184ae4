// SPDX-License-Identifier: GPL-3.0-or-later
// Runs the tests inside a QApplication on whatever platform the environment names
// (the offscreen one under CTest).
#include "support/own_folders.h"

#include <QApplication>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    testing::InitGoogleTest(&argc, argv);
    // CTest lists the tests without any display: listing needs no application.
    if (GTEST_FLAG_GET(list_tests)) return RUN_ALL_TESTS();
    // Lists and settings the window keeps go to test folders of this process's own.
    const QTemporaryDir folders;
    if (!folders.isValid()) return 2;
    UseFoldersOfItsOwn(folders);
    QStandardPaths::setTestModeEnabled(true);
    QApplication app(argc, argv);
    return RUN_ALL_TESTS();
}
