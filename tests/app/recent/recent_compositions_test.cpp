// SPDX-License-Identifier: GPL-3.0-or-later
// The recent compositions: remembered when saved, opened or corrected, kept across runs in
// the data folder, applied as one step; a damaged list is set aside, never a crash.
#include "support/app_fixture.h"

#include "app/history/history.h"
#include "app/recent/recent_compositions.h"
#include "model/composition_text.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMenu>
#include <QTemporaryDir>

namespace {

class Recent : public MainWindowTest {
protected:
    void SetUp() override
    {
        // A data folder of this test's own: the test main puts the lists apart from the
        // user's, but in one folder for every test, and tests run side by side open and
        // correct compositions too.
        homeBefore = qgetenv("HOME");
        qputenv("HOME", home.path().toUtf8());
        ASSERT_TRUE(RecentCompositions::FilePath().startsWith(home.path()));
        MainWindowTest::SetUp();
    }
    void TearDown() override
    {
        MainWindowTest::TearDown();
        qputenv("HOME", homeBefore);
    }
    RecentCompositions& recent() { return feature<RecentCompositions>(); }

    QString writeComposition(const RoleColours& colours)
    {
        const QString path = folder.filePath(QStringLiteral("c%1.cmp").arg(++files));
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(QByteArray::fromStdString(EncodeCompositionFile(colours)));
        return path;
    }

    QTemporaryDir home;
    QByteArray homeBefore;
    QTemporaryDir folder;
    int files = 0;
};

TEST_F(Recent, OpenedCompositionsSurviveARestartNewestFirst)
{
    const RoleColours first{0x102030, 0x405060, 0x708090, 0xA0B0C0, 0xD0E0F0};
    const RoleColours second{0x111111, 0x222222, 0x333333, 0x444444, 0x555555};
    w().OpenComposition(writeComposition(first));
    w().OpenComposition(writeComposition(second));
    w().OpenComposition(writeComposition(first)); // comes back to the top, once
    ASSERT_EQ(recent().list().size(), 2u);
    EXPECT_EQ(recent().list()[0].colours, first);

    window = std::make_unique<TDepart>(); // a restart
    ASSERT_EQ(recent().list().size(), 2u);
    EXPECT_EQ(recent().list()[0].colours, first);
    EXPECT_EQ(recent().list()[1].colours, second);
    EXPECT_TRUE(menus().preview->actions().contains(recent().menu()->menuAction()));
    const QList<QAction*> entries = recent().menu()->actions();
    ASSERT_EQ(entries.size(), 2);
    EXPECT_FALSE(entries[1]->icon().isNull()) << "five swatches";
    EXPECT_EQ(entries[1]->text().size(), 16) << "dd/MM/yyyy HH:mm";

    // Choosing one applies it as one step.
    const RoleColours start = RoleColour;
    entries[1]->trigger();
    EXPECT_EQ(RoleColour, second);
    EXPECT_EQ(w().SIm->picture(), expectedPreview());
    EXPECT_EQ(feature<History>().undoAction()->text(), QStringLiteral("Annuler : composition récente"));
    feature<History>().Undo();
    EXPECT_EQ(RoleColour, start);
}

TEST_F(Recent, ACorrectionIsRememberedAndTheListHoldsFifty)
{
    QTest::keyClick(&w(), Qt::Key_K, Qt::ControlModifier);
    ASSERT_EQ(recent().list().size(), 1u);
    EXPECT_EQ(recent().list()[0].colours, RoleColour);
    for (unsigned i = 0; i < 60; ++i) recent().Remember({i, i, i, i, i});
    EXPECT_EQ(recent().list().size(), 50u);
    EXPECT_EQ(recent().list()[0].colours[roFond], 59u);
    // The menu offers the newest ten.
    const QList<QAction*> shown = recent().menu()->actions();
    ASSERT_EQ(shown.size(), 10);
    shown[0]->trigger();
    EXPECT_EQ(RoleColour[roFond], 59u);
}

TEST_F(Recent, ADamagedListIsSetAsideWithAFrenchLine)
{
    struct Case {
        const char* what;
        QByteArray bytes;
    };
    const Case cases[] = {
        {"another file", "<html>pas une liste</html>\n"},
        {"a code cut short",
         "Quillane compositions récentes 1\n2026-12-17T10:00:00 #FFFFFF #C3FFFF #FF00 #C3FFC3 #000000\n"},
        {"no line end", "Quillane compositions récentes 1"},
        {"binary", QByteArray(3000, '\0')},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const QString path = RecentCompositions::FilePath();
        QDir(QFileInfo(path).path()).removeRecursively();
        QDir().mkpath(QFileInfo(path).path());
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(c.bytes);
        file.close();
        window = std::make_unique<TDepart>();
        EXPECT_TRUE(recent().list().empty());
        EXPECT_TRUE(
            recent().problem().startsWith(QStringLiteral("La liste des compositions récentes était endommagée")));
        EXPECT_EQ(recent().menu()->actions().value(0)->text(), recent().problem());
        // The damaged bytes are kept beside, and a new list starts.
        const QStringList aside =
            QDir(QFileInfo(path).path()).entryList({QStringLiteral("compositions-recentes.txt.endommage-*")});
        ASSERT_EQ(aside.size(), 1);
        QFile kept(QFileInfo(path).path() + '/' + aside[0]);
        ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
        EXPECT_EQ(kept.readAll(), c.bytes);
        recent().Remember(RoleColour);
        window = std::make_unique<TDepart>();
        EXPECT_EQ(recent().list().size(), 1u);
        EXPECT_TRUE(recent().problem().isEmpty());
    }
}

} // namespace
