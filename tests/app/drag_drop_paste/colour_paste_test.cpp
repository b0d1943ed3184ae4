// SPDX-License-Identifier: GPL-3.0-or-later
// A colour code on the clipboard becomes the base colour, through the up-downs.
#include "support/app_fixture.h"
#include "support/deadline.h"

#include "app/drag_drop_paste/colour_paste_command.h"

#include <QAction>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QMenu>

namespace {

class ColourPaste : public MainWindowTest {
protected:
    void SetUp() override
    {
        MainWindowTest::SetUp();
        w().activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get(), WaitDeadline));
    }

    QAction* menuEntry(QMenu* menu, const char* text)
    {
        for (QAction* action : menu->actions())
            if (action->text() == QString::fromUtf8(text)) return action;
        ADD_FAILURE() << "no entry " << text;
        return nullptr;
    }

    void expectBase(int hue, int saturation, int luminosity)
    {
        EXPECT_EQ(w().Tteinte->position(), hue);
        EXPECT_EQ(w().Tsaturation->position(), saturation);
        EXPECT_EQ(w().TLum->position(), luminosity);
        expectRowsAgree();
    }
};

TEST_F(ColourPaste, CodesSetTheNearestBaseColourByKeyOrMenu)
{
    struct Case {
        const char* clipboard;
        bool byMenu;
        int startHue;
        int hue, saturation, luminosity;
        int computations; // an up-down's chain: two for the hue, one for each other row that moves
    };
    const Case cases[] = {
        {"#FF0000", false, 180, 1, 100, 100, 4}, // hue 0 is held at 1 by the hue row, as for the complement
        {"3040C0", true, 180, 233, 75, 75, 2},
        {"rgb(0, 128, 0)", false, 180, 120, 100, 50, 4},
        {" #808080\n", true, 200, 206, 0, 51, 4},           // the grey tinted least, at another hue
        {"#020202", true, 200, 200, 0, 1, 2},               // a grey keeps the hue shown where it can
        {"color: #088EBD;", false, 180, 196, 93, 74, 4},    // nearer than the rounded 196, 96, 74
        {"oklch(0.7 0.1 200)", false, 180, 183, 65, 72, 4}, // rgb(64 177 183)
        {"#30C0C0", false, 180, 180, 75, 75, 0},            // the colour already shown: nothing moves
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.clipboard);
        window = std::make_unique<TDepart>();
        window->show();
        w().activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get(), WaitDeadline));
        w().Tteinte->setPosition(c.startHue);
        QGuiApplication::clipboard()->setText(QString::fromUtf8(c.clipboard));
        const auto paste = [&] {
            if (c.byMenu) menuEntry(menus().codeGrid, "Coller une couleur de base")->trigger();
            else QTest::keyClick(&w(), Qt::Key_V, Qt::ControlModifier);
        };
        EXPECT_EQ(computationsDuring(paste), c.computations);
        expectBase(c.hue, c.saturation, c.luminosity);
        EXPECT_EQ(feature<ColourPasteCommand>().refusedPastes(), 0);
    }
}

TEST_F(ColourPaste, AnythingElseBeepsAndChangesNothing)
{
    for (const char* text : {"bleu", "", "#30C0C", "rgb(300 0 0 0)", "transparent", "currentcolor", "Fond de page"}) {
        SCOPED_TRACE(text);
        QGuiApplication::clipboard()->setText(QString::fromUtf8(text));
        w().CB->setCurrentIndex(3);
        const int refused = feature<ColourPasteCommand>().refusedPastes();
        EXPECT_EQ(computationsDuring([&] { QTest::keyClick(&w(), Qt::Key_V, Qt::ControlModifier); }), 0);
        EXPECT_EQ(feature<ColourPasteCommand>().refusedPastes(), refused + 1);
        EXPECT_EQ(w().CB->currentIndex(), 3);
        expectBase(180, 75, 75);
    }
}

TEST_F(ColourPaste, TheEditsKeepPastingText)
{
    QGuiApplication::clipboard()->setText("40");
    w().Esat->setFocus();
    w().Esat->selectAll();
    QTest::keyClick(w().Esat, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(w().Esat->text(), "40");
    EXPECT_EQ(feature<ColourPasteCommand>().refusedPastes(), 0) << "the window's paste did not run";
    expectBase(180, 40, 75);
}

TEST_F(ColourPaste, RightButtonOnTheGridOpensItsMenu)
{
    QContextMenuEvent menuRequest(QContextMenuEvent::Mouse, {10, 20}, w().Tcode->mapToGlobal(QPoint(10, 20)));
    QApplication::sendEvent(w().Tcode, &menuRequest);
    EXPECT_TRUE(menus().codeGrid->isVisible());
    menus().codeGrid->hide();
}

} // namespace
