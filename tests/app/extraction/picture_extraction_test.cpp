// SPDX-License-Identifier: GPL-3.0-or-later
// "Extraire d'une image…": the command, a dropped picture file and a pasted image open the
// dialog; its work runs off the window's thread, "Appliquer" sets the base colour and the
// roles, Escape leaves everything as it was.
#include "support/app_fixture.h"
#include "app/announcements/screen_reader_announcement.h"
#include "app/drag_drop_paste/colour_paste_command.h"
#include "app/extraction/picture_extraction.h"
#include "widgets/fitted_picture.h"

#include <QClipboard>
#include <QDropEvent>
#include <QElapsedTimer>
#include <QImageWriter>
#include <QLabel>
#include <QMenu>
#include <QMimeData>
#include <QPainter>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>

#include <functional>

namespace {

constexpr int Deadline = 60000;

class PictureExtractionTest : public MainWindowTest {
protected:
    // White half, navy three tenths, orange two tenths.
    static QImage Logo(int width, int height)
    {
        QImage image(width, height, QImage::Format_RGB32);
        QPainter painter(&image);
        painter.fillRect(QRectF(0, 0, width * 0.5, height), QColor(255, 255, 255));
        painter.fillRect(QRectF(width * 0.5, 0, width * 0.3, height), QColor(20, 42, 110));
        painter.fillRect(QRectF(width * 0.8, 0, width * 0.2, height), QColor(240, 130, 20));
        return image;
    }

    QString logoFile(const char* name = "logo.png", int width = 400, int height = 300)
    {
        const QString path = dir.filePath(QString::fromLatin1(name));
        EXPECT_TRUE(QImageWriter(path).write(Logo(width, height)));
        return path;
    }

    PictureExtraction& extraction() { return feature<PictureExtraction>(); }

    // The dialog, once its work is done.
    PictureColoursDialog* readyDialog()
    {
        EXPECT_TRUE(QTest::qWaitFor([&] { return extraction().dialog() && extraction().dialog()->ready(); }, Deadline));
        return extraction().dialog();
    }

    QTemporaryDir dir;
};

TEST_F(PictureExtractionTest, TheCommandOpensTheDialogAndAppliquerSetsBaseColourAndRoles)
{
    const QString path = logoFile();
    int asked = 0;
    w().userQuestions().chooseFile = [&](QFileDialog*) {
        ++asked;
        return path;
    };
    const RoleColours before = RoleColour;
    QTest::keyClick(window.get(), Qt::Key_I, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(asked, 1);
    PictureColoursDialog* dialog = readyDialog();
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(dialog->isVisible());
    const PictureProposal proposal = *dialog->proposal();
    ASSERT_GE(proposal.colours.colours.size(), 3u);
    EXPECT_EQ(proposal.colours.colours[0].colour, (TPaletteEntry{255, 255, 255}));
    EXPECT_EQ(RoleColour, before) << "nothing changes before Appliquer";

    QTest::mouseClick(dialog->applyButton(), Qt::LeftButton);
    EXPECT_EQ(RoleColour, proposal.proposal.roles);
    EXPECT_EQ(w().Tteinte->position(), proposal.proposal.base.hue);
    EXPECT_EQ(w().Tsaturation->position(), proposal.proposal.base.saturation);
    EXPECT_EQ(w().TLum->position(), proposal.proposal.base.luminosity);
    EXPECT_TRUE(QTest::qWaitFor([&] { return extraction().dialog() == nullptr; }, Deadline));
}

TEST_F(PictureExtractionTest, TheCommandIsInTheCodeGridAndPreviewMenus)
{
    for (const QMenu* menu : {menus().codeGrid, menus().preview}) {
        bool found = false;
        for (const QAction* action : menu->actions())
            if (action->text() == QStringLiteral("Extraire d'une image…")) {
                found = true;
                EXPECT_EQ(action->shortcut(), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_I));
            }
        EXPECT_TRUE(found);
    }
}

TEST_F(PictureExtractionTest, EscapeClosesTheDialogAtOnceAndStopsTheWorkOnThePicture)
{
    // A large picture, so that the work is still running when Escape comes.
    extraction().openImage(Logo(4000, 3000));
    PictureColoursDialog* dialog = extraction().dialog();
    ASSERT_NE(dialog, nullptr);
    const RoleColours before = RoleColour;
    QElapsedTimer sinceEscape;
    sinceEscape.start();
    QTest::keyClick(dialog, Qt::Key_Escape);
    EXPECT_FALSE(dialog->isVisible()) << "closed within the key press itself";
    EXPECT_TRUE(QTest::qWaitFor([&] { return extraction().dialog() == nullptr; }, Deadline));
    // The work stops part-way rather than running to its end, and its result changes nothing.
    EXPECT_TRUE(QTest::qWaitFor([&] { return !extraction().working(); }, Deadline));
    RecordProperty("stop_ms", static_cast<int>(sinceEscape.elapsed()));
    EXPECT_TRUE(QTest::qWaitFor([&] { return extraction().stoppedWork() == 1; }, Deadline));
    QApplication::processEvents();
    EXPECT_EQ(extraction().dialog(), nullptr);
    EXPECT_EQ(RoleColour, before);
}

TEST_F(PictureExtractionTest, TheWindowKeepsAnsweringWhileALargePictureIsWorkedOn)
{
    // A probe on the window's thread, every 10 ms, ticks while the work goes on: the work runs
    // beside the window's events, not in their place. The longest gap between two ticks is
    // recorded; on a loaded machine it follows the load, so picture_file_bench measures it.
    const QImage large = Logo(4000, 3000);
    const QString jpeg = dir.filePath("large.jpg");
    ASSERT_TRUE(QImageWriter(jpeg).write(large));
    struct Case {
        const char* what;
        std::function<void()> open;
        bool longerThanATick; // on any machine: 12 megapixels averaged, then scaled for the dialog
    };
    const std::vector<Case> cases = {
        {"a 12-megapixel JPEG file", [&] { extraction().openFile(jpeg); }, false},
        {"a pasted 12-megapixel image", [&] { extraction().openImage(large); }, true},
    };
    for (const Case& c : cases) {
        QElapsedTimer clock;
        qint64 last = 0, longest = 0;
        int ticksWhileWorking = 0;
        QTimer probe;
        probe.setInterval(10);
        QObject::connect(&probe, &QTimer::timeout, [&] {
            longest = std::max(longest, clock.elapsed() - last);
            last = clock.elapsed();
            if (extraction().working()) ++ticksWhileWorking;
        });
        clock.start();
        probe.start();
        c.open();
        PictureColoursDialog* dialog = readyDialog();
        ASSERT_NE(dialog, nullptr) << c.what;
        longest = std::max(longest, clock.elapsed() - last);
        RecordProperty(std::string("longest_gap_ms ") + c.what, static_cast<int>(longest));
        if (c.longerThanATick) {
            EXPECT_GT(ticksWhileWorking, 0) << c.what;
        }
        QTest::mouseClick(dialog->cancelButton(), Qt::LeftButton);
        EXPECT_TRUE(QTest::qWaitFor([&] { return extraction().dialog() == nullptr; }, Deadline));
    }
}

TEST_F(PictureExtractionTest, ADroppedPictureFileAndAPastedImageOpenTheDialog)
{
    const QString path = logoFile("dropped.webp");
    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(path)});
    const QPoint at(window->width() / 2, window->height() / 2);
    QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(window.get(), &enter);
    ASSERT_TRUE(enter.isAccepted());
    QDropEvent dropped(QPointF(at), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(window.get(), &dropped);
    ASSERT_TRUE(dropped.isAccepted());
    PictureColoursDialog* dialog = readyDialog();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->proposal()->colours.colours[0].colour, (TPaletteEntry{255, 255, 255}));
    QTest::mouseClick(dialog->cancelButton(), Qt::LeftButton);
    EXPECT_TRUE(QTest::qWaitFor([&] { return extraction().dialog() == nullptr; }, Deadline));

    QGuiApplication::clipboard()->setImage(Logo(200, 100));
    feature<ColourPasteCommand>().paste();
    dialog = readyDialog();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->proposal()->colours.colours[1].colour, (TPaletteEntry{20, 42, 110}));
    EXPECT_EQ(feature<ColourPasteCommand>().refusedPastes(), 0);
}

TEST_F(PictureExtractionTest, APictureThatCannotBeReadSaysSoAndAppliesNothing)
{
    extraction().openFile(dir.filePath("absent.png"));
    PictureColoursDialog* dialog = extraction().dialog();
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(QTest::qWaitFor(
        [&] {
            const auto* status = dialog->findChild<QLabel*>(QStringLiteral("status"));
            return status && status->text().contains(QStringLiteral("introuvable"));
        },
        Deadline));
    EXPECT_FALSE(dialog->applyButton()->isEnabled());
}

// The proposal comes after the dialog shows: the focus goes to "Appliquer" then, so that Return
// applies, and a screen reader is told what came.
TEST_F(PictureExtractionTest, ReturnAppliesOnceTheProposalHasCome)
{
    extraction().openImage(Logo(400, 300));
    PictureColoursDialog* dialog = extraction().dialog();
    ASSERT_NE(dialog, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog, Deadline));
    dialog = readyDialog();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->focusWidget(), dialog->applyButton());
    const QString told = LastAnnouncement(dialog);
    EXPECT_TRUE(told.contains(QStringLiteral("Couleur de base proposée : teinte "))) << told.toStdString();
    EXPECT_TRUE(told.contains(QStringLiteral("Typographie sur fond de page : "))) << told.toStdString();
    const RoleProposal proposal = dialog->proposal()->proposal;
    QTest::keyClick(dialog->focusWidget(), Qt::Key_Return);
    EXPECT_EQ(RoleColour, proposal.roles);
    EXPECT_EQ(w().Tteinte->position(), proposal.base.hue);
}

// One Ctrl+Z after "Appliquer" brings back both the roles and the base colour as they were
// just before it: after a middle-button drag of the hue slider to its end (hue 0, which only the
// slider holds), and with a drag still held when the picture's step is made.
TEST_F(PictureExtractionTest, OneUndoAfterAppliquerBringsBackRolesAndBaseColour)
{
    struct State {
        RoleColours roles;
        int hue, saturation, luminosity;
        bool operator==(const State&) const = default;
    };
    const auto shownNow = [&] {
        return State{RoleColour, w().Tteinte->position(), w().Tsaturation->position(), w().TLum->position()};
    };
    const QPoint middle(w().Tteinte->width() / 2, w().Tteinte->height() / 2);
    const QPoint farLeft(-200, middle.y());
    for (const bool held : {false, true}) {
        SCOPED_TRACE(held ? "drag held" : "drag ended");
        QTest::mousePress(w().Tteinte, Qt::MiddleButton, {}, middle);
        QTest::mouseMove(w().Tteinte, farLeft);
        QApplication::processEvents();
        ASSERT_EQ(w().Tteinte->position(), 0) << "a middle-button drag to the left end";
        if (!held) {
            QTest::mouseRelease(w().Tteinte, Qt::MiddleButton, {}, farLeft);
            QApplication::processEvents();
        }
        const State before = shownNow();
        extraction().openImage(Logo(400, 300));
        PictureColoursDialog* dialog = readyDialog();
        ASSERT_NE(dialog, nullptr);
        const RoleProposal proposal = dialog->proposal()->proposal;
        ASSERT_NE(proposal.base.hue, 0);
        QTest::mouseClick(dialog->applyButton(), Qt::LeftButton);
        QApplication::processEvents();
        ASSERT_EQ(RoleColour, proposal.roles);
        // The window is active again once the dialog has gone, as the window manager makes it.
        w().activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&w(), Deadline));
        QTest::keyClick(&w(), Qt::Key_Z, Qt::ControlModifier);
        EXPECT_EQ(shownNow(), before);
        expectRowsAgree();
        if (held) {
            QTest::mouseRelease(w().Tteinte, Qt::MiddleButton, {}, farLeft);
            QApplication::processEvents();
            EXPECT_EQ(shownNow(), before) << "letting the button go changes nothing";
        }
        EXPECT_TRUE(QTest::qWaitFor([&] { return extraction().dialog() == nullptr; }, Deadline));
        // Somewhere else for the next round.
        QTest::keyClick(&w(), Qt::Key_Y, Qt::ControlModifier);
    }
}

TEST_F(PictureExtractionTest, TheDialogShowsTheWholePictureScaledToFit)
{
    // A red accent along the far side of a wide and of a tall picture: it shows, and the
    // picture keeps its shape.
    struct Case {
        const char* what;
        QSize size;
        QRect accent;
    };
    const std::vector<Case> cases = {
        {"wide", QSize(1200, 300), QRect(1150, 0, 50, 300)},
        {"tall", QSize(200, 900), QRect(0, 860, 200, 40)},
        {"small", QSize(60, 40), QRect(55, 0, 5, 40)},
    };
    for (const Case& c : cases) {
        QImage image(c.size, QImage::Format_RGB32);
        image.fill(QColor(240, 240, 230));
        QPainter(&image).fillRect(c.accent, QColor(220, 20, 30));
        extraction().openImage(image);
        PictureColoursDialog* dialog = readyDialog();
        ASSERT_NE(dialog, nullptr) << c.what;
        auto* picture = dialog->findChild<FittedPicture*>(QStringLiteral("picture"));
        ASSERT_NE(picture, nullptr);
        const QRect drawn = picture->pictureRect();
        EXPECT_TRUE(picture->rect().contains(drawn)) << c.what;
        EXPECT_NEAR(double(drawn.width()) / drawn.height(), double(c.size.width()) / c.size.height(), 0.05) << c.what;
        const QImage grabbed = picture->grab().toImage();
        const double scale = double(drawn.width()) / c.size.width();
        const QPoint inAccent = drawn.topLeft() + (QPointF(c.accent.center()) * scale).toPoint();
        const QColor seen = grabbed.pixelColor(inAccent * grabbed.devicePixelRatio());
        EXPECT_GT(seen.red(), 180) << c.what << " accent seen as " << seen.name().toStdString();
        EXPECT_LT(seen.green(), 80) << c.what;
        // One hue in the picture: the dialog says where troisième comes from.
        const auto* origin = dialog->findChild<QLabel*>(QStringLiteral("troisiemeOrigin"));
        ASSERT_NE(origin, nullptr);
        EXPECT_TRUE(origin->text().contains(QStringLiteral("harmonie «\u00A0"))) << origin->text().toStdString();
        QTest::mouseClick(dialog->cancelButton(), Qt::LeftButton);
        EXPECT_TRUE(QTest::qWaitFor([&] { return extraction().dialog() == nullptr; }, Deadline));
    }
}

} // namespace
