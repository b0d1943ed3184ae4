// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/accessible_reach.h"
#include "support/app_fixture.h"
#include "support/deadline.h"

#include "app/about/about_box.h"
#include "app/about/help_page.h"
#include "contact_plain.h"
#include "widgets/image.h"
#include "widgets/shape.h"
#include "widgets/speed_button.h"

#include <QDir>
#include <QFile>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <functional>
#include <vector>

namespace {

// The main window with its About box, whose opener records instead of opening.
class AboutBoxTest : public MainWindowTest {
protected:
    void SetUp() override
    {
        MainWindowTest::SetUp();
        box = new TAboutBox(window.get());
        box->setOpener([this](const QUrl& url) {
            opened.push_back(url);
            return openerAnswer;
        });
    }

    // Clicks "?" and runs `inside` while the box is shown modally; the box is
    // closed afterwards if `inside` left it open, so that no test hangs.
    void whileShownModally(const std::function<void()>& inside)
    {
        bool ran = false;
        QTimer::singleShot(0, box, [&] {
            ran = true;
            inside();
            stillOpenAfter = box->isVisible();
            if (box->isVisible()) box->done(QDialog::Rejected);
        });
        QTest::mouseClick(w().SpeedButton10, Qt::LeftButton);
        ASSERT_TRUE(ran) << "the box was not shown modally";
    }

    TAboutBox* box = nullptr;
    std::vector<QUrl> opened;
    bool openerAnswer = true;
    bool stillOpenAfter = false;
};

TEST_F(AboutBoxTest, CreatedHiddenAndBuiltOnFirstShow)
{
    EXPECT_EQ(AboutBox, box);
    EXPECT_FALSE(box->isVisible());
    EXPECT_EQ(box->OKButton, nullptr);
    box->show();
    ASSERT_NE(box->OKButton, nullptr);
    EXPECT_EQ(box->windowTitle(), "A propos");
    EXPECT_EQ(box->size(), QSize(296, 208));
    EXPECT_EQ(box->minimumSize(), box->maximumSize());
    EXPECT_FALSE(box->windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
    EXPECT_TRUE(box->windowFlags() & Qt::WindowCloseButtonHint);
}

TEST_F(AboutBoxTest, ControlsStandAtTheirPlacesWithTheirTexts)
{
    box->show();
    struct Place {
        QWidget* control;
        QWidget* parent;
        QRect geometry;
        const char* text;
    };
    const Place places[] = {
        {box->Shape1, box, {6, 6, 285, 165}, nullptr},
        {box->Panel1, box, {8, 8, 281, 161}, nullptr},
        {box->ProgramIcon, box->Panel1, {78, 12, 64, 64}, nullptr},
        {box->ProductName, box->Panel1, {24, 24, 57, 33}, "Quil"},
        {box->Label1, box->Panel1, {144, 24, 113, 33}, "lane"},
        {box->Label3, box->Panel1, {192, 144, 81, 17}, "Ecrire à l'auteur"},
        {box->OKButton, box, {200, 176, 73, 25}, "OK"},
        {box->Button1, box, {24, 176, 73, 25}, "Aide"},
    };
    for (const Place& p : places) {
        const std::string name = p.text ? p.text : p.control->metaObject()->className();
        EXPECT_EQ(p.control->parentWidget(), p.parent) << name;
        EXPECT_EQ(p.control->geometry(), p.geometry) << name;
        if (auto* label = qobject_cast<QLabel*>(p.control)) {
            EXPECT_EQ(label->text(), QString::fromUtf8(p.text));
        }
        if (auto* button = qobject_cast<QPushButton*>(p.control)) {
            EXPECT_EQ(button->text(), QString::fromUtf8(p.text));
        }
    }
}

TEST_F(AboutBoxTest, TheFreeUseLineKeepsItsWordsAndItsHintNamesTheLicence)
{
    box->show();
    EXPECT_EQ(box->Label2->text(), QString::fromUtf8("Utilisation libre et gratuite, sans garantie. "
                                                     "Vos remarques et suggestions sont les bienvenues."));
    const QString hint = box->Label2->toolTip();
    EXPECT_TRUE(hint.contains("licence publique générale GNU (GNU GPL), version 3 ou ultérieure"))
        << hint.toStdString();
}

TEST_F(AboutBoxTest, ColoursFontsAndCursors)
{
    box->show();
    EXPECT_EQ(box->Panel1->palette().color(QPalette::Window), QColor(254, 253, 224));
    EXPECT_TRUE(box->Panel1->autoFillBackground());
    struct Text {
        QWidget* control;
        int pixelSize;
        bool bold;
        QColor colour;
        QPalette::ColorRole role;
    };
    const Text texts[] = {
        {box->ProductName, 32, false, QColor(0, 0, 128), QPalette::WindowText},
        {box->Label1, 32, false, QColor(0, 0, 128), QPalette::WindowText},
        {box->Label3, 11, false, QColor(0, 0, 255), QPalette::WindowText},
        {box->OKButton, 16, true, QColor(0, 0, 255), QPalette::ButtonText},
        {box->Button1, 16, true, QColor(0, 0, 255), QPalette::ButtonText},
    };
    for (const Text& t : texts) {
        const std::string name = t.control->objectName().toStdString();
        EXPECT_EQ(t.control->font().pixelSize(), t.pixelSize) << name;
        EXPECT_EQ(t.control->font().bold(), t.bold) << name;
        EXPECT_EQ(t.control->font().family(), w().font().family()) << name;
        EXPECT_EQ(t.control->palette().color(t.role), t.colour) << name;
    }
    EXPECT_EQ(box->font().pixelSize(), 11);
    EXPECT_EQ(box->Label3->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignRight);
    EXPECT_TRUE(box->Label3->wordWrap());
    for (QWidget* pointing : {static_cast<QWidget*>(box->Label3), static_cast<QWidget*>(box->OKButton),
                              static_cast<QWidget*>(box->Button1)})
        EXPECT_EQ(pointing->cursor().shape(), Qt::PointingHandCursor);
}

// The panel's cream shows around the wheel, the wheel in its colours inside it.
TEST_F(AboutBoxTest, WheelStandsOnTheCreamPanel)
{
    box->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(box, WaitDeadline));
    const QImage shot = box->grab().toImage();
    const QPoint icon = box->ProgramIcon->mapTo(box, QPoint(0, 0));
    EXPECT_EQ(QColor(shot.pixel(icon + QPoint(1, 1))), QColor(254, 253, 224)) << "corner of the wheel picture";
    EXPECT_EQ(QColor(shot.pixel(icon + QPoint(32, 4))).hue(), 0) << "red at the top";
    EXPECT_EQ(QColor(shot.pixel(3, 100)), QColor(box->palette().color(QPalette::Window)));
    EXPECT_EQ(QColor(shot.pixel(7, 100)), QColor(0, 0, 0)) << "the black frame";
}

TEST_F(AboutBoxTest, OKHasTheFocusIsTheDefaultAndTabGoesBetweenTheButtons)
{
    box->show();
    QApplication::setActiveWindow(box);
    EXPECT_EQ(box->focusWidget(), box->OKButton);
    EXPECT_TRUE(box->OKButton->isDefault());
    EXPECT_EQ(box->Panel1->focusPolicy(), Qt::NoFocus);
    QTest::keyClick(box->focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(box->focusWidget(), box->Button1);
    QTest::keyClick(box->focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(box->focusWidget(), box->Label3) << "the contact link comes after the two buttons";
    QTest::keyClick(box->focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(box->focusWidget(), box->OKButton) << "from the link round the box back to OK";
    QTest::keyClick(box->focusWidget(), Qt::Key_Backtab);
    EXPECT_EQ(box->focusWidget(), box->Label3);
    QTest::keyClick(box->focusWidget(), Qt::Key_Backtab);
    EXPECT_EQ(box->focusWidget(), box->Button1);
}

TEST_F(AboutBoxTest, EscapeDoesNothingEnterPressesOK)
{
    whileShownModally([&] {
        QTest::keyClick(box, Qt::Key_Escape);
        EXPECT_TRUE(box->isVisible()) << "Escape closed the box";
        QTest::keyClick(box->focusWidget(), Qt::Key_Return);
        EXPECT_FALSE(box->isVisible()) << "Enter left the box open";
    });
    EXPECT_EQ(box->result(), QDialog::Accepted);
    EXPECT_TRUE(opened.empty());
}

TEST_F(AboutBoxTest, AideOpensTheHelpPageAndClosesWhetherOrNotItOpened)
{
    QTemporaryDir dir;
    ASSERT_TRUE(QDir(dir.path()).mkpath("aide"));
    QFile page(dir.filePath("aide/index.htm"));
    ASSERT_TRUE(page.open(QIODevice::WriteOnly));
    page.close();
    QScopedValueRollback<QString> programDir(ProgramDir, dir.path() + "/");
    for (bool answer : {true, false}) {
        openerAnswer = answer;
        opened.clear();
        whileShownModally([&] { QTest::mouseClick(box->Button1, Qt::LeftButton); });
        EXPECT_FALSE(stillOpenAfter) << "opener answered " << answer;
        ASSERT_EQ(opened.size(), 1u);
        EXPECT_EQ(opened[0], QUrl::fromLocalFile(dir.path() + "/aide/index.htm"));
    }
}

TEST_F(AboutBoxTest, ContactLinkOpensTheTargetAndKeepsTheBoxOpen)
{
    for (bool answer : {true, false}) {
        openerAnswer = answer;
        opened.clear();
        whileShownModally([&] { QTest::mouseClick(box->Label3, Qt::LeftButton); });
        EXPECT_TRUE(stillOpenAfter) << "opener answered " << answer;
        ASSERT_EQ(opened.size(), 1u);
        EXPECT_EQ(
            opened[0].toString(QUrl::FullyEncoded),
            QUrl(QString::fromUtf8(PlainContact.data(), qsizetype(PlainContact.size()))).toString(QUrl::FullyEncoded));
    }
}

TEST_F(AboutBoxTest, SameBoxEachTimeCentredFirstThenWhereItWasLeft)
{
    box->show();
    const QRect screen = box->screen()->availableGeometry();
    EXPECT_EQ(box->geometry().center(),
              QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, box->size(), screen).center());
    box->move(box->pos() + QPoint(-40, 30));
    const QPoint left = box->pos();
    box->close();
    whileShownModally([&] { EXPECT_EQ(box->pos(), left); });
    EXPECT_EQ(AboutBox, box);
}

// Coming back from the box runs none of the window's first-activation work.
TEST_F(AboutBoxTest, ClosingKeepsThePaletteAndThePresetChoice)
{
    w().CB->setCurrentIndex(2);
    w().CBChange(w().CB);
    const int before = computations();
    whileShownModally([&] { QTest::mouseClick(box->OKButton, Qt::LeftButton); });
    QApplication::setActiveWindow(window.get());
    QApplication::processEvents();
    EXPECT_EQ(computations(), before);
    EXPECT_EQ(w().CB->currentIndex(), 2);
}

TEST(ContactUrl, EndsBeforeTheFirstZeroByte)
{
    struct Case {
        std::string plain;
        QString url;
    };
    const Case cases[] = {
        {"mailto:auteur@quillane.example.org", "mailto:auteur@quillane.example.org"},
        {std::string("https://quillane.example.org/\0ignored", 37), "https://quillane.example.org/"},
        {"", ""},
    };
    const std::string key = "quillanex";
    for (const Case& c : cases) {
        std::string scrambled = c.plain;
        for (std::size_t i = 0; i < scrambled.size(); ++i) scrambled[i] = char(scrambled[i] + key[i % key.size()]);
        EXPECT_EQ(ContactUrl(key, scrambled), QUrl(c.url)) << c.url.toStdString();
    }
}

TEST(HelpPagePath, ProgramFolderFirstThenTheInstalledCopy)
{
    QTemporaryDir withPage, withoutPage, installed, notInstalled;
    for (const QString& page : {withPage.filePath("aide/index.htm"), installed.filePath("index.htm")}) {
        ASSERT_TRUE(QDir().mkpath(QFileInfo(page).path()));
        QFile file(page);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    struct Case {
        const char* what;
        QString programDir, installedDir, expected;
    };
    const Case cases[] = {
        {"page in the program folder", withPage.path() + "/", installed.path(), withPage.path() + "/aide/index.htm"},
        {"no page there: the installed copy", withoutPage.path() + "/", installed.path(),
         installed.path() + "/index.htm"},
        {"no page anywhere: the program folder's", withoutPage.path() + "/", notInstalled.path(),
         withoutPage.path() + "/aide/index.htm"},
        {"root folder: one separator", "/", notInstalled.path(), "/aide/index.htm"},
    };
    for (const Case& c : cases) EXPECT_EQ(HelpPagePath(c.programDir, c.installedDir), c.expected) << c.what;
}

TEST(AboutBoxKeyboard, TheContactLinkComesAfterTheButtonsAndEnterOpensIt)
{
    TAboutBox box;
    std::vector<QUrl> opened;
    box.setOpener([&opened](const QUrl& url) {
        opened.push_back(url);
        return true;
    });
    box.show();
    QApplication::setActiveWindow(&box);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&box, WaitDeadline));
    QTest::keyClick(box.focusWidget(), Qt::Key_Tab);
    QTest::keyClick(box.focusWidget(), Qt::Key_Tab);
    ASSERT_EQ(box.focusWidget(), box.Label3);
    const QImage linkFocused = box.Label3->grab().toImage();
    QTest::keyClick(box.focusWidget(), Qt::Key_Return);
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_TRUE(box.isVisible()) << "the box stays open, as after a click on the link";
    QTest::keyClick(box.focusWidget(), Qt::Key_Space);
    EXPECT_EQ(opened.size(), 2u);
    QTest::keyClick(box.focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(box.focusWidget(), box.OKButton);
    EXPECT_NE(box.Label3->grab().toImage(), linkFocused) << "the link shows its focus";
}

TEST_F(AboutBoxTest, ReadsItsNameWhole)
{
    box->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(box, WaitDeadline));
    std::vector<QString> texts;
    for (QAccessibleInterface* node : Reachable(box)) {
        const QString name = node->text(QAccessible::Name);
        if (!NeedsNoName(node->role())) {
            EXPECT_FALSE(name.isEmpty()) << Describe(node).toStdString();
        }
        texts.push_back(name);
    }
    EXPECT_NE(std::find(texts.begin(), texts.end(), "Quillane"), texts.end());
    EXPECT_EQ(std::find(texts.begin(), texts.end(), "lane"), texts.end()) << "the name read in two halves";
    EXPECT_EQ(std::find(texts.begin(), texts.end(), "Quil"), texts.end());
    EXPECT_EQ(QAccessible::queryAccessibleInterface(box->Label3)->role(), QAccessible::Link);
    EXPECT_EQ(QAccessible::queryAccessibleInterface(box->Label3)->text(QAccessible::Name),
              QString::fromUtf8("Ecrire à l'auteur"));
}

} // namespace
