// SPDX-License-Identifier: GPL-3.0-or-later
// The wheel's geometry is what the palette's flood fills rely on; checked pixel by pixel.
#include "model/palette.h"
#include "pictures/wheel.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <set>
#include <tuple>
#include <vector>

namespace {

using Colour = std::tuple<int, int, int>;

Colour ColourAt(const QImage& wheel, int x, int y)
{
    const Rgb24 p = PixelAt(wheel, x, y);
    return {p.r, p.g, p.b};
}

class WheelPicture : public testing::Test {
protected:
    QImage wheel = DrawWheel();

    // The edge-connected area of the anchor's colour, as a mask of indices.
    std::vector<int> segmentAt(WheelPoint anchor) const
    {
        const Colour c = ColourAt(wheel, anchor.x, anchor.y);
        std::vector<int> area, stack{anchor.y * WheelSize + anchor.x};
        std::vector<bool> seen(WheelSize * WheelSize, false);
        seen[stack.back()] = true;
        while (!stack.empty()) {
            const int i = stack.back();
            stack.pop_back();
            area.push_back(i);
            const int x = i % WheelSize, y = i / WheelSize;
            for (auto [dx, dy] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}}) {
                const int nx = x + dx, ny = y + dy;
                if (nx < 0 || ny < 0 || nx >= WheelSize || ny >= WheelSize) continue;
                const int n = ny * WheelSize + nx;
                if (!seen[n] && ColourAt(wheel, nx, ny) == c) {
                    seen[n] = true;
                    stack.push_back(n);
                }
            }
        }
        return area;
    }
};

TEST_F(WheelPicture, HoldsOnlyTheColoursOfItsRegions)
{
    ASSERT_EQ(wheel.size(), QSize(211, 211));
    ASSERT_EQ(wheel.format(), QImage::Format_RGB888);
    const std::set<Colour> allowed = {{255, 255, 255}, {254, 254, 254}, {0, 0, 0},   {204, 204, 204},
                                      {153, 153, 153}, {102, 102, 102}, {51, 51, 51}};
    for (int y = 0; y < WheelSize; ++y)
        for (int x = 0; x < WheelSize; ++x) ASSERT_TRUE(allowed.count(ColourAt(wheel, x, y))) << x << "," << y;
}

TEST_F(WheelPicture, EachAnchorHoldsOneSeparateNearWhiteSegment)
{
    std::vector<int> owner(WheelSize * WheelSize, -1);
    int nearWhiteInSegments = 0;
    for (int k = 0; k < PaletteSize; ++k) {
        const WheelPoint a = WheelAnchors[k];
        ASSERT_EQ(ColourAt(wheel, a.x, a.y), Colour(254, 254, 254)) << "anchor " << k;
        const auto area = segmentAt(a);
        EXPECT_GT(area.size(), 1500u) << k;
        EXPECT_LT(area.size(), 1900u) << k;
        double sx = 0, sy = 0;
        for (int i : area) {
            EXPECT_EQ(owner[i], -1) << "segments " << owner[i] << " and " << k << " are connected";
            owner[i] = k;
            sx += i % WheelSize - WheelCentre;
            sy += i / WheelSize - WheelCentre;
        }
        nearWhiteInSegments += int(area.size());
        // The segment lies in the direction 30k clockwise from straight up.
        double direction = std::atan2(sx, -sy) * 180 / std::numbers::pi;
        if (direction < -1) direction += 360;
        EXPECT_NEAR(direction, 30.0 * k, 1.0) << k;
    }
    int nearWhite = 0;
    for (int y = 0; y < WheelSize; ++y)
        for (int x = 0; x < WheelSize; ++x) nearWhite += ColourAt(wheel, x, y) == Colour(254, 254, 254);
    EXPECT_EQ(nearWhite, nearWhiteInSegments) << "near-white pixels outside the twelve segments";
}

TEST_F(WheelPicture, SegmentsTouchOnlyBlackAndPureWhite)
{
    for (int k = 0; k < PaletteSize; ++k)
        for (int i : segmentAt(WheelAnchors[k])) {
            const int x = i % WheelSize, y = i / WheelSize;
            for (auto [dx, dy] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}}) {
                const Colour n = ColourAt(wheel, x + dx, y + dy);
                EXPECT_TRUE(n == Colour(254, 254, 254) || n == Colour(0, 0, 0) || n == Colour(255, 255, 255))
                    << "segment " << k << " at " << x << "," << y;
            }
        }
}

TEST_F(WheelPicture, RingSpokesCornersAndDisc)
{
    for (int a = 0; a < 360; a += 3) {
        const double r = a * std::numbers::pi / 180;
        EXPECT_EQ(ColourAt(wheel, WheelCentre + int(std::lround(47 * std::sin(r))),
                           WheelCentre - int(std::lround(47 * std::cos(r)))),
                  Colour(0, 0, 0))
            << "ring at " << a;
    }
    for (int k = 0; k < 12; ++k) {
        const double r = (15 + 30 * k) * std::numbers::pi / 180;
        for (int d : {55, 65, 74})
            EXPECT_EQ(ColourAt(wheel, WheelCentre + int(std::lround(d * std::sin(r))),
                               WheelCentre - int(std::lround(d * std::cos(r)))),
                      Colour(0, 0, 0))
                << "spoke " << k << " at " << d;
    }
    for (int y : {0, 17, 193, 210})
        for (int x : {0, 17, 193, 210}) EXPECT_EQ(ColourAt(wheel, x, y), Colour(0, 0, 0)) << x << "," << y;
    EXPECT_EQ(ColourAt(wheel, 18, 18), Colour(255, 255, 255));
    // Near the centre the quarters are barely swirled.
    EXPECT_EQ(ColourAt(wheel, 100, 100), Colour(204, 204, 204));
    EXPECT_EQ(ColourAt(wheel, 110, 100), Colour(153, 153, 153));
    EXPECT_EQ(ColourAt(wheel, 110, 110), Colour(102, 102, 102));
    EXPECT_EQ(ColourAt(wheel, 100, 110), Colour(51, 51, 51));
}

} // namespace
