// SPDX-License-Identifier: GPL-3.0-or-later
// The command search: what it lists for what is typed, and the command it runs.
#include "support/app_fixture.h"
#include "support/deadline.h"

#include "app/commands/command_list.h"
#include "app/commands/command_search.h"
#include "app/commands/main_menu.h"

#include <QFileDialog>
#include <QFrame>
#include <QLineEdit>
#include <QTreeWidget>

namespace {

class CommandSearchTest : public MainWindowTest {
protected:
    void SetUp() override
    {
        MainWindowTest::SetUp();
        w().activateWindow();
        // Until a window is active QApplication::focusWidget() may be null, and openByKeys() sends
        // its keys there. A failed wait is fatal here, so the test body doesn't run.
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get(), WaitDeadline));
        // The callback answers without running the dialog, so no modal loop holds up the test.
        w().userQuestions().chooseFile = [this](QFileDialog* dialog) {
            asked << dialog->windowTitle();
            return QString(); // cancelled
        };
    }
    // A test that stops half-way can leave its popup open. Each turn closes the active popup until
    // none is left, before the base class takes the window down.
    void TearDown() override
    {
        while (QWidget* popup = QApplication::activePopupWidget()) popup->close();
        MainWindowTest::TearDown();
    }

    CommandSearch& search() const { return feature<CommandSearch>(); }
    void openByKeys()
    {
        // Sent to whatever has the focus, as a user's keys would be, so the shortcut has to work
        // from there and not only from the search itself.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_P, Qt::ControlModifier | Qt::ShiftModifier);
    }
    QStringList rowNames() const
    {
        // Names are taken from column 0 in the order shown, so the first element is the best match
        // for the text typed.
        QStringList names;
        for (int r = 0; r < search().results()->topLevelItemCount(); ++r)
            names << search().results()->topLevelItem(r)->text(0);
        return names;
    }
    QString chosen() const
    {
        const QTreeWidgetItem* item = search().results()->currentItem();
        return item ? item->text(0) : QString();
    }

    // Empty at the start of each test, since the framework builds a new fixture for each one.
    QStringList asked; // the titles of the file dialogs shown
};

TEST_F(CommandSearchTest, ImageThenReturnOpensTheExtraction)
{
    openByKeys();
    ASSERT_TRUE(search().popup()->isVisible());
    EXPECT_EQ(QApplication::focusWidget(), search().field());
    QTest::keyClicks(search().field(), "image");
    QTest::keyClick(search().field(), Qt::Key_Return);
    EXPECT_FALSE(search().popup()->isVisible());
    // Comparing the whole list also checks that Return ran the command once: a second run would
    // add a second title.
    EXPECT_EQ(asked, QStringList{"Extraire d'une image"});
}

TEST_F(CommandSearchTest, FindsByNameGroupAndHelpWordsAccentsAndCaseAside)
{
    struct Case {
        const char* typed;
        const char* first; // the first row's name
    };
    // The names expected carry no "…", though the menu entry does: the menu has "Exporter en thème
    // Tailwind CSS…", the row "Exporter en thème Tailwind CSS".
    const Case cases[] = {
        {"image", "Extraire d'une image"},
        {"contraste", "Corriger les contrastes"},
        {"CONTRASTE", "Corriger les contrastes"},
        {"tailwind", "Exporter en thème Tailwind CSS"},
        {"annuler", "Annuler"},
        {"sombre", "Variante sombre"},
        {"prelever", "Prélever à l'écran"},
        {"ÉCRAN", "Prélever à l'écran"},
        {"deuteranopie", "Deutéranopie"},
        {"fichier ouvrir", "Ouvrir une composition"}, // a group and a name
        {"daltonisme", "Vision normale"},             // help words
        {"raccourcis", "Raccourcis clavier"},
    };
    // One opening serves all the cases, because setText() replaces the whole query each time.
    openByKeys();
    for (const Case& c : cases) {
        search().field()->setText(QString::fromUtf8(c.typed));
        // value(0) gives an empty string when no row is listed, so a search that finds nothing
        // fails as a comparison and the remaining cases still run.
        EXPECT_EQ(rowNames().value(0), QString::fromUtf8(c.first)) << c.typed;
    }
    search().field()->setText("aucune commande ne dit ceci");
    EXPECT_TRUE(rowNames().isEmpty());
}

TEST_F(CommandSearchTest, EachRowShowsWhereTheCommandIsAndItsKeys)
{
    openByKeys();
    search().field()->setText("corriger les contrastes");
    const QTreeWidgetItem* row = search().results()->topLevelItem(0);
    ASSERT_TRUE(row);
    EXPECT_EQ(row->text(1), "Couleurs");
    // The keys are compared in the platform's own notation, which a fixed "Ctrl+K" would not match
    // everywhere.
    EXPECT_EQ(row->text(2), QKeySequence(Qt::CTRL | Qt::Key_K).toString(QKeySequence::NativeText));
    EXPECT_TRUE(row->data(0, Qt::AccessibleTextRole).toString().endsWith(row->text(2)));
    search().field()->setText("tritanopie");
    // Column 1 is the group alone for a command placed directly in it, as "Couleurs" above, and
    // the group, "▸" and the submenu for one that sits deeper.
    EXPECT_EQ(search().results()->topLevelItem(0)->text(1), "Affichage ▸ Vision");
}

TEST_F(CommandSearchTest, ArrowsChooseAmongTheCommandsThatCanRunAndEscapeRunsNothing)
{
    openByKeys();
    QTest::keyClicks(search().field(), "exporter en css");
    // The steps below need a second row to move to. Without one, Down could not leave row 0.
    ASSERT_GE(rowNames().size(), 3);
    EXPECT_EQ(search().results()->indexOfTopLevelItem(search().results()->currentItem()), 0);
    QTest::keyClick(search().field(), Qt::Key_Down);
    EXPECT_EQ(search().results()->indexOfTopLevelItem(search().results()->currentItem()), 1);
    QTest::keyClick(search().field(), Qt::Key_Up);
    // The first Up goes from row 1 back to row 0. The second has nowhere to go and must neither
    // wrap to the last row nor clear the choice.
    QTest::keyClick(search().field(), Qt::Key_Up);
    EXPECT_EQ(search().results()->indexOfTopLevelItem(search().results()->currentItem()), 0) << "stays on the first";

    // Nothing to undo yet: "Annuler" is listed greyed, and the choice skips it.
    search().field()->setText("annuler");
    const QTreeWidgetItem* undo = search().results()->topLevelItem(0);
    ASSERT_TRUE(undo);
    EXPECT_FALSE(undo->flags() & Qt::ItemIsEnabled);
    // This also holds when no row is chosen at all, as the current item is then null.
    EXPECT_NE(search().results()->currentItem(), undo);

    QTest::keyClick(search().field(), Qt::Key_Escape);
    EXPECT_FALSE(search().popup()->isVisible());
    EXPECT_TRUE(asked.isEmpty());
}

TEST_F(CommandSearchTest, TheMainMenuOpensItAndItRunsTheMenusActions)
{
    QAction* entry = MenuEntry(feature<MainMenu>().menu(), QString::fromUtf8("Rechercher une commande…"));
    ASSERT_TRUE(entry);
    EXPECT_EQ(entry->shortcut(), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_P));
    entry->trigger();
    ASSERT_TRUE(search().popup()->isVisible());
    // The row runs the very action of the menus: a count of its runs sees it.
    QAction* correction = MenuEntry(menus().preview, "Corriger les contrastes");
    ASSERT_TRUE(correction);
    int runs = 0;
    // Counting the signal shows the run whatever the correction changes in the composition.
    QObject::connect(correction, &QAction::triggered, [&runs] { ++runs; });
    QTest::keyClicks(search().field(), "corriger les contrastes");
    QTest::keyClick(search().field(), Qt::Key_Return);
    EXPECT_EQ(runs, 1);
}

} // namespace
