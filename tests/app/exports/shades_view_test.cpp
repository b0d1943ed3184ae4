// SPDX-License-Identifier: GPL-3.0-or-later
// "Nuances…": each role's scale and the base colour's, shown as swatches with their codes,
// opened from both menus and its key, copied by a click, dragged out, and kept up to date.
#include "support/app_fixture.h"

#include "app/announcements/screen_reader_announcement.h"
#include "app/exports/shades_view.h"
#include "app/scales/chosen_scales.h"
#include "model/colour_scales.h"
#include "model/contrast.h"
#include "model/contrast_scales.h"

#include <QAction>
#include <QCheckBox>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDialog>
#include <QLabel>
#include <QMenu>
#include <QMimeData>
#include <QTimer>
#include <QScreen>
#include <QScrollArea>

#include <algorithm>
#include <array>

namespace {

QAction* ShadesEntry(QMenu* menu)
{
    for (QAction* action : menu->actions())
        if (action->text() == QStringLiteral("Nuances…")) return action;
    return nullptr;
}

class ShadesViewTest : public MainWindowTest {
protected:
    QDialog* view() { return feature<ShadesView>().view(); }
    QWidget* swatch(int row, int step)
    {
        return view()->findChild<QWidget*>(QStringLiteral("nuance-%1-%2").arg(row).arg(step));
    }
    // The eleven codes a row shows, 50 first.
    std::array<std::string, ScaleStepCount> codesShown(int row)
    {
        std::array<std::string, ScaleStepCount> codes;
        for (int s = 0; s < ScaleStepCount; ++s) {
            const auto* label = view()->findChild<QLabel*>(QStringLiteral("code-%1-%2").arg(row).arg(ScaleSteps[s]));
            codes[s] = label ? label->text().toStdString() : std::string();
        }
        return codes;
    }
    static std::array<std::string, ScaleStepCount> codesOf(const TPaletteEntry& colour)
    {
        std::array<std::string, ScaleStepCount> codes;
        const ColourScale scale = ScaleOf(colour);
        for (int s = 0; s < ScaleStepCount; ++s) codes[s] = CodeText(scale[s]);
        return codes;
    }
};

TEST_F(ShadesViewTest, BothMenusAndTheKeyShowEveryRowAsItsScale)
{
    w().SetRoleColour(roTonique, 0x00336699);
    struct Route {
        const char* name;
        std::function<void()> run;
    };
    const Route routes[] = {
        {"preview's menu", [this] { ShadesEntry(menus().preview)->trigger(); }},
        {"code grid's menu", [this] { ShadesEntry(menus().codeGrid)->trigger(); }},
        {"Ctrl+Maj+N", [this] { QTest::keyClick(&w(), Qt::Key_N, Qt::ControlModifier | Qt::ShiftModifier); }},
    };
    for (const Route& route : routes) {
        if (view()) view()->hide();
        route.run();
        ASSERT_TRUE(view()) << route.name;
        EXPECT_TRUE(view()->isVisible()) << route.name;
        EXPECT_EQ(view()->windowTitle(), QStringLiteral("Nuances")) << route.name;
    }

    // The five roles, then the base colour's first palette colour.
    for (int row = 0; row <= RoleCount; ++row) {
        const TPaletteEntry colour = row < RoleCount ? EntryFromColourValue(RoleColour[row]) : Palette[0];
        const auto shown = codesShown(row);
        EXPECT_EQ(shown, codesOf(colour)) << "row " << row;
        EXPECT_NE(std::find(shown.begin(), shown.end(), CodeText(colour)), shown.end()) << "row " << row;
    }
    // The role's colour sits on 500 unless chosen otherwise, and says so.
    const auto tonique = codesShown(roTonique);
    EXPECT_EQ(tonique[5], "#996633");
    EXPECT_EQ(swatch(roTonique, 500)->accessibleName(), QStringLiteral("Tonique 500 : #996633 (couleur du rôle)"));
    EXPECT_EQ(swatch(roTonique, 600)->accessibleName(),
              QStringLiteral("Tonique 600 : ") + QString::fromStdString(tonique[6]));
    EXPECT_EQ(swatch(RoleCount, 50)->accessibleName(),
              QStringLiteral("Couleur de base 50 : ") + QString::fromStdString(codesOf(Palette[0])[0]));
}

TEST_F(ShadesViewTest, AClickCopiesTheCodeAndADragCarriesTheColour)
{
    w().SetRoleColour(roDominante, 0x00207010);
    ShadesEntry(menus().preview)->trigger();
    ASSERT_TRUE(view());
    const std::string code = codesOf(EntryFromColourValue(0x00207010))[2];
    QWidget* step200 = swatch(roDominante, 200);
    ASSERT_TRUE(step200);
    EXPECT_TRUE(step200->toolTip().contains(QStringLiteral("Un clic copie le code")))
        << step200->toolTip().toStdString();

    QGuiApplication::clipboard()->setText(QStringLiteral("avant"));
    QTest::mouseClick(step200, Qt::LeftButton);
    EXPECT_EQ(QGuiApplication::clipboard()->text().toStdString(), code);

    QGuiApplication::clipboard()->setText(QStringLiteral("avant"));
    QString dragged;
    QWidget* source = nullptr;
    feature<ShadesView>().startDrag = [&](QWidget* from, QMimeData* data) {
        source = from;
        dragged = data->text();
        delete data;
    };
    QTest::mousePress(step200, Qt::LeftButton, {}, {5, 5});
    QMouseEvent move(QEvent::MouseMove, QPointF(30, 20), step200->mapToGlobal(QPointF(30, 20)), Qt::NoButton,
                     Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(step200, &move);
    QTest::mouseRelease(step200, Qt::LeftButton, {}, {30, 20});
    EXPECT_EQ(source, step200);
    EXPECT_EQ(dragged.toStdString(), code);
    // A drag is no click: the clipboard keeps what it had.
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("avant"));
}

TEST_F(ShadesViewTest, TheOpenViewFollowsTheComposition)
{
    ShadesEntry(menus().codeGrid)->trigger();
    ASSERT_TRUE(view());
    const auto before = codesShown(roFond);
    w().SetRoleColour(roFond, 0x00C0E0F0);
    const auto expected = codesOf(EntryFromColourValue(0x00C0E0F0));
    ASSERT_NE(before, expected);
    QTRY_VERIFY_WITH_TIMEOUT(codesShown(roFond) == expected, 60000);
    EXPECT_EQ(swatch(roFond, 950)->accessibleName(),
              QStringLiteral("Fond 950 : ") + QString::fromStdString(expected[10]));
    EXPECT_EQ(codesShown(roTonique), codesOf(EntryFromColourValue(RoleColour[roTonique])));
}

// From the keyboard: the first swatch has the focus as the view opens and a screen reader hears
// the first row; the arrows go from step to step and row to row; Ctrl+C and the swatch's menu
// copy the code of the one with the focus; Tab never walks the sixty-six swatches.
TEST_F(ShadesViewTest, TheSwatchesTakeTheFocusAndCopyFromTheKeyboard)
{
    w().SetRoleColour(roTonique, 0x00336699);
    QTest::keyClick(&w(), Qt::Key_N, Qt::ControlModifier | Qt::ShiftModifier);
    ASSERT_TRUE(view());
    // The view is the active window, as the window manager makes it: the main window's keys
    // (its own Ctrl+C) are not at work there.
    ASSERT_TRUE(QTest::qWaitFor([this] { return QApplication::activeWindow() == view(); }, 60000));
    const auto focused = [this] { return view()->focusWidget(); };
    EXPECT_EQ(focused(), swatch(roDominante, 50));
    EXPECT_TRUE(focused()->accessibleDescription().startsWith(LastAnnouncement(view())))
        << "the first swatch reads the first row as the view opens";
    const auto dominante = codesShown(roDominante);
    EXPECT_EQ(LastAnnouncement(view()),
              QStringLiteral("Nuances, Dominante : 50 %1, 100 %2, 200 %3, 300 %4, 400 %5, 500 %6, 600 %7, 700 %8, "
                             "800 %9, 900 %10, 950 %11")
                  .arg(QString::fromStdString(dominante[0]), QString::fromStdString(dominante[1]),
                       QString::fromStdString(dominante[2]), QString::fromStdString(dominante[3]),
                       QString::fromStdString(dominante[4]), QString::fromStdString(dominante[5]),
                       QString::fromStdString(dominante[6]), QString::fromStdString(dominante[7]),
                       QString::fromStdString(dominante[8]), QString::fromStdString(dominante[9]),
                       QString::fromStdString(dominante[10])));

    const struct {
        Qt::Key key;
        int row, step;
    } moves[] = {{Qt::Key_Right, roDominante, 100}, {Qt::Key_Right, roDominante, 200}, {Qt::Key_Down, roTonique, 200},
                 {Qt::Key_Left, roTonique, 100},    {Qt::Key_Up, roDominante, 100},    {Qt::Key_Up, roDominante, 100}};
    for (const auto& move : moves) {
        QTest::keyClick(focused(), move.key);
        EXPECT_EQ(focused(), swatch(move.row, move.step)) << move.row << " " << move.step;
    }
    QTest::keyClick(focused(), Qt::Key_Down);
    QGuiApplication::clipboard()->setText(QStringLiteral("avant"));
    QTest::keyClick(focused(), Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QGuiApplication::clipboard()->text().toStdString(), codesShown(roTonique)[1]);

    // The swatch's menu, opened from the keyboard, copies the same code.
    QGuiApplication::clipboard()->setText(QStringLiteral("avant"));
    QTimer::singleShot(0, [] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        ASSERT_TRUE(menu);
        EXPECT_EQ(menu->actions().value(0)->text().toStdString(),
                  "Copier le code " + codesOf(EntryFromColourValue(0x00336699))[1]);
        menu->actions().value(0)->trigger();
        menu->close();
    });
    QContextMenuEvent byKey(QContextMenuEvent::Keyboard, {4, 4}, focused()->mapToGlobal(QPoint(4, 4)));
    QApplication::sendEvent(focused(), &byKey);
    EXPECT_EQ(QGuiApplication::clipboard()->text().toStdString(), codesShown(roTonique)[1]);

    // One stop of Tab: going round the view's other controls comes back to the swatch last
    // reached, and to no other swatch.
    QWidget* reached = focused();
    for (int tab = 0; tab < 20; ++tab) {
        QTest::keyClick(focused(), Qt::Key_Tab);
        if (focused()->objectName().startsWith(QStringLiteral("nuance-"))) break;
    }
    EXPECT_EQ(focused(), reached);
}

TEST_F(ShadesViewTest, EachRoleChoosesTheStepItsColourSitsOn)
{
    w().SetRoleColour(roDominante, 0x00207010);
    ShadesEntry(menus().preview)->trigger();
    ASSERT_TRUE(view());
    auto* pin = view()->findChild<QComboBox*>(QStringLiteral("pas-%1").arg(roDominante));
    ASSERT_TRUE(pin);
    EXPECT_EQ(pin->currentText(), QStringLiteral("500"));
    EXPECT_EQ(pin->accessibleName(), QStringLiteral("Pas de la couleur\u00a0: Dominante"));
    const TPaletteEntry colour = EntryFromColourValue(0x00207010);
    struct Case {
        QString shown;
        int step;
    };
    const Case cases[] = {{QStringLiteral("800"), ScaleStepIndex(800)},
                          {QStringLiteral("le pas le plus proche"), ScaleStepOf(colour)},
                          {QStringLiteral("200"), ScaleStepIndex(200)}};
    for (const Case& c : cases) {
        pin->setCurrentText(c.shown);
        EXPECT_EQ(ChosenScales::of(&w()).choice().pins[roDominante], c.shown.front().isDigit() ? c.step : NearestStep);
        std::array<std::string, ScaleStepCount> codes;
        const ColourScale scale = ScaleOf(colour, ChosenScales::of(&w()).choice().pins[roDominante]);
        for (int s = 0; s < ScaleStepCount; ++s) codes[s] = CodeText(scale[s]);
        EXPECT_EQ(codesShown(roDominante), codes) << c.shown.toStdString();
        EXPECT_EQ(codes[c.step], "#107020") << c.shown.toStdString();
        EXPECT_TRUE(swatch(roDominante, ScaleSteps[c.step])->accessibleName().endsWith("(couleur du rôle)"));
    }
    // The other roles keep theirs.
    EXPECT_EQ(codesShown(roTonique), codesOf(EntryFromColourValue(RoleColour[roTonique])));
}

TEST_F(ShadesViewTest, ScalesByContrastAndTheRatiosOnDemand)
{
    w().SetRoleColour(roFond, 0x00F8F8F8);
    ShadesEntry(menus().preview)->trigger();
    ASSERT_TRUE(view());
    const auto ratioLabel = [this](int row, int step) {
        return view()->findChild<QLabel*>(QStringLiteral("rapport-%1-%2").arg(row).arg(step));
    };
    ASSERT_TRUE(ratioLabel(roTonique, 600));
    EXPECT_TRUE(ratioLabel(roTonique, 600)->isHidden());
    auto* ratios = view()->findChild<QCheckBox*>(QStringLiteral("contrastes"));
    ratios->setChecked(true);
    const TPaletteEntry fond{0xF8, 0xF8, 0xF8};
    const TPaletteEntry tonique = EntryFromColourValue(RoleColour[roTonique]);
    EXPECT_FALSE(ratioLabel(roTonique, 600)->isHidden());
    EXPECT_EQ(ratioLabel(roTonique, 600)->text().toStdString(),
              ContrastRatioText(ContrastRatio(ScaleOf(tonique)[6], fond)));

    auto* kind = view()->findChild<QComboBox*>(QStringLiteral("sorte-de-nuances"));
    kind->setCurrentText(QStringLiteral("Par contraste"));
    EXPECT_EQ(ChosenScales::of(&w()).choice().kind, ScaleKind::Contrast);
    const ContrastScale scale = ContrastScaleOf(tonique, fond);
    std::array<std::string, ScaleStepCount> codes;
    for (int s = 0; s < ScaleStepCount; ++s) codes[s] = CodeText(scale.steps[s]);
    EXPECT_EQ(codesShown(roTonique), codes);
    EXPECT_EQ(ratioLabel(roTonique, 600)->text().toStdString(), ContrastRatioText(scale.ratios[6]));
    EXPECT_GE(scale.ratios[6], 4.5);
    EXPECT_FALSE(view()->findChild<QComboBox*>(QStringLiteral("pas-%1").arg(roTonique))->isEnabled());

    // A fond of middle grey: the steps past 5.3:1 are out of reach, shown and listed.
    w().SetRoleColour(roFond, 0x00808080);
    QTRY_VERIFY_WITH_TIMEOUT(!view()->findChild<QLabel*>(QStringLiteral("hors-d-atteinte"))->isHidden(), 60000);
    const QString report = view()->findChild<QLabel*>(QStringLiteral("hors-d-atteinte"))->text();
    EXPECT_TRUE(report.startsWith(QStringLiteral("Hors d'atteinte sur ce fond\u00a0:\n"))) << report.toStdString();
    EXPECT_TRUE(report.contains(QStringLiteral("tonique-950\u00a0: 15:1 visé, "))) << report.toStdString();
    ratios->setChecked(false);
    EXPECT_FALSE(ratioLabel(roTonique, 950)->isHidden());
    EXPECT_TRUE(ratioLabel(roTonique, 950)->text().endsWith(QStringLiteral(" !")));
    EXPECT_TRUE(ratioLabel(roTonique, 50)->isHidden());
}

TEST_F(ShadesViewTest, TheViewFitsItsScreenEvenInALargeFont)
{
    // A dark desktop's style, or a scale of 1.5 on a screen of 1,280 pixels, gives the view
    // less room than its steps want: it fits, frame included, and its steps scroll.
    const QFont font = QApplication::font();
    for (const int points : {font.pointSize(), 18}) {
        SCOPED_TRACE(points);
        QFont large = font;
        large.setPointSize(points);
        QApplication::setFont(large);
        feature<ShadesView>().action()->trigger();
        ASSERT_NE(view(), nullptr);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(view(), WaitDeadline));
        const QRect room = view()->screen()->availableGeometry();
        EXPECT_TRUE(room.contains(view()->frameGeometry())) << "within " << room.width() << "×" << room.height();
        // The last step of the last row can be brought into sight.
        QWidget* last = swatch(RoleCount, 950);
        ASSERT_NE(last, nullptr);
        auto* scroll = view()->findChild<QScrollArea*>();
        ASSERT_NE(scroll, nullptr);
        scroll->ensureWidgetVisible(last);
        const QRect shown(last->mapTo(view(), QPoint(0, 0)), last->size());
        EXPECT_TRUE(view()->rect().contains(shown));
        view()->close();
    }
    QApplication::setFont(font);
}

} // namespace
