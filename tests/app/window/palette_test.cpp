// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/app_fixture.h"

namespace {

using PaletteView = MainWindowTest;

// Sets the three track bars as a user would, one notification each.
void SetBase(TDepart& w, int hue, int saturation, int luminosity)
{
    w.Tteinte->setPosition(hue);
    w.Tsaturation->setPosition(saturation);
    w.TLum->setPosition(luminosity);
}

TEST_F(PaletteView, StartUpPaletteIsShownEverywhere)
{
    expectPaletteShown(180, 75, 75);
    const char* codes[] = {"#30C0C0", "#3078C0", "#3030C0", "#7830C0", "#C030C0", "#C03078",
                           "#C03030", "#C07830", "#C0C030", "#78C030", "#30C030", "#30C078"};
    for (int k = 0; k < 12; ++k) EXPECT_EQ(w().Tcode->cell(k), codes[k]);
}

TEST_F(PaletteView, BaseColoursFromTheTrackBars)
{
    struct Case {
        int hue, saturation, luminosity;
    };
    for (const Case& c :
         {Case{0, 100, 100}, Case{330, 60, 80}, Case{0, 0, 0}, Case{0, 0, 50}, Case{359, 1, 1}, Case{10, 20, 15}}) {
        SetBase(w(), c.hue, c.saturation, c.luminosity);
        expectPaletteShown(c.hue, c.saturation, c.luminosity);
    }
}

TEST_F(PaletteView, GreySegmentsAreStillRecolouredOneByOne)
{
    SetBase(w(), 0, 0, 0);
    for (int k = 0; k < 12; ++k) EXPECT_EQ(w().Tcode->cell(k), "#020202");
    SetBase(w(), 0, 100, 50);
    expectPaletteShown(0, 100, 50);
    // Nothing but the segments changed: the ring and the background are intact.
    EXPECT_EQ(PixelAt(w().IM->picture(), 105, 105 - 47), (Rgb24{0, 0, 0}));
    EXPECT_EQ(PixelAt(w().IM->picture(), 30, 30), (Rgb24{255, 255, 255}));
}

TEST_F(PaletteView, ComputingTwiceWithTheSamePositionsChangesNothing)
{
    const QImage before = w().IM->picture().copy();
    w().ComputePalette();
    EXPECT_EQ(w().IM->picture(), before);
    expectPaletteShown(180, 75, 75);
}

} // namespace
