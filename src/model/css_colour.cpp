// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/css_colour.h"

#include "model/css_named_colours.h"
#include "model/exact_fraction.h"
#include "model/hex_digits.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <limits>
#include <numbers>
#include <string>

namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f'; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
// What continues a word or an identifier; bytes of other scripts end one.
bool IsWordChar(char c) { return IsLetter(c) || IsDigit(c) || c == '-' || c == '_'; }

char Lower(char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; }

bool EqualsIgnoringCase(std::string_view text, std::string_view lower)
{
    return text.size() == lower.size() && std::ranges::equal(text, lower, [](char a, char b) { return Lower(a) == b; });
}

// The colour of 3, 4, 6 or 8 hexadecimal digits; alpha digits are dropped.
std::optional<Srgb> HexColour(std::string_view digits)
{
    if (!std::ranges::all_of(digits, [](char c) { return HexDigitValue(c) >= 0; })) return std::nullopt;
    int bytes[3];
    switch (digits.size()) {
    case 3:
    case 4:
        for (int i = 0; i < 3; ++i) bytes[i] = HexDigitValue(digits[i]) * 17;
        break;
    case 6:
    case 8:
        for (std::size_t i = 0; i < 3; ++i)
            bytes[i] = HexDigitValue(digits[2 * i]) * 16 + HexDigitValue(digits[2 * i + 1]);
        break;
    default: return std::nullopt;
    }
    return FromBytes({bytes[0], bytes[1], bytes[2]});
}

// ---- The components of a colour function -------------------------------------------------

enum class Kind { Number, Percentage, Angle, None, Comma, Slash, Close };

// A number as written: `digits` (no leading zeros; none for 0) times ten to `exponent`.
struct Decimal {
    std::string digits;
    long long exponent = 0;
    bool negative = false;
};

// A whole number's fraction, as the table below writes its scales.
struct Scale {
    int n, d;
};

double ScaleValue(const Scale& scale) { return double(scale.n) / scale.d; }

// An angle unit: a whole turn is `period` of it, and `degrees` turns it into degrees.
struct AngleUnit {
    std::string_view name;
    int period; // 0: no whole number of it makes a turn
    Scale degrees;
};
// clang-format off
constexpr AngleUnit AngleUnits[] = {
    {"deg", 360, {1, 1}}, {"grad", 400, {9, 10}}, {"turn", 1, {360, 1}}, {"rad", 0, {0, 1}},
};
// clang-format on

struct Token {
    Kind kind;
    double value = 0;                // angles in degrees within 0..360
    Decimal figures{};               // a number's, as written
    const AngleUnit* unit = nullptr; // an angle's
};

// Bigger numbers mean nothing more to a colour and could only overflow the maths after.
constexpr double Largest = 1e6;

// ---- Exact fractions -----------------------------------------------------------------
//
// rgb(), hsl() and hwb() turn decimal figures into bytes by sums and products only, so
// their bytes can be worked out exactly and halves rounded up, as the web does:
// hsl(0 75% 40%) is 178.5 red, hence B3, never a double's 178.4999. They are worked out in
// 128 bits, and again in whole numbers of any size when 128 bits would overflow. Only
// numbers with more than MostFigures figures or decimals are left to doubles.

constexpr long long MostFigures = 2000;

template <typename Int>
Fraction<Int> Of(const Scale& scale)
{
    return {Int(scale.n), Int(scale.d)};
}

// Ten to `power`, or false when it would overflow.
template <typename Int>
bool PowerOfTen(long long power, Int& result)
{
    constexpr long long Chunk = 1'000'000'000'000'000'000;
    result = Int(1);
    for (; power >= 18; power -= 18)
        if (!Multiply(result, Int(Chunk), result)) return false;
    long long rest = 1;
    while (power-- > 0) rest *= 10;
    return Multiply(result, Int(rest), result);
}

// The whole number the decimal figures write, or false when it would overflow.
template <typename Int>
bool FromFigures(std::string_view figures, Int& result)
{
    result = Int(0);
    while (!figures.empty()) {
        const std::size_t length = std::min<std::size_t>(figures.size(), 18);
        long long chunk = 0;
        for (const char c : figures.substr(0, length)) chunk = chunk * 10 + (c - '0');
        Int scale;
        if (!PowerOfTen<Int>((long long)length, scale) || !Multiply(result, scale, result) ||
            !Add(result, Int(chunk), result))
            return false;
        figures.remove_prefix(length);
    }
    return true;
}

// `figures` (digits only) over ten to `decimals`.
template <typename Int>
Fraction<Int> DecimalFraction(std::string_view figures, long long decimals)
{
    if ((long long)figures.size() > MostFigures || decimals > MostFigures) return Inexact<Int>();
    Fraction<Int> value;
    if (!FromFigures(figures, value.n) || !PowerOfTen(decimals, value.d)) return Inexact<Int>();
    return value;
}

// The number, held within ±Largest as its double is.
template <typename Int>
Fraction<Int> ExactValue(const Decimal& number)
{
    const long long sign = number.negative ? -1 : 1;
    if (number.digits.empty()) return Whole<Int>(0);
    if ((long long)number.digits.size() + number.exponent > 7) return Whole<Int>(sign * (long long)Largest);
    Fraction<Int> value;
    if (number.exponent >= 0) {
        Int power;
        if (!FromFigures(number.digits, value.n) || !PowerOfTen(number.exponent, power) ||
            !Multiply(value.n, power, value.n))
            return Inexact<Int>();
    } else {
        value = DecimalFraction<Int>(number.digits, -number.exponent);
    }
    if (number.negative) value = -value;
    return Most(Least(value, Whole<Int>((long long)Largest)), Whole<Int>(-(long long)Largest));
}

// The whole part of a number modulo `period`, however large, and its fraction apart: the
// number within 0..period, exactly. A hue turns round.
template <typename Int>
Fraction<Int> Wrapped(const Decimal& number, int period)
{
    const std::string_view digits = number.digits;
    const long long wholeFigures = std::max(0LL, (long long)digits.size() + std::min(number.exponent, 0LL));
    long long rest = 0;
    for (const char c : digits.substr(0, std::size_t(std::min<long long>(wholeFigures, (long long)digits.size()))))
        rest = (rest * 10 + (c - '0')) % period;
    for (long long power = 10 % period, e = std::max(number.exponent, 0LL); e > 0; e /= 2) {
        if (e % 2 == 1) rest = rest * power % period;
        power = power * power % period;
    }
    Fraction<Int> value = Whole<Int>(rest);
    if (number.exponent < 0)
        value = value + DecimalFraction<Int>(digits.substr(std::size_t(wholeFigures)), -number.exponent);
    if (!number.negative) return value;
    const auto order = Compare(value, Whole<Int>(0));
    if (!order) return Inexact<Int>();
    return *order == 0 ? value : Whole<Int>(period) - value;
}

// The same in doubles, from the figures down to 10^-15, which 128 bits always hold.
double WrappedDegrees(Decimal number, int period)
{
    constexpr long long Finest = -15;
    if (number.exponent < Finest) {
        number.digits.resize(std::size_t(std::max(0LL, (long long)number.digits.size() - (Finest - number.exponent))));
        number.exponent = Finest;
    }
    return ToDouble(Wrapped<Int128>(number, period));
}

// π to 120 decimals: a hue in radians lies between the degrees worked out with π rounded
// down and up. Colours whose bytes differ between the two are left to doubles; no hue written
// with fewer than a hundred figures lies that close to a byte's edge.
constexpr std::string_view PiFigures = "3141592653589793238462643383279502884197169399375105820974944592307816406286"
                                       "208998628034825342117067982148086513282306647";
constexpr long long PiDecimals = 120;
enum class PiBound { Below, Above };

template <typename Int>
Fraction<Int> Radians(const Decimal& number, PiBound bound)
{
    // Beyond a million radians the whole turns would need more of π; doubles do as they can.
    if ((long long)number.digits.size() + number.exponent > 6) return Inexact<Int>();
    const Fraction<Int> radians = ExactValue<Int>(number);
    Fraction<Int> pi = DecimalFraction<Int>(PiFigures, PiDecimals);
    if (bound == PiBound::Above) pi = pi + DecimalFraction<Int>("1", PiDecimals);
    const Fraction<Int> degrees = radians * Whole<Int>(180) / pi;
    // The whole turns, guessed in doubles and checked exactly.
    const double turns = std::floor(ToDouble(degrees) / 360);
    for (const double guess : {turns, turns - 1, turns + 1}) {
        Fraction<Int> within = degrees - Whole<Int>((long long)guess * 360);
        const auto fromZero = Compare(within, Whole<Int>(0));
        const auto fromTurn = Compare(within, Whole<Int>(360));
        if (!fromZero || !fromTurn) return Inexact<Int>();
        if (*fromZero >= 0 && *fromTurn < 0) return within;
    }
    return Inexact<Int>();
}

struct Number {
    double value; // held within ±Largest
    double raw;   // as far as a double reaches
    Decimal figures;
};

// A number as a style sheet writes it: sign, digits, fraction, exponent.
std::optional<Number> ReadNumber(std::string_view text, std::size_t& pos)
{
    std::size_t end = pos;
    Decimal figures;
    const auto digits = [&](bool fraction) {
        const std::size_t from = end;
        for (; end < text.size() && IsDigit(text[end]); ++end) {
            if (!figures.digits.empty() || text[end] != '0') figures.digits += text[end];
            if (fraction) --figures.exponent;
        }
        return end > from;
    };
    if (end < text.size() && (text[end] == '+' || text[end] == '-')) figures.negative = text[end++] == '-';
    bool any = digits(false);
    if (end + 1 < text.size() && text[end] == '.' && IsDigit(text[end + 1])) {
        ++end;
        any = digits(true) || any;
    }
    if (!any) return std::nullopt;
    if (end < text.size() && (text[end] == 'e' || text[end] == 'E')) {
        std::size_t exponent = end + 1;
        bool negative = false;
        if (exponent < text.size() && (text[exponent] == '+' || text[exponent] == '-'))
            negative = text[exponent++] == '-';
        if (exponent < text.size() && IsDigit(text[exponent])) {
            long long power = 0;
            for (end = exponent; end < text.size() && IsDigit(text[end]); ++end)
                power = std::min(power * 10 + (text[end] - '0'), 1'000'000'000LL);
            figures.exponent += negative ? -power : power;
        }
    }
    // Trailing zeros of the figures go into the exponent.
    while (!figures.digits.empty() && figures.digits.back() == '0') {
        figures.digits.pop_back();
        ++figures.exponent;
    }
    // from_chars takes no '+'.
    const std::size_t first = text[pos] == '+' ? pos + 1 : pos;
    double value = 0;
    const auto [stop, error] = std::from_chars(text.data() + first, text.data() + end, value);
    if (stop != text.data() + end) return std::nullopt;
    // Out of range: a negative exponent made it too small to matter, else it is held below.
    if (error == std::errc::result_out_of_range) {
        const bool tiny = figures.digits.empty() || figures.exponent < 0;
        value = tiny ? 0 : (figures.negative ? -1 : 1) * std::numeric_limits<double>::max();
    }
    pos = end;
    return Number{std::clamp(value, -Largest, Largest), value, std::move(figures)};
}

// Blanks and comments.
bool SkipBlanks(std::string_view text, std::size_t& pos)
{
    for (;;) {
        while (pos < text.size() && IsBlank(text[pos])) ++pos;
        if (!text.substr(pos).starts_with("/*")) return true;
        const std::size_t end = text.find("*/", pos + 2);
        if (end == std::string_view::npos) return false;
        pos = end + 2;
    }
}

std::optional<Token> ReadToken(std::string_view text, std::size_t& pos)
{
    if (!SkipBlanks(text, pos) || pos >= text.size()) return std::nullopt;
    switch (text[pos]) {
    case ',': ++pos; return Token{Kind::Comma};
    case '/': ++pos; return Token{Kind::Slash};
    case ')': ++pos; return Token{Kind::Close};
    default: break;
    }
    if (IsLetter(text[pos])) {
        const std::size_t start = pos;
        while (pos < text.size() && IsWordChar(text[pos])) ++pos;
        if (EqualsIgnoringCase(text.substr(start, pos - start), "none")) return Token{Kind::None};
        return std::nullopt;
    }
    auto number = ReadNumber(text, pos);
    if (!number) return std::nullopt;
    if (pos < text.size() && text[pos] == '%') {
        ++pos;
        return Token{Kind::Percentage, number->value, std::move(number->figures)};
    }
    const std::size_t start = pos;
    while (pos < text.size() && IsWordChar(text[pos])) ++pos;
    const auto angle = [&](const AngleUnit& unit) {
        double degrees = 0;
        if (unit.period == 0) {
            const double turn = 2 * std::numbers::pi;
            degrees = std::fmod(std::fmod(number->raw, turn) + turn, turn) * 180 / std::numbers::pi;
        } else {
            degrees = WrappedDegrees(number->figures, unit.period) * ScaleValue(unit.degrees);
        }
        return Token{Kind::Angle, degrees >= 360 ? 0 : degrees, std::move(number->figures), &unit};
    };
    if (pos == start) return Token{Kind::Number, number->value, std::move(number->figures)};
    const std::string_view unit = text.substr(start, pos - start);
    for (const AngleUnit& u : AngleUnits)
        if (EqualsIgnoringCase(unit, u.name)) return angle(u);
    return std::nullopt;
}

// ---- The colour functions, as a table --------------------------------------------------

struct Channel {
    bool hue;
    Scale numberScale;     // a plain number times this
    Scale percentageScale; // a percentage's figure times this
    double low, high;      // held within
};

// rgb() and hsl() take the comma syntax too (rgb() with all numbers or all percentages, hsl()
// with percentages); the others have only the space syntax.
enum class CommaSyntax { No, SameKinds, HueThenPercentages };

// The functions worked out in exact fractions.
enum class Exactly { No, Rgb, Hsl, Hwb };

using Converter = Srgb (*)(const std::array<double, 3>&);

struct Function {
    std::string_view name;
    CommaSyntax commas;
    std::array<Channel, 3> channels;
    Converter convert;
    Exactly exactly;
    Converter unmapped; // the exact functions' colour before it is brought into sRGB
};

constexpr double Unbounded = Largest;
constexpr Channel Hue{true, {1, 1}, {0, 1}, -Unbounded, Unbounded};
constexpr Channel RgbByte{false, {1, 255}, {1, 100}, 0, 1};
constexpr Channel Proportion{false, {1, 100}, {1, 100}, 0, Unbounded};
constexpr Channel SignedFraction{false, {1, 100}, {1, 100}, -Unbounded, Unbounded};
constexpr Channel LabLightness{false, {1, 1}, {1, 1}, 0, 100};
constexpr Channel LabAxis{false, {1, 1}, {5, 4}, -Unbounded, Unbounded};
constexpr Channel LchChroma{false, {1, 1}, {3, 2}, 0, Unbounded};
constexpr Channel OkLightness{false, {1, 1}, {1, 100}, 0, 1};
constexpr Channel OkAxis{false, {1, 1}, {1, 250}, -Unbounded, Unbounded};
constexpr Channel OkChroma{false, {1, 1}, {1, 250}, 0, Unbounded};

Srgb FromOkLab(const OkLab& colour) { return GamutMapToSrgb(OkLabToOkLch(colour)); }
Srgb FromLab(const Lab& colour) { return FromOkLab(XyzToOkLab(D50ToD65(LabToXyzD50(colour)))); }

template <typename Int>
using Components = std::array<Fraction<Int>, 3>;

// The conversions of the web's colour level 4, in fractions: h in degrees within 0..360.
template <typename Int>
Components<Int> ExactHsl(const Fraction<Int>& h, const Fraction<Int>& s, const Fraction<Int>& l)
{
    using F = Fraction<Int>;
    const F one = Whole<Int>(1);
    const F a = s * Least(l, one - l);
    const auto f = [&](int n) {
        F k = Whole<Int>(n) + h / Whole<Int>(30);
        const auto order = Compare(k, Whole<Int>(12));
        if (!order) return Inexact<Int>();
        if (*order >= 0) k = k - Whole<Int>(12);
        return l - a * Most(Whole<Int>(-1), Least(Least(k - Whole<Int>(3), Whole<Int>(9) - k), one));
    };
    return {f(0), f(8), f(4)};
}

template <typename Int>
Components<Int> ExactHwb(const Fraction<Int>& h, const Fraction<Int>& w, const Fraction<Int>& b)
{
    const Fraction<Int> sum = w + b;
    const auto order = Compare(sum, Whole<Int>(1));
    if (!order) return {Inexact<Int>(), Inexact<Int>(), Inexact<Int>()};
    if (*order >= 0) {
        const Fraction<Int> grey = w / sum;
        return {grey, grey, grey};
    }
    const Components<Int> pure = ExactHsl(h, Whole<Int>(1), Fraction<Int>{Int(1), Int(2)});
    const auto f = [&](const Fraction<Int>& v) { return v * (Whole<Int>(1) - sum) + w; };
    return {f(pure[0]), f(pure[1]), f(pure[2])};
}

Srgb Rgb(const std::array<double, 3>& v) { return {v[0], v[1], v[2]}; }
Srgb Hsl(const std::array<double, 3>& v) { return HslToSrgb({v[0], v[1], v[2]}); }
Srgb Hwb(const std::array<double, 3>& v) { return HwbToSrgb({v[0], v[1], v[2]}); }
Srgb Mapped(Converter unmapped, const std::array<double, 3>& v) { return GamutMapToSrgb(unmapped(v)); }

// clang-format off
constexpr Function Functions[] = {
    {"rgb", CommaSyntax::SameKinds, {RgbByte, RgbByte, RgbByte}, &Rgb, Exactly::Rgb, &Rgb},
    {"rgba", CommaSyntax::SameKinds, {RgbByte, RgbByte, RgbByte}, &Rgb, Exactly::Rgb, &Rgb},
    {"hsl", CommaSyntax::HueThenPercentages, {Hue, Proportion, Proportion}, [](const auto& v) { return Mapped(&Hsl, v); },
     Exactly::Hsl, &Hsl},
    {"hsla", CommaSyntax::HueThenPercentages, {Hue, Proportion, Proportion}, [](const auto& v) { return Mapped(&Hsl, v); },
     Exactly::Hsl, &Hsl},
    {"hwb", CommaSyntax::No, {Hue, SignedFraction, SignedFraction}, [](const auto& v) { return Mapped(&Hwb, v); },
     Exactly::Hwb, &Hwb},
    {"lab", CommaSyntax::No, {LabLightness, LabAxis, LabAxis}, [](const auto& v) { return FromLab({v[0], v[1], v[2]}); },
     Exactly::No, nullptr},
    {"lch", CommaSyntax::No, {LabLightness, LchChroma, Hue},
     [](const auto& v) { return FromLab(LchToLab({v[0], v[1], v[2]})); }, Exactly::No, nullptr},
    {"oklab", CommaSyntax::No, {OkLightness, OkAxis, OkAxis}, [](const auto& v) { return FromOkLab({v[0], v[1], v[2]}); },
     Exactly::No, nullptr},
    {"oklch", CommaSyntax::No, {OkLightness, OkChroma, Hue},
     [](const auto& v) { return GamutMapToSrgb(OkLch{v[0], v[1], v[2]}); }, Exactly::No, nullptr},
};
// clang-format on

const Function* FunctionNamed(std::string_view name)
{
    for (const Function& f : Functions)
        if (EqualsIgnoringCase(name, f.name)) return &f;
    return nullptr;
}

// A component's value in doubles, held within its channel's bounds.
std::optional<double> ValueOf(const Channel& channel, const Token& token)
{
    double value = 0;
    switch (token.kind) {
    case Kind::None: break;
    case Kind::Number:
        value = channel.hue ? WrappedDegrees(token.figures, 360) : token.value * ScaleValue(channel.numberScale);
        break;
    case Kind::Angle:
        if (!channel.hue) return std::nullopt;
        value = token.value;
        break;
    case Kind::Percentage:
        if (channel.hue) return std::nullopt;
        value = token.value * ScaleValue(channel.percentageScale);
        break;
    default: return std::nullopt;
    }
    return std::clamp(value, channel.low, channel.high);
}

// The same, exactly; a hue in radians as it lies with π rounded `bound`.
template <typename Int>
Fraction<Int> ExactValueOf(const Channel& channel, const Token& token, PiBound bound)
{
    Fraction<Int> value = Whole<Int>(0);
    switch (token.kind) {
    case Kind::Number:
        value = channel.hue ? Wrapped<Int>(token.figures, 360)
                            : ExactValue<Int>(token.figures) * Of<Int>(channel.numberScale);
        break;
    case Kind::Angle:
        value = token.unit->period == 0
                    ? Radians<Int>(token.figures, bound)
                    : Wrapped<Int>(token.figures, token.unit->period) * Of<Int>(token.unit->degrees);
        break;
    case Kind::Percentage: value = ExactValue<Int>(token.figures) * Of<Int>(channel.percentageScale); break;
    default: break;
    }
    if (channel.low > -Unbounded) value = Most(value, Whole<Int>((long long)channel.low));
    if (channel.high < Unbounded) value = Least(value, Whole<Int>((long long)channel.high));
    return value;
}

bool IsAlpha(const Token& token, bool noneAllowed)
{
    return token.kind == Kind::Number || token.kind == Kind::Percentage || (noneAllowed && token.kind == Kind::None);
}

using Bytes = std::array<int, 3>;

// The bytes of the exact components, each within 0..1 or, when `clip`, clipped to it; nothing
// when they cannot be worked out exactly in `Int` or lie outside sRGB unclipped.
template <typename Int>
std::optional<Bytes> ExactBytes(const Function& function, const std::array<Token, 3>& tokens, bool clip, PiBound bound)
{
    Components<Int> v;
    for (std::size_t i = 0; i < 3; ++i) v[i] = ExactValueOf<Int>(function.channels[i], tokens[i], bound);
    const Components<Int> components = function.exactly == Exactly::Hsl   ? ExactHsl(v[0], v[1], v[2])
                                       : function.exactly == Exactly::Hwb ? ExactHwb(v[0], v[1], v[2])
                                                                          : v;
    Bytes bytes;
    for (std::size_t i = 0; i < 3; ++i) {
        Fraction<Int> c = components[i];
        const auto low = Compare(c, Whole<Int>(0)), high = Compare(c, Whole<Int>(1));
        if (!low || !high) return std::nullopt;
        if ((*low < 0 || *high > 0) && !clip) return std::nullopt;
        if (*low < 0) c = Whole<Int>(0);
        if (*high > 0) c = Whole<Int>(1);
        const auto byte = RoundedByte(c);
        if (!byte) return std::nullopt;
        bytes[i] = *byte;
    }
    return bytes;
}

// The colour of an exact function, worked out in 128 bits, else in whole numbers of any size;
// a hue in radians must give the same bytes with π rounded down and up.
std::optional<Srgb> ExactColour(const Function& function, const std::array<Token, 3>& tokens, bool clip)
{
    const bool radians =
        std::ranges::any_of(tokens, [](const Token& t) { return t.kind == Kind::Angle && t.unit->period == 0; });
    std::optional<Bytes> bytes;
    if (!radians) bytes = ExactBytes<Int128>(function, tokens, clip, PiBound::Below);
    if (!bytes) {
        bytes = ExactBytes<BigInteger>(function, tokens, clip, PiBound::Below);
        if (radians && bytes != ExactBytes<BigInteger>(function, tokens, clip, PiBound::Above)) return std::nullopt;
    }
    if (!bytes) return std::nullopt;
    return FromBytes({(*bytes)[0], (*bytes)[1], (*bytes)[2]});
}

// The arguments after "name(", up to and including ")".
std::optional<Srgb> ReadFunction(const Function& function, std::string_view text, std::size_t pos)
{
    std::array<Token, 9> tokens;
    std::size_t count = 0;
    for (;;) {
        auto token = ReadToken(text, pos);
        if (!token || count == tokens.size()) return std::nullopt;
        tokens[count++] = std::move(*token);
        if (tokens[count - 1].kind == Kind::Close) break;
    }
    // Space syntax: c c c [/ alpha] ); comma syntax: c, c, c [, alpha] ).
    const bool commas = count >= 2 && tokens[1].kind == Kind::Comma;
    std::array<Token, 3> components;
    if (commas) {
        if (function.commas == CommaSyntax::No || (count != 6 && count != 8)) return std::nullopt;
        if (tokens[3].kind != Kind::Comma) return std::nullopt;
        if (count == 8 && (tokens[5].kind != Kind::Comma || !IsAlpha(tokens[6], false))) return std::nullopt;
        components = {tokens[0], tokens[2], tokens[4]};
        for (const Token& t : components)
            if (t.kind == Kind::None) return std::nullopt;
        if (function.commas == CommaSyntax::SameKinds &&
            !std::ranges::all_of(components, [&](const Token& t) { return t.kind == components[0].kind; }))
            return std::nullopt;
        if (function.commas == CommaSyntax::HueThenPercentages &&
            (components[1].kind != Kind::Percentage || components[2].kind != Kind::Percentage))
            return std::nullopt;
    } else {
        if (count != 4 && count != 6) return std::nullopt;
        if (count == 6 && (tokens[3].kind != Kind::Slash || !IsAlpha(tokens[4], true))) return std::nullopt;
        components = {tokens[0], tokens[1], tokens[2]};
    }
    std::array<double, 3> values;
    for (std::size_t i = 0; i < 3; ++i) {
        const auto value = ValueOf(function.channels[i], components[i]);
        if (!value) return std::nullopt;
        values[i] = *value;
    }
    // Where the web's mapping clips the colour into sRGB, the exact components are clipped.
    if (function.exactly != Exactly::No)
        if (const auto colour = ExactColour(function, components, GamutMapClips(function.unmapped(values))))
            return colour;
    return function.convert(values);
}

// ---- Finding a colour in text ----------------------------------------------------------

std::string_view Trimmed(std::string_view text)
{
    while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
    return text;
}

bool MixesLettersAndFigures(std::string_view digits)
{
    return std::ranges::any_of(digits, IsDigit) && std::ranges::any_of(digits, IsLetter);
}

// A palette file's row: three whole numbers 0..255 at the start of a line, then its end or a
// blank and a name. A name of figures alone ("06 12 34 56 78") makes it a phone number or a
// date, not a row.
std::optional<Srgb> PaletteRow(std::string_view text, std::size_t pos)
{
    int bytes[3];
    for (int& byte : bytes) {
        while (pos < text.size() && (text[pos] == ' ' || text[pos] == '\t')) ++pos;
        const std::size_t start = pos;
        for (byte = 0; pos < text.size() && IsDigit(text[pos]) && pos - start < 3; ++pos)
            byte = byte * 10 + (text[pos] - '0');
        if (pos == start || byte > 255 || (pos < text.size() && !IsBlank(text[pos]))) return std::nullopt;
    }
    const std::size_t lineEnd = std::min(text.find_first_of("\r\n", pos), text.size());
    const std::string_view name = Trimmed(text.substr(pos, lineEnd - pos));
    if (!name.empty() && name.find_first_not_of("0123456789 \t.-/+") == std::string_view::npos) return std::nullopt;
    return FromBytes({bytes[0], bytes[1], bytes[2]});
}

bool AtLineStart(std::string_view text, std::size_t pos)
{
    while (pos > 0 && (text[pos - 1] == ' ' || text[pos - 1] == '\t')) --pos;
    return pos == 0 || text[pos - 1] == '\n' || text[pos - 1] == '\r';
}

// Whether palette rows in `text` are meant as colours: the text is a palette file (its first
// line says so), holds several rows, or is one row alone.
bool LooksLikeAPalette(std::string_view text)
{
    if (text.size() >= 12 && EqualsIgnoringCase(text.substr(0, 12), "gimp palette")) return true;
    int rows = 0, lines = 0;
    for (std::size_t start = 0; start < text.size();) {
        const std::size_t end = std::min(text.find('\n', start), text.size());
        std::size_t first = start;
        while (first < end && IsBlank(text[first])) ++first;
        if (first < end) {
            ++lines;
            if (IsDigit(text[first]) && PaletteRow(text, first)) ++rows;
        }
        start = end + 1;
    }
    return rows >= 2 || (rows == 1 && lines == 1);
}

// The characters that end a link, a path or an attribute's value around a code.
bool EndsAChunk(char c) { return IsBlank(c) || c == '"' || c == '\'' || c == '<' || c == '>' || c == '(' || c == ')'; }

// Whether the code at `pos` is part of an address, a path, a file name or a query: the
// chunk of text around it holds '/', '\', '?', '=' or '@', or the code has an extension.
bool InAddressOrPath(std::string_view text, std::size_t pos, std::size_t end)
{
    std::size_t first = pos;
    while (first > 0 && !EndsAChunk(text[first - 1])) --first;
    std::size_t last = end;
    while (last < text.size() && !EndsAChunk(text[last])) ++last;
    const std::string_view before = text.substr(first, pos - first);
    if (before.find_first_of("/\\?=@&") != std::string_view::npos) return true;
    // "ab12cd.png", "#fff/": a file name or a folder.
    if (end + 1 < text.size() && (text[end] == '.' && IsLetter(text[end + 1]))) return true;
    if (end < text.size() && (text[end] == '/' || text[end] == '\\')) return true;
    // "<20261218.7b2d4e@exemple.fr>": part of an e-mail address or of a message's identifier.
    std::size_t local = end;
    while (local < text.size() && (IsWordChar(text[local]) || text[local] == '.' || text[local] == '+')) ++local;
    if (local < text.size() && text[local] == '@') return true;
    // href="#top", src='#a', url(#gradient): what an attribute or a url() points at, when
    // the value starts with the code.
    if (first == pos && first > 0 && (text[first - 1] == '"' || text[first - 1] == '\'' || text[first - 1] == '(')) {
        std::size_t name = first - 1;
        while (name > 0 && IsBlank(text[name - 1])) --name;
        if (name > 0 && text[name - 1] == '=') return true;
        if (text[first - 1] == '(' && name >= 3 && EqualsIgnoringCase(text.substr(name - 3, 3), "url")) return true;
        // "[ici](#bad)": a Markdown link's target.
        if (text[first - 1] == '(' && name > 0 && text[name - 1] == ']') return true;
    }
    return false;
}

// Whether the '#' code ending at `end` names an element of a style sheet ("#feed {",
// "#menu .lien", "#pied:hover") rather than a colour.
bool IsIdSelector(std::string_view text, std::size_t end)
{
    if (end + 1 < text.size() && (text[end] == '.' || text[end] == ':' || text[end] == '[') &&
        (IsLetter(text[end + 1]) || text[end + 1] == ':'))
        return true;
    for (std::size_t i = end; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '{') return true;
        if (c == ';' || c == '}' || c == '(' || c == ')' || c == '\n' || c == '"' || c == '!') return false;
    }
    return false;
}

// The words after which "#482" is the number of a request, a ticket or a bug, not a colour.
constexpr std::string_view NumberingWords[] = {"pull request", "pr",      "issue",      "ticket",
                                               "bug",          "n\u00b0", "num\u00e9ro"};

// Whether the '#' at `hash`, followed by figures only, numbers something ("PR #482").
bool NumbersSomething(std::string_view text, std::size_t hash, std::string_view code)
{
    if (!std::ranges::all_of(code, IsDigit)) return false;
    std::size_t end = hash;
    while (end > 0 && IsBlank(text[end - 1])) --end;
    return std::ranges::any_of(NumberingWords, [&](std::string_view word) {
        if (end < word.size() || !EqualsIgnoringCase(text.substr(end - word.size(), word.size()), word)) return false;
        return end == word.size() || !IsWordChar(text[end - word.size() - 1]);
    });
}

// "0x30C0C0": a code as a program's source writes it.
std::optional<Srgb> SourceCode(std::string_view word)
{
    if (word.size() != 8 || word[0] != '0' || Lower(word[1]) != 'x') return std::nullopt;
    return HexColour(word.substr(2));
}

// The first colour written with a notation: '#' codes, functions, palette rows and bare codes.
std::optional<Srgb> FirstNotation(std::string_view text)
{
    const bool palette = LooksLikeAPalette(text);
    std::size_t pos = 0;
    while (pos < text.size()) {
        const char c = text[pos];
        const bool boundary = pos == 0 || !IsWordChar(text[pos - 1]);
        if (c == '#') {
            // Not an anchor ("page#top", "/#top") nor a character reference ("&#123;").
            const bool free = pos == 0 || (!IsWordChar(text[pos - 1]) && text[pos - 1] != '&');
            std::size_t end = pos + 1;
            while (end < text.size() && IsWordChar(text[end])) ++end;
            const std::string_view code = text.substr(pos + 1, end - pos - 1);
            if (free && !InAddressOrPath(text, pos, end) && !IsIdSelector(text, end) &&
                !NumbersSomething(text, pos, code))
                if (const auto colour = HexColour(code)) return colour;
            pos = end;
            continue;
        }
        if (!IsWordChar(c)) {
            ++pos;
            continue;
        }
        std::size_t end = pos;
        while (end < text.size() && IsWordChar(text[end])) ++end;
        if (boundary) {
            const std::string_view word = text.substr(pos, end - pos);
            if (end < text.size() && text[end] == '(')
                if (const Function* function = FunctionNamed(word))
                    if (const auto colour = ReadFunction(*function, text, end + 1)) return colour;
            // Within text, eight digits are more often a commit or a hash than a colour.
            if (word.size() == 6 && MixesLettersAndFigures(word) && !InAddressOrPath(text, pos, end))
                if (const auto colour = HexColour(word)) return colour;
            if (const auto colour = SourceCode(word); colour && !InAddressOrPath(text, pos, end)) return colour;
            if (palette && IsDigit(c) && AtLineStart(text, pos))
                if (const auto colour = PaletteRow(text, pos)) return colour;
        }
        pos = end;
    }
    return std::nullopt;
}

std::optional<Srgb> FirstName(std::string_view text)
{
    std::size_t pos = 0;
    while (pos < text.size()) {
        if (!IsWordChar(text[pos])) {
            ++pos;
            continue;
        }
        std::size_t end = pos;
        while (end < text.size() && IsWordChar(text[end])) ++end;
        if (const auto named = NamedCssColour(text.substr(pos, end - pos))) return FromBytes(*named);
        pos = end;
    }
    return std::nullopt;
}

} // namespace

std::optional<Srgb> FindCssColour(std::string_view text)
{
    const std::string_view whole = Trimmed(text);
    // Three or four letters alone are more often a word ("bad", "beef") or a number than a code.
    if (whole.size() >= 6 || MixesLettersAndFigures(whole))
        if (const auto bare = HexColour(whole)) return bare;
    if (const auto source = SourceCode(whole)) return source;
    if (const auto colour = FirstNotation(whole)) return colour;
    return FirstName(whole);
}
