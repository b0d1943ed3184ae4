// SPDX-License-Identifier: GPL-3.0-or-later
// Every command of the window from the keyboard alone, and the focus shown where it is.
#include "support/app_fixture.h"
#include "support/deadline.h"

#include "app/about/about_box.h"
#include "app/keyboard/keyboard_routes.h"
#include "model/composition_text.h"
#include "widgets/scroll_box.h"
#include "widgets/speed_button.h"

#include <QClipboard>
#include <QFile>
#include <QFileDialog>
#include <QDir>
#include <QLabel>
#include <QMenu>
#include <QPrinter>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <vector>

namespace {

// Counts the pointer events that reach the application while it lives.
class PointerEventCount : public QObject {
public:
    PointerEventCount() { qApp->installEventFilter(this); }
    int count = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::MouseMove: ++count; break;
        default: break;
        }
        return false;
    }
};

class Keyboard : public MainWindowTest {
protected:
    void SetUp() override
    {
        MainWindowTest::SetUp();
        w().activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get(), WaitDeadline));
    }

    // A key pressed where the focus is, as a user presses it.
    void press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QWidget* focus = QApplication::focusWidget();
        QTest::keyClick(focus ? focus : window.get(), key, modifiers);
    }
    void type(const QString& text)
    {
        for (QChar c : text) QTest::keyClick(QApplication::focusWidget(), c.toLatin1());
    }
    unsigned colourOf(int k) const { return ColourValue(Palette[k]); }

    QTemporaryDir dir;
};

TEST_F(Keyboard, ASessionWithoutThePointerSetsTheBaseColourGivesEveryRoleAColourSavesCopiesAndPrints)
{
    PointerEventCount pointer;
    const QString saved = dir.filePath("clavier.cmp");
    const QString pdf = dir.filePath("clavier.pdf");
    w().userQuestions().chooseFile = [saved](QFileDialog*) { return saved; };
    w().userQuestions().choosePrinter = [pdf](QPrinter& printer) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdf);
        return true;
    };

    // The base colour: Tab from the hue slider to the hue edit, a new hue typed.
    ASSERT_EQ(QApplication::focusWidget(), w().Tteinte);
    for (int i = 0; i < 3; ++i) press(Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), w().Eteinte);
    press(Qt::Key_A, Qt::ControlModifier);
    type("210");
    EXPECT_EQ(w().Tteinte->position(), 210);
    press(Qt::Key_Tab); // saturation, one step down with the arrow
    press(Qt::Key_Down);
    EXPECT_EQ(w().Tsaturation->position(), 74);
    expectRowsAgree();

    // Each role armed by its key, stepped to palette colour r + 2 and kept with Enter.
    const Qt::Key roleKeys[RoleCount] = {Qt::Key_1, Qt::Key_2, Qt::Key_3, Qt::Key_4, Qt::Key_5};
    for (int r = 0; r < RoleCount; ++r) {
        press(roleKeys[r], Qt::ControlModifier);
        ASSERT_EQ(PickTarget, r);
        for (int i = 0; i <= r + 2; ++i) press(Qt::Key_Right);
        press(Qt::Key_Return);
        EXPECT_EQ(PickTarget, -1);
        EXPECT_EQ(RoleColour[r], colourOf(r + 2)) << "role " << r;
    }
    EXPECT_EQ(w().SIm->picture(), expectedPreview());

    press(Qt::Key_S, Qt::ControlModifier);
    QFile file(saved);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll().toStdString(), EncodeCompositionFile(RoleColour));

    // Out of the edits, whose Ctrl+C copies their own text, to the presets.
    press(Qt::Key_Tab);
    press(Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), w().CB);
    press(Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QString::fromStdU16String(CompositionText(RoleColour)));
    for (int i = 0; i < 4; ++i) press(Qt::Key_Down, Qt::ControlModifier);
    press(Qt::Key_Up, Qt::ControlModifier);
    press(Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), w().Tcode->cell(3));
    EXPECT_EQ(w().bcopy->y(), 11 + 16 * 3) << "the copy button stands level with the row it copies";

    press(Qt::Key_P, Qt::ControlModifier);
    EXPECT_GT(QFileInfo(pdf).size(), 0);
    EXPECT_EQ(pointer.count, 0);
}

TEST_F(Keyboard, ArrowsStepThroughThePaletteAsThePointerWouldAndEscapeGivesBackTheSavedColour)
{
    w().Bdominante->click(); // armed with the pointer
    const int rendersBefore = w().eventCounts().previewRenders;
    press(Qt::Key_Left);
    EXPECT_EQ(RoleColour[roDominante], colourOf(11)) << "left from the start goes to the last colour";
    EXPECT_EQ(w().bb0->toolTip(), w().Tcode->cell(11));
    EXPECT_EQ(w().SIm->picture(), expectedPreview());
    press(Qt::Key_Left);
    press(Qt::Key_Up);
    EXPECT_EQ(RoleColour[roDominante], colourOf(9));
    press(Qt::Key_Down);
    EXPECT_EQ(RoleColour[roDominante], colourOf(10));
    EXPECT_EQ(w().eventCounts().previewRenders - rendersBefore, 4);
    EXPECT_EQ(w().Tteinte->position(), 180) << "the arrows went to the pick, not to the focused slider";
    // The keypad's arrows, Num Lock off, step the same way.
    press(Qt::Key_Up, Qt::KeypadModifier);
    EXPECT_EQ(RoleColour[roDominante], colourOf(9));
    press(Qt::Key_Down, Qt::KeypadModifier);
    EXPECT_EQ(RoleColour[roDominante], colourOf(10));
    EXPECT_EQ(w().Tteinte->position(), 180);

    press(Qt::Key_Escape);
    EXPECT_EQ(PickTarget, -1);
    EXPECT_FALSE(w().Bdominante->isChecked());
    EXPECT_EQ(RoleColour[roDominante], 0x00FFFFC3u);
    EXPECT_EQ(w().bb0->toolTip(), "#C3FFFF");
    EXPECT_EQ(w().SIm->picture(), expectedPreview());

    // Without a pick the arrows are the focused control's again.
    press(Qt::Key_Right);
    EXPECT_EQ(w().Tteinte->position(), 181);
    EXPECT_EQ(RoleColour[roDominante], 0x00FFFFC3u);
}

TEST_F(Keyboard, EveryButtonHasAKeyThatRunsItAndItsHintSaysWhich)
{
    const KeyboardRoutes* routes = w().findChild<KeyboardRoutes*>();
    ASSERT_TRUE(routes);
    struct Case {
        SpeedButton* button;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        const char* keysInHint;
    };
    const Case cases[] = {
        {w().SpeedButton8, Qt::Key_I, Qt::ControlModifier, "Ctrl+I"},
        {w().SpeedButton2, Qt::Key_1, Qt::AltModifier, "Alt+1"},
        {w().SpeedButton6, Qt::Key_5, Qt::AltModifier, "Alt+5"},
        {w().SpeedButton1, Qt::Key_R, Qt::ControlModifier, "Ctrl+R"},
        {w().SpeedButton9, Qt::Key_P, Qt::ControlModifier | Qt::AltModifier, "Ctrl+Alt+P"},
        {w().bcopy, Qt::Key_C, Qt::ControlModifier, "Ctrl+C"},
        {w().Btypo, Qt::Key_4, Qt::ControlModifier, "Ctrl+4"},
        {w().bSauveCompo, Qt::Key_S, Qt::ControlModifier, "Ctrl+S"},
        {w().BimprimeCompo, Qt::Key_P, Qt::ControlModifier, "Ctrl+P"},
        {w().SpeedButton10, Qt::Key_F1, Qt::ControlModifier, "Ctrl+F1"}, // last: it shows the modal About box
    };
    auto* box = new TAboutBox(window.get());
    w().userQuestions().chooseFile = [](QFileDialog*) { return QString(); };
    w().userQuestions().choosePrinter = [](QPrinter&) { return false; };
    for (const Case& c : cases) {
        const QString hint = routes->shownHint(c.button);
        EXPECT_TRUE(hint.startsWith(c.button->toolTip() + "\nClavier : " + c.keysInHint)) << hint.toStdString();
        EXPECT_EQ(c.button->accessibleDescription(), hint);
        int clicks = 0;
        const auto counting = QObject::connect(c.button, &SpeedButton::clicked, [&clicks] { ++clicks; });
        bool boxShown = false;
        if (c.button == w().SpeedButton10)
            QTimer::singleShot(0, box, [box, &boxShown] {
                boxShown = box->isVisible();
                box->close();
            });
        press(c.key, c.modifiers);
        QObject::disconnect(counting);
        // The composition's keys predate these routes and run the handler without a click.
        if (c.button != w().bSauveCompo && c.button != w().BimprimeCompo) {
            EXPECT_EQ(clicks, 1) << c.keysInHint;
        }
        if (c.button == w().SpeedButton10) {
            EXPECT_TRUE(boxShown);
        }
    }
    EXPECT_EQ(PickTarget, roTypo);
}

TEST_F(Keyboard, TheButtonsComeAfterTheListsInTabOrderAndShowTheirFocus)
{
    w().LB->setFocus(Qt::TabFocusReason);
    const QImage unfocused = w().SpeedButton8->grab().toImage();
    press(Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), w().SpeedButton8);
    EXPECT_NE(w().SpeedButton8->grab().toImage(), unfocused) << "the focus shows on the button";
    QWidget* last = w().SpeedButton8;
    for (int i = 0; i < 19; ++i) press(Qt::Key_Tab), last = QApplication::focusWidget();
    EXPECT_EQ(last, w().Bfond);
    press(Qt::Key_Space);
    EXPECT_EQ(PickTarget, roFond) << "Space presses the focused role button";
    press(Qt::Key_Escape);
    // Then the areas that have right-button menus, in reading order, each framed.
    for (QWidget* area :
         {static_cast<QWidget*>(w().Tcode), static_cast<QWidget*>(w().IM), static_cast<QWidget*>(w().bb0),
          static_cast<QWidget*>(w().bb2), static_cast<QWidget*>(w().bb1), static_cast<QWidget*>(w().bb3),
          static_cast<QWidget*>(w().bb4), static_cast<QWidget*>(w().SIm)}) {
        const QImage unframed = area->grab().toImage();
        press(Qt::Key_Tab);
        ASSERT_EQ(QApplication::focusWidget(), area) << area->accessibleName().toStdString();
        EXPECT_NE(area->grab().toImage(), unframed) << area->accessibleName().toStdString() << " shows its focus";
    }
    press(Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), w().Tteinte) << "round the window back to the hue slider";
}

TEST_F(Keyboard, TheHarmonyBoxAndTheHueSliderShowTheirFocus)
{
    // At start the hue slider has the focus, shown without Tab being pressed first.
    ASSERT_EQ(QApplication::focusWidget(), w().Tteinte);
    const QImage focused = w().Tteinte->grab().toImage();
    w().Tsaturation->setFocus(Qt::MouseFocusReason);
    EXPECT_NE(w().Tteinte->grab().toImage(), focused);
    const QImage unfocused = w().SB->grab().toImage();
    w().SB->setFocus(Qt::MouseFocusReason);
    EXPECT_NE(w().SB->grab().toImage(), unfocused) << "the harmony box shows its focus, after a click too";
}

// The right-button menus' entries that the keyboard reaches through the Menu key (or
// Shift+F10) on the focused area, and what each is seen to do.
class MenuKeys : public Keyboard {
protected:
    enum class Does { CopiesColour, Copies, Exports, ShowsVision };
    struct Entry {
        QWidget* area;
        const char* text;
        Does does;
        int role = -1;                 // a swatch's
        const char* submenu = nullptr; // the submenu that holds the entry
    };

    // Tab until `area` has the focus, as far round the window as it takes.
    void tabTo(QWidget* area)
    {
        for (int i = 0; i < 80 && QApplication::focusWidget() != area; ++i) press(Qt::Key_Tab);
        ASSERT_EQ(QApplication::focusWidget(), area);
    }

    // The entries Down reaches in `menu` before `text`, and `text` itself; the arrow starts
    // before the first entry.
    static int downsTo(const QMenu* menu, const QString& text)
    {
        int downs = 0;
        for (QAction* action : menu->actions()) {
            if (action->isSeparator() || !action->isVisible() || !action->isEnabled()) continue;
            ++downs;
            if (action->text() == text) return downs;
        }
        ADD_FAILURE() << "no entry " << text.toStdString();
        return 0;
    }

    // Opens the focused area's menu by the Menu key or Shift+F10, goes down to the entry `text`
    // (in `submenu`, opened with Right, where one is given) and presses Return (a submenu's
    // first entry, through Right); the menu opened.
    QMenu* choose(const QString& text, const char* submenu, bool shiftF10)
    {
        if (shiftF10) press(Qt::Key_F10, Qt::ShiftModifier);
        else press(Qt::Key_Menu);
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (!menu) return nullptr;
        if (submenu) {
            for (int i = downsTo(menu, QString::fromUtf8(submenu)); i > 0; --i) QTest::keyClick(menu, Qt::Key_Down);
            QTest::keyClick(menu, Qt::Key_Right);
            auto* opened = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            if (!opened || opened == menu) return nullptr;
            // Right chose its first entry already.
            for (int i = downsTo(opened, text); i > 1; --i) QTest::keyClick(opened, Qt::Key_Down);
            QTest::keyClick(opened, Qt::Key_Return);
            return menu;
        }
        for (int i = downsTo(menu, text); i > 0; --i) QTest::keyClick(menu, Qt::Key_Down);
        if (menu->activeAction() && menu->activeAction()->menu()) {
            QTest::keyClick(menu, Qt::Key_Right);
            QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_Return);
        } else {
            QTest::keyClick(menu, Qt::Key_Return);
        }
        return menu;
    }
};

TEST_F(MenuKeys, EveryEntryOfTheRightButtonMenusIsReachedWithoutThePointer)
{
    PointerEventCount pointer;
    int exported = 0;
    w().userQuestions().chooseFile = [this, &exported](QFileDialog*) {
        return dir.filePath(QStringLiteral("export%1").arg(++exported));
    };
    std::vector<QString> messages;
    w().userQuestions().showMessage = [&messages](QMessageBox::Icon, const QString& text) { messages.push_back(text); };
    std::vector<Entry> entries;
    const char* const exportsAndCopies[][2] = {
        {"Exporter en CSS…", nullptr},
        {"Exporter en palette GIMP…", nullptr},
        {"Exporter en jetons de design…", nullptr},
        {"Exporter en nuancier Adobe (ASE)…", nullptr},
        {"Copier comme CSS", "copy"},
        {"Copier comme palette GIMP", "copy"},
        {"Copier comme jetons de design", "copy"},
    };
    entries.push_back({w().Tcode, "Copier comme", Does::CopiesColour});
    const std::pair<QWidget*, const char*> exportMenus[] = {{w().Tcode, "Exporter la palette"},
                                                            {w().SIm, "Exporter la composition"}};
    for (const auto& [area, submenu] : exportMenus)
        for (const auto& entry : exportsAndCopies)
            entries.push_back({area, entry[0], entry[1] ? Does::Copies : Does::Exports, -1, submenu});
    for (const char* vision : {"Protanopie", "Deutéranopie", "Tritanopie", "Achromatopsie", "Vision normale"})
        entries.push_back({w().SIm, vision, Does::ShowsVision, -1, "Vision"});
    for (int r = 0; r < RoleCount; ++r)
        entries.push_back({w().RoleSwatch(TRole(r)), "Copier comme", Does::CopiesColour, r});

    // The code grid's current row is the colour its "Copier comme" copies.
    tabTo(w().Tcode);
    press(Qt::Key_Down);
    press(Qt::Key_Down);
    ASSERT_EQ(w().Tcode->row(), 2);

    bool shiftF10 = false;
    for (const Entry& entry : entries) {
        const QString text = QString::fromUtf8(entry.text);
        SCOPED_TRACE(entry.area->accessibleName().toStdString() + " / " + entry.text);
        tabTo(entry.area);
        QGuiApplication::clipboard()->setText("rien");
        const int exportedBefore = exported;
        shiftF10 = !shiftF10; // both keys, in turn
        const QMenu* menu = choose(text, entry.submenu, shiftF10);
        ASSERT_TRUE(menu) << "no menu opened";
        EXPECT_EQ(menu->parentWidget(), entry.area) << "the menu of the focused area";
        EXPECT_EQ(QApplication::activePopupWidget(), nullptr) << "the menu closed";
        switch (entry.does) {
        case Does::CopiesColour: {
            // As #RRGGBB, the first notation: the grid's row or the role's colour.
            const unsigned role = entry.role < 0 ? 0 : RoleColour[entry.role]; // red in the low byte
            const QString code = entry.role < 0 ? w().Tcode->cell(2)
                                                : QString::asprintf("#%02X%02X%02X", role & 0xFF, (role >> 8) & 0xFF,
                                                                    (role >> 16) & 0xFF);
            EXPECT_EQ(QGuiApplication::clipboard()->text().toUpper(), code);
            break;
        }
        case Does::Copies:
            EXPECT_NE(QGuiApplication::clipboard()->text(), "rien");
            EXPECT_FALSE(QGuiApplication::clipboard()->text().isEmpty());
            break;
        case Does::Exports:
            EXPECT_EQ(exported, exportedBefore + 1);
            EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files).size(), exported) << "the file was written";
            break;
        case Does::ShowsVision: {
            const auto actions = MenuEntries(menu);
            const auto shown =
                std::find_if(actions.begin(), actions.end(), [&text](const QAction* a) { return a->text() == text; });
            ASSERT_NE(shown, actions.end());
            EXPECT_TRUE((*shown)->isChecked());
            break;
        }
        }
    }
    EXPECT_TRUE(messages.empty());
    EXPECT_EQ(pointer.count, 0);
}

} // namespace
