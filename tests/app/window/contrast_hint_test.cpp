// SPDX-License-Identifier: GPL-3.0-or-later
// The preview's hint reports the contrast of the composition's text pairs and
// follows every render.
#include "support/app_fixture.h"

#include "model/contrast.h"
#include "widgets/speed_button.h"

namespace {

using ContrastHint = MainWindowTest;

const QString LevelsLine =
    QString::fromUtf8("Seuils : texte courant AA 4,5:1, AAA 7:1 ; grand texte (titre, intertitres) AA 3:1, AAA 4,5:1");

TEST_F(ContrastHint, ListsEveryTextPairOfTheInitialCompositionFailingFirst)
{
    // The red paragraph of the first side box fails where the red title on the same ground passes.
    EXPECT_EQ(w().SIm->toolTip(),
              QString::fromUtf8("✗ Tonique sur dominante : 3,6:1 — insuffisant (texte courant)\n"
                                "Typo sur fond de page : 21,0:1 — AAA (texte courant)\n"
                                "Typo sur dominante : 19,0:1 — AAA (texte courant, grand texte)\n"
                                "Typo sur 3ème couleur : 18,4:1 — AAA (texte courant)\n"
                                "Typo sur gris des boutons : 12,8:1 — AAA (texte courant)\n"
                                "Tonique sur fond de page : 3,9:1 — AA (grand texte)\n" // 3.998, cut
                                "Tonique sur dominante : 3,6:1 — AA (grand texte)\n") +
                  LevelsLine);
}

TEST_F(ContrastHint, FollowsAPickWhileItLasts)
{
    QTest::mouseClick(w().Btypo, Qt::LeftButton);
    QTest::mouseMove(w().C0, {5, 5});
    const QColor picked = w().C0->brushColour();
    const double ratio = ContrastRatio({picked.red(), picked.green(), picked.blue()}, {255, 255, 255});
    const QString onPage = QString::fromUtf8("Typo sur fond de page : ") +
                           QString::fromStdString(ContrastText(ratio, TextSize::Normal)) + " (texte courant)";
    const QStringList lines = w().SIm->toolTip().split('\n');
    EXPECT_TRUE(lines.contains(onPage) || lines.contains(QString::fromUtf8("✗ ") + onPage))
        << lines.join('\n').toStdString();
    EXPECT_TRUE(lines.contains(QString::fromUtf8("Tonique sur fond de page : 3,9:1 — AA (grand texte)")))
        << "other pairs unchanged";

    QTest::mouseMove(&w(), {480, 172}); // back over the window: the role's colour comes back
    EXPECT_TRUE(
        w().SIm->toolTip().contains(QString::fromUtf8("\nTypo sur fond de page : 21,0:1 — AAA (texte courant)\n")));
}

TEST_F(ContrastHint, ADarkDominanteUnderBlackTypoFailsFirst)
{
    w().FillRoleSwatch(roDominante, 0x663300); // #003366
    w().RenderPreview();
    EXPECT_TRUE(w().SIm->toolTip().startsWith(
        QString::fromUtf8("✗ Typo sur dominante : 1,6:1 — insuffisant (texte courant, grand texte)\n")))
        << w().SIm->toolTip().toStdString();
}

} // namespace
