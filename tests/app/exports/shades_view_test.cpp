// SPDX-License-Identifier: GPL-3.0-or-later
// "Nuances…": each role's scale and the base colour's, shown as swatches with their codes,
// opened from both menus and its key, copied by a click, dragged out, and kept up to date.
#include "support/app_fixture.h"

#include "app/exports/shades_view.h"
#include "model/colour_scales.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDialog>
#include <QLabel>
#include <QMenu>
#include <QMimeData>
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
    const auto tonique = codesShown(roTonique);
    EXPECT_EQ(tonique[ScaleStepOf(EntryFromColourValue(0x00336699))], "#996633");
    EXPECT_EQ(swatch(roTonique, 500)->accessibleName(),
              QStringLiteral("Tonique 500 : ") + QString::fromStdString(tonique[5]));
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
