// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/exports/client_names.h"

#include <QSettings>
#include <QStandardPaths>

namespace {

const QString ProjectKey = QStringLiteral("ficheClient/projet");
const QString ClientKey = QStringLiteral("ficheClient/client");

} // namespace

QString ClientNamesSettingsFile()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation) + QStringLiteral("/quillane.conf");
}

ClientNames ReadClientNames(const QString& settingsFile)
{
    const QSettings settings(settingsFile, QSettings::IniFormat);
    return {settings.value(ProjectKey).toString(), settings.value(ClientKey).toString()};
}

void WriteClientNames(const QString& settingsFile, const ClientNames& names)
{
    QSettings settings(settingsFile, QSettings::IniFormat);
    settings.setValue(ProjectKey, names.project);
    settings.setValue(ClientKey, names.client);
}
