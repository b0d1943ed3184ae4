// SPDX-License-Identifier: GPL-3.0-or-later
// The screen eyedropper on a real X server: a window of known colours beside
// Quillane's, the pointer and the keys driven through the server (xdotool), so
// that the grabs, the cross-hair and the screen reading are the real ones.
#include "support/app_fixture.h"

#include "app/picked_colours/picked_colours_file.h"
#include "app/screen_pick/screen_magnifier.h"
#include "app/screen_pick/screen_picker.h"
#include "app/screen_pick/x11_screen.h"
#include "model/base_colour.h"
#include "widgets/speed_button.h"

#include <QCursor>
#include <QPainter>
#include <QProcess>
#include <QSignalSpy>

namespace {

constexpr int Deadline = 60000; // every wait ends as soon as what it waits for happens

// Four quadrants of known colours, meeting at Corner.
const QRect Target(700, 100, 200, 200);
const QPoint Corner(800, 200);
const QColor TopLeft(0x30, 0xC0, 0xC0), TopRight(0xFF, 0x00, 0x00), BottomLeft(0x08, 0x8E, 0xBD),
    BottomRight(0x80, 0x80, 0x80);

class KnownColours : public QWidget {
public:
    KnownColours() : QWidget(nullptr, Qt::X11BypassWindowManagerHint | Qt::FramelessWindowHint) { setGeometry(Target); }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        const QPoint c = Corner - Target.topLeft();
        p.fillRect(0, 0, c.x(), c.y(), TopLeft);
        p.fillRect(c.x(), 0, width() - c.x(), c.y(), TopRight);
        p.fillRect(0, c.y(), c.x(), height() - c.y(), BottomLeft);
        p.fillRect(c.x(), c.y(), width() - c.x(), height() - c.y(), BottomRight);
    }
};

void XDo(const QStringList& arguments)
{
    ASSERT_EQ(QProcess::execute(QStringLiteral("xdotool"), arguments), 0) << arguments.join(' ').toStdString();
}

void PointerTo(QPoint at)
{
    XDo({"mousemove", QString::number(at.x()), QString::number(at.y())});
    ASSERT_TRUE(QTest::qWaitFor([&] { return QCursor::pos() == at; }, Deadline));
}

class X11Pick : public MainWindowTest {
protected:
    ScreenPicker* picker() const { return &feature<ScreenPicker>(); }

    void SetUp() override
    {
        ASSERT_EQ(QGuiApplication::platformName(), "xcb");
        MainWindowTest::SetUp();
        w().move(0, 0);
        w().activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get(), Deadline));
        ASSERT_EQ(picker()->route, ScreenPickRoute::X11);
        w().userQuestions().showMessage = [this](QMessageBox::Icon, const QString& text) { messages.push_back(text); };
        target.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&target, Deadline));
        ASSERT_TRUE(
            QTest::qWaitFor([] { return X11Screen::Read(QRect(Corner, QSize(1, 1))).pixelColor(0, 0) == BottomRight; },
                            Deadline)); // painted on the server
    }

    // Ctrl+E with the pointer at `at`; returns once the pointer and keyboard are held.
    ScreenMagnifier* startPick(QPoint at)
    {
        PointerTo(at);
        // After a pick the window has the keyboard again, as soon as the server says so.
        EXPECT_TRUE(QTest::qWaitForWindowActive(window.get(), Deadline));
        QTest::keyClick(&w(), Qt::Key_E, Qt::ControlModifier);
        ScreenMagnifier* lens = picker()->magnifier();
        EXPECT_NE(lens, nullptr);
        if (!lens) return nullptr;
        EXPECT_TRUE(QTest::qWaitFor([&] { return lens->holding(); }, Deadline));
        return lens;
    }

    struct Shown {
        BaseColour base;
        RoleColours roles;
        int previewRenders;
        int pickTarget;
        bool operator==(const Shown&) const = default;
    };
    Shown shown() const
    {
        return {{window->Tteinte->position(), window->Tsaturation->position(), window->TLum->position()},
                RoleColour,
                window->eventCounts().previewRenders,
                PickTarget};
    }

    KnownColours target;
    std::vector<QString> messages;
};

TEST_F(X11Pick, TheMagnifierFollowsThePointerWithThePixelsAroundIt)
{
    ScreenMagnifier* lens = startPick(Target.topLeft() + QPoint(20, 20));
    ASSERT_NE(lens, nullptr);
    EXPECT_TRUE(lens->isVisible());
    EXPECT_EQ(lens->colour(), TopLeft);

    PointerTo(Corner);
    ASSERT_TRUE(QTest::qWaitFor([&] { return lens->colour() == BottomRight; }, Deadline));
    // The pixel under the pointer is the centre one: the quadrants meet just above left of it.
    const int c = ScreenMagnifier::Side / 2;
    const QImage& around = lens->pixels();
    EXPECT_EQ(around.pixelColor(c - 1, c - 1), TopLeft);
    EXPECT_EQ(around.pixelColor(c, c - 1), TopRight);
    EXPECT_EQ(around.pixelColor(c - 1, c), BottomLeft);
    EXPECT_EQ(around.pixelColor(0, 0), TopLeft);
    EXPECT_EQ(around.pixelColor(ScreenMagnifier::Side - 1, ScreenMagnifier::Side - 1), BottomRight);
    // Beside the pointer, never over the pixels it reads; and what it shows is what it read.
    EXPECT_FALSE(lens->geometry().intersects(QRect(Corner - QPoint(c, c), QSize(9, 9))));
    const QImage drawn = lens->grab().toImage();
    const int zoom = ScreenMagnifier::Zoom;
    EXPECT_EQ(drawn.pixelColor(1 + (c - 1) * zoom + zoom / 2, 1 + (c - 1) * zoom + zoom / 2), TopLeft);
    EXPECT_EQ(drawn.pixelColor(1 + c * zoom + zoom / 2, 1 + (c - 1) * zoom + zoom / 2), TopRight);
    // Near the screen's right edge it moves to the pointer's left.
    PointerTo({1020, 400});
    EXPECT_LT(lens->geometry().right(), 1020);
    XDo({"key", "Escape"});
    ASSERT_TRUE(QTest::qWaitFor([&] { return !lens->running(); }, Deadline));
    EXPECT_FALSE(lens->isVisible());
}

TEST_F(X11Pick, AClickSetsTheNearestBaseColour)
{
    struct Case {
        QPoint at;
        QColor colour;
    };
    const Case cases[] = {
        {Corner + QPoint(-30, 30), BottomLeft},
        {Corner + QPoint(30, -30), TopRight},
        {Corner + QPoint(30, 30), BottomRight}, // a grey keeps the hue shown
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.colour.name().toStdString());
        QSignalSpy picked(picker(), &ScreenPicker::picked);
        ASSERT_NE(startPick(Target.topLeft() + QPoint(5, 5)), nullptr);
        PointerTo(c.at);
        const int hue = w().UDteinte->position();
        XDo({"click", "1"});
        ASSERT_TRUE(picked.wait(Deadline));
        EXPECT_EQ(picked.at(0).at(0).value<QColor>(), c.colour);
        // Kept first among the colours picked, for the menu and for other runs.
        const std::vector<TPaletteEntry> kept = PickedColoursFile::Read();
        ASSERT_FALSE(kept.empty());
        EXPECT_EQ(kept.front(), (TPaletteEntry{c.colour.red(), c.colour.green(), c.colour.blue()}));
        BaseColour expected = NearestBaseColour({c.colour.red(), c.colour.green(), c.colour.blue()}, hue);
        expected.hue = std::max(expected.hue, HueEditLow); // the hue row holds 0 at 1, as for a pasted code
        EXPECT_EQ(shown().base, expected);
        expectRowsAgree();
        EXPECT_FALSE(picker()->magnifier()->isVisible());
    }
    EXPECT_TRUE(messages.empty());
}

TEST_F(X11Pick, WithARoleArmedTheRoleTakesThePixelAndPickingEnds)
{
    QTest::mouseClick(w().btrois, Qt::LeftButton);
    ASSERT_EQ(PickTarget, roTroisieme);
    ASSERT_NE(startPick(Corner + QPoint(-10, -10)), nullptr);
    const int computed = computations();
    XDo({"click", "1"});
    ASSERT_TRUE(QTest::qWaitFor([&] { return PickTarget == -1; }, Deadline));
    EXPECT_EQ(RoleColour[roTroisieme], ColourValue({0x30, 0xC0, 0xC0}));
    EXPECT_EQ(w().bb2->toolTip(), "#30C0C0");
    EXPECT_EQ(w().SIm->picture(), expectedPreview());
    EXPECT_FALSE(w().btrois->isChecked());
    EXPECT_EQ(computations(), computed);
}

TEST_F(X11Pick, EscapeOrARightClickChangesNothing)
{
    QTest::mouseClick(w().Btypo, Qt::LeftButton);
    for (const QStringList& giveUp : {QStringList{"key", "Escape"}, QStringList{"click", "3"}}) {
        SCOPED_TRACE(giveUp.join(' ').toStdString());
        QSignalSpy cancelled(picker(), &ScreenPicker::cancelled);
        ScreenMagnifier* lens = startPick(Corner + QPoint(10, 10));
        ASSERT_NE(lens, nullptr);
        const Shown before = shown();
        const int computed = computations();
        XDo(giveUp);
        ASSERT_TRUE(cancelled.wait(Deadline));
        QCoreApplication::processEvents();
        EXPECT_EQ(shown(), before); // the role stays armed, with its colour
        EXPECT_EQ(computations(), computed);
        EXPECT_FALSE(lens->isVisible());
        EXPECT_FALSE(lens->holding());
    }
    // The pointer is free again: a click on the wheel ends the role's pick as it always did.
    const QPoint wheel = w().IM->mapToGlobal(QPoint(100, 100));
    PointerTo(wheel);
    XDo({"click", "1"});
    ASSERT_TRUE(QTest::qWaitFor([&] { return PickTarget == -1; }, Deadline));
    EXPECT_TRUE(messages.empty());
}

TEST_F(X11Pick, ArrowKeysStepThePointerAndEnterPicks)
{
    QSignalSpy picked(picker(), &ScreenPicker::picked);
    ScreenMagnifier* lens = startPick(Corner - QPoint(1, 0)); // the bottom-left quadrant's last column
    ASSERT_NE(lens, nullptr);
    ASSERT_EQ(lens->colour(), BottomLeft);
    XDo({"key", "Right"});
    ASSERT_TRUE(QTest::qWaitFor([&] { return lens->colour() == BottomRight; }, Deadline));
    XDo({"key", "Up"});
    ASSERT_TRUE(QTest::qWaitFor([&] { return lens->colour() == TopRight; }, Deadline));
    XDo({"key", "Return"});
    ASSERT_TRUE(picked.wait(Deadline));
    EXPECT_EQ(picked.at(0).at(0).value<QColor>(), TopRight);
}

TEST_F(X11Pick, NoCopyOfTheScreenIsKeptLongAfterAPick)
{
    ScreenMagnifier* lens = startPick(Corner + QPoint(10, 10));
    ASSERT_NE(lens, nullptr);
    EXPECT_TRUE(lens->keepsScreenCopies());
    XDo({"key", "Escape"});
    ASSERT_TRUE(QTest::qWaitFor([&] { return !lens->running(); }, Deadline));
    EXPECT_TRUE(QTest::qWaitFor([&] { return !lens->keepsScreenCopies(); }, 20000)) << "two screens' worth of memory";
    // The next pick makes them again and reads as before.
    QSignalSpy picked(picker(), &ScreenPicker::picked);
    ASSERT_NE(startPick(Corner - QPoint(10, 10)), nullptr);
    XDo({"click", "1"});
    ASSERT_TRUE(picked.wait(Deadline));
    EXPECT_EQ(picked.at(0).at(0).value<QColor>(), TopLeft);
}

// Another program on the server, started from the tests' helper.
class OtherClient {
public:
    explicit OtherClient(const QStringList& arguments)
    {
        process.start(QStringLiteral(QUILLANE_OTHER_X_CLIENT), arguments);
        process.waitForStarted(Deadline);
    }
    ~OtherClient() { end(); }
    // The first line it writes ("held", "shown").
    QString said()
    {
        if (!QTest::qWaitFor([&] { return process.canReadLine() || process.state() == QProcess::NotRunning; },
                             Deadline))
            return {};
        return QString::fromUtf8(process.readLine()).trimmed();
    }
    void end()
    {
        if (process.state() == QProcess::NotRunning) return;
        process.terminate();
        if (!process.waitForFinished(Deadline)) process.kill();
    }

private:
    QProcess process;
};

TEST_F(X11Pick, AGrabHeldElsewhereIsToldAtOnceAndNothingWaits)
{
    struct Case {
        const char* holds;
        QString message;
    };
    const Case cases[] = {{"pointer", ScreenPicker::PointerHeldText}, {"keyboard", ScreenPicker::KeyboardHeldText}};
    QTest::mouseClick(w().Btypo, Qt::LeftButton); // a role armed: a later pick would end it
    for (const Case& c : cases) {
        SCOPED_TRACE(c.holds);
        messages.clear();
        QSignalSpy picked(picker(), &ScreenPicker::picked);
        PointerTo(Target.topLeft() + QPoint(5, 5));
        {
            OtherClient other({QString::fromLatin1(c.holds)});
            ASSERT_EQ(other.said(), "held");
            QTest::keyClick(&w(), Qt::Key_E, Qt::ControlModifier);
            // Said before Ctrl+E returns, and nothing is left waiting for the grab.
            EXPECT_EQ(messages, std::vector<QString>{c.message});
            EXPECT_FALSE(picker()->busy());
            EXPECT_TRUE(!picker()->magnifier() || !picker()->magnifier()->isVisible());
            other.end();
        }
        // Once the other program lets go, a click is an ordinary click: on the wheel,
        // it ends the role's pick as it always does, and no screen pick happens.
        PointerTo(w().IM->mapToGlobal(QPoint(100, 100)));
        XDo({"click", "1"});
        ASSERT_TRUE(QTest::qWaitFor([&] { return PickTarget == -1; }, Deadline));
        EXPECT_EQ(picked.count(), 0);
        QTest::mouseClick(w().Btypo, Qt::LeftButton);
    }
}

// A window that repaints 150 ms after it is uncovered still shows the magnifier
// where the magnifier was; the pointer jumping there reads the window, never that.
TEST_F(X11Pick, TheMagnifierNeverReadsItselfOverASlowWindow)
{
    const QColor slowColour(0x5A, 0x2B, 0x91);
    const QRect slow(100, 420, 400, 300);
    OtherClient other({"slow", QString::number(slow.x()), QString::number(slow.y()), QString::number(slow.width()),
                       QString::number(slow.height()), slowColour.name().mid(1), "150"});
    ASSERT_EQ(other.said(), "shown");
    QSignalSpy picked(picker(), &ScreenPicker::picked);
    int stale = 0; // jumps that found the magnifier's pixels still on the screen
    // A loaded machine may let the window repaint before the pointer lands: more
    // rounds, until the magnifier's pixels were seen on the screen at least once.
    for (int round = 0; round < 20 && (round < 3 || stale == 0); ++round) {
        SCOPED_TRACE(round);
        picked.clear();
        ScreenMagnifier* lens = startPick(slow.topLeft() + QPoint(20 + 10 * round, 20));
        ASSERT_NE(lens, nullptr);
        ASSERT_TRUE(slow.contains(lens->geometry()));
        // Onto the strip with the code, whose dark ground is no colour of the window's.
        const QRect lensRect = X11Screen::WindowRect(*lens);
        const QPoint onLens(lensRect.right() - 6, lensRect.bottom() - 6);
        X11Screen::MovePointer(onLens);
        ASSERT_TRUE(QTest::qWaitFor([&] { return lens->at() == onLens; }, Deadline));
        stale += X11Screen::Read(QRect(onLens, QSize(1, 1))).pixelColor(0, 0) != slowColour;
        const QImage shownThere = lens->pixels();
        for (int y = 0; y < shownThere.height(); ++y)
            for (int x = 0; x < shownThere.width(); ++x) ASSERT_EQ(shownThere.pixelColor(x, y), slowColour);
        XDo({"click", "1"});
        ASSERT_TRUE(picked.wait(Deadline));
        EXPECT_EQ(picked.at(0).at(0).value<QColor>(), slowColour);
    }
    if (stale == 0) GTEST_SKIP() << "the slow window always repainted before the pointer came: the case never arose";
}

} // namespace
