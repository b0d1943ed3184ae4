// SPDX-License-Identifier: GPL-3.0-or-later
// The arithmetic that places the two printed pages.
#include "model/print_layout.h"

#include <gtest/gtest.h>

namespace {

struct StepCase {
    int textHeight;
    int lineStep;
};

// Halves go to the even neighbour: 25.5 → 26, 28.5 → 28, 31.5 → 32.
TEST(PrintLineStep, IsOneAndAHalfTextHeightsRoundedHalfToEven)
{
    for (const StepCase c : {StepCase{17, 26}, {19, 28}, {21, 32}, {20, 30}, {1, 2}, {3, 4}, {5, 8}, {100, 150}})
        EXPECT_EQ(PrintLineStep(c.textHeight), c.lineStep) << "h = " << c.textHeight;
}

struct SideCase {
    int pageWidth;
    int side;
};

TEST(PrintPictureSide, IsSixTwentyFirstsOfTheWidthRoundedHalfToEven)
{
    // 2 × width ÷ 7 never ends in a half for a whole width; the rounding is to nearest.
    for (const SideCase c : {SideCase{710, 203},
                             {21, 6},
                             {0, 0},
                             {700, 200},
                             {4760, 1360},
                             {9500, 2714},
                             {7, 2},
                             {14, 4},
                             {11, 3},
                             {10, 3}})
        EXPECT_EQ(PrintPictureSide(c.pageWidth), c.side) << "width " << c.pageWidth;
}

TEST(RoundHalfToEven, SendsHalvesToTheEvenNeighbour)
{
    for (auto [value, whole] :
         {std::pair{25.5, 26}, {28.5, 28}, {31.5, 32}, {0.5, 0}, {1.5, 2}, {2.4999, 2}, {2.5001, 3}, {202.857, 203}})
        EXPECT_EQ(RoundHalfToEven(value), whole) << value;
}

TEST(CompositionPageLayout, PlacesThePreviewHeaderAndRoleLinesOfA710PixelPage)
{
    const CompositionPageLayout page = LayOutCompositionPage(710, 21);
    EXPECT_EQ(page.lineStep, 32);
    EXPECT_EQ(page.picture, (PrintRect{20, 20, 223, 223}));
    EXPECT_EQ(page.header, (PrintPoint{233, 20}));
    const int ys[PrintedRoleLineCount] = {52, 84, 116, 148, 180};
    for (int k = 0; k < PrintedRoleLineCount; ++k)
        EXPECT_EQ(page.roleLines[k], (PrintPoint{233, ys[k]})) << "role line " << k + 1;
}

TEST(CompositionPageLayout, PutsTheFifthLineAtExactlyFiveRoundedSteps)
{
    // 1.5 × 17 = 25.5 steps 26: the fifth line is at 20 + 130, not 20 + 5 × 25.5 rounded.
    for (const StepCase c : {StepCase{17, 26}, {19, 28}, {21, 32}}) {
        const CompositionPageLayout page = LayOutCompositionPage(710, c.textHeight);
        EXPECT_EQ(page.roleLines.back().y, 20 + 5 * c.lineStep) << "h = " << c.textHeight;
    }
}

TEST(PalettePageLayout, PlacesTheWheelSwatchesAndCodesOfA710PixelPage)
{
    const PalettePageLayout page = LayOutPalettePage(710, 21);
    EXPECT_EQ(page.lineStep, 32);
    EXPECT_EQ(page.picture, (PrintRect{20, 20, 223, 223}));
    for (int row = 0; row < PaletteSize; ++row) {
        EXPECT_EQ(page.swatches[row], (PrintRect{223, 20 + 32 * row, 255, 52 + 32 * row})) << "row " << row;
        EXPECT_EQ(page.codes[row], (PrintPoint{265, 35 + 32 * row})) << "row " << row;
    }
    EXPECT_EQ(page.swatches.back().bottom, 404);
    EXPECT_EQ(page.codes.back().y, 387);
}

TEST(PalettePageLayout, SwatchesFormAColumnOfTouchingSquaresBesideThePicture)
{
    for (const auto& [width, h] : {std::pair{710, 17}, {710, 19}, {4760, 130}, {9500, 141}}) {
        const PalettePageLayout page = LayOutPalettePage(width, h);
        EXPECT_EQ(page.swatches.front().left, page.picture.right);
        EXPECT_EQ(page.swatches.front().top, page.picture.top);
        for (int row = 0; row < PaletteSize; ++row) {
            const PrintRect r = page.swatches[row];
            EXPECT_EQ(r.right - r.left, page.lineStep);
            EXPECT_EQ(r.bottom - r.top, page.lineStep);
            if (row > 0) {
                EXPECT_EQ(r.top, page.swatches[row - 1].bottom);
            }
        }
    }
}

} // namespace
