// SPDX-License-Identifier: GPL-3.0-or-later
#include "colour/hsv.h"

#include "colour/ieee754.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// p, q and t must come out as if computed exactly and rounded once; long double
// carries the 64-bit significand that makes the intermediate steps exact enough.
using Wide = long double;
static_assert(std::numeric_limits<Wide>::digits == 64,
              "HsvToRgb needs a long double with a 64-bit significand to give the palette's exact bytes");

bool EqualsZeroOrNaN(double x) { return x == 0.0 || std::isnan(x); }

} // namespace

void HsvToRgb(double H, double S, double V, double& R, double& G, double& B)
{
    // No grey or black: saturation and value are never below one hundredth.
    if (EqualsZeroOrNaN(V)) V = 0.01;
    if (EqualsZeroOrNaN(S)) S = 0.01;
    if (H == 360.0 || std::isnan(H)) H = 0.0;

    const double f = H / 60.0;
    const int i = static_cast<int>(f);
    const double frac = f - i;

    const Wide s = S, v = V, fr = frac;
    const double p = static_cast<double>((1.0L - s) * v);
    const double q = static_cast<double>((1.0L - s * fr) * v);
    const double t = static_cast<double>((1.0L - (1.0L - fr) * s) * v);

    // clang-format off
    switch (i) {
    case 0: R = V; G = t; B = p; break;
    case 1: R = q; G = V; B = p; break;
    case 2: R = p; G = V; B = t; break;
    case 3: R = p; G = q; B = V; break;
    case 4: R = t; G = p; B = V; break;
    case 5: R = V; G = p; B = q; break;
    default: break; // a hue outside 0..360 leaves the outputs alone
    }
    // clang-format on
}

void RgbToHsv(double R, double G, double B, double& H, double& S, double& V)
{
    V = std::max({R, G, B});
    const double mn = std::min({R, G, B});
    const double delta = V - mn;
    S = (V == 0.0) ? 0.0 : delta / V;
    if (S == 0.0) {
        H = NaN;
        return;
    }
    if (R == V) H = ((G - B) * 60.0) / delta;
    else if (G == V) H = ((B - R) * 60.0) / delta + 120.0;
    else H = ((R - G) * 60.0) / delta + 240.0;
    if (H < 0.0) H += 360.0;
}

int ComponentToByte(double x) { return std::min(255, static_cast<int>(256.0 * x)); }
