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
    // The user's own folders stay untouched: lists the window keeps go to a test folder,
    // inside a home of this process's own, so that tests run side by side never share the
    // recent compositions or the remembered settings.
    const QTemporaryDir home;
    if (!home.isValid()) return 2;
    qputenv("HOME", home.path().toLocal8Bit());
    QStandardPaths::setTestModeEnabled(true);
    QApplication app(argc, argv);
    return RUN_ALL_TESTS();
}
