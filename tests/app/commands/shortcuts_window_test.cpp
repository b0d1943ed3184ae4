// SPDX-License-Identifier: GPL-3.0-or-later
// The shortcuts window lists every key of the window, as the help page does.
#include "support/app_fixture.h"
#include "support/deadline.h"

#include "app/commands/command_list.h"
#include "app/commands/main_menu.h"
#include "app/commands/shortcuts_window.h"

#include <QDialog>
#include <QFile>
#include <QLineEdit>
#include <QRegularExpression>
#include <QTreeWidget>

#include <set>

namespace {

// Checks the shortcuts window against two sources: the command list, whose keys must all appear
// under their group, and the help page, whose keys must be the same set. The rows are a tree of
// two levels, with sections at the top and one child per shortcut, its name in column 0 and its
// keys in column 1.
class ShortcutsWindowTest : public MainWindowTest {
protected:
    void SetUp() override
    {
        MainWindowTest::SetUp();
        w().activateWindow();
        // The shortcut that opens the window is sent to the focused widget, which needs an active
        // window.
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get(), WaitDeadline));
    }

    ShortcutsWindow& shortcuts() const { return feature<ShortcutsWindow>(); }
    // The section of the window named `name`.
    const QTreeWidgetItem* section(const QString& name) const
    {
        const QTreeWidget* rows = shortcuts().rows();
        for (int s = 0; s < rows->topLevelItemCount(); ++s)
            if (rows->topLevelItem(s)->text(0) == name) return rows->topLevelItem(s);
        // Null tells the caller that the section is missing, which the tests check before they
        // read its rows.
        return nullptr;
    }
    // Every key the window lists, as Qt writes it portably.
    std::set<QString> listedKeys() const
    {
        std::set<QString> keys;
        const QTreeWidget* rows = shortcuts().rows();
        // A cell can hold several sequences joined by " ou ", and each is added on its own. They
        // are read in the platform's notation and written back in the portable one, so that they
        // compare equal to the help page's keys.
        for (int s = 0; s < rows->topLevelItemCount(); ++s)
            for (int r = 0; r < rows->topLevelItem(s)->childCount(); ++r)
                for (const QString& shown : rows->topLevelItem(s)->child(r)->text(1).split(" ou "))
                    keys.insert(QKeySequence::fromString(shown, QKeySequence::NativeText).toString());
        return keys;
    }
};

TEST_F(ShortcutsWindowTest, CtrlQuestionMarkListsEveryCommandsKeysInItsGroup)
{
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Question, Qt::ControlModifier);
    ASSERT_TRUE(shortcuts().view());
    EXPECT_TRUE(shortcuts().view()->isVisible());
    EXPECT_EQ(shortcuts().view()->windowTitle(), "Raccourcis clavier");
    int rows = 0;
    for (const Command& command : CommandListOf(w()).commands()) {
        // A command without keys has nothing to list here.
        if (command.action->shortcuts().isEmpty()) continue;
        const QTreeWidgetItem* group = section(CommandGroupName(command.group));
        ASSERT_TRUE(group) << command.action->text().toStdString();
        const QString keys = command.action->shortcut().toString(QKeySequence::NativeText);
        bool found = false;
        for (int r = 0; r < group->childCount() && !found; ++r) {
            const QTreeWidgetItem* row = group->child(r);
            // The row may put something before the command's name, and its keys may go on with "
            // ou " and an alternative. Hence the end of one text and the start of the other are
            // compared.
            found = row->text(0).endsWith(PlainText(command.action->text())) && row->text(1).startsWith(keys);
            // A screen reader hears the command, then its keys.
            if (found) {
                EXPECT_EQ(row->data(0, Qt::AccessibleTextRole).toString(), row->text(0) + " : " + row->text(1));
            }
        }
        EXPECT_TRUE(found) << command.action->text().toStdString();
        ++rows;
    }
    // Shows that the loop really met commands with keys and didn't skip them all.
    EXPECT_GE(rows, 30);
    EXPECT_TRUE(section(OtherKeysGroupName()));
    EXPECT_EQ(shortcuts().rows()->accessibleName(), "Raccourcis clavier");
    EXPECT_FALSE(shortcuts().field()->accessibleName().isEmpty());
}

TEST_F(ShortcutsWindowTest, TheFieldKeepsTheRowsThatHoldTheWordsTyped)
{
    MenuEntry(feature<MainMenu>().menu(), "Raccourcis clavier")->trigger();
    ASSERT_TRUE(shortcuts().view() && shortcuts().view()->isVisible());
    // A row counts as shown only if its section is shown too: hiding a section doesn't mark its
    // children as hidden.
    const auto shownRows = [this] {
        QStringList shown;
        const QTreeWidget* rows = shortcuts().rows();
        for (int s = 0; s < rows->topLevelItemCount(); ++s)
            for (int r = 0; r < rows->topLevelItem(s)->childCount(); ++r)
                if (!rows->topLevelItem(s)->isHidden() && !rows->topLevelItem(s)->child(r)->isHidden())
                    shown << rows->topLevelItem(s)->child(r)->text(0);
        return shown;
    };
    // Typed without its accent, the word must still find "écran".
    QTest::keyClicks(shortcuts().field(), "ecran");
    EXPECT_EQ(shownRows(), QStringList{QString::fromUtf8("Prélever à l'écran")});
    EXPECT_TRUE(section(QString::fromUtf8("Édition"))->isHidden());
    shortcuts().field()->setText("fiche");
    EXPECT_EQ(shownRows(), QStringList{"Exporter la fiche client"});
    shortcuts().field()->clear();
    // An empty field hides nothing, so the full list comes back.
    EXPECT_GE(shownRows().size(), 40);
}

// The keys the help page's section on shortcuts writes in <kbd>, as Qt writes them.
std::set<QString> HelpPageKeys()
{
    QFile page(QStringLiteral(QUILLANE_HELP_PAGE));
    // The checks here can't be the fatal kind, which needs a function returning void. A page that
    // fails to open is reported and the function goes on with an empty text.
    EXPECT_TRUE(page.open(QIODevice::ReadOnly));
    QString text = QString::fromUtf8(page.readAll());
    const qsizetype start = text.indexOf(QStringLiteral("<h2 id=\"raccourcis\""));
    EXPECT_GE(start, 0);
    // The search for the next heading starts one character further on, or it would find this one
    // again. With headings at 100 and 900, the 800 characters from 100 are kept.
    text = text.mid(start, text.indexOf(QStringLiteral("<h2"), start + 1) - start);
    // The portable notation has English key names, so "Maj+Entrée" has to become "Shift+Return"
    // before it can be read.
    const std::pair<const char*, const char*> french[] = {{"Maj", "Shift"},     {"↓", "Down"},    {"↑", "Up"},
                                                          {"Entrée", "Return"}, {"Échap", "Esc"}, {"Espace", "Space"}};
    std::set<QString> keys;
    static const QRegularExpression kbd(QStringLiteral("<kbd>([^<]*)</kbd>"));
    for (const QRegularExpressionMatch& found : kbd.globalMatch(text)) {
        QString written = found.captured(1);
        for (const auto& [fr, portable] : french) written.replace(QString::fromUtf8(fr), QLatin1String(portable));
        const QKeySequence keysRead = QKeySequence::fromString(written);
        EXPECT_FALSE(keysRead.isEmpty()) << found.captured(1).toStdString();
        // Writing the sequence back gives both sets one spelling, whatever the page's own:
        // "Ctrl+Maj+P" is stored as "Ctrl+Shift+P".
        keys.insert(keysRead.toString());
    }
    return keys;
}

TEST_F(ShortcutsWindowTest, TheHelpPageListsTheSameKeys)
{
    // Opened before its rows are read.
    shortcuts().open();
    const std::set<QString> listed = listedKeys();
    EXPECT_GE(listed.size(), 40u);
    const std::set<QString> inHelp = HelpPageKeys();
    // One loop for each direction, so that a failure names the key and the side that lacks it.
    for (const QString& keys : listed)
        EXPECT_TRUE(inHelp.contains(keys)) << "not in the help page: " << keys.toStdString();
    for (const QString& keys : inHelp)
        EXPECT_TRUE(listed.contains(keys)) << "only in the help page: " << keys.toStdString();
}

} // namespace
