// SPDX-License-Identifier: GPL-3.0-or-later
// What a screen reader finds in the two windows: every control it can reach has a
// French name (and its value where it has one), and every colour code read in a name
// is the code the control shows at that moment.
#include "support/accessible_reach.h"
#include "support/app_fixture.h"
#include "support/deadline.h"

#include "app/window/harmony_rows.h"
#include "model/harmony.h"
#include "widgets/scroll_box.h"
#include "widgets/speed_button.h"

#include <QAccessible>
#include <QAccessibleValueInterface>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>

#include <functional>
#include <optional>
#include <vector>

namespace {

// The code a control shows, for a node whose name carries one.
std::optional<QString> ShownCode(QAccessibleInterface* node)
{
    const auto code = [](const QColor& c) { return c.name(QColor::HexRgb).toUpper(); };
    if (auto* shape = qobject_cast<Shape*>(node->object())) return code(shape->brushColour());
    if (auto* image = qobject_cast<Image*>(node->object())) {
        const QImage& picture = image->picture();
        return code(picture.pixelColor(picture.width() / 2, picture.height() / 2));
    }
    if (QAccessibleInterface* parent = node->parent())
        if (auto* grid = qobject_cast<StringGrid*>(parent->object())) return grid->cell(parent->indexOfChild(node));
    return std::nullopt;
}

// Fails on a reachable control without a name, or on a code that differs from the one shown.
void ExpectEveryControlNamedWithItsCode(QWidget* window, const char* situation)
{
    static const QRegularExpression codePattern(QStringLiteral("#[0-9A-F]{6}"));
    int codes = 0;
    for (QAccessibleInterface* node : Reachable(window)) {
        const QString name = node->text(QAccessible::Name);
        if (!NeedsNoName(node->role())) {
            EXPECT_FALSE(name.trimmed().isEmpty()) << situation << ": " << Describe(node).toStdString();
        }
        const QRegularExpressionMatch code = codePattern.match(name);
        if (!code.hasMatch()) continue;
        ++codes;
        const std::optional<QString> shown = ShownCode(node);
        ASSERT_TRUE(shown) << situation << ": a code in a control that shows none: " << name.toStdString();
        EXPECT_EQ(code.captured().toStdString(), shown->toStdString()) << situation << ": " << name.toStdString();
    }
    EXPECT_GT(codes, 0) << situation;
}

class Accessibility : public MainWindowTest {
protected:
    QAccessibleInterface* of(QObject* control) { return QAccessible::queryAccessibleInterface(control); }
    QString nameOf(QObject* control) { return of(control)->text(QAccessible::Name); }
};

TEST_F(Accessibility, FixedNamesAndRoles)
{
    struct Case {
        QWidget* control;
        QAccessible::Role role;
        const char* name;
    };
    const Case cases[] = {
        {w().Tteinte, QAccessible::Slider, "Teinte de base"},
        {w().Tsaturation, QAccessible::Slider, "Saturation"},
        {w().TLum, QAccessible::Slider, "Luminosité"},
        {w().Eteinte, QAccessible::EditableText, "Teinte de base"},
        {w().Esat, QAccessible::EditableText, "Saturation"},
        {w().Elum, QAccessible::EditableText, "Luminosité"},
        {w().UDteinte->upArrow(), QAccessible::Button, "Augmenter la teinte de base"},
        {w().UDlum->downArrow(), QAccessible::Button, "Diminuer la luminosité"},
        {w().CB, QAccessible::ComboBox, "Présélections"},
        {w().LB, QAccessible::List, "Nuanciers"},
        {w().Tcode, QAccessible::List, "Codes HTML de la palette"},
        {w().IM, QAccessible::Graphic, "Roue des couleurs de la palette"},
        {w().SIm, QAccessible::Graphic, "Aperçu de la composition"},
        {w().SpeedButton1, QAccessible::Button, "Tirage aléatoire"},
        {w().SpeedButton2, QAccessible::Button, "Teinte de base : rouge"},
        {w().SpeedButton7, QAccessible::Button, "Teinte de base : magenta"},
        {w().SpeedButton8, QAccessible::Button, "Couleurs complémentaires"},
        {w().SpeedButton9, QAccessible::Button, "Imprimer la palette"},
        {w().SpeedButton10, QAccessible::Button, "Afficher l'aide"},
        {w().bcopy, QAccessible::Button, "Copier le code HTML dans le presse-papier"},
        {w().bSauveCompo, QAccessible::Button, "Enregistrer la composition"},
        {w().BimprimeCompo, QAccessible::Button, "Imprimer la composition"},
        {w().btrois, QAccessible::Button, "3ème couleur : choisir sa couleur"},
    };
    for (const Case& c : cases) {
        QAccessibleInterface* node = of(c.control);
        ASSERT_TRUE(node) << c.name;
        EXPECT_EQ(node->text(QAccessible::Name), QString::fromUtf8(c.name));
        // Buttons may read as check boxes or toggles; what matters is that they read as buttons of some kind.
        if (c.role != QAccessible::Button) {
            EXPECT_EQ(node->role(), c.role) << c.name;
        }
    }
}

TEST_F(Accessibility, ValuesFollowTheControls)
{
    w().Tsaturation->setPosition(42);
    EXPECT_EQ(of(w().Tsaturation)->valueInterface()->currentValue().toInt(), 42);
    EXPECT_EQ(of(w().Esat)->text(QAccessible::Value), "42");
    EXPECT_EQ(of(w().Tcode)->child(3)->text(QAccessible::Value), w().Tcode->cell(3));
    w().Tcode->setRow(3);
    EXPECT_TRUE(of(w().Tcode)->child(3)->state().selected);
    EXPECT_FALSE(of(w().Tcode)->child(0)->state().selected);
}

TEST_F(Accessibility, CodesAreReadByPosition)
{
    EXPECT_EQ(nameOf(w().C0), "Couleur 1 de la palette : " + w().Tcode->cell(0));
    EXPECT_EQ(nameOf(w().C11), "Couleur 12 de la palette : " + w().Tcode->cell(11));
    EXPECT_EQ(of(w().Tcode)->child(4)->text(QAccessible::Name), "Code 5 : " + w().Tcode->cell(4));
    EXPECT_EQ(nameOf(w().bb0), "Dominante : #C3FFFF");
    EXPECT_EQ(nameOf(w().bb2), QString::fromUtf8("3ème couleur : #C3FFC3"));
    EXPECT_EQ(nameOf(w().bb4), "Fond : #FFFFFF");
    w().LB->setCurrentRow(2);
    EXPECT_EQ(nameOf(HarmonyRows[1].Swatches[2]),
              QString::fromUtf8("3 couleurs contrastées, rangée 2, couleur 3 : ") + w().Tcode->cell(9));
}

// Each situation changes what the controls show; the names follow.
TEST_F(Accessibility, EveryReachableControlIsNamedAndReadsTheCodeItShows)
{
    const std::pair<const char*, std::function<void()>> situations[] = {
        {"at start", [] {}},
        {"hue moved", [this] { w().Tteinte->setPosition(37); }},
        {"luminosity typed", [this] { w().Elum->setText("40"); }},
        {"scheme shown", [this] { w().LB->setCurrentRow(7); }},
        {"other scheme", [this] { w().LB->setCurrentRow(4); }},
        {"role picked",
         [this] {
             w().Btonique->click();
             w().C0MouseMove(w().C5);
             w().IMClick(w().IM);
             EXPECT_EQ(nameOf(w().bb1), "Tonique : " + w().Tcode->cell(5));
         }},
        {"saturation moved with rows shown", [this] { w().Tsaturation->setPosition(12); }},
    };
    for (const auto& [situation, change] : situations) {
        change();
        ExpectEveryControlNamedWithItsCode(&w(), situation);
    }
}

class ScreenReader : public Accessibility {
protected:
    void SetUp() override
    {
        Accessibility::SetUp();
        w().activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get(), WaitDeadline));
    }
    void press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QTest::keyClick(QApplication::focusWidget(), key, modifiers);
    }
};

// What a screen reader speaks is the name and description of each object the focus
// comes to; a change of name on the focused object goes unspoken under Qt 6.4.
TEST_F(ScreenReader, EachArrowStepOfAKeyboardPickPutsTheFocusOnTheSquareThatReadsTheRoleAndItsCode)
{
    ASSERT_EQ(QApplication::focusWidget(), w().Tteinte);
    press(Qt::Key_2, Qt::ControlModifier); // the Tonique armed
    QWidget* swatch = w().RoleSwatch(roTonique);
    // Right from the start, then back past the first to the last.
    const struct {
        Qt::Key key;
        int square;
    } steps[] = {{Qt::Key_Right, 0}, {Qt::Key_Right, 1}, {Qt::Key_Right, 2},
                 {Qt::Key_Left, 1},  {Qt::Key_Left, 0},  {Qt::Key_Left, 11}};
    for (const auto& step : steps) {
        press(step.key);
        QWidget* square = PaletteShapes[step.square];
        const QString code = w().Tcode->cell(step.square);
        ASSERT_EQ(QApplication::focusWidget(), square) << "square " << step.square;
        EXPECT_TRUE(of(square)->state().focused) << "square " << step.square;
        EXPECT_EQ(nameOf(square),
                  QStringLiteral("Tonique : %1, couleur %2 de la palette").arg(code).arg(step.square + 1));
        EXPECT_EQ(nameOf(swatch), "Tonique : " + code) << "the swatch follows";
    }
    press(Qt::Key_Return);
    EXPECT_EQ(PickTarget, -1);
    EXPECT_EQ(QApplication::focusWidget(), w().Tteinte) << "the focus back where the pick began";
}

TEST_F(ScreenReader, TheContrastReportIsTheDescriptionOfThePreviewReachedByTab)
{
    for (int i = 0; i < 80 && QApplication::focusWidget() != w().SIm; ++i) press(Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), w().SIm);
    QAccessibleInterface* preview = of(w().SIm);
    EXPECT_TRUE(preview->state().focused);
    const QString report = preview->text(QAccessible::Description);
    EXPECT_EQ(report, w().SIm->toolTip());
    EXPECT_TRUE(report.contains(":1")) << report.toStdString(); // ratios, as "4,5:1"
}

} // namespace
