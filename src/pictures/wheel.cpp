#include "pictures/wheel.h"

#include <cmath>

namespace {

constexpr double Pi = 3.14159265358979323846;

// Radii of the rings, in pixels from the centre.
constexpr double DiscOuter = 43.5;
constexpr double RingOuter = 50.5;
constexpr double SegmentOuter = 99.5;
constexpr double SpokeOuter = 76.5;
constexpr double SpokeHalfWidth = 2.5; // spokes about 5 pixels wide
constexpr double GapHalfWidth = 1.5;   // 3 pixels of white between segment tips
constexpr double CornerRadius = 6.0;   // rounding of the segments' outer corners
constexpr int CornerSquare = 18;

constexpr Rgb24 DiscGreys[4] = {{153, 153, 153}, {102, 102, 102}, {51, 51, 51}, {204, 204, 204}};

bool inCornerSquare(int x, int y)
{
    const auto edge = [](int v) { return v < CornerSquare || v >= WheelSize - CornerSquare; };
    return edge(x) && edge(y);
}

// Direction in degrees clockwise from straight up, 0..360.
double directionOf(double dx, double dy)
{
    const double a = std::atan2(dx, -dy) * 180.0 / Pi;
    return a < 0 ? a + 360.0 : a;
}

// Distance from the nearest spoke line (directions 15 + 30k).
double distanceFromSpoke(double distance, double direction)
{
    const double offset = std::fmod(direction + 15.0, 30.0); // 0 or 30 on a spoke
    const double angle = std::min(offset, 30.0 - offset) * Pi / 180.0;
    return distance * std::sin(angle);
}

Rgb24 discPixel(double distance, double direction)
{
    // Quarters turned further the farther from the centre, split by thin black curves.
    const double swirled = std::fmod(direction + 70.0 * distance / DiscOuter, 360.0);
    const double fromBoundary = std::fmod(swirled, 90.0);
    const double arc = std::min(fromBoundary, 90.0 - fromBoundary) * Pi / 180.0 * distance;
    if (arc < 0.7 && distance > 1.0) return WheelBlack;
    return DiscGreys[int(swirled / 90.0) % 4];
}

Rgb24 ringZonePixel(double distance, double direction)
{
    const double fromSpoke = distanceFromSpoke(distance, direction);
    if (distance < SpokeOuter)
        return fromSpoke < SpokeHalfWidth ? WheelBlack : WheelSegmentWhite;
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

Rgb24 wheelPixel(int x, int y)
{
    if (inCornerSquare(x, y)) return WheelBlack;
    const double dx = x - WheelCentre;
    const double dy = y - WheelCentre;
    const double distance = std::sqrt(dx * dx + dy * dy);
    if (distance >= SegmentOuter) return WheelBackground;
    const double direction = directionOf(dx, dy);
    if (distance < DiscOuter) return discPixel(distance, direction);
    if (distance < RingOuter) return WheelBlack;
    return ringZonePixel(distance, direction);
}

} // namespace

QImage DrawWheel()
{
    QImage wheel = NewRaster(WheelSize, WheelSize, WheelBackground);
    for (int y = 0; y < WheelSize; ++y)
        for (int x = 0; x < WheelSize; ++x) SetPixel(wheel, x, y, wheelPixel(x, y));
    return wheel;
}
