// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/help_page.h"

#include <QFileInfo>

QString HelpPagePath(const QString& programDir, const QString& installedDir)
{
    const QString local = programDir + "aide/index.htm";
    const QString installed = installedDir + "/index.htm";
    if (!QFileInfo::exists(local) && !installedDir.isEmpty() && QFileInfo::exists(installed)) return installed;
    return local;
}

QString InstalledHelpDir() { return QStringLiteral(QUILLANE_INSTALLED_HELP_DIR); }
