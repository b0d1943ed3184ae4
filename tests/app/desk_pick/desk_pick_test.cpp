// SPDX-License-Identifier: GPL-3.0-or-later
// `quillane --pick` as a user runs it, on the tests' own X server: a window of known colours
// on screen, the pointer and the keys driven through the server (xdotool), the code read
// from the program's output and from the clipboard once the program has ended.
#include "app/screen_pick/screen_picker.h"
#include "app/screen_pick/x11_screen.h"

#include <QGuiApplication>
#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusVariant>
#include <QDBusVirtualObject>
#include <QPainter>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>
#include <xcb/xcb.h>

#include <csignal>
#include <sys/prctl.h>
#include <sys/wait.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

extern std::string PrivateBusAddress;

namespace {

constexpr int Deadline = 60000; // every wait ends as soon as what it waits for happens

const QRect Target(600, 300, 200, 100);
const QColor Left(0x30, 0xC0, 0xC0), Right(0xFF, 0x00, 0x00);
const QPoint OnLeft = Target.topLeft() + QPoint(40, 50), OnRight = Target.topLeft() + QPoint(160, 50);

class KnownColours : public QWidget {
public:
    KnownColours() : QWidget(nullptr, Qt::X11BypassWindowManagerHint | Qt::FramelessWindowHint) { setGeometry(Target); }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.fillRect(0, 0, width() / 2, height(), Left);
        p.fillRect(width() / 2, 0, width() - width() / 2, height(), Right);
    }
};

bool XDo(const QStringList& arguments)
{
    QProcess xdotool;
    xdotool.start(QStringLiteral("xdotool"), arguments);
    return xdotool.waitForFinished(Deadline) && xdotool.exitStatus() == QProcess::NormalExit && xdotool.exitCode() == 0;
}

// The children this process has taken in: a program's own children outlive it here.
std::vector<pid_t> AdoptedHolders()
{
    std::vector<pid_t> found;
    for (const auto& entry : std::filesystem::directory_iterator("/proc")) {
        const std::string name = entry.path().filename();
        if (name.find_first_not_of("0123456789") != std::string::npos) continue;
        std::ifstream status(entry.path() / "status");
        std::string line;
        pid_t parent = 0;
        while (std::getline(status, line))
            if (line.rfind("PPid:", 0) == 0) parent = std::stoi(line.substr(5));
        std::ifstream command(entry.path() / "cmdline");
        const std::string arguments((std::istreambuf_iterator<char>(command)), std::istreambuf_iterator<char>());
        if (parent == getpid() && arguments.find("--hold-clipboard") != std::string::npos)
            found.push_back(pid_t(std::stoi(name)));
    }
    return found;
}

bool Ended(pid_t child) { return waitpid(child, nullptr, WNOHANG) == child; }

struct Outcome {
    int code = -1;
    std::string out, err;
};

// Whether another program holds the keyboard, asked by taking it and giving it back at once.
bool KeyboardHeldElsewhere()
{
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    xcb_connection_t* c = x11->connection();
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
    xcb_grab_keyboard_reply_t* reply = xcb_grab_keyboard_reply(
        c, xcb_grab_keyboard(c, 0, root, XCB_CURRENT_TIME, XCB_GRAB_MODE_ASYNC, XCB_GRAB_MODE_ASYNC), nullptr);
    const bool held = !reply || reply->status != XCB_GRAB_STATUS_SUCCESS;
    std::free(reply);
    if (!held) xcb_ungrab_keyboard(c, XCB_CURRENT_TIME);
    xcb_flush(c);
    return held;
}

class DeskPick : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_EQ(QGuiApplication::platformName(), "xcb");
        // The clipboard's holder is left by the program it came from: this process takes it in.
        ASSERT_EQ(prctl(PR_SET_CHILD_SUBREAPER, 1), 0);
        // Qt warns on the standard error where the runtime folder is missing: one of its own.
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime.path());
        program.setProcessEnvironment(environment);
        target.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&target, Deadline));
        ASSERT_TRUE(QTest::qWaitFor(
            [] { return X11Screen::Read(QRect(OnRight, QSize(1, 1))).pixelColor(0, 0) == Right; }, Deadline));
    }
    void TearDown() override
    {
        for (const pid_t holder : AdoptedHolders()) {
            kill(holder, SIGTERM);
            waitpid(holder, nullptr, 0);
        }
        prctl(PR_SET_CHILD_SUBREAPER, 0);
    }

    // Starts `quillane --pick ARGUMENTS` with the pointer at `at`, and returns once it has
    // taken the pointer and the keyboard, or has ended.
    void startPick(QPoint at, const QStringList& arguments = {})
    {
        ASSERT_TRUE(XDo({"mousemove", QString::number(at.x()), QString::number(at.y())}));
        ASSERT_TRUE(QTest::qWaitFor([&] { return X11Screen::Pointer() == at; }, Deadline));
        program.start(QStringLiteral(QUILLANE_PROGRAM), QStringList{"--pick"} + arguments);
        ASSERT_TRUE(program.waitForStarted(Deadline));
        // Its magnifier on screen first: the program looks for other holders before it shows it,
        // and a test that took the grabs then to look would be taken for one.
        const QString pid = QString::number(program.processId());
        ASSERT_TRUE(QTest::qWaitFor(
            [&] {
                return program.state() == QProcess::NotRunning || XDo({"search", "--onlyvisible", "--pid", pid});
            },
            Deadline));
        ASSERT_TRUE(QTest::qWaitFor(
            [&] {
                return program.state() == QProcess::NotRunning ||
                       (X11Screen::HeldElsewhere() != X11Screen::Holder::Nobody && KeyboardHeldElsewhere());
            },
            Deadline));
    }
    Outcome finished()
    {
        Outcome run;
        // Events go on meanwhile: a stand-in portal of this process answers the program.
        if (!QTest::qWaitFor([&] { return program.state() == QProcess::NotRunning; }, Deadline)) return run;
        run.code = program.exitStatus() == QProcess::NormalExit ? program.exitCode() : -1;
        run.out = program.readAllStandardOutput().toStdString();
        run.err = program.readAllStandardError().toStdString();
        return run;
    }

    QTemporaryDir runtime;
    KnownColours target;
    QProcess program;
};

std::optional<QString> ClipboardAsXclipReadsIt()
{
    QProcess xclip;
    xclip.start(QStringLiteral("xclip"), {"-o", "-selection", "clipboard"});
    if (!xclip.waitForFinished(Deadline) || xclip.exitCode() != 0) return std::nullopt;
    return QString::fromUtf8(xclip.readAllStandardOutput());
}

TEST_F(DeskPick, APickPrintsTheCodeWhichTheClipboardKeepsAfterTheProgramEnded)
{
    if (QStandardPaths::findExecutable(QStringLiteral("xclip")).isEmpty()) GTEST_SKIP() << "xclip is not installed";
    struct Case {
        QStringList arguments;
        QPoint at;
        QStringList pick; // xdotool's words
        QString code;
    };
    const Case cases[] = {
        {{}, OnLeft, {"click", "1"}, "#30C0C0"},
        {{"--format", "hex"}, OnRight, {"key", "Return"}, "#FF0000"},
        {{"--format", "rgb"}, OnLeft, {"key", "space"}, "rgb(48 192 192)"},
        {{"--format", "hsl"}, OnLeft, {"click", "1"}, "hsl(180 60% 47%)"},
        {{"--format", "oklch"}, OnLeft, {"click", "1"}, "oklch(73.62% 0.1157 194.93)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code.toStdString());
        startPick(c.at, c.arguments);
        ASSERT_TRUE(XDo(c.pick));
        const Outcome run = finished();
        EXPECT_EQ(run.code, 0) << run.err;
        EXPECT_EQ(run.out, (c.code + u'\n').toStdString());
        EXPECT_EQ(run.err, "");
        EXPECT_EQ(ClipboardAsXclipReadsIt(), c.code);
        const std::vector<pid_t> holders = AdoptedHolders();
        ASSERT_EQ(holders.size(), 1u) << "one process keeps the code";
        // Another program copies: the holder lets go and ends.
        QProcess other;
        other.start(QStringLiteral("xclip"), {"-i", "-selection", "clipboard", "-quiet", "-loops", "1"});
        other.write("autre chose");
        other.closeWriteChannel();
        EXPECT_TRUE(QTest::qWaitFor([&] { return Ended(holders[0]); }, Deadline));
        EXPECT_EQ(ClipboardAsXclipReadsIt(), QStringLiteral("autre chose"));
        EXPECT_TRUE(other.waitForFinished(Deadline)) << "it served that one paste";
    }
}

TEST_F(DeskPick, EscapeOrARightClickEndsWithCodeOneAndPrintsNothing)
{
    for (const QStringList& giveUp : {QStringList{"key", "Escape"}, QStringList{"click", "3"}}) {
        SCOPED_TRACE(giveUp.join(' ').toStdString());
        startPick(OnLeft);
        ASSERT_TRUE(XDo(giveUp));
        const Outcome run = finished();
        EXPECT_EQ(run.code, 1);
        EXPECT_EQ(run.out, "");
        EXPECT_EQ(run.err, "");
        EXPECT_TRUE(AdoptedHolders().empty());
    }
}

// Another program on the same server that holds the pointer until it is told to stop.
class PointerHolder {
public:
    PointerHolder()
    {
        process.start(QStringLiteral(QUILLANE_OTHER_X_CLIENT), {"pointer"});
        process.waitForStarted(Deadline);
    }
    ~PointerHolder()
    {
        process.closeWriteChannel();
        if (!process.waitForFinished(Deadline)) process.kill();
    }
    bool holding()
    {
        return QTest::qWaitFor([&] { return process.canReadLine(); }, Deadline) &&
               process.readLine().trimmed() == "held";
    }

private:
    QProcess process;
};

TEST_F(DeskPick, APointerHeldElsewhereGivesOneFrenchLine)
{
    PointerHolder other;
    ASSERT_TRUE(other.holding());
    startPick(OnLeft);
    const Outcome run = finished();
    EXPECT_EQ(run.code, 1);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err, ("quillane : " + ScreenPicker::PointerHeldText + u'\n').toStdString());
}

// Answers PickColor as the desktop portal does, with a Response of the code the test gives
// (and a colour with 0) on the request's object named from the caller and its token.
class StandInScreenshotPortal : public QDBusVirtualObject {
public:
    explicit StandInScreenshotPortal(QDBusConnection& bus) : bus(bus) {}

    uint code = 0;

    QString introspect(const QString&) const override { return {}; }
    bool handleMessage(const QDBusMessage& message, const QDBusConnection&) override
    {
        const QList<QVariant> arguments = message.arguments();
        if (message.member() == QLatin1String("Get")) {
            bus.send(message.createReply(QVariant::fromValue(QDBusVariant(uint(2)))));
            return true;
        }
        if (message.member() != QLatin1String("PickColor")) return false;
        QString sender = message.service().mid(1);
        sender.replace(u'.', u'_');
        const QString request =
            QStringLiteral("/org/freedesktop/portal/desktop/request/%1/%2")
                .arg(sender,
                     qdbus_cast<QVariantMap>(arguments.value(1)).value(QStringLiteral("handle_token")).toString());
        bus.send(message.createReply(QVariant::fromValue(QDBusObjectPath(request))));
        QDBusArgument colour;
        colour.beginStructure();
        colour << 0x30 / 255.0 << 0xC0 / 255.0 << 0xC0 / 255.0;
        colour.endStructure();
        QDBusMessage response =
            QDBusMessage::createSignal(request, QStringLiteral("org.freedesktop.portal.Request"), "Response");
        response << code << QVariantMap{{QStringLiteral("color"), QVariant::fromValue(colour)}};
        bus.send(response);
        return true;
    }

private:
    QDBusConnection& bus;
};

TEST_F(DeskPick, OnWaylandThePortalPicksOrItsRefusalIsOneFrenchLine)
{
    QProcessEnvironment wayland = program.processEnvironment();
    wayland.insert(QStringLiteral("XDG_SESSION_TYPE"), QStringLiteral("wayland"));
    program.setProcessEnvironment(wayland);
    {
        SCOPED_TRACE("no portal");
        program.start(QStringLiteral(QUILLANE_PROGRAM), {"--pick"});
        const Outcome run = finished();
        EXPECT_EQ(run.code, 1);
        EXPECT_EQ(run.out, "");
        EXPECT_EQ(run.err, ("quillane : " + ScreenPicker::NoRouteText + u'\n').toStdString());
    }
    QDBusConnection portalBus = QDBusConnection::connectToBus(QString::fromStdString(PrivateBusAddress), "desk-portal");
    StandInScreenshotPortal portal(portalBus);
    ASSERT_TRUE(portalBus.registerVirtualObject(QStringLiteral("/org/freedesktop/portal/desktop"), &portal));
    ASSERT_TRUE(portalBus.registerService(QStringLiteral("org.freedesktop.portal.Desktop")));
    struct Case {
        uint code;
        int exitCode;
        std::string out, err;
    };
    const Case cases[] = {
        {0, 0, "rgb(48 192 192)\n", ""},
        {1, 1, "", ""}, // cancelled in the portal's own picker
        {2, 1, "", ("quillane : " + ScreenPicker::PortalFailedText + u'\n').toStdString()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        portal.code = c.code;
        program.start(QStringLiteral(QUILLANE_PROGRAM), {"--pick", "--format", "rgb"});
        const Outcome run = finished();
        EXPECT_EQ(run.code, c.exitCode);
        EXPECT_EQ(run.out, c.out);
        EXPECT_EQ(run.err, c.err);
    }
    portalBus.unregisterObject(QStringLiteral("/org/freedesktop/portal/desktop"));
    portalBus.unregisterService(QStringLiteral("org.freedesktop.portal.Desktop"));
    QDBusConnection::disconnectFromBus("desk-portal");
}

} // namespace
