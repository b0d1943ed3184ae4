// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// The project and the client a client sheet is for, remembered from one export to the next
// and from one run to the next in a settings file.
struct ClientNames {
    QString project, client;
    bool operator==(const ClientNames&) const = default;
};

// The settings file of the user's configuration folder that keeps them.
QString ClientNamesSettingsFile();

// The names `settingsFile` keeps; empty ones where it keeps none or cannot be read.
ClientNames ReadClientNames(const QString& settingsFile);
// Keeps `names` in `settingsFile`, beside whatever else it holds.
void WriteClientNames(const QString& settingsFile, const ClientNames& names);
