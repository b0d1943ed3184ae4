// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/colour_scales.h"

#include "model/colour_spaces.h"
#include "model/scale_curves.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>
#include <optional>

namespace {

double HueGap(double first, double second)
{
    const double gap = std::fabs(first - second);
    return std::min(gap, 360.0 - gap);
}

double LightnessOf(const TPaletteEntry& colour) { return BytesToOkLab(colour).l; }

const ScaleCurve& CurveOf(const OkLch& colour, ScaleCurve& hueCurve)
{
    if (colour.c < 0.0001) return GreyScaleCurve();
    hueCurve = ScaleCurveAt(colour.h);
    return hueCurve;
}

// How far a nudge moves a step's lightness when rounding to bytes left it level with its
// neighbour: under a byte's worth anywhere on the line.
constexpr double Nudge = 0.002;

// The scale with the colour on step `pin`, or nothing when one side has no room.
std::optional<ColourScale> PinnedScale(const TPaletteEntry& colour, const OkLch& own, const ScaleCurve& curve, int pin)
{
    // The curve is bent to pass through the colour: the steps on each side keep their places
    // between the colour and the curve's end, and an end moves towards white or black only
    // when the colour lies beyond it.
    const double pinned = curve.lightness[pin];
    const double lightEnd =
        std::max(curve.lightness.front(), 1 - (1 - own.l) * (1 - curve.lightness.front()) / (1 - pinned));
    const double darkEnd = std::min(curve.lightness.back(), own.l * curve.lightness.back() / pinned);
    ColourScale scale{};
    scale[pin] = colour;
    double previous = own.l;
    for (int direction : {-1, 1}) {
        previous = own.l;
        const double end = direction < 0 ? lightEnd : darkEnd;
        const double curveEnd = direction < 0 ? curve.lightness.front() : curve.lightness.back();
        for (int step = pin + direction; step >= 0 && step < ScaleStepCount; step += direction) {
            const double along = (curve.lightness[step] - pinned) / (curveEnd - pinned);
            double lightness = own.l + (end - own.l) * along;
            // The colour's chroma, less where the curve holds less than at the colour's step.
            const double share = std::min(1.0, curve.chromaShare[step] / curve.chromaShare[pin]);
            const double chroma = own.c < 0.0001 ? 0.0 : own.c * share;
            const double hue = std::fmod(own.h + curve.hueShift[step] - curve.hueShift[pin] + 360.0, 360.0);
            TPaletteEntry bytes = OnLightnessLine(lightness, chroma, hue);
            while (direction < 0 ? LightnessOf(bytes) <= previous : LightnessOf(bytes) >= previous) {
                lightness -= direction * Nudge;
                if (lightness > 1 || lightness < 0) return std::nullopt;
                bytes = OnLightnessLine(lightness, chroma, hue);
            }
            scale[step] = bytes;
            previous = LightnessOf(bytes);
        }
    }
    return scale;
}

// The OKLCH lightness of the 256 greys, darkest first.
const std::array<double, 256>& GreyLightness()
{
    static const std::array<double, 256> table = [] {
        std::array<double, 256> lightness{};
        for (int byte = 0; byte < 256; ++byte) lightness[byte] = LightnessOf({byte, byte, byte});
        return lightness;
    }();
    return table;
}

} // namespace

int ScaleStepIndex(int name)
{
    const auto found = std::find(ScaleSteps.begin(), ScaleSteps.end(), name);
    return found == ScaleSteps.end() ? -1 : int(found - ScaleSteps.begin());
}

int ScaleStepOf(const TPaletteEntry& colour)
{
    const OkLch own = SrgbToOkLch(FromBytes(colour));
    ScaleCurve hueCurve;
    const ScaleCurve& curve = CurveOf(own, hueCurve);
    int nearest = 0;
    for (int step = 1; step < ScaleStepCount; ++step)
        if (std::fabs(curve.lightness[step] - own.l) < std::fabs(curve.lightness[nearest] - own.l)) nearest = step;
    return nearest;
}

ColourScale ScaleOf(const TPaletteEntry& colour, int pin)
{
    const OkLch own = SrgbToOkLch(FromBytes(colour));
    ScaleCurve hueCurve;
    const ScaleCurve& curve = CurveOf(own, hueCurve);
    const int nearest = ScaleStepOf(colour);
    int step = pin == NearestStep ? nearest : std::clamp(pin, 0, ScaleStepCount - 1);
    for (;; step += step < nearest ? 1 : -1) {
        if (const auto scale = PinnedScale(colour, own, curve, step)) return *scale;
        if (step == nearest) break;
    }
    // Not reached: the nearest step always has room, its ends lying beyond the colour.
    return PinnedScale(colour, own, curve, nearest).value_or(ColourScale{});
}

int PinnedStepIn(const ColourScale& scale, const TPaletteEntry& colour)
{
    const auto found = std::find(scale.begin(), scale.end(), colour);
    return found == scale.end() ? -1 : int(found - scale.begin());
}

namespace {

// The largest chroma sRGB holds, as MaxSrgbChroma finds it, or `enough` as soon as the search
// shows that much is held: min(enough, MaxSrgbChroma(…)) without the rest of the search.
double ChromaHeld(double lightness, double hue, double enough)
{
    // The gamut is tested in linear light, against the bounds the encoded tolerance gives
    // there: the transfer function rises, so the answer is the encoded test's without its
    // powers. Values within a hair of a bound take the encoded test itself.
    static const double tolerance = 0.000075;
    static const double lowest = SrgbToLinear(-tolerance);
    static const double highest = SrgbToLinear(1 + tolerance);
    const auto within = [](double linear) {
        if (std::fabs(linear - lowest) < 1e-9 || std::fabs(linear - highest) < 1e-9) {
            const double encoded = LinearToSrgb(linear);
            return encoded >= -tolerance && encoded <= 1 + tolerance;
        }
        return linear >= lowest && linear <= highest;
    };
    const double angle = hue / (180.0 / std::numbers::pi);
    const double cosine = std::cos(angle);
    const double sine = std::sin(angle);
    double low = 0;
    double high = 0.4;
    while (high - low > 0.0001) {
        if (low >= enough) return enough;
        const double middle = (low + high) / 2;
        const LinearSrgb linear = XyzToLinearSrgb(OkLabToXyz({lightness, middle * cosine, middle * sine}));
        if (within(linear.r) && within(linear.g) && within(linear.b)) low = middle;
        else high = middle;
    }
    return std::min(low, enough);
}

} // namespace

double MaxSrgbChroma(double lightness, double hue)
{
    return ChromaHeld(lightness, hue, std::numeric_limits<double>::infinity());
}

TPaletteEntry NearestBytesKeepingHue(double lightness, double chroma, double hue)
{
    if (chroma <= 0) {
        // A grey stays a grey: the byte whose grey is nearest in lightness (rounding each
        // component apart would tint it by a unit).
        const std::array<double, 256>& greys = GreyLightness();
        int nearest = 0;
        for (int byte = 1; byte < 256; ++byte)
            if (std::fabs(greys[byte] - lightness) < std::fabs(greys[nearest] - lightness)) nearest = byte;
        return {nearest, nearest, nearest};
    }
    const OkLab target = OkLchToOkLab({lightness, chroma, hue});
    const Srgb exact = OkLabToSrgb(target);
    const double parts[3] = {exact.r * 255, exact.g * 255, exact.b * 255};
    TPaletteEntry best = ToBytes(exact);
    double bestCost = std::numeric_limits<double>::infinity();
    for (int corner = 0; corner < 8; ++corner) {
        int bytes[3];
        for (int k = 0; k < 3; ++k) {
            const double part = (corner >> k & 1) ? std::ceil(parts[k]) : std::floor(parts[k]);
            bytes[k] = std::clamp(int(part), 0, 255);
        }
        const TPaletteEntry candidate{bytes[0], bytes[1], bytes[2]};
        const OkLab got = BytesToOkLab(candidate);
        // A degree of hue weighs as much as a thousandth of distance: the hue decides between
        // candidates that are all within a rounding of the target.
        const double hueCost = chroma > 0.005 ? HueGap(OkLabToOkLch(got).h, hue) * 0.001 : 0;
        const double cost = DeltaEOk(got, target) + hueCost;
        if (cost < bestCost) {
            bestCost = cost;
            best = candidate;
        }
    }
    return best;
}

TPaletteEntry OnLightnessLine(double lightness, double chroma, double hue)
{
    return NearestBytesKeepingHue(lightness, chroma <= 0 ? 0.0 : ChromaHeld(lightness, hue, chroma), hue);
}
