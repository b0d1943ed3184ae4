// SPDX-License-Identifier: GPL-3.0-or-later
// Pointer moves reach only the topmost control: the window's own handler runs
// over the bare background, the scheme list and the empty scroll box only.
#include "support/app_fixture.h"

#include "app/window/harmony_rows.h"
#include "widgets/bevel.h"
#include "widgets/scroll_box.h"
#include "widgets/speed_button.h"

#include <QLabel>

namespace {

using PointerMoves = MainWindowTest;

TEST_F(PointerMoves, ReachTheWindowOnlyOverItsBackground)
{
    // Start somewhere neutral so each move below is a real move.
    QTest::mouseMove(&w(), {300, 5});
    const std::pair<QWidget*, int> cases[] = {
        {w().Label1, 0},  {w().Tteinte, 0},      {w().C3, 0},    {w().IM, 0},     {w().bb0, 0}, {w().Bevel2, 0},
        {w().Eteinte, 0}, {w().SpeedButton1, 0}, {w().Tcode, 0}, {w().Label9, 0}, {w().SIm, 0},
    };
    for (const auto& [control, expected] : cases)
        EXPECT_EQ(formMovesOver(control, {3, 3}), expected) << control->metaObject()->className();
    EXPECT_EQ(formMovesOver(&w(), {480, 172}), 1) << "bare background";
    EXPECT_EQ(formMovesOver(w().LB->viewport(), {20, 140}), 1) << "scheme list";
    EXPECT_EQ(formMovesOver(w().SB->viewport(), {90, 200}), 1) << "empty scroll box";
}

} // namespace
