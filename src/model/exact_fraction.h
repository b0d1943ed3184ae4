// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <type_traits>
#include <vector>

// Fractions worked out exactly: in whole numbers of 128 bits while they fit, which is quick,
// and in whole numbers of any size when they would not. Every sum and product says when
// it would overflow, and the fraction is then marked inexact, never given a wrong value.

__extension__ using Int128 = __int128;

// A whole number of any size.
class BigInteger {
public:
    BigInteger(long long value = 0);

    friend BigInteger operator+(const BigInteger& a, const BigInteger& b);
    friend BigInteger operator-(const BigInteger& a);
    friend BigInteger operator*(const BigInteger& a, const BigInteger& b);
    friend bool operator==(const BigInteger& a, const BigInteger& b) = default;

    int sign() const { return limbs.empty() ? 0 : negative ? -1 : 1; }
    double toDouble() const;

private:
    bool negative = false;
    std::vector<std::uint32_t> limbs; // the magnitude, lowest first, with no zero limb on top
};

// Sums and products that say whether they fit: 128 bits may overflow, a BigInteger never does.
inline bool Add(Int128 a, Int128 b, Int128& sum) { return !__builtin_add_overflow(a, b, &sum); }
inline bool Multiply(Int128 a, Int128 b, Int128& product) { return !__builtin_mul_overflow(a, b, &product); }
inline int Sign(Int128 a) { return a < 0 ? -1 : a > 0 ? 1 : 0; }
inline double ToDouble(Int128 a) { return double(a); }

inline bool Add(const BigInteger& a, const BigInteger& b, BigInteger& sum)
{
    sum = a + b;
    return true;
}
inline bool Multiply(const BigInteger& a, const BigInteger& b, BigInteger& product)
{
    product = a * b;
    return true;
}
inline int Sign(const BigInteger& a) { return a.sign(); }
inline double ToDouble(const BigInteger& a) { return a.toDouble(); }

template <typename Int>
struct Fraction {
    Int n{0}, d{1}; // d > 0
    bool exact = true;
};

template <typename Int>
Fraction<Int> Inexact()
{
    return {Int(0), Int(1), false};
}

template <typename Int>
Fraction<Int> Whole(long long n)
{
    return {Int(n), Int(1)};
}

// Lowest terms, tried when a sum or a product of 128 bits would overflow; whole numbers of
// any size never need them.
Fraction<Int128> LowestTerms(const Fraction<Int128>& x);
inline const Fraction<BigInteger>& LowestTerms(const Fraction<BigInteger>& x) { return x; }

namespace exact_detail {

template <typename Int>
bool TryProduct(const Fraction<Int>& x, const Fraction<Int>& y, Fraction<Int>& r)
{
    return Multiply(x.n, y.n, r.n) && Multiply(x.d, y.d, r.d);
}

template <typename Int>
bool TrySum(const Fraction<Int>& x, const Fraction<Int>& y, Fraction<Int>& r)
{
    if (x.d == y.d) {
        r.d = x.d;
        return Add(x.n, y.n, r.n);
    }
    Int a, b;
    return Multiply(x.n, y.d, a) && Multiply(y.n, x.d, b) && Add(a, b, r.n) && Multiply(x.d, y.d, r.d);
}

// Sums and products are kept unreduced, which is cheap; only when one would overflow are
// the operands brought to lowest terms and the sum or product tried again.
template <typename Int, bool (*Operation)(const Fraction<Int>&, const Fraction<Int>&, Fraction<Int>&)>
Fraction<Int> Checked(const Fraction<Int>& x, const Fraction<Int>& y)
{
    if (!x.exact || !y.exact) return Inexact<Int>();
    Fraction<Int> r;
    if (Operation(x, y, r) || Operation(LowestTerms(x), LowestTerms(y), r)) return r;
    return Inexact<Int>();
}

} // namespace exact_detail

template <typename Int>
Fraction<Int> operator*(const Fraction<Int>& x, const Fraction<Int>& y)
{
    return exact_detail::Checked<Int, &exact_detail::TryProduct<Int>>(x, y);
}

template <typename Int>
Fraction<Int> operator+(const Fraction<Int>& x, const Fraction<Int>& y)
{
    return exact_detail::Checked<Int, &exact_detail::TrySum<Int>>(x, y);
}

template <typename Int>
Fraction<Int> operator-(const Fraction<Int>& x)
{
    // The one negation that overflows, of the most negative 128-bit number, says so.
    Fraction<Int> r{Int(0), x.d, x.exact};
    return Multiply(x.n, Int(-1), r.n) ? r : Inexact<Int>();
}

template <typename Int>
Fraction<Int> operator-(const Fraction<Int>& x, const Fraction<Int>& y)
{
    return x + -y;
}

template <typename Int>
Fraction<Int> operator/(const Fraction<Int>& x, const Fraction<Int>& y)
{
    if (!y.exact || Sign(y.n) == 0) return Inexact<Int>();
    Fraction<Int> inverse{y.d, y.n};
    if (Sign(y.n) < 0 && !(Multiply(y.d, Int(-1), inverse.n) && Multiply(y.n, Int(-1), inverse.d)))
        return Inexact<Int>();
    return x * inverse;
}

// How x compares with y; nothing when either is inexact or their difference overflows.
template <typename Int>
std::optional<std::strong_ordering> Compare(const Fraction<Int>& x, const Fraction<Int>& y)
{
    const Fraction<Int> difference = x - y;
    if (!difference.exact) return std::nullopt;
    return Sign(difference.n) <=> 0;
}

// The lesser and the greater of two fractions; inexact when they cannot be compared.
template <typename Int>
Fraction<Int> Least(const Fraction<Int>& x, const Fraction<Int>& y)
{
    const auto order = Compare(x, y);
    return !order ? Inexact<Int>() : *order > 0 ? y : x;
}

template <typename Int>
Fraction<Int> Most(const Fraction<Int>& x, const Fraction<Int>& y)
{
    const auto order = Compare(x, y);
    return !order ? Inexact<Int>() : *order < 0 ? y : x;
}

// The byte of a component within 0..1, halves rounded up: the number of half-way points
// 0.5/255, 1.5/255, ... that it reaches. Nothing when the fraction is inexact or a
// comparison overflows.
template <typename Int>
std::optional<int> RoundedByte(const Fraction<Int>& x)
{
    // In 128 bits, one division does it when the scaled fraction fits.
    if constexpr (std::is_same_v<Int, Int128>) {
        const Fraction<Int128> scaled = x * Whole<Int128>(255) + Fraction<Int128>{1, 2};
        if (scaled.exact) return int(scaled.n / scaled.d - (scaled.n % scaled.d < 0 ? 1 : 0));
    }
    int below = 0, above = 256; // the byte lies in below..above-1
    while (above - below > 1) {
        const int middle = (below + above) / 2;
        const auto order = Compare(x, Fraction<Int>{Int(2 * middle - 1), Int(510)});
        if (!order) return std::nullopt;
        (*order >= 0 ? below : above) = middle;
    }
    return below;
}

template <typename Int>
double ToDouble(const Fraction<Int>& x)
{
    return ToDouble(x.n) / ToDouble(x.d);
}
