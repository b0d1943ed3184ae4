// SPDX-License-Identifier: GPL-3.0-or-later
// The main menu and the right-button menus, all made from the one list of commands.
#include "support/app_fixture.h"
#include "support/deadline.h"

#include "app/commands/command_list.h"
#include "app/commands/command_menus.h"
#include "app/commands/main_menu.h"
#include "app/drag_drop_paste/colour_copy_menus.h"
#include "app/exports/shades_view.h"
#include "app/recent/recent_compositions.h"
#include "widgets/speed_button.h"

#include <QDialog>
#include <QLabel>
#include <QMenu>

#include <functional>

namespace {

// Checks the menus built from the command list: what they hold, how long they are, and which keys
// and clicks open them. The tests compare the menus with the list itself, so a new command is
// covered without being named here. Whether a menu is open is read from the application's active
// popup.
class MainMenuTest : public MainWindowTest {
protected:
    void SetUp() override
    {
        MainWindowTest::SetUp();
        w().activateWindow();
        // Key events and focus changes need an active window, so the test body is skipped if
        // activation fails.
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get(), WaitDeadline));
    }
    // With a submenu open there are several popups, one above the other. They are closed one at a
    // time before the window goes.
    void TearDown() override
    {
        while (QWidget* popup = QApplication::activePopupWidget()) popup->close();
        MainWindowTest::TearDown();
    }

    QMenu* mainMenu() const { return feature<MainMenu>().menu(); }
    static QWidget* shownPopup() { return QApplication::activePopupWidget(); }
    const CommandList& commands() const { return CommandListOf(*window); }
    // The group's submenu of the main menu.
    QMenu* groupMenu(CommandGroup group) const
    {
        // Entries are matched by their displayed name. The result is null when no entry has the
        // group's name or when that entry opens no submenu, so callers that go on to use it check
        // it first.
        for (QAction* action : mainMenu()->actions())
            if (action->text() == CommandGroupName(group)) return QMenu::menuInAction(action);
        return nullptr;
    }
    // A point of the window where no control is, only its background.
    QPoint background()
    {
        // Looks at a grid of points four pixels apart, row by row from (4, 4), and takes the first
        // with no child widget. If there is none, the failure is recorded without stopping the
        // test, which goes on with the point (0, 0).
        for (int y = 4; y < w().height(); y += 4)
            for (int x = 4; x < w().width(); x += 4)
                if (!w().childAt(x, y)) return {x, y};
        ADD_FAILURE() << "the window has no free background";
        return {};
    }
};

TEST_F(MainMenuTest, HoldsEveryCommandUnderItsGroupWithItsKeys)
{
    QStringList groups;
    for (const QAction* action : mainMenu()->actions()) groups << action->text();
    // List equality takes in the order too, and the test that opens a submenu by keys relies on
    // "Fichier" being first.
    EXPECT_EQ(groups, QStringList({"Fichier", QString::fromUtf8("Édition"), "Couleurs", "Affichage", "Aide"}));
    // Without a minimum, the loop below would pass on an empty list.
    ASSERT_GE(commands().commands().size(), 40u);
    for (const Command& command : commands().commands()) {
        const QMenu* group = groupMenu(command.group);
        ASSERT_TRUE(group);
        EXPECT_TRUE(MenuEntries(group).contains(command.action)) << command.action->text().toStdString();
        // Some platforms hide shortcuts in popup menus unless the action says otherwise, so each
        // action has to carry this setting for its keys to be seen.
        EXPECT_TRUE(command.action->isShortcutVisibleInContextMenu()) << command.action->text().toStdString();
    }
    // Those named in the group's submenu, at the group's level or in a submenu of their own.
    const QAction* vision = MenuEntry(groupMenu(CommandGroup::View), "Vision");
    ASSERT_TRUE(vision && QMenu::menuInAction(vision));
    EXPECT_TRUE(MenuEntry(QMenu::menuInAction(vision), "Protanopie"));
    const QAction* css = MenuEntry(groupMenu(CommandGroup::File), "Exporter en thème Tailwind CSS…");
    ASSERT_TRUE(css);
    // The action found in the menu leads back to its command, whose `submenu` is the title of the
    // level the entry sits in.
    EXPECT_EQ(commands().find(css)->submenu, "Exporter la composition");
}

// Every level of every menu of the window, with the path that leads to it.
void ForEachLevel(const QMenu* menu, const QString& path, const std::function<void(const QMenu*, const QString&)>& see)
{
    // The menu itself is seen before its submenus, and each step down adds the entry's text to the
    // path. The file exports are reached as "main > Fichier > Exporter la composition", which is
    // what a failure prints.
    see(menu, path);
    for (const QAction* action : menu->actions())
        if (const QMenu* submenu = QMenu::menuInAction(action))
            ForEachLevel(submenu, path + " > " + action->text(), see);
}

TEST_F(MainMenuTest, NoLevelOfAnyMenuIsLongerThanTheLimit)
{
    std::vector<std::pair<QMenu*, QString>> menusShown = {{mainMenu(), "main"},
                                                          {menus().preview, "preview"},
                                                          {menus().codeGrid, "code grid"},
                                                          {menus().wheel, "wheel"},
                                                          {feature<RecentCompositions>().menu(), "Open"}};
    // The swatches take their menu by role, so each role's menu is walked as well.
    for (int role = 0; role < RoleCount; ++role)
        menusShown.emplace_back(feature<ColourCopyMenus>().roleMenu(TRole(role)), "swatch");
    int levels = 0;
    for (const auto& [menu, name] : menusShown) {
        // Emitting the signal by hand fills the menu without showing it, so no popup has to be
        // closed between turns.
        emit menu->aboutToShow(); // the lists that fill themselves as they open
        ForEachLevel(menu, name, [&levels](const QMenu* level, const QString& path) {
            ++levels;
            int entries = 0;
            // Separators don't count towards the limit: three entries, a separator and two more
            // entries make five.
            for (const QAction* action : level->actions()) entries += action->isSeparator() ? 0 : 1;
            EXPECT_LE(entries, MenuLevelLimit) << path.toStdString();
            // A submenu left without entries would open on nothing, so it fails too.
            EXPECT_GT(entries, 0) << path.toStdString();
        });
    }
    // Guards against a walk that passes because it met too few levels.
    EXPECT_GE(levels, 20);
}

TEST_F(MainMenuTest, RightButtonMenusHoldTheListsCommandsAfterTheControlsOwn)
{
    // What each control is about comes first.
    EXPECT_EQ(menus().preview->actions().value(0)->text(), "Vision");
    EXPECT_EQ(menus().codeGrid->actions().value(0)->text(), "Copier comme");
    EXPECT_EQ(menus().wheel->actions().value(0)->text(), QString::fromUtf8("Prélever à l'écran"));
    // Each menu is paired with the flag that a command sets in `menus` to appear there.
    const std::pair<QMenu*, CommandMenu> places[] = {
        {menus().preview, PreviewMenu}, {menus().codeGrid, CodeGridMenu}, {menus().wheel, WheelMenu}};
    for (const auto& [menu, place] : places) {
        const QList<QAction*> entries = MenuEntries(menu);
        // The equality checks both directions: a command flagged for the wheel alone must be in
        // the wheel's menu and must be missing from the other two.
        for (const Command& command : commands().commands())
            EXPECT_EQ(entries.contains(command.action), bool(command.menus & place))
                << command.action->text().toStdString();
        // Every entry is a command of the list, or sits in a submenu made for them, but the
        // code grid's own "Copier comme".
        for (const QAction* action : menu->actions()) {
            if (action->isSeparator() || commands().find(action) || action->text() == "Copier comme") continue;
            // An entry that is no command has to open a submenu, and the entries of that submenu
            // must all be commands.
            const QMenu* submenu = QMenu::menuInAction(action);
            ASSERT_TRUE(submenu) << action->text().toStdString();
            for (const QAction* entry : submenu->actions())
                EXPECT_TRUE(commands().find(entry)) << entry->text().toStdString();
        }
    }
}

TEST_F(MainMenuTest, ACommandAddedLaterShowsInEveryMenuItNames)
{
    // Added once the window and its menus exist. Of the three right-button menus it names only the
    // preview's, so the code grid's must stay without it.
    QAction* added = AddCommand(&w(), {"Essai", QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_T), CommandGroup::Edit, "mot",
                                       "Sous-menu", PreviewMenu});
    EXPECT_TRUE(MenuEntries(groupMenu(CommandGroup::Edit)).contains(added));
    EXPECT_TRUE(MenuEntries(menus().preview).contains(added));
    EXPECT_FALSE(MenuEntries(menus().codeGrid).contains(added));
    // A rebuild that added to the old entries instead of replacing them would give a count of 2.
    EXPECT_EQ(MenuEntries(mainMenu()).count(added), 1) << "once, the menus made afresh";
}

TEST_F(MainMenuTest, F10OpensItAndEscapeClosesIt)
{
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F10);
    EXPECT_EQ(shownPopup(), mainMenu());
    // Down selects the first entry, "Fichier", and Right opens its submenu, which then becomes the
    // active popup in place of the main menu.
    QTest::keyClick(mainMenu(), Qt::Key_Down);
    QTest::keyClick(mainMenu(), Qt::Key_Right);
    EXPECT_EQ(shownPopup(), groupMenu(CommandGroup::File));
    // Each Escape closes one level: the submenu first, then the main menu, which is by then the
    // active popup.
    QTest::keyClick(shownPopup(), Qt::Key_Escape);
    QTest::keyClick(shownPopup(), Qt::Key_Escape);
    EXPECT_EQ(shownPopup(), nullptr);
}

TEST_F(MainMenuTest, TheMenuKeyOpensItWhereTheFocusedControlHasNoMenuOfItsOwn)
{
    struct Case {
        QWidget* control;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        QWidget* opens;
    };
    // Two controls without a menu and two with their own. Each pair tries both the Menu key and
    // Shift+F10.
    const Case cases[] = {
        {w().SpeedButton1, Qt::Key_Menu, Qt::NoModifier, mainMenu()},
        {w().Tteinte, Qt::Key_F10, Qt::ShiftModifier, mainMenu()},
        {w().Tcode, Qt::Key_Menu, Qt::NoModifier, menus().codeGrid},
        {w().SIm, Qt::Key_F10, Qt::ShiftModifier, menus().preview},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.control->accessibleName().toStdString());
        c.control->setFocus(Qt::TabFocusReason);
        // A control may refuse the focus, and the key would then test another one.
        ASSERT_EQ(QApplication::focusWidget(), c.control);
        QTest::keyClick(c.control, c.key, c.modifiers);
        EXPECT_EQ(shownPopup(), c.opens);
        // A popup left open would still be the active one in the next case and hide what that case
        // opened.
        if (shownPopup()) shownPopup()->close();
    }
}

TEST_F(MainMenuTest, ARightClickOnTheBackgroundOpensItAndOnAControlItsOwnOrNothing)
{
    // Clicks through the window, as the platform brings them: the press of the right button
    // is what asks for a menu.
    const auto rightClick = [this](QWidget* on, QPoint at) {
        // The click goes to the native window and not to the widget, so the point is first turned
        // from the control's coordinates into the window's. Qt then finds the control under it.
        QTest::mouseClick(w().windowHandle(), Qt::RightButton, {}, on->mapTo(&w(), at));
    };
    rightClick(&w(), background());
    EXPECT_EQ(shownPopup(), mainMenu());
    // An open popup would take the next click for itself, so it is closed between clicks.
    if (shownPopup()) shownPopup()->close();

    rightClick(w().Label1, QPoint(2, 2));
    EXPECT_EQ(shownPopup(), mainMenu()) << "a caption is background";
    if (shownPopup()) shownPopup()->close();

    rightClick(w().SpeedButton1, QPoint(4, 4));
    EXPECT_EQ(shownPopup(), nullptr) << "a button's right button stays its own";

    rightClick(w().SIm, QPoint(90, 90));
    EXPECT_EQ(shownPopup(), menus().preview);
}

TEST_F(MainMenuTest, ItsEntriesRunTheCommands)
{
    // "Nuances…" from the main menu opens the view as its key does.
    QAction* shades = MenuEntry(groupMenu(CommandGroup::View), QString::fromUtf8("Nuances…"));
    ASSERT_TRUE(shades);
    // trigger() runs the action without opening the menu, so no popup is left over the view.
    shades->trigger();
    const QDialog* view = feature<ShadesView>().view();
    ASSERT_TRUE(view);
    EXPECT_TRUE(view->isVisible());
    EXPECT_EQ(view->windowTitle(), "Nuances");
}

} // namespace
