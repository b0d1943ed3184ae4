// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/desk_pick/desk_pick_shortcut.h"

#include <QAction>
#include <QDBusArgument>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusObjectPath>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDBusVariant>
#include <QDir>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QTimer>

namespace {

const QString PortalService = QStringLiteral("org.freedesktop.portal.Desktop");
const QString PortalPath = QStringLiteral("/org/freedesktop/portal/desktop");
const QString ShortcutsInterface = QStringLiteral("org.freedesktop.portal.GlobalShortcuts");
const QString RequestInterface = QStringLiteral("org.freedesktop.portal.Request");

// One shortcut as the portal takes it: (sa{sv}), its id and its properties.
struct PortalShortcut {
    QString id;
    QVariantMap properties;
};

QDBusArgument& operator<<(QDBusArgument& argument, const PortalShortcut& shortcut)
{
    argument.beginStructure();
    argument << shortcut.id << shortcut.properties;
    argument.endStructure();
    return argument;
}

const QDBusArgument& operator>>(const QDBusArgument& argument, PortalShortcut& shortcut)
{
    argument.beginStructure();
    argument >> shortcut.id >> shortcut.properties;
    argument.endStructure();
    return argument;
}

// The session bus, where the environment names one (as dbus itself finds it).
std::optional<QDBusConnection> SessionBusNamed()
{
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS") &&
        (runtime.isEmpty() || !QFileInfo::exists(runtime + QStringLiteral("/bus"))))
        return std::nullopt;
    return QDBusConnection::sessionBus();
}

QString NewToken() { return QStringLiteral("quillane%1").arg(QRandomGenerator::global()->generate()); }

// The session's handle, which portals give as a string or as an object path.
QString HandleOf(const QVariant& value)
{
    if (value.canConvert<QDBusObjectPath>()) return value.value<QDBusObjectPath>().path();
    return value.toString();
}

} // namespace

Q_DECLARE_METATYPE(PortalShortcut)

const QString DeskPickShortcut::ShortcutId = QStringLiteral("prelever-a-l-ecran");

DeskPickShortcut::DeskPickShortcut(QAction* pick, const std::optional<QDBusConnection>& bus)
    : QObject(pick), pick(pick), bus(bus ? bus : SessionBusNamed())
{
    qDBusRegisterMetaType<PortalShortcut>();
    qDBusRegisterMetaType<QList<PortalShortcut>>();
    // After the window is up: the portal is asked off its start-up.
    if (this->bus && this->bus->isConnected()) QTimer::singleShot(0, this, &DeskPickShortcut::start);
}

void DeskPickShortcut::start()
{
    // The version tells whether the portal offers global shortcuts at all.
    QDBusMessage get = QDBusMessage::createMethodCall(
        PortalService, PortalPath, QStringLiteral("org.freedesktop.DBus.Properties"), QStringLiteral("Get"));
    get << ShortcutsInterface << QStringLiteral("version");
    auto* call = new QDBusPendingCallWatcher(bus->asyncCall(get), this);
    connect(call, &QDBusPendingCallWatcher::finished, this, [this](QDBusPendingCallWatcher* w) {
        w->deleteLater();
        const QDBusPendingReply<QDBusVariant> reply = *w;
        if (reply.isError()) { // no such portal: nothing to say
            emit settled(false);
            return;
        }
        const QString token = NewToken();
        ask(QStringLiteral("CreateSession"),
            {QVariantMap{{QStringLiteral("handle_token"), token},
                         {QStringLiteral("session_handle_token"), NewToken()}}},
            token);
    });
}

// Calls `method` with its request's answer listened for first, at the object the portal
// makes from this connection's name and `token`; an older portal may name another.
void DeskPickShortcut::ask(const QString& method, const QList<QVariant>& arguments, const QString& token)
{
    QString sender = bus->baseService().mid(1);
    sender.replace(QLatin1Char('.'), QLatin1Char('_'));
    requestPath = QStringLiteral("%1/request/%2/%3").arg(PortalPath, sender, token);
    bus->connect(QString(), requestPath, RequestInterface, QStringLiteral("Response"), this,
                 SLOT(response(uint, QVariantMap)));
    QDBusMessage call = QDBusMessage::createMethodCall(PortalService, PortalPath, ShortcutsInterface, method);
    call.setArguments(arguments);
    auto* made = new QDBusPendingCallWatcher(bus->asyncCall(call), this);
    connect(made, &QDBusPendingCallWatcher::finished, this, [this, asked = requestPath](QDBusPendingCallWatcher* w) {
        w->deleteLater();
        const QDBusPendingReply<QDBusObjectPath> reply = *w;
        if (asked != requestPath) return;
        const QString handle = reply.isError() ? QString() : reply.value().path();
        if (handle == requestPath) return;
        bus->disconnect(QString(), requestPath, RequestInterface, QStringLiteral("Response"), this,
                        SLOT(response(uint, QVariantMap)));
        requestPath = handle;
        if (handle.isEmpty()) {
            emit settled(false);
            return;
        }
        bus->connect(QString(), handle, RequestInterface, QStringLiteral("Response"), this,
                     SLOT(response(uint, QVariantMap)));
    });
}

void DeskPickShortcut::response(uint code, const QVariantMap& results)
{
    bus->disconnect(QString(), requestPath, RequestInterface, QStringLiteral("Response"), this,
                    SLOT(response(uint, QVariantMap)));
    requestPath.clear();
    if (code != 0) { // refused, or cancelled by the user: Ctrl+E stays
        emit settled(false);
        return;
    }
    if (!session.isEmpty()) {
        isBound = true;
        emit settled(true);
        return;
    }
    session = HandleOf(results.value(QStringLiteral("session_handle")));
    if (session.isEmpty()) {
        emit settled(false);
        return;
    }
    bus->connect(PortalService, PortalPath, ShortcutsInterface, QStringLiteral("Activated"), this,
                 SLOT(activated(QDBusMessage)));
    const QString description = pick ? pick->text() : QString();
    const QList<PortalShortcut> wanted = {{ShortcutId, {{QStringLiteral("description"), description}}}};
    const QString token = NewToken();
    ask(QStringLiteral("BindShortcuts"),
        {QVariant::fromValue(QDBusObjectPath(session)), QVariant::fromValue(wanted), QString(),
         QVariantMap{{QStringLiteral("handle_token"), token}}},
        token);
}

void DeskPickShortcut::activated(const QDBusMessage& signal)
{
    const QList<QVariant> arguments = signal.arguments();
    if (arguments.size() < 2 || HandleOf(arguments[0]) != session || arguments[1].toString() != ShortcutId) return;
    if (pick) pick->trigger();
}
