// SPDX-License-Identifier: GPL-3.0-or-later
// Every palette input against an exact evaluation of p, q and t: the doubles
// S, V and frac are turned into integers over 2^60, the products are formed
// exactly in 192-bit integers, and the result is rounded once to a double.
#include "colour/hsv.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdint>

namespace {

using u64 = std::uint64_t;
using u128 = unsigned __int128;

constexpr int Scale = 60;

u64 Scaled(double x)
{
    const double s = std::ldexp(x, Scale);
    EXPECT_EQ(s, std::floor(s)) << x << " is not a multiple of 2^-60";
    return u64(s);
}

// A 192-bit unsigned integer, least significant limb first.
struct U192 {
    std::array<u64, 3> limb{};

    static U192 product(u128 a, u64 b)
    {
        const u128 low = u128(u64(a)) * b;
        const u128 high = u128(u64(a >> 64)) * b;
        U192 r;
        r.limb[0] = u64(low);
        const u128 mid = (low >> 64) + u128(u64(high));
        r.limb[1] = u64(mid);
        r.limb[2] = u64(high >> 64) + u64(mid >> 64);
        return r;
    }
    bool bit(int i) const { return i >= 0 && ((limb[i / 64] >> (i % 64)) & 1); }
    bool anyBelow(int i) const
    {
        for (int j = 0; j < i; ++j)
            if (bit(j)) return true;
        return false;
    }
    int bitLength() const
    {
        for (int i = 191; i >= 0; --i)
            if (bit(i)) return i + 1;
        return 0;
    }
    u64 bitsFrom(int low, int count) const
    {
        u64 r = 0;
        for (int i = count - 1; i >= 0; --i) r = (r << 1) | u64(bit(low + i));
        return r;
    }
};

// M / 2^exponent rounded to the nearest double, ties to even.
double RoundOnce(const U192& m, int exponent)
{
    const int length = m.bitLength();
    if (length <= 53) return std::ldexp(double(m.bitsFrom(0, std::max(length, 1))), -exponent);
    const int shift = length - 53;
    u64 mantissa = m.bitsFrom(shift, 53);
    const bool halfBit = m.bit(shift - 1);
    const bool sticky = m.anyBelow(shift - 1);
    if (halfBit && (sticky || (mantissa & 1))) ++mantissa;
    return std::ldexp(double(mantissa), shift - exponent);
}

struct Pqt {
    double p, q, t;
};

Pqt ExactPqt(double S, double V, double frac)
{
    const u128 one60 = u128(1) << Scale;
    const u128 one120 = u128(1) << (2 * Scale);
    const u64 s = Scaled(S), v = Scaled(V), f = Scaled(frac);
    return {
        RoundOnce(U192::product(one60 - s, v), 2 * Scale),
        RoundOnce(U192::product(one120 - u128(s) * f, v), 3 * Scale),
        RoundOnce(U192::product(one120 - (one60 - f) * s, v), 3 * Scale),
    };
}

std::array<int, 3> ReferenceBytes(int hue, int saturation, int value)
{
    const double S = saturation == 0 ? 0.01 : saturation / 100.0;
    const double V = value == 0 ? 0.01 : value / 100.0;
    const double f = hue / 60.0;
    const int i = int(f);
    const Pqt x = ExactPqt(S, V, f - i);
    const double rgb[6][3] = {{V, x.t, x.p}, {x.q, V, x.p}, {x.p, V, x.t}, {x.p, x.q, V}, {x.t, x.p, V}, {V, x.p, x.q}};
    std::array<int, 3> bytes;
    for (int c = 0; c < 3; ++c) bytes[c] = std::min(255, int(256.0 * rgb[i][c]));
    return bytes;
}

// p, q and t computed operation by operation in doubles: what must not be used.
std::array<int, 3> PlainDoubleBytes(int hue, int saturation, int value)
{
    const double S = saturation == 0 ? 0.01 : saturation / 100.0;
    const double V = value == 0 ? 0.01 : value / 100.0;
    const double f = hue / 60.0;
    const int i = int(f);
    const double frac = f - i;
    volatile double p = (1 - S) * V, q = (1 - S * frac) * V, t = (1 - (1 - frac) * S) * V;
    const double rgb[6][3] = {{V, t, p}, {q, V, p}, {p, V, t}, {p, q, V}, {t, p, V}, {V, p, q}};
    std::array<int, 3> bytes;
    for (int c = 0; c < 3; ++c) bytes[c] = std::min(255, int(256.0 * rgb[i][c]));
    return bytes;
}

TEST(ExactPaletteBytes, ReferenceKnowsTheGreenOfTen_Twenty_Fifteen)
{
    EXPECT_EQ(ReferenceBytes(10, 20, 15), (std::array<int, 3>{38, 32, 30}));
}

TEST(ExactPaletteBytes, EveryPaletteInputMatchesExactEvaluation)
{
    int mismatches = 0, plainDiffers = 0;
    for (int hue = 0; hue < 360; ++hue)
        for (int s = 0; s <= 100; ++s)
            for (int v = 0; v <= 100; ++v) {
                const auto expected = ReferenceBytes(hue, s, v);
                double r = 0, g = 0, b = 0;
                HsvToRgb(hue, s / 100.0, v / 100.0, r, g, b);
                const std::array<int, 3> got{ComponentToByte(r), ComponentToByte(g), ComponentToByte(b)};
                if (got != expected && ++mismatches <= 5)
                    ADD_FAILURE() << "hue " << hue << " s " << s << " v " << v << ": " << got[0] << "," << got[1] << ","
                                  << got[2] << " instead of " << expected[0] << "," << expected[1] << ","
                                  << expected[2];
                if (PlainDoubleBytes(hue, s, v) != expected) ++plainDiffers;
            }
    EXPECT_EQ(mismatches, 0);
    // The reference tells the difference that matters: operation-by-operation
    // doubles give other bytes for some inputs (how many depends on the compiler).
    EXPECT_GT(plainDiffers, 0);
}

} // namespace
