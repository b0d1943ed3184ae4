// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFile>
#include <QTemporaryDir>

// Points the data and settings folders of this test process at `folder`, before any
// application is made: the user's own folders stay untouched, and so do those of the
// other test processes running at the same time, each with lists of its own.
inline void UseFoldersOfItsOwn(const QTemporaryDir& folder)
{
    qputenv("XDG_DATA_HOME", QFile::encodeName(folder.filePath(QStringLiteral("data"))));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(folder.filePath(QStringLiteral("config"))));
}
