// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/exact_fraction.h"

#include <algorithm>
#include <cmath>

namespace {

using Limbs = std::vector<std::uint32_t>;

void Trim(Limbs& limbs)
{
    while (!limbs.empty() && limbs.back() == 0) limbs.pop_back();
}

int CompareMagnitudes(const Limbs& a, const Limbs& b)
{
    if (a.size() != b.size()) return a.size() < b.size() ? -1 : 1;
    for (std::size_t i = a.size(); i-- > 0;)
        if (a[i] != b[i]) return a[i] < b[i] ? -1 : 1;
    return 0;
}

Limbs AddMagnitudes(const Limbs& a, const Limbs& b)
{
    Limbs sum(std::max(a.size(), b.size()) + 1, 0);
    std::uint64_t carry = 0;
    for (std::size_t i = 0; i < sum.size(); ++i) {
        carry += std::uint64_t(i < a.size() ? a[i] : 0) + (i < b.size() ? b[i] : 0);
        sum[i] = std::uint32_t(carry);
        carry >>= 32;
    }
    Trim(sum);
    return sum;
}

// a - b, where a is at least b.
Limbs SubtractMagnitudes(const Limbs& a, const Limbs& b)
{
    Limbs difference(a.size(), 0);
    std::int64_t borrow = 0;
    for (std::size_t i = 0; i < a.size(); ++i) {
        std::int64_t d = std::int64_t(a[i]) - (i < b.size() ? b[i] : 0) - borrow;
        borrow = d < 0 ? 1 : 0;
        difference[i] = std::uint32_t(d + (borrow << 32));
    }
    Trim(difference);
    return difference;
}

} // namespace

BigInteger::BigInteger(long long value) : negative(value < 0)
{
    // The magnitude of the most negative value fits an unsigned 64 bits.
    std::uint64_t magnitude = value < 0 ? 0 - std::uint64_t(value) : std::uint64_t(value);
    for (; magnitude != 0; magnitude >>= 32) limbs.push_back(std::uint32_t(magnitude));
}

BigInteger operator-(const BigInteger& a)
{
    BigInteger r = a;
    r.negative = !a.negative && !a.limbs.empty();
    return r;
}

BigInteger operator+(const BigInteger& a, const BigInteger& b)
{
    BigInteger r;
    if (a.negative == b.negative) {
        r.limbs = AddMagnitudes(a.limbs, b.limbs);
        r.negative = a.negative;
    } else if (CompareMagnitudes(a.limbs, b.limbs) >= 0) {
        r.limbs = SubtractMagnitudes(a.limbs, b.limbs);
        r.negative = a.negative;
    } else {
        r.limbs = SubtractMagnitudes(b.limbs, a.limbs);
        r.negative = b.negative;
    }
    r.negative = r.negative && !r.limbs.empty();
    return r;
}

BigInteger operator*(const BigInteger& a, const BigInteger& b)
{
    BigInteger r;
    if (a.limbs.empty() || b.limbs.empty()) return r;
    r.limbs.assign(a.limbs.size() + b.limbs.size(), 0);
    for (std::size_t i = 0; i < a.limbs.size(); ++i) {
        std::uint64_t carry = 0;
        for (std::size_t j = 0; j < b.limbs.size(); ++j) {
            carry += std::uint64_t(a.limbs[i]) * b.limbs[j] + r.limbs[i + j];
            r.limbs[i + j] = std::uint32_t(carry);
            carry >>= 32;
        }
        r.limbs[i + b.limbs.size()] = std::uint32_t(carry);
    }
    Trim(r.limbs);
    r.negative = a.negative != b.negative;
    return r;
}

double BigInteger::toDouble() const
{
    double value = 0;
    for (std::size_t i = limbs.size(); i-- > 0;) value = value * 4294967296.0 + limbs[i];
    return negative ? -value : value;
}

Fraction<Int128> LowestTerms(const Fraction<Int128>& x)
{
    Int128 a = 0, b = x.d;
    if (!Multiply(x.n, Int128(x.n < 0 ? -1 : 1), a)) return x; // the most negative has no magnitude
    while (b != 0) {
        const Int128 t = a % b;
        a = b;
        b = t;
    }
    if (a <= 1) return x;
    return {x.n / a, x.d / a, x.exact};
}
