// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFile>
#include <QTemporaryDir>

// Points the home, data and settings folders of this test process at `folder`, before any
// application is made: the user's own folders stay untouched, and so do those of the
// other test processes running at the same time, each with lists of its own (Qt's test
// mode keeps its folders under the home, the XDG variables name them otherwise).
inline void UseFoldersOfItsOwn(const QTemporaryDir& folder)
{
    qputenv("HOME", QFile::encodeName(folder.path()));
    qputenv("XDG_DATA_HOME", QFile::encodeName(folder.filePath(QStringLiteral("data"))));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(folder.filePath(QStringLiteral("config"))));
}
