// SPDX-License-Identifier: GPL-3.0-or-later
#include "pictures/wheel.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <utility>

namespace {

using std::numbers::pi;

constexpr double DiscOuter = WheelDiscOuter;
constexpr double RingOuter = WheelRingOuter;
constexpr double SegmentOuter = WheelSegmentOuter;
constexpr double SpokeOuter = WheelSpokeOuter;
constexpr double SpokeHalfWidth = 2.5; // spokes about 5 pixels wide
constexpr double GapHalfWidth = 1.5;   // 3 pixels of white between segment tips
constexpr double CornerRadius = 6.0;   // rounding of the segments' outer corners
constexpr int CornerSquare = 18;

const double Sin15 = std::sin(pi / 12);
const double Cos15 = std::cos(pi / 12);
const double HalfSqrt2 = std::sqrt(0.5);

constexpr Rgb24 DiscGreys[4] = {{153, 153, 153}, {102, 102, 102}, {51, 51, 51}, {204, 204, 204}};

bool InCornerSquare(int x, int y)
{
    const auto edge = [](int v) { return v < CornerSquare || v >= WheelSize - CornerSquare; };
    return edge(x) && edge(y);
}

// The geometry works on vectors from the centre, with sines and cosines taken
// once into tables: trigonometry for each pixel is slow where the library's
// vector code and ours meet.
struct Direction {
    double x, y; // unit vector, y downwards
};

Direction DirectionAt(double degreesClockwiseFromUp)
{
    const double a = degreesClockwiseFromUp * pi / 180.0;
    return {std::sin(a), -std::cos(a)};
}

struct WheelGeometry {
    // The swirl turns the disc's quarters further the farther from the centre.
    static constexpr int SwirlSteps = 8; // table entries a pixel of distance
    std::array<Direction, int(DiscOuter* SwirlSteps) + 2> swirl;

    WheelGeometry()
    {
        for (std::size_t i = 0; i < swirl.size(); ++i)
            swirl[i] = DirectionAt(70.0 * (double(i) / SwirlSteps) / DiscOuter);
    }

    // Distance from the nearest spoke (directions 15 + 30k). The spokes are
    // symmetric about both axes and both diagonals, so the vector is folded into
    // the eighth between 0 and 45 degrees from the x axis, where the nearest
    // spokes are those at 15 and 45 degrees.
    double distanceFromSpoke(double dx, double dy) const
    {
        double x = std::abs(dx);
        double y = std::abs(dy);
        if (y > x) std::swap(x, y);
        return std::min(std::abs(x * Sin15 - y * Cos15), (x - y) * HalfSqrt2);
    }

    Rgb24 discPixel(double dx, double dy, double distance) const
    {
        // Turn the vector clockwise by the swirl angle, then read its quarter.
        const Direction& t = swirl[std::size_t(distance * SwirlSteps)];
        const double rx = dx * -t.y - dy * t.x;
        const double ry = dy * -t.y + dx * t.x;
        if (distance > 1.0 && std::min(std::abs(rx), std::abs(ry)) < 0.7) return WheelBlack;
        if (rx >= 0) return ry < 0 ? DiscGreys[0] : DiscGreys[1];
        return ry >= 0 ? DiscGreys[2] : DiscGreys[3];
    }

    Rgb24 ringZonePixel(double dx, double dy, double distance) const
    {
        const double fromSpoke = distanceFromSpoke(dx, dy);
        if (distance < SpokeOuter) return fromSpoke < SpokeHalfWidth ? WheelBlack : WheelSegmentWhite;
        if (fromSpoke < GapHalfWidth) return WheelBackground;
        // Round the outer corners: stay inside a circle tangent to the side and the rim.
        const double cornerCentreDistance = SegmentOuter - CornerRadius;
        const double cornerCentreSide = GapHalfWidth + CornerRadius;
        if (distance > cornerCentreDistance && fromSpoke < cornerCentreSide) {
            const double a = distance - cornerCentreDistance;
            const double b = cornerCentreSide - fromSpoke;
            if (a * a + b * b > CornerRadius * CornerRadius) return WheelBackground;
        }
        return WheelSegmentWhite;
    }

    Rgb24 pixel(int x, int y) const
    {
        if (InCornerSquare(x, y)) return WheelBlack;
        const double dx = x - WheelCentre;
        const double dy = y - WheelCentre;
        const double distance = std::sqrt(dx * dx + dy * dy);
        if (distance >= SegmentOuter) return WheelBackground;
        if (distance < DiscOuter) return discPixel(dx, dy, distance);
        if (distance < RingOuter) return WheelBlack;
        return ringZonePixel(dx, dy, distance);
    }
};

} // namespace

QImage DrawWheel()
{
    const WheelGeometry geometry;
    QImage wheel(WheelSize, WheelSize, QImage::Format_RGB888);
    for (int y = 0; y < WheelSize; ++y) {
        std::uint8_t* row = wheel.scanLine(y); // once a row: each call may detach the image
        for (int x = 0; x < WheelSize; ++x, row += 3) {
            const Rgb24 c = geometry.pixel(x, y);
            row[0] = c.r;
            row[1] = c.g;
            row[2] = c.b;
        }
    }
    return wheel;
}
