// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDBusConnection>
#include <QObject>
#include <QPointer>
#include <QVariantMap>

#include <optional>

class QAction;
class QDBusMessage;

// A key of the desktop for the window's "Prélever à l'écran", through the desktop portal's
// global shortcuts (org.freedesktop.portal.GlobalShortcuts): a session is made, the
// shortcut bound under the action's name, and each activation triggers the action. The user
// chooses the key in the desktop's settings. Where the portal or its back end is missing,
// or refuses, nothing is said and nothing changes: the window's own Ctrl+E stays.
class DeskPickShortcut : public QObject {
    Q_OBJECT
public:
    static const QString ShortcutId;

    // `bus`: where the portal is asked; without it the session bus, and only when the
    // environment names one, so that a desktop without a bus never starts one.
    explicit DeskPickShortcut(QAction* pick, const std::optional<QDBusConnection>& bus = std::nullopt);

    bool bound() const { return isBound; } // the portal has bound the shortcut

signals:
    void settled(bool bound); // the portal has bound the shortcut, or there will be none

private slots:
    void response(uint code, const QVariantMap& results);
    void activated(const QDBusMessage& signal);

private:
    void start();
    void ask(const QString& method, const QList<QVariant>& arguments, const QString& token);

    QPointer<QAction> pick;
    std::optional<QDBusConnection> bus;
    QString requestPath; // the request whose answer is awaited
    QString session;     // the portal's session, once made
    bool isBound = false;
};
