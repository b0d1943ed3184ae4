// SPDX-License-Identifier: GPL-3.0-or-later
// The keyboard shortcuts run the handlers of the buttons they stand for.
#include "support/app_fixture.h"
#include "support/deadline.h"

#include "app/about/about_box.h"
#include "widgets/speed_button.h"

#include <QAction>
#include <QClipboard>
#include <QFileDialog>
#include <QPrinter>

#include <map>
#include <vector>

namespace {

// Presses keys in the main window and checks which command answers. The first fixture swaps the
// window's file, printer and help questions for callbacks that note a word in `shown` and open
// nothing, so a shortcut can run its real handler. KeysInEdits builds on that set-up, then cuts
// the window's actions from their handlers and counts triggers by key in `ran`, to see whether a
// key typed in an edit reaches the window or stays with the edit.
class Shortcuts : public MainWindowTest {
protected:
    void SetUp() override
    {
        MainWindowTest::SetUp();
        w().activateWindow();
        // Qt matches a window's shortcuts only while that window is active, so no key may be sent
        // before this wait succeeds.
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get(), WaitDeadline));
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
            // Only the last part of the address is kept, so a page at any folder ending in
            // index.htm gives "help index.htm".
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
        // Comparing the whole list catches a key that runs nothing, runs the wrong command or runs
        // its command twice.
        EXPECT_EQ(shown, std::vector<std::string>{c.shows}) << c.shows;
    }
    EXPECT_FALSE(box->isVisible()) << "F1 opens the help page without the About box";
}

TEST_F(Shortcuts, CtrlShiftCCopiesTheCompositionAsItsButtonDoes)
{
    QClipboard* clipboard = QGuiApplication::clipboard();
    QTest::mouseClick(w().BcopieCompo, Qt::LeftButton);
    const QString byButton = clipboard->text();
    // Other text goes in between, so a shortcut that copies nothing leaves "autre chose" and fails
    // the comparison.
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

// The window's keys as the help page lists them.
std::vector<QKeySequence> HelpPageKeys()
{
    std::vector<QKeySequence> keys;
    for (const char* written :
         {"Ctrl+R", "Ctrl+I", "Ctrl+Down", "Ctrl+Up", "Ctrl+Alt+P", "Ctrl+S", "Ctrl+O", "Ctrl+Shift+C", "Ctrl+P",
          "Ctrl+Shift+H", "Ctrl+Shift+F", "Ctrl+Shift+N", "Ctrl+E", "F1", "Ctrl+F1", "F10", "Ctrl+Shift+P", "Ctrl+?"})
        keys.push_back(QKeySequence::fromString(written));
    // Gives Alt+1 to Alt+6, and the next line Ctrl+1 to Ctrl+5: with the 18 written out above, 29
    // keys.
    for (int k = 1; k <= 6; ++k) keys.push_back(QKeySequence::fromString(QStringLiteral("Alt+%1").arg(k)));
    for (int k = 1; k <= 5; ++k) keys.push_back(QKeySequence::fromString(QStringLiteral("Ctrl+%1").arg(k)));
    return keys;
}

// Counts the window's commands that keys run, by their keys, instead of running them:
// what each command does is tested with it, here only whether its key reaches it.
class KeysInEdits : public Shortcuts {
protected:
    void SetUp() override
    {
        Shortcuts::SetUp();
        for (QAction* action : w().actions()) {
            // The null receiver and method drop every connection of the signal. This has to come
            // before the connect below, or the counter would go too.
            QObject::disconnect(action, &QAction::triggered, nullptr, nullptr);
            QObject::connect(action, &QAction::triggered, action, [this, action] {
                // One trigger adds 1 under each shortcut of the action, so an action with two keys
                // would make runs() give 2, and one without keys is not counted.
                for (const QKeySequence& keys : action->shortcuts()) ++ran[keys.toString()];
            });
        }
    }
    bool windowHas(const QKeySequence& keys)
    {
        for (const QAction* action : w().actions())
            if (action->shortcuts().contains(keys)) return true;
        return false;
    }
    // The sum over all keys shows a second command that ran beside the expected one.
    int runs() const
    {
        int total = 0;
        for (const auto& [keys, count] : ran) total += count;
        return total;
    }
    std::vector<Edit*> edits() { return {w().Eteinte, w().Esat, w().Elum}; }

    std::map<QString, int> ran;
};

TEST_F(KeysInEdits, EveryKeyOfTheHelpPageRunsItsCommandFromEachEdit)
{
    for (Edit* edit : edits()) {
        for (const QKeySequence& keys : HelpPageKeys()) {
            ASSERT_TRUE(windowHas(keys)) << keys.toString().toStdString();
            edit->setFocus();
            // From position 0, a key the edit took as a move to the right or to the end shows in
            // the cursor check below.
            edit->setCursorPosition(0);
            const QString text = edit->text();
            ran.clear();
            QTest::keySequence(edit, keys);
            // A key that never arrived has no entry; the map's [] then creates one at 0, which
            // fails here and leaves the sum in runs() unchanged.
            EXPECT_EQ(ran[keys.toString()], 1) << keys.toString().toStdString() << " in " << text.toStdString();
            EXPECT_EQ(runs(), 1) << keys.toString().toStdString();
            EXPECT_EQ(edit->text(), text) << keys.toString().toStdString();
            EXPECT_EQ(edit->cursorPosition(), 0) << keys.toString().toStdString() << " moved in the edit";
        }
    }
}

TEST_F(KeysInEdits, TheEditKeepsItsOwnCopyPasteSelectAllAndUndo)
{
    QClipboard* clipboard = QGuiApplication::clipboard();
    for (Edit* edit : edits()) {
        edit->setFocus();
        const QString text = edit->text();
        ran.clear();
        // Selecting everything comes first: the copy then takes the whole text, and the paste
        // replaces it instead of inserting "42" at the cursor.
        QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
        EXPECT_EQ(edit->selectedText(), text);
        clipboard->setText("autre chose");
        QTest::keyClick(edit, Qt::Key_C, Qt::ControlModifier);
        EXPECT_EQ(clipboard->text(), text) << "the edit's text copied, not a palette code";
        clipboard->setText("42");
        QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
        EXPECT_EQ(edit->text(), "42") << "pasted into the edit, not as a base colour";
        QTest::keyClick(edit, Qt::Key_Z, Qt::ControlModifier);
        EXPECT_EQ(edit->text(), text) << "the paste undone";
        EXPECT_EQ(runs(), 0) << "no command of the window ran";
    }
}

} // namespace
