// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/about/help_page.h"

#include <QFileInfo>

QString HelpPagePath(const QString& programDir, const QString& installedDir)
{
    QString local = programDir + "aide/index.htm";
    QString installed = installedDir + "/index.htm";
    if (!QFileInfo::exists(local) && !installedDir.isEmpty() && QFileInfo::exists(installed)) return installed;
    return local;
}

QString InstalledHelpDir() { return QStringLiteral(QUILLANE_INSTALLED_HELP_DIR); }
