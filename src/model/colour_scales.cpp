// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/colour_scales.h"

#include "model/colour_spaces.h"

#include <algorithm>
#include <cmath>
#include <limits>

// Spaced more finely at the light end, where the eye tells tints apart best, as the scales
// front-end teams use are; the two ends stay short of white and black.
const std::array<double, ScaleStepCount> ScaleLightness = {0.975, 0.935, 0.88, 0.81, 0.725, 0.64,
                                                           0.555, 0.47,  0.39, 0.31, 0.235};

namespace {

double HueGap(double first, double second)
{
    const double gap = std::fabs(first - second);
    return std::min(gap, 360.0 - gap);
}

} // namespace

int ScaleStepOf(const TPaletteEntry& colour)
{
    const double lightness = SrgbToOkLch(FromBytes(colour)).l;
    int nearest = 0;
    for (int step = 1; step < ScaleStepCount; ++step)
        if (std::fabs(ScaleLightness[step] - lightness) < std::fabs(ScaleLightness[nearest] - lightness))
            nearest = step;
    return nearest;
}

double MaxSrgbChroma(double lightness, double hue)
{
    double low = 0;
    double high = 0.4;
    while (high - low > 0.0001) {
        const double middle = (low + high) / 2;
        if (InSrgbGamut(OkLchToSrgb({lightness, middle, hue}))) low = middle;
        else high = middle;
    }
    return low;
}

TPaletteEntry NearestBytesKeepingHue(double lightness, double chroma, double hue)
{
    if (chroma <= 0) {
        // A grey stays a grey: the byte whose grey is nearest in lightness (rounding each
        // component apart would tint it by a unit).
        int nearest = 0;
        double gap = 2;
        for (int byte = 0; byte < 256; ++byte) {
            const double got = std::fabs(SrgbToOkLch(FromBytes({byte, byte, byte})).l - lightness);
            if (got < gap) {
                gap = got;
                nearest = byte;
            }
        }
        return {nearest, nearest, nearest};
    }
    const OkLch target{lightness, chroma, hue};
    const Srgb exact = OkLchToSrgb(target);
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
        const OkLch got = SrgbToOkLch(FromBytes(candidate));
        // A degree of hue weighs as much as a thousandth of distance: the hue decides between
        // candidates that are all within a rounding of the target.
        const double hueCost = chroma > 0.005 ? HueGap(got.h, hue) * 0.001 : 0;
        const double cost = DeltaEOk(OkLchToOkLab(got), OkLchToOkLab(target)) + hueCost;
        if (cost < bestCost) {
            bestCost = cost;
            best = candidate;
        }
    }
    return best;
}

ColourScale ScaleOf(const TPaletteEntry& colour)
{
    const OkLch own = SrgbToOkLch(FromBytes(colour));
    const int ownStep = ScaleStepOf(colour);
    ColourScale scale{};
    for (int step = 0; step < ScaleStepCount; ++step) {
        if (step == ownStep) {
            scale[step] = colour;
            continue;
        }
        const double lightness = ScaleLightness[step];
        // Greys stay grey; a colour keeps its chroma where sRGB holds it at this lightness.
        const double chroma = own.c < 0.0001 ? 0.0 : std::min(own.c, MaxSrgbChroma(lightness, own.h));
        scale[step] = NearestBytesKeepingHue(lightness, chroma, own.h);
    }
    return scale;
}
