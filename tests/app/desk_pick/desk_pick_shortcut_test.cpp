// SPDX-License-Identifier: GPL-3.0-or-later
// The desktop's key for "Prélever à l'écran" through the global shortcuts portal, against a
// stand-in portal on the tests' own bus: bound and activated where the portal binds it,
// silent where there is no portal or it refuses.
#include "app/desk_pick/desk_pick_shortcut.h"

#include <QAction>
#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusVariant>
#include <QDBusVirtualObject>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

extern std::string PrivateBusAddress;

namespace {

constexpr int Deadline = 60000; // every wait ends as soon as what it waits for happens

const QString PortalPath = QStringLiteral("/org/freedesktop/portal/desktop");
const QString ShortcutsInterface = QStringLiteral("org.freedesktop.portal.GlobalShortcuts");

// Answers as the portal's front end does: the version, a session made, shortcuts bound, each
// call's answer as a Response on the request's object named from the caller and its token.
class StandInShortcutPortal : public QDBusVirtualObject {
public:
    explicit StandInShortcutPortal(QDBusConnection& bus) : bus(bus) {}

    uint sessionAnswer = 0; // the Response code of CreateSession
    QString session;
    QStringList boundIds, descriptions;

    void activate(const QString& id)
    {
        QDBusMessage signal = QDBusMessage::createSignal(PortalPath, ShortcutsInterface, QStringLiteral("Activated"));
        signal << QVariant::fromValue(QDBusObjectPath(session)) << id << qulonglong(1) << QVariantMap();
        bus.send(signal);
    }

    QString introspect(const QString&) const override { return {}; }
    bool handleMessage(const QDBusMessage& message, const QDBusConnection&) override
    {
        const QList<QVariant> arguments = message.arguments();
        if (message.member() == QLatin1String("Get") && arguments.value(0).toString() == ShortcutsInterface) {
            bus.send(message.createReply(QVariant::fromValue(QDBusVariant(uint(1)))));
            return true;
        }
        if (message.interface() != ShortcutsInterface) return false;
        QVariantMap results;
        uint code = 0;
        if (message.member() == QLatin1String("CreateSession")) {
            const QVariantMap options = qdbus_cast<QVariantMap>(arguments.value(0));
            session = PortalPath + QStringLiteral("/session/") + sender(message) + u'/' +
                      options.value(QStringLiteral("session_handle_token")).toString();
            results[QStringLiteral("session_handle")] = session;
            code = sessionAnswer;
            return answer(message, options, code, results);
        }
        if (message.member() == QLatin1String("BindShortcuts")) {
            if (qvariant_cast<QDBusObjectPath>(arguments.value(0)).path() != session) return false;
            const QDBusArgument shortcuts = arguments.value(1).value<QDBusArgument>();
            shortcuts.beginArray();
            while (!shortcuts.atEnd()) {
                QString id;
                QVariantMap properties;
                shortcuts.beginStructure();
                shortcuts >> id >> properties;
                shortcuts.endStructure();
                boundIds << id;
                descriptions << properties.value(QStringLiteral("description")).toString();
            }
            shortcuts.endArray();
            return answer(message, qdbus_cast<QVariantMap>(arguments.value(3)), 0, {});
        }
        return false;
    }

private:
    static QString sender(const QDBusMessage& message)
    {
        QString name = message.service().mid(1);
        return name.replace(u'.', u'_');
    }
    bool answer(const QDBusMessage& message, const QVariantMap& options, uint code, const QVariantMap& results)
    {
        const QString request = PortalPath + QStringLiteral("/request/") + sender(message) + u'/' +
                                options.value(QStringLiteral("handle_token")).toString();
        bus.send(message.createReply(QVariant::fromValue(QDBusObjectPath(request))));
        QDBusMessage response =
            QDBusMessage::createSignal(request, QStringLiteral("org.freedesktop.portal.Request"), "Response");
        response << code << results;
        bus.send(response);
        return true;
    }

    QDBusConnection& bus;
};

class DeskShortcut : public testing::Test {
protected:
    void SetUp() override
    {
        portalBus = QDBusConnection::connectToBus(QString::fromStdString(PrivateBusAddress), "shortcut-portal");
        windowBus = QDBusConnection::connectToBus(QString::fromStdString(PrivateBusAddress), "shortcut-window");
        ASSERT_TRUE(portalBus.isConnected() && windowBus.isConnected());
    }
    void TearDown() override
    {
        portalBus.unregisterObject(PortalPath);
        portalBus.unregisterService(QStringLiteral("org.freedesktop.portal.Desktop"));
        QDBusConnection::disconnectFromBus("shortcut-portal");
        QDBusConnection::disconnectFromBus("shortcut-window");
    }
    void servePortal()
    {
        ASSERT_TRUE(portalBus.registerVirtualObject(PortalPath, &portal));
        ASSERT_TRUE(portalBus.registerService(QStringLiteral("org.freedesktop.portal.Desktop")));
    }

    QDBusConnection portalBus{QString()};
    QDBusConnection windowBus{QString()};
    StandInShortcutPortal portal{portalBus};
    QAction pick{QStringLiteral("Prélever à l'écran")};
};

TEST_F(DeskShortcut, ThePortalBindsTheShortcutAndItsActivationPicks)
{
    servePortal();
    QSignalSpy picks(&pick, &QAction::triggered);
    auto* shortcut = new DeskPickShortcut(&pick, windowBus);
    QSignalSpy settled(shortcut, &DeskPickShortcut::settled);
    ASSERT_TRUE(settled.wait(Deadline));
    EXPECT_EQ(settled.at(0).at(0).toBool(), true);
    EXPECT_TRUE(shortcut->bound());
    EXPECT_EQ(portal.boundIds, QStringList{DeskPickShortcut::ShortcutId});
    EXPECT_EQ(portal.descriptions, QStringList{QStringLiteral("Prélever à l'écran")});

    // Signals from one sender arrive in order: once the second has picked, the first was let by.
    portal.activate(QStringLiteral("autre-chose"));
    portal.activate(DeskPickShortcut::ShortcutId);
    ASSERT_TRUE(picks.wait(Deadline));
    EXPECT_EQ(picks.size(), 1);
}

TEST_F(DeskShortcut, WithoutAPortalOrWhenItRefusesNothingChanges)
{
    {
        SCOPED_TRACE("no portal on the bus");
        QSignalSpy picks(&pick, &QAction::triggered);
        auto* shortcut = new DeskPickShortcut(&pick, windowBus);
        QSignalSpy settled(shortcut, &DeskPickShortcut::settled);
        ASSERT_TRUE(settled.wait(Deadline));
        EXPECT_EQ(settled.at(0).at(0).toBool(), false);
        EXPECT_FALSE(shortcut->bound());
        EXPECT_EQ(picks.size(), 0);
        delete shortcut;
    }
    {
        SCOPED_TRACE("a portal that refuses the session");
        portal.sessionAnswer = 2;
        servePortal();
        auto* shortcut = new DeskPickShortcut(&pick, windowBus);
        QSignalSpy settled(shortcut, &DeskPickShortcut::settled);
        ASSERT_TRUE(settled.wait(Deadline));
        EXPECT_EQ(settled.at(0).at(0).toBool(), false);
        EXPECT_FALSE(portal.session.isEmpty()) << "the portal was asked";
        EXPECT_FALSE(shortcut->bound());
        EXPECT_TRUE(portal.boundIds.isEmpty());
        delete shortcut;
    }
}

} // namespace
