// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/colour_spaces.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace {

using Matrix = std::array<std::array<double, 3>, 3>;

struct Vector {
    double x, y, z;
};

// Treats v as a column: each row of `m` gives one component of the result, so a chain of
// conversions applies its matrices one after another, not in one product.
Vector Times(const Matrix& m, const Vector& v)
{
    return {m[0][0] * v.x + m[0][1] * v.y + m[0][2] * v.z, m[1][0] * v.x + m[1][1] * v.y + m[1][2] * v.z,
            m[2][0] * v.x + m[2][1] * v.y + m[2][2] * v.z};
}

// A colour of three components taken through `m` into another space.
template <typename To, typename From>
To Converted(const Matrix& m, const From& colour)
{
    // Unpacks by declaration order, not by name, so `From` and `To` need exactly three members in
    // the order the matrix expects, such as r, g, b or x, y, z.
    const auto [first, second, third] = colour;
    const Vector v = Times(m, {first, second, third});
    return {v.x, v.y, v.z};
}

// The sRGB primaries, as exact fractions, and their inverse.
constexpr Matrix LinearSrgbToXyzMatrix = {{
    {506752.0 / 1228815, 87881.0 / 245763, 12673.0 / 70218},
    {87098.0 / 409605, 175762.0 / 245763, 12673.0 / 175545},
    {7918.0 / 409605, 87881.0 / 737289, 1001167.0 / 1053270},
}};
constexpr Matrix XyzToLinearSrgbMatrix = {{
    {12831.0 / 3959, -329.0 / 214, -1974.0 / 3959},
    {-851781.0 / 878810, 1648619.0 / 878810, 36519.0 / 878810},
    {705.0 / 12673, -2585.0 / 12673, 705.0 / 667},
}};

// Carries white to white: (0.9505, 1, 1.0891) comes out as D50White, about (0.9643, 1, 0.8251), so
// a neutral colour stays neutral in Lab.
constexpr Matrix D65ToD50Matrix = {{
    {1.0479297925449969, 0.022946870601609652, -0.05019226628920524},
    {0.02962780877005599, 0.9904344267538799, -0.017073799063418826},
    {-0.009243040646204504, 0.015055191490298152, 0.7518742814281371},
}};
constexpr Matrix D50ToD65Matrix = {{
    {0.955473421488075, -0.02309845494876471, 0.06325924320057072},
    {-0.0283697093338637, 1.0099953980813041, 0.021041441191917323},
    {0.012314014864481998, -0.020507649298898964, 1.330365926242124},
}};

// OKLab's matrices, computed again for the same D65 white as the sRGB ones.
constexpr Matrix XyzToLmsMatrix = {{
    {0.8190224379967030, 0.3619062600528904, -0.1288737815209879},
    {0.0329836539323885, 0.9292868615863434, 0.0361446663506424},
    {0.0481771893596242, 0.2642395317527308, 0.6335478284694309},
}};
// The first row sums to 1 and the other two to 0, so three equal cube roots, a grey, give a = b =
// 0 and a lightness equal to that root.
constexpr Matrix LmsToOkLabMatrix = {{
    {0.2104542683093140, 0.7936177747023054, -0.0040720430116193},
    {1.9779985324311684, -2.4285922420485799, 0.4505937096174110},
    {0.0259040424655478, 0.7827717124575296, -0.8086757549230774},
}};
constexpr Matrix LmsToXyzMatrix = {{
    {1.2268798758459243, -0.5578149944602171, 0.2813910456659647},
    {-0.0405757452148008, 1.1122868032803170, -0.0717110580655164},
    {-0.0763729366746601, -0.4214933324022432, 1.5869240198367816},
}};
constexpr Matrix OkLabToLmsMatrix = {{
    {1.0, 0.3963377773761749, 0.2158037573099136},
    {1.0, -0.1055613458156586, -0.0638541728258133},
    {1.0, -0.0894841775298119, -1.2914855480194092},
}};

constexpr Vector D50White = {0.3457 / 0.3585, 1.0, (1.0 - 0.3457 - 0.3585) / 0.3585};

// Lab's constants as exact fractions.
constexpr double LabEpsilon = 216.0 / 24389;
constexpr double LabKappa = 24389.0 / 27;

// Below this chroma the hue is powerless and shown as 0.
constexpr double AchromaticChroma = 0.0000015;

// Degrees in one radian: multiply by it to get degrees, divide by it before calling sin or cos.
constexpr double Degrees = 180.0 / std::numbers::pi;

// atan2 answers in -180..180, and the negative half is moved up a turn: a = 0, b = -1 gives -90,
// returned as 270. Near the grey axis the angle is mostly rounding noise, so callers test the
// chroma first.
double Hue(double a, double b)
{
    const double h = std::atan2(b, a) * Degrees;
    return h < 0 ? h + 360.0 : h;
}

// fmod keeps the sign of its argument, hence the second step: 390 becomes 30, and -30 becomes 330.
double NormalisedHue(double h)
{
    h = std::fmod(h, 360.0);
    return h < 0 ? h + 360.0 : h;
}

} // namespace

double SrgbToLinear(double encoded)
{
    const double magnitude = std::abs(encoded);
    // The straight part near zero keeps the sign by itself. The power part works on the magnitude
    // and puts the sign back, because pow of a negative base with a fractional exponent is NaN.
    // For example, 0.5 decodes to about 0.214.
    if (magnitude <= 0.04045) return encoded / 12.92;
    return std::copysign(std::pow((magnitude + 0.055) / 1.055, 2.4), encoded);
}

double LinearToSrgb(double linear)
{
    const double magnitude = std::abs(linear);
    if (magnitude <= 0.0031308) return linear * 12.92;
    return std::copysign(1.055 * std::pow(magnitude, 1 / 2.4) - 0.055, linear);
}

LinearSrgb ToLinear(const Srgb& c) { return {SrgbToLinear(c.r), SrgbToLinear(c.g), SrgbToLinear(c.b)}; }
Srgb FromLinear(const LinearSrgb& c) { return {LinearToSrgb(c.r), LinearToSrgb(c.g), LinearToSrgb(c.b)}; }

Xyz LinearSrgbToXyz(const LinearSrgb& c) { return Converted<Xyz>(LinearSrgbToXyzMatrix, c); }

LinearSrgb XyzToLinearSrgb(const Xyz& c) { return Converted<LinearSrgb>(XyzToLinearSrgbMatrix, c); }

Xyz D65ToD50(const Xyz& c) { return Converted<Xyz>(D65ToD50Matrix, c); }

Xyz D50ToD65(const Xyz& c) { return Converted<Xyz>(D50ToD65Matrix, c); }

Lab XyzD50ToLab(const Xyz& c)
{
    // The two branches meet at LabEpsilon: the cube root of 216/24389 is 6/29, and so is (8 + 16)
    // / 116. Changing one constant alone would open a jump between them.
    const auto f = [](double v) { return v > LabEpsilon ? std::cbrt(v) : (LabKappa * v + 16) / 116; };
    const double fx = f(c.x / D50White.x), fy = f(c.y / D50White.y), fz = f(c.z / D50White.z);
    return {116 * fy - 16, 500 * (fx - fy), 200 * (fy - fz)};
}

Xyz LabToXyzD50(const Lab& c)
{
    const double fy = (c.l + 16) / 116;
    const double fx = c.a / 500 + fy;
    const double fz = fy - c.b / 200;
    const auto inverse = [](double f) { return f * f * f > LabEpsilon ? f * f * f : (116 * f - 16) / LabKappa; };
    // The product of the two constants is 8, the lightness where the branches of `f` meet, so Y
    // can be chosen from the lightness directly.
    const double y = c.l > LabKappa * LabEpsilon ? fy * fy * fy : c.l / LabKappa;
    return {inverse(fx) * D50White.x, y * D50White.y, inverse(fz) * D50White.z};
}

Lch LabToLch(const Lab& c)
{
    const double chroma = std::hypot(c.a, c.b);
    // Lab's scale is a hundred times OKLab's.
    return {c.l, chroma, chroma <= AchromaticChroma * 100 ? 0.0 : Hue(c.a, c.b)};
}

Lab LchToLab(const Lch& c)
{
    const double h = c.h / Degrees;
    return {c.l, c.c * std::cos(h), c.c * std::sin(h)};
}

OkLab XyzToOkLab(const Xyz& c)
{
    const Vector lms = Times(XyzToLmsMatrix, {c.x, c.y, c.z});
    // cbrt, unlike pow, accepts negative values, which colours outside sRGB can produce here.
    // Cubing in OkLabToXyz restores them with their sign.
    const Vector v = Times(LmsToOkLabMatrix, {std::cbrt(lms.x), std::cbrt(lms.y), std::cbrt(lms.z)});
    return {v.x, v.y, v.z};
}

Xyz OkLabToXyz(const OkLab& c)
{
    const Vector lms = Times(OkLabToLmsMatrix, {c.l, c.a, c.b});
    const Vector v = Times(LmsToXyzMatrix, {lms.x * lms.x * lms.x, lms.y * lms.y * lms.y, lms.z * lms.z * lms.z});
    return {v.x, v.y, v.z};
}

OkLch OkLabToOkLch(const OkLab& c)
{
    const double chroma = std::hypot(c.a, c.b);
    return {c.l, chroma, chroma <= AchromaticChroma ? 0.0 : Hue(c.a, c.b)};
}

OkLab OkLchToOkLab(const OkLch& c)
{
    const double h = c.h / Degrees;
    return {c.l, c.c * std::cos(h), c.c * std::sin(h)};
}

// The Lab routes adapt between D65 and D50 on the way. The OKLab routes below stay in D65 and must
// not take that step.
Lab SrgbToLab(const Srgb& c) { return XyzD50ToLab(D65ToD50(LinearSrgbToXyz(ToLinear(c)))); }
Srgb LabToSrgb(const Lab& c) { return FromLinear(XyzToLinearSrgb(D50ToD65(LabToXyzD50(c)))); }
Lch SrgbToLch(const Srgb& c) { return LabToLch(SrgbToLab(c)); }
Srgb LchToSrgb(const Lch& c) { return LabToSrgb(LchToLab(c)); }
OkLab SrgbToOkLab(const Srgb& c) { return XyzToOkLab(LinearSrgbToXyz(ToLinear(c))); }
Srgb OkLabToSrgb(const OkLab& c) { return FromLinear(XyzToLinearSrgb(OkLabToXyz(c))); }
OkLch SrgbToOkLch(const Srgb& c) { return OkLabToOkLch(SrgbToOkLab(c)); }
Srgb OkLchToSrgb(const OkLch& c) { return OkLabToSrgb(OkLchToOkLab(c)); }

Hsl SrgbToHsl(const Srgb& c)
{
    const double high = std::max({c.r, c.g, c.b});
    const double low = std::min({c.r, c.g, c.b});
    const double l = (high + low) / 2;
    const double d = high - low;
    double h = 0, s = 0;
    if (d != 0) {
        // Lightness can be exactly 0 or 1 with unequal components when some lie outside 0..1: -0.5
        // and 0.5 average to 0. The division would then be by zero, so saturation is set to 0, and
        // the hue with it further down.
        s = (l == 0 || l == 1) ? 0 : (high - l) / std::min(l, 1 - l);
        // The hue is counted in sixths of a turn from the largest component. Adding 6 keeps the
        // red case positive: (1, 0, 0.5) gives -0.5 + 6 = 5.5, which is 330 degrees.
        if (high == c.r) h = (c.g - c.b) / d + (c.g < c.b ? 6 : 0);
        else if (high == c.g) h = (c.b - c.r) / d + 2;
        else h = (c.r - c.g) / d + 4;
        h *= 60;
    }
    // Colours far outside the gamut can give a negative saturation: the opposite hue.
    if (s < 0) {
        h += 180;
        s = -s;
    }
    if (s == 0) h = 0;
    return {NormalisedHue(h), s, l};
}

Srgb HslToSrgb(const Hsl& c)
{
    const double hue = NormalisedHue(c.h);
    const double a = c.s * std::min(c.l, 1 - c.l);
    // One formula serves all three channels, with `n` shifting the hue wheel of twelve 30-degree
    // parts. For hue 330, saturation 1, lightness 0.5, `k` is 11 for red, 7 for green and 3 for
    // blue, giving 1, 0 and 0.5. The hue is normalised first so that `k` is never negative.
    const auto f = [&](double n) {
        const double k = std::fmod(n + hue / 30, 12);
        return c.l - a * std::max(-1.0, std::min({k - 3, 9 - k, 1.0}));
    };
    return {f(0), f(8), f(4)};
}

Hwb SrgbToHwb(const Srgb& c)
{
    const double white = std::min({c.r, c.g, c.b});
    const double black = 1 - std::max({c.r, c.g, c.b});
    return {SrgbToHsl(c).h, white, black};
}

Srgb HwbToSrgb(const Hwb& c)
{
    // Whiteness and blackness that fill the whole colour leave no room for hue, so only their
    // ratio counts: 0.6 and 0.6 give a grey of 0.5. It also keeps the factor 1 - w - b below from
    // turning negative.
    if (c.w + c.b >= 1) {
        const double grey = c.w / (c.w + c.b);
        return {grey, grey, grey};
    }
    const Srgb pure = HslToSrgb({c.h, 1, 0.5});
    const auto f = [&](double v) { return v * (1 - c.w - c.b) + c.w; };
    return {f(pure.r), f(pure.g), f(pure.b)};
}

double Ciede2000(const Lab& first, const Lab& second)
{
    constexpr double Pow25To7 = 6103515625.0; // 25^7
    const auto seventh = [](double x) {
        const double x2 = x * x, x3 = x2 * x;
        return x3 * x3 * x;
    };
    const double cBar = (std::hypot(first.a, first.b) + std::hypot(second.a, second.b)) / 2;
    // Stretches the a axis for dull colours: `g` is 0.5 at zero chroma, about 0.146 at a mean
    // chroma of 25, and fades towards 0 for vivid ones. Chroma and hue are then taken from the
    // stretched values.
    const double g = 0.5 * (1 - std::sqrt(seventh(cBar) / (seventh(cBar) + Pow25To7)));
    const double a1 = (1 + g) * first.a, a2 = (1 + g) * second.a;
    const double c1 = std::hypot(a1, first.b), c2 = std::hypot(a2, second.b);
    const double h1 = (a1 == 0 && first.b == 0) ? 0 : Hue(a1, first.b);
    const double h2 = (a2 == 0 && second.b == 0) ? 0 : Hue(a2, second.b);

    const double dL = second.l - first.l;
    const double dC = c2 - c1;
    double dh = 0;
    // With a grey on either side there is no hue difference. Otherwise the shorter way round is
    // taken: from 350 to 10 is -340, corrected to 20.
    if (c1 * c2 != 0) {
        dh = h2 - h1;
        if (dh > 180) dh -= 360;
        else if (dh < -180) dh += 360;
    }
    const double dH = 2 * std::sqrt(c1 * c2) * std::sin(dh / 2 / Degrees);

    const double lBar = (first.l + second.l) / 2;
    const double cBarPrime = (c1 + c2) / 2;
    double hBar = h1 + h2;
    // The mean hue also has to lie on the shorter arc: 330 and 10 sum to 340 and give 350, while
    // 350 and 20 sum to 370 and give 5. If one colour is grey its hue is 0, so the plain sum is
    // already the other's hue.
    if (c1 * c2 != 0) {
        if (std::abs(h1 - h2) <= 180) hBar /= 2;
        else hBar = hBar < 360 ? (hBar + 360) / 2 : (hBar - 360) / 2;
    }
    const auto cosd = [](double degrees) { return std::cos(degrees / Degrees); };
    const double t =
        1 - 0.17 * cosd(hBar - 30) + 0.24 * cosd(2 * hBar) + 0.32 * cosd(3 * hBar + 6) - 0.20 * cosd(4 * hBar - 63);
    const double dTheta = 30 * std::exp(-std::pow((hBar - 275) / 25, 2));
    const double rC = 2 * std::sqrt(seventh(cBarPrime) / (seventh(cBarPrime) + Pow25To7));
    const double lOffset = (lBar - 50) * (lBar - 50);
    const double sL = 1 + 0.015 * lOffset / std::sqrt(20 + lOffset);
    const double sC = 1 + 0.045 * cBarPrime;
    const double sH = 1 + 0.015 * cBarPrime * t;
    // Couples chroma and hue differences, chiefly for vivid colours with a mean hue near 275,
    // where `dTheta` peaks at 30. The term can be negative, so the sum is held at 0 before the
    // root.
    const double rT = -std::sin(2 * dTheta / Degrees) * rC;
    const double l = dL / sL, c = dC / sC, h = dH / sH;
    return std::sqrt(std::max(0.0, l * l + c * c + h * h + rT * c * h));
}

double DeltaEOk(const OkLab& first, const OkLab& second)
{
    const double dl = first.l - second.l, da = first.a - second.a, db = first.b - second.b;
    return std::sqrt(dl * dl + da * da + db * db);
}

bool InSrgbGamut(const Srgb& c, double tolerance)
{
    // A NaN component fails both comparisons and so counts as outside.
    const auto within = [&](double v) { return v >= -tolerance && v <= 1 + tolerance; };
    return within(c.r) && within(c.g) && within(c.b);
}

namespace {

Srgb Clipped(const Srgb& c)
{
    return {std::clamp(c.r, 0.0, 1.0), std::clamp(c.g, 0.0, 1.0), std::clamp(c.b, 0.0, 1.0)};
}

constexpr double JustNoticeable = 0.02;

// Gives two results: the clipped colour through `clipped`, and as the return value how far
// clipping moved it from `current`. The caller's `clipped` is overwritten on every call.
double ClippedDistance(const OkLch& current, Srgb& clipped)
{
    clipped = Clipped(OkLchToSrgb(current));
    return DeltaEOk(SrgbToOkLab(clipped), OkLchToOkLab(current));
}

} // namespace

Srgb GamutMapToSrgb(const OkLch& origin)
{
    if (origin.l >= 1) return {1, 1, 1};
    if (origin.l <= 0) return {0, 0, 0};
    const Srgb direct = OkLchToSrgb(origin);
    // The gamut test allows a small tolerance, so even an accepted colour is clipped to bring it
    // exactly into 0..1.
    if (InSrgbGamut(direct)) return Clipped(direct);

    constexpr double Epsilon = 0.0001;
    Srgb clipped{};
    if (ClippedDistance(origin, clipped) < JustNoticeable) return clipped;

    OkLch current = origin;
    double low = 0, high = origin.c;
    // True while `low` is known to be in gamut. Once a chroma outside the gamut but close enough
    // becomes `low`, every later midpoint lies above it, and the gamut test is skipped in favour
    // of the distance.
    bool lowInGamut = true;
    // Halving from a chroma of 0.3 takes at most 12 rounds to get within Epsilon. `clipped` then
    // holds the last candidate that was clipped, and it was already filled before the loop, so it
    // is never empty.
    while (high - low > Epsilon) {
        current.c = (low + high) / 2;
        if (lowInGamut && InSrgbGamut(OkLchToSrgb(current))) {
            low = current.c;
            continue;
        }
        const double e = ClippedDistance(current, clipped);
        if (e < JustNoticeable) {
            // Just under the threshold is the goal, the most chroma that clipping still hides, so
            // the search ends early there.
            if (JustNoticeable - e < Epsilon) return clipped;
            lowInGamut = false;
            low = current.c;
        } else {
            high = current.c;
        }
    }
    return clipped;
}

// Follows the early exits of GamutMapToSrgb in the same order and with the same limits; a change
// to either must be made in both. White and black at the lightness ends are replacements, not
// clipping, hence false.
bool GamutMapClips(const Srgb& colour)
{
    if (InSrgbGamut(colour)) return true;
    const OkLch origin = SrgbToOkLch(colour);
    if (origin.l >= 1 || origin.l <= 0) return false;
    Srgb clipped{};
    return InSrgbGamut(OkLchToSrgb(origin)) || ClippedDistance(origin, clipped) < JustNoticeable;
}

Srgb GamutMapToSrgb(const Srgb& colour)
{
    // Tested before the trip through OKLCH, so that a colour already within sRGB is not altered by
    // rounding on the way there and back.
    if (InSrgbGamut(colour)) return Clipped(colour);
    return GamutMapToSrgb(SrgbToOkLch(colour));
}

Srgb FromBytes(const TPaletteEntry& c) { return {c.R / 255.0, c.G / 255.0, c.B / 255.0}; }

TPaletteEntry ToBytes(const Srgb& c)
{
    // Clamping comes before scaling, so out-of-range values end at 0 or 255. Halves round up: 0.5
    // becomes 127.5 and then 128.
    const auto byte = [](double v) { return int(std::lround(std::clamp(v, 0.0, 1.0) * 255)); };
    return {byte(c.r), byte(c.g), byte(c.b)};
}

LinearSrgb BytesToLinear(const TPaletteEntry& c)
{
    // Built once, on the first call, with the same division by 255 as FromBytes, so entries match
    // the direct route exactly. The masks below keep the index within the table whatever the
    // component holds.
    static const std::array<double, 256> linear = [] {
        std::array<double, 256> table{};
        for (int b = 0; b < 256; ++b) table[b] = SrgbToLinear(b / 255.0);
        return table;
    }();
    return {linear[c.R & 0xFF], linear[c.G & 0xFF], linear[c.B & 0xFF]};
}

Lab BytesToLab(const TPaletteEntry& c) { return XyzD50ToLab(D65ToD50(LinearSrgbToXyz(BytesToLinear(c)))); }

OkLab BytesToOkLab(const TPaletteEntry& c) { return XyzToOkLab(LinearSrgbToXyz(BytesToLinear(c))); }
