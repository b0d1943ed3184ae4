// SPDX-License-Identifier: GPL-3.0-or-later
// The colours picked from the screen: kept in the data folder with what other programs added,
// and offered in the right-button menus, where choosing one sets the base colour or the
// armed role.
#include "support/app_fixture.h"

#include "app/history/history.h"
#include "app/picked_colours/picked_colours_file.h"
#include "app/picked_colours/picked_colours_menu.h"
#include "model/base_colour.h"
#include "model/picked_colours.h"
#include "widgets/speed_button.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QMenu>
#include <QTemporaryDir>

namespace {

const TPaletteEntry Teal{0x30, 0xC0, 0xC0}, Red{0xFF, 0, 0}, Navy{0x14, 0x2A, 0x6E};

class PickedColours : public MainWindowTest {
protected:
    void SetUp() override
    {
        // A data folder of this test's own, as the recent compositions' test has.
        homeBefore = qgetenv("HOME");
        qputenv("HOME", home.path().toUtf8());
        ASSERT_TRUE(PickedColoursFile::Path().startsWith(home.path()));
        MainWindowTest::SetUp();
    }
    void TearDown() override
    {
        MainWindowTest::TearDown();
        qputenv("HOME", homeBefore);
    }
    // What another program wrote there.
    void writeList(const std::string& text)
    {
        QDir().mkpath(QFileInfo(PickedColoursFile::Path()).path());
        QFile file(PickedColoursFile::Path());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(QByteArray::fromStdString(text));
    }
    // The submenu as it opens.
    QList<QAction*> shownEntries()
    {
        QMenu* picked = feature<PickedColoursMenu>().menu();
        emit picked->aboutToShow();
        return picked->actions();
    }

    QTemporaryDir home;
    QByteArray homeBefore;
};

TEST_F(PickedColours, EachPickIsAddedToWhatTheFileHoldsThenNewestFirst)
{
    EXPECT_TRUE(PickedColoursFile::Read().empty());
    ASSERT_TRUE(PickedColoursFile::Remember(Teal));
    // Another program picks in between: its colour is kept under ours.
    writeList(EncodePickedColours({Red, Teal}));
    ASSERT_TRUE(PickedColoursFile::Remember(Navy));
    ASSERT_TRUE(PickedColoursFile::Remember(Teal)); // back to the top, once
    EXPECT_EQ(PickedColoursFile::Read(), (std::vector<TPaletteEntry>{Teal, Navy, Red}));
    EXPECT_FALSE(QFileInfo::exists(PickedColoursFile::Path() + QStringLiteral(".verrou"))) << "the lock is let go";
}

TEST_F(PickedColours, ALockHeldElsewhereIsWaitedForAndADamagedListStartsAfresh)
{
    writeList("pas une liste\n");
    EXPECT_TRUE(PickedColoursFile::Read().empty());
    ASSERT_TRUE(PickedColoursFile::Remember(Red));
    EXPECT_EQ(PickedColoursFile::Read(), std::vector<TPaletteEntry>{Red});

    QLockFile other(PickedColoursFile::Path() + QStringLiteral(".verrou"));
    ASSERT_TRUE(other.lock());
    EXPECT_FALSE(PickedColoursFile::Remember(Navy)) << "no write while another program writes";
    EXPECT_EQ(PickedColoursFile::Read(), std::vector<TPaletteEntry>{Red});
    other.unlock();
    EXPECT_TRUE(PickedColoursFile::Remember(Navy));
}

TEST_F(PickedColours, TheMenuShowsTheListAsItIsWhenItOpens)
{
    QMenu* picked = feature<PickedColoursMenu>().menu();
    EXPECT_TRUE(menus().codeGrid->actions().contains(picked->menuAction()));
    EXPECT_EQ(picked->title(), QStringLiteral("Couleurs prélevées"));
    QList<QAction*> entries = shownEntries();
    ASSERT_EQ(entries.size(), 1);
    EXPECT_EQ(entries[0]->text(), QStringLiteral("Aucune couleur prélevée"));
    EXPECT_FALSE(entries[0]->isEnabled());

    // A pick by `quillane --pick`, while the window is open.
    writeList(EncodePickedColours({Teal, Red}));
    entries = shownEntries();
    ASSERT_EQ(entries.size(), 2);
    EXPECT_EQ(entries[0]->text(), QStringLiteral("#30C0C0"));
    EXPECT_EQ(entries[1]->text(), QStringLiteral("#FF0000"));
    EXPECT_FALSE(entries[0]->icon().isNull()) << "its swatch";
}

TEST_F(PickedColours, ChoosingOneSetsTheBaseColourOrTheArmedRole)
{
    writeList(EncodePickedColours({Teal, Navy}));
    const int hue = w().UDteinte->position();
    shownEntries()[1]->trigger();
    BaseColour expected = NearestBaseColour(Navy, hue);
    expected.hue = std::max(expected.hue, HueEditLow); // as for a pasted code
    EXPECT_EQ(BaseColour({w().Tteinte->position(), w().Tsaturation->position(), w().TLum->position()}), expected);
    expectRowsAgree();
    EXPECT_EQ(feature<History>().undoAction()->text(), QStringLiteral("Annuler : couleur prise à l’écran"));

    QTest::mouseClick(w().btrois, Qt::LeftButton);
    ASSERT_EQ(PickTarget, roTroisieme);
    shownEntries()[0]->trigger();
    EXPECT_EQ(PickTarget, -1);
    EXPECT_EQ(RoleColour[roTroisieme], ColourValue(Teal));
    EXPECT_EQ(w().SIm->picture(), expectedPreview());
    EXPECT_FALSE(w().btrois->isChecked());
}

} // namespace
