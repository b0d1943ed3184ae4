// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// The help page of the program folder (`programDir` ends with a separator);
// when that folder holds none, the copy installed in `installedDir`, if there
// is one. Otherwise the program folder's page all the same, which then fails
// to open as the desktop sees fit.
QString HelpPagePath(const QString& programDir, const QString& installedDir);

// Where an installed Quillane keeps its help folder.
QString InstalledHelpDir();
