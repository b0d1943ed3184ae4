// SPDX-License-Identifier: GPL-3.0-or-later
// The screen eyedropper through the desktop portal, against a stand-in portal on
// the test's own bus: a colour, a cancel, a failure, and no portal at all.
#include "support/app_fixture.h"

#include "app/screen_pick/screen_picker.h"
#include "model/base_colour.h"
#include "widgets/speed_button.h"

#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QMenu>
#include <QSignalSpy>
#include <QTimer>

#include <memory>

extern std::string PrivateBusAddress;

namespace {

constexpr int Deadline = 60000; // every wait ends as soon as what it waits for happens

// A request's own object, which the caller may close.
class StandInRequest : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.portal.Request")
public:
    // The list is the portal's, shared by its requests, so it records closings across all of them
    // in order; it must outlive any call to Close.
    StandInRequest(QString path, std::vector<QString>& closed) : path(std::move(path)), closed(closed) {}

public slots:
    void Close() { closed.push_back(path); }

private:
    QString path;
    std::vector<QString>& closed;
};

// Answers PickColor as a portal does: the request's object from the caller's name
// and token, then a Response signal there, once the test says which.
class StandInPortal : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.portal.Screenshot")
    Q_PROPERTY(uint version READ version)
public:
    uint version() const { return portalVersion; }

    // Served as the D-Bus property "version". Lower it before servePortal, as the test with a
    // portal too old to pick does.
    uint portalVersion = 2;
    QString parentWindow;
    // Each PickColor overwrites this, so it names the latest request; a test can set it back to an
    // earlier path to send a stale answer.
    QString request; // the object the answer goes to
    int calls = 0;
    QDBusConnection* bus = nullptr;
    // registerObject takes no ownership, so the objects are kept here, where an earlier request
    // can still receive its Close.
    std::vector<std::unique_ptr<StandInRequest>> requests;
    std::vector<QString> closed; // the requests closed by their caller, in order

    void answer(uint code, const QVariantMap& results)
    {
        // The signal has no destination: it reaches whichever connection listens for this path,
        // interface and name. Its arguments are the code, then the results; the tests use 0 for
        // success, 1 for a cancel and 2 for another failure.
        QDBusMessage response = QDBusMessage::createSignal(request, QStringLiteral("org.freedesktop.portal.Request"),
                                                           QStringLiteral("Response"));
        response << code << results;
        bus->send(response);
    }

public slots:
    // QtDBus fills in the trailing message itself; the caller passes only the parent window and
    // the options.
    QDBusObjectPath PickColor(const QString& parent, const QVariantMap& options, const QDBusMessage& message)
    {
        ++calls;
        parentWindow = parent;
        // The caller's unique bus name becomes a path element: ":1.7" loses its colon, then its
        // dot turns into an underscore, giving "1_7" before the token.
        QString sender = message.service().mid(1);
        sender.replace('.', '_');
        request = QStringLiteral("/org/freedesktop/portal/desktop/request/%1/%2")
                      .arg(sender, options.value(QStringLiteral("handle_token")).toString());
        requests.push_back(std::make_unique<StandInRequest>(request, closed));
        // Registered before the path is returned, so the caller can close the request as soon as
        // it knows of it.
        bus->registerObject(request, requests.back().get(), QDBusConnection::ExportAllSlots);
        return QDBusObjectPath(request);
    }
};

// The structure makes the three doubles one D-Bus value of type (ddd). Nothing is checked here, so
// a test can send a component outside 0 to 1.
QVariantMap WithColour(double r, double g, double b)
{
    QDBusArgument colour;
    colour.beginStructure();
    colour << r << g << b;
    colour.endStructure();
    return {{QStringLiteral("color"), QVariant::fromValue(colour)}};
}

class PortalPick : public MainWindowTest {
protected:
    ScreenPicker* picker() const { return &feature<ScreenPicker>(); }

    void SetUp() override
    {
        MainWindowTest::SetUp();
        w().activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get(), Deadline));
        // The tests' main sets up an X11 session, where the picker would read the screen itself,
        // so the portal route is forced.
        picker()->route = ScreenPickRoute::Portal;
        // Connections are shared by name: two names give two separate connections, each with its
        // own unique name on the bus.
        picker()->bus = QDBusConnection::connectToBus(QString::fromStdString(PrivateBusAddress), "quillane");
        // Collects the texts so that tests can compare them, instead of showing them.
        w().userQuestions().showMessage = [this](QMessageBox::Icon, const QString& text) { messages.push_back(text); };
        portalBus = QDBusConnection::connectToBus(QString::fromStdString(PrivateBusAddress), "portal");
        portal.bus = &portalBus;
    }
    // The portal leaves the bus first. The picker's connection goes last, after the base class's
    // teardown, because the picker was given it in SetUp. Dropping both names makes the next test
    // open fresh connections.
    void TearDown() override
    {
        portalBus.unregisterObject(QStringLiteral("/org/freedesktop/portal/desktop"));
        portalBus.unregisterService(QStringLiteral("org.freedesktop.portal.Desktop"));
        QDBusConnection::disconnectFromBus("portal");
        MainWindowTest::TearDown();
        QDBusConnection::disconnectFromBus("quillane");
    }

    void servePortal()
    {
        // The object comes before the service name, so whoever finds the name also finds the
        // object behind it.
        ASSERT_TRUE(portalBus.registerObject(QStringLiteral("/org/freedesktop/portal/desktop"), &portal,
                                             QDBusConnection::ExportAllSlots | QDBusConnection::ExportAllProperties));
        ASSERT_TRUE(portalBus.registerService(QStringLiteral("org.freedesktop.portal.Desktop")));
    }

    // Starts a pick and waits until the portal has been asked.
    void askPortal()
    {
        // The wait below is for exactly one call, so portal.calls must be 0 on entry: tests that
        // ask repeatedly reset it or wait for a higher count themselves.
        QTest::keyClick(&w(), Qt::Key_E, Qt::ControlModifier);
        // The answer is listened for before the portal is asked: it can answer at once.
        ASSERT_TRUE(QTest::qWaitFor([&] { return portal.calls == 1; }, Deadline));
    }

    // What a wrongly applied answer could alter; the render count also reveals a redraw that
    // leaves the same values.
    struct Shown {
        BaseColour base;
        RoleColours roles;
        int previewRenders;
        bool operator==(const Shown&) const = default;
    };
    Shown shown() const
    {
        return {{window->Tteinte->position(), window->Tsaturation->position(), window->TLum->position()},
                RoleColour,
                window->eventCounts().previewRenders};
    }

    // QDBusConnection has no default constructor; SetUp assigns the real connection.
    QDBusConnection portalBus{QString()};
    StandInPortal portal;
    std::vector<QString> messages;
};

TEST_F(PortalPick, AColourBecomesTheBaseColourWithoutHoldingTheWindow)
{
    servePortal();
    QSignalSpy picked(picker(), &ScreenPicker::picked);
    askPortal();
    EXPECT_EQ(portal.parentWindow, QStringLiteral("x11:%1").arg(w().winId(), 0, 16));
    EXPECT_TRUE(picker()->busy());
    // While the portal waits for the user, the window still answers.
    EXPECT_EQ(computationsDuring([&] { w().Tsaturation->setPosition(40); }), 1);
    // Read before the answer, because the pick moves the hue and the expected base colour is
    // worked out from the hue shown until then.
    const int hue = w().UDteinte->position();
    portal.answer(0, WithColour(0x08 / 255.0, 0x8E / 255.0, 0xBD / 255.0));
    ASSERT_TRUE(picked.wait(Deadline));
    EXPECT_EQ(picked.at(0).at(0).value<QColor>(), QColor(0x08, 0x8E, 0xBD));
    const BaseColour expected = NearestBaseColour({0x08, 0x8E, 0xBD}, hue);
    EXPECT_EQ(shown().base, expected);
    expectRowsAgree();
    EXPECT_FALSE(picker()->busy());
    EXPECT_TRUE(messages.empty());
}

TEST_F(PortalPick, WithARoleArmedTheRoleTakesTheColourAndPickingEnds)
{
    servePortal();
    QTest::mouseClick(w().Btonique, Qt::LeftButton);
    ASSERT_EQ(PickTarget, roTonique);
    askPortal();
    // Counted before the answer, so the check at the end covers everything the answer sets off.
    const int computed = computations();
    // The middle component falls between two bytes: 0.5 × 255 = 127.5, expected to round up to
    // 128, the 80 in "#0080FF".
    portal.answer(0, WithColour(0.0, 0.5, 1.0));
    ASSERT_TRUE(QTest::qWaitFor([&] { return PickTarget == -1; }, Deadline));
    EXPECT_EQ(RoleColour[roTonique], ColourValue({0, 128, 255}));
    EXPECT_EQ(w().bb1->toolTip(), "#0080FF");
    EXPECT_EQ(w().SIm->picture(), expectedPreview());
    EXPECT_FALSE(w().Btonique->isChecked());
    EXPECT_EQ(computations(), computed); // the base colour stays
}

TEST_F(PortalPick, OtherAnswersChangeNothing)
{
    struct Case {
        const char* what;
        uint code;
        QVariantMap results;
        bool failure; // a message, rather than a quiet cancel
    };
    // The first case carries a valid colour, showing that the code decides and not the results.
    // The last three report success but hold no usable colour, which must count as a failure.
    const Case cases[] = {
        {"cancelled", 1, WithColour(1, 0, 0), false},
        {"other failure", 2, {}, true},
        {"no colour", 0, {}, true},
        {"colour of another shape", 0, {{QStringLiteral("color"), QVariant(0.5)}}, true},
        {"colour out of range", 0, WithColour(1.5, 0, 0), true},
    };
    servePortal();
    QTest::mouseClick(w().Bdominante, Qt::LeftButton);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        messages.clear();
        QSignalSpy cancelled(picker(), &ScreenPicker::cancelled);
        QSignalSpy failed(picker(), &ScreenPicker::failed);
        portal.calls = 0;
        askPortal();
        // Taken once the request is out, so that only effects of the answer can make a difference.
        const Shown before = shown();
        const int computed = computations();
        portal.answer(c.code, c.results);
        ASSERT_TRUE(QTest::qWaitFor([&] { return !picker()->busy(); }, Deadline));
        // Lets events still queued after the picker is free run, so a late change would be caught
        // below.
        QCoreApplication::processEvents();
        EXPECT_EQ(shown(), before);
        EXPECT_EQ(computations(), computed);
        EXPECT_EQ(PickTarget, roDominante); // the role stays armed
        EXPECT_EQ(cancelled.count(), c.failure ? 0 : 1);
        EXPECT_EQ(failed.count(), c.failure ? 1 : 0);
        EXPECT_EQ(messages, c.failure ? std::vector<QString>{ScreenPicker::PortalFailedText} : std::vector<QString>{});
    }
}

TEST_F(PortalPick, WithoutAPortalOneLineSaysSo)
{
    // No stand-in at all, then one too old to pick colours.
    for (bool serve : {false, true}) {
        SCOPED_TRACE(serve ? "version 1" : "no portal");
        messages.clear();
        if (serve) {
            portal.portalVersion = 1;
            servePortal();
        }
        const int computed = computations();
        QTest::keyClick(&w(), Qt::Key_E, Qt::ControlModifier);
        // askPortal would time out here, since PickColor must never be called; the message is the
        // sign that the attempt is over.
        ASSERT_TRUE(QTest::qWaitFor([&] { return !messages.empty(); }, Deadline));
        EXPECT_EQ(messages, std::vector<QString>{ScreenPicker::NoRouteText});
        EXPECT_EQ(portal.calls, 0);
        EXPECT_EQ(computations(), computed);
        EXPECT_FALSE(picker()->busy());
    }
}

TEST_F(PortalPick, EveryMenuOffersTheScreenEyedropper)
{
    servePortal();
    for (QMenu* menu : {menus().wheel, menus().codeGrid, menus().preview}) {
        QAction* entry = nullptr;
        for (QAction* action : menu->actions())
            if (action->text() == QString::fromUtf8("Prélever à l'écran")) entry = action;
        ASSERT_NE(entry, nullptr);
        EXPECT_EQ(entry->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_E));
        portal.calls = 0;
        entry->trigger();
        ASSERT_TRUE(QTest::qWaitFor([&] { return portal.calls == 1; }, Deadline));
        // A cancel frees the picker before the next menu's entry is tried.
        portal.answer(1, {});
        ASSERT_TRUE(QTest::qWaitFor([&] { return !picker()->busy(); }, Deadline));
    }
}

// A portal that never answers: Escape, or Ctrl+E again, closes the request, and
// the next one is answered as usual.
TEST_F(PortalPick, AnUnansweredRequestIsClosedAndANewOneCanBeMade)
{
    servePortal();
    QSignalSpy cancelled(picker(), &ScreenPicker::cancelled);
    QSignalSpy picked(picker(), &ScreenPicker::picked);
    askPortal();
    const QString first = portal.request;
    QTest::keyClick(&w(), Qt::Key_Escape);
    ASSERT_TRUE(QTest::qWaitFor([&] { return portal.closed.size() == 1; }, Deadline));
    EXPECT_EQ(portal.closed.back(), first);
    EXPECT_EQ(cancelled.count(), 1);
    EXPECT_FALSE(picker()->busy());

    // Escape from an edit box too, while the next request waits.
    QTest::keyClick(&w(), Qt::Key_E, Qt::ControlModifier);
    // The count is not reset in this test, so it climbs from 1 to 4, one for each request.
    ASSERT_TRUE(QTest::qWaitFor([&] { return portal.calls == 2; }, Deadline));
    const QString second = portal.request;
    EXPECT_NE(second, first);
    QTest::keyClick(w().Eteinte, Qt::Key_Escape);
    ASSERT_TRUE(QTest::qWaitFor([&] { return portal.closed.size() == 2; }, Deadline));
    EXPECT_EQ(portal.closed.back(), second);

    // Ctrl+E once more while a request waits gives that one up and asks again.
    QTest::keyClick(&w(), Qt::Key_E, Qt::ControlModifier);
    ASSERT_TRUE(QTest::qWaitFor([&] { return portal.calls == 3; }, Deadline));
    const QString third = portal.request;
    QTest::keyClick(&w(), Qt::Key_E, Qt::ControlModifier);
    // The new call and the closing of the old request are separate messages, so both are waited
    // for.
    ASSERT_TRUE(QTest::qWaitFor([&] { return portal.calls == 4 && portal.closed.size() == 3; }, Deadline));
    EXPECT_EQ(portal.closed.back(), third);
    EXPECT_TRUE(picker()->busy());

    // An answer meant for a closed request is no pick; the last one's is.
    const QString fourth = portal.request;
    // The stale answer goes out first on the same connection and so arrives first: had it been
    // accepted, the first colour picked would be red and the count would exceed one.
    portal.request = third;
    portal.answer(0, WithColour(1, 0, 0));
    portal.request = fourth;
    portal.answer(0, WithColour(0x08 / 255.0, 0x8E / 255.0, 0xBD / 255.0));
    ASSERT_TRUE(picked.wait(Deadline));
    EXPECT_EQ(picked.count(), 1);
    EXPECT_EQ(picked.at(0).at(0).value<QColor>(), QColor(0x08, 0x8E, 0xBD));
    // One for each Escape: replacing a waiting request with Ctrl+E closes it without reporting a
    // cancel.
    EXPECT_EQ(cancelled.count(), 2);
    EXPECT_TRUE(messages.empty());
}

TEST(ScreenPickRouteChoice, TheScreenIsReadOnlyOnARealX11Session)
{
    struct Case {
        const char* platform;
        const char* session;
        bool waylandDisplay;
        ScreenPickRoute route;
    };
    // Only "xcb" with no sign of Wayland reads the screen; an empty session type alone does not
    // rule that out. Either a "wayland" session or a Wayland display is enough to choose the
    // portal.
    const Case cases[] = {
        {"xcb", "x11", false, ScreenPickRoute::X11},        {"xcb", "", false, ScreenPickRoute::X11},
        {"xcb", "wayland", false, ScreenPickRoute::Portal}, // XWayland: the root shows no Wayland window
        {"xcb", "", true, ScreenPickRoute::Portal},         {"wayland", "wayland", true, ScreenPickRoute::Portal},
        {"offscreen", "", false, ScreenPickRoute::Portal},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.platform) + " " + c.session);
        EXPECT_EQ(ChooseScreenPickRoute(c.platform, c.session, c.waylandDisplay), c.route);
    }
}

} // namespace

#include "screen_pick_portal_test.moc"
