// The preview's hint reports the contrast of the composition's text pairs and
// follows every render.
#include "app_fixture.h"

#include "model/contrast.h"
#include "widgets/speed_button.h"

namespace {

using ContrastHint = MainWindowTest;

TEST_F(ContrastHint, ListsTheFourPairsOfTheInitialComposition)
{
    // The whole text is compared, so the order of the lines counts too; the next test picks its
    // lines by index. Ratios are cut to one decimal, not rounded, so that 3.998 doesn't read as
    // 4,0.
    EXPECT_EQ(w().SIm->toolTip(), QString::fromUtf8("Typo sur fond de page : 21,0:1 — AAA\n"
                                                    "Typo sur 3ème couleur : 18,4:1 — AAA\n"
                                                    "Tonique sur fond de page : 3,9:1 — insuffisant\n" // 3.998, cut
                                                    "Tonique sur dominante : 3,6:1 — insuffisant"));
}

TEST_F(ContrastHint, FollowsAPickWhileItLasts)
{
    QTest::mouseClick(w().Btypo, Qt::LeftButton);
    // No button is pressed on the colour: moving over it is enough to change the hint.
    QTest::mouseMove(w().C0, {5, 5});
    const QColor picked = w().C0->brushColour();
    // The page's ground is white at the start, so the expected ratio is that of the colour under
    // the pointer against white.
    const double ratio = ContrastRatio({picked.red(), picked.green(), picked.blue()}, {255, 255, 255});
    const QStringList lines = w().SIm->toolTip().split('\n');
    ASSERT_EQ(lines.size(), 4);
    EXPECT_EQ(lines[0], QString::fromUtf8("Typo sur fond de page : ") + QString::fromStdString(ContrastText(ratio)));
    EXPECT_TRUE(lines[2].startsWith(QString::fromUtf8("Tonique sur fond de page : 3,9:1"))) << "other pairs unchanged";

    QTest::mouseMove(&w(), {480, 172}); // back over the window: the role's colour comes back
    EXPECT_TRUE(w().SIm->toolTip().startsWith(QString::fromUtf8("Typo sur fond de page : 21,0:1 — AAA")));
}

} // namespace
