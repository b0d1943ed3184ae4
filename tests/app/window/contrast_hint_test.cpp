// SPDX-License-Identifier: GPL-3.0-or-later
// The preview's hint reports the contrast of the composition's text pairs and
// follows every render.
#include "support/app_fixture.h"

#include "model/contrast.h"
#include "model/dark_variant.h"
#include "pictures/mockup_contrast.h"
#include "widgets/speed_button.h"

#include <algorithm>

namespace {

using ContrastHint = MainWindowTest;

const QString LevelsLine =
    QString::fromUtf8("Seuils : texte courant AA 4,5:1, AAA 7:1 ; grand texte (titre, intertitres) AA 3:1, AAA 4,5:1");

const QString DarkHeading = QString::fromUtf8("\n\nVariante sombre (pour un lecteur en mode sombre) :\n");

// The light report, which the dark variant's part follows.
QString LightPart(const QString& hint) { return hint.left(hint.indexOf(DarkHeading)); }

TEST_F(ContrastHint, ListsEveryTextPairOfTheInitialCompositionFailingFirst)
{
    // The red paragraph of the first side box fails where the red title on the same ground passes.
    EXPECT_EQ(LightPart(w().SIm->toolTip()),
              QString::fromUtf8("✗ Tonique sur dominante : 3,6:1 — insuffisant (texte courant)\n"
                                "Typo sur fond de page : 21,0:1 — AAA (texte courant)\n"
                                "Typo sur dominante : 19,0:1 — AAA (texte courant, grand texte)\n"
                                "Typo sur 3ème couleur : 18,4:1 — AAA (texte courant)\n"
                                "Typo sur gris des boutons : 12,8:1 — AAA (texte courant)\n"
                                "Tonique sur fond de page : 3,9:1 — AA (grand texte)\n" // 3.998, cut
                                "Tonique sur dominante : 3,6:1 — AA (grand texte)\n") +
                  LevelsLine);
}

// After the light report, the same pairs judged in the dark variant, which all pass.
TEST_F(ContrastHint, JudgesTheDarkVariantAfterTheLightReport)
{
    const std::vector<ContrastPair> pairs = MockupTextPairs(w().PreviewTemplates());
    const auto darkPart = [&] {
        const QString hint = w().SIm->toolTip();
        const qsizetype at = hint.indexOf(DarkHeading);
        EXPECT_GT(at, 0) << hint.toStdString();
        EXPECT_TRUE(hint.left(at).endsWith(LevelsLine));
        return hint.mid(at + DarkHeading.size()).split('\n');
    };
    const QStringList lines = darkPart();
    // Every text on every ground of the light report, and only those; none fails.
    const char* const named[] = {
        "Typo sur fond de page : ",     "Typo sur dominante : ",       "Typo sur 3ème couleur : ",
        "Typo sur gris des boutons : ", "Tonique sur fond de page : ", "Tonique sur dominante : "};
    const auto names = [](const QString& line, const char* pair) { return line.startsWith(QString::fromUtf8(pair)); };
    for (const char* pair : named)
        EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [&](const QString& l) { return names(l, pair); })) << pair;
    for (const QString& line : lines)
        EXPECT_TRUE(std::any_of(std::begin(named), std::end(named), [&](const char* p) { return names(line, p); }))
            << line.toStdString();
    const ContrastColours dark = DarkVariant(RoleColour, pairs);
    EXPECT_NE(dark.roles[roFond], RoleColour[roFond]);
    EXPECT_EQ(DarkHeading + lines.join('\n'), QString::fromStdString(DarkVariantContrastReport(pairs, dark)));

    // A yellow Typo stays yellow, lighter, on the dark page: the part follows it.
    w().SetRoleColour(roTypo, 0x0000FFFF); // #FFFF00
    const QStringList after = darkPart();
    EXPECT_EQ(DarkHeading + after.join('\n'),
              QString::fromStdString(DarkVariantContrastReport(pairs, DarkVariant(RoleColour, pairs))));
    EXPECT_NE(after, lines);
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
