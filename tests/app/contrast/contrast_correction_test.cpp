// SPDX-License-Identifier: GPL-3.0-or-later
// "Corriger les contrastes" moves the failing texts of the mock-up to passing colours, in one
// step that Ctrl+Z undoes; the grounds never move.
#include "support/app_fixture.h"

#include "app/announcements/screen_reader_announcement.h"
#include "app/contrast/contrast_correction.h"
#include "app/history/history.h"
#include "pictures/mockup_contrast.h"

#include <QAction>
#include <QMenu>
#include <QMessageBox>

#include <algorithm>

namespace {

using ContrastCorrectionTest = MainWindowTest;

bool AnyFails(const TDepart& window)
{
    for (const JudgedPair& judged : MockupContrastPairs(RoleColour, window.PreviewTemplates()))
        if (judged.level == ContrastLevel::Insufficient) return true;
    return false;
}

TEST_F(ContrastCorrectionTest, CtrlKCorrectsEveryFailingTextInOneStep)
{
    // At start the red Tonique paragraph fails on the dominante.
    const RoleColours start = RoleColour;
    const QString report = w().SIm->toolTip();
    ASSERT_TRUE(AnyFails(w()));
    QTest::keyClick(&w(), Qt::Key_K, Qt::ControlModifier);
    QApplication::processEvents();
    EXPECT_FALSE(AnyFails(w()));
    EXPECT_FALSE(w().SIm->toolTip().contains(QString::fromUtf8("✗"))) << w().SIm->toolTip().toStdString();
    EXPECT_NE(RoleColour[roTonique], start[roTonique]);
    for (TRole unmoved : {roFond, roDominante, roTroisieme, roTypo}) EXPECT_EQ(RoleColour[unmoved], start[unmoved]);
    EXPECT_EQ(w().SIm->picture(), expectedPreview());
    EXPECT_EQ(feature<History>().undoAction()->text(), QStringLiteral("Annuler : correction des contrastes"));

    QTest::keyClick(&w(), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(RoleColour, start);
    EXPECT_EQ(w().SIm->toolTip(), report);

    // Nothing fails any more after a redo: a second correction changes nothing.
    QTest::keyClick(&w(), Qt::Key_Y, Qt::ControlModifier);
    const int steps = feature<History>().stack().count();
    QTest::keyClick(&w(), Qt::Key_K, Qt::ControlModifier);
    EXPECT_EQ(feature<History>().stack().count(), steps);
}

TEST_F(ContrastCorrectionTest, EachFailingPairHasItsOwnCorrection)
{
    auto& command = feature<ContrastCorrectionCommand>();
    EXPECT_TRUE(menus().preview->actions().contains(command.action()));
    // A pale grey Typo fails on its light grounds as well.
    RecordStep(w(), QStringLiteral("essai"), [&] { w().SetRoleColour(roTypo, 0xB0B0B0); });
    emit menus().preview->aboutToShow();
    QStringList listed;
    for (QAction* action : command.pairsMenu()->actions()) listed << action->text();
    EXPECT_TRUE(listed.contains(QStringLiteral("Tonique sur dominante (texte courant)")))
        << listed.join('|').toStdString();
    EXPECT_TRUE(listed.contains(QStringLiteral("Typo sur fond de page (texte courant)")))
        << listed.join('|').toStdString();

    const unsigned typo = RoleColour[roTypo];
    const QString tonique = QString::fromStdString(CodeText(EntryFromColourValue(RoleColour[roTonique])));
    command.pairsMenu()
        ->actions()
        .at(int(listed.indexOf(QStringLiteral("Tonique sur dominante (texte courant)"))))
        ->trigger();
    EXPECT_EQ(RoleColour[roTypo], typo) << "one pair's correction moves its own text only";
    // A screen reader hears the role, its old and new codes, and the ratio it now has at its weakest.
    double weakest = 21;
    for (const JudgedPair& judged : MockupContrastPairs(RoleColour, w().PreviewTemplates()))
        if (judged.pair.text == roTonique) weakest = std::min(weakest, judged.ratio);
    EXPECT_TRUE(LastAnnouncement(&w()).startsWith(
        QStringLiteral("Correction de Tonique sur dominante (texte courant) : Tonique passe de %1 à %2, contraste %3 (")
            .arg(tonique, QString::fromStdString(CodeText(EntryFromColourValue(RoleColour[roTonique]))),
                 QString::fromStdString(ContrastRatioText(weakest)))))
        << LastAnnouncement(&w()).toStdString();
    for (const JudgedPair& judged : MockupContrastPairs(RoleColour, w().PreviewTemplates()))
        if (judged.pair.text == roTonique) {
            EXPECT_NE(judged.level, ContrastLevel::Insufficient) << PairName(judged.pair).toStdString();
        }
    emit menus().preview->aboutToShow();
    for (QAction* action : command.pairsMenu()->actions()) EXPECT_FALSE(action->text().startsWith("Tonique"));
}

// A text no lightness of its hue can fix: the message names it and the grounds it must pass on.
TEST_F(ContrastCorrectionTest, WhatCannotBeFixedIsNamedWithItsGrounds)
{
    // A dark grey dominante on a white page: no text passes 4.5:1 on both, for a text light
    // enough for the grey is too light for the white.
    RecordStep(w(), QStringLiteral("essai"), [&] {
        w().SetRoleColour(roFond, 0xFFFFFF);
        w().SetRoleColour(roDominante, 0x595959);
    });
    QStringList said;
    w().userQuestions().showMessage = [&](QMessageBox::Icon, const QString& text) { said << text; };
    QTest::keyClick(&w(), Qt::Key_K, Qt::ControlModifier);
    ASSERT_EQ(said.size(), 1);
    EXPECT_TRUE(said[0].contains(
        QStringLiteral("Aucune clarté de la teinte de Typo ne donne un contraste suffisant sur fond de page")))
        << said[0].toStdString();
    EXPECT_TRUE(said[0].endsWith(QStringLiteral(" : changez la teinte ou les fonds."))) << said[0].toStdString();
}

} // namespace
