// SPDX-License-Identifier: GPL-3.0-or-later
// The keyboard shortcuts run the handlers of the buttons they stand for.
#include "support/app_fixture.h"

#include "app/about/about_box.h"
#include "widgets/speed_button.h"

#include <QClipboard>
#include <QFileDialog>
#include <QPrinter>

#include <vector>

namespace {

class Shortcuts : public MainWindowTest {
protected:
    void SetUp() override
    {
        MainWindowTest::SetUp();
        w().activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
        w().userQuestions().chooseFile = [this](QFileDialog* dialog) {
            shown.push_back(dialog == w().SD() ? "save" : dialog == w().OD() ? "open" : "other");
            return QString(); // cancelled
        };
        w().userQuestions().choosePrinter = [this](QPrinter&) {
            shown.push_back("print");
            return false;
        };
        box = new TAboutBox(window.get());
        box->setOpener([this](const QUrl& url) {
            shown.push_back("help " + url.fileName().toStdString());
            return true;
        });
    }

    TAboutBox* box = nullptr;
    std::vector<std::string> shown;
};

TEST_F(Shortcuts, EachKeyRunsItsCommand)
{
    struct Case {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        const char* shows;
    };
    const Case cases[] = {
        {Qt::Key_S, Qt::ControlModifier, "save"},
        {Qt::Key_O, Qt::ControlModifier, "open"},
        {Qt::Key_P, Qt::ControlModifier, "print"},
        {Qt::Key_F1, Qt::NoModifier, "help index.htm"},
    };
    for (const Case& c : cases) {
        shown.clear();
        QTest::keyClick(&w(), c.key, c.modifiers);
        EXPECT_EQ(shown, std::vector<std::string>{c.shows}) << c.shows;
    }
    EXPECT_FALSE(box->isVisible()) << "F1 opens the help page without the About box";
}

TEST_F(Shortcuts, CtrlShiftCCopiesTheCompositionAsItsButtonDoes)
{
    QClipboard* clipboard = QGuiApplication::clipboard();
    QTest::mouseClick(w().BcopieCompo, Qt::LeftButton);
    const QString byButton = clipboard->text();
    clipboard->setText("autre chose");
    QTest::keyClick(&w(), Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(clipboard->text(), byButton);
}

TEST_F(Shortcuts, WorkWhileAnEditHasTheFocus)
{
    w().Esat->setFocus();
    QTest::keyClick(w().Esat, Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(shown, std::vector<std::string>{"save"});
}

} // namespace
