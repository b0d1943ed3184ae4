// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/css_colour.h"

#include "model/css_named_colours.h"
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

// ---- Exact fractions -----------------------------------------------------------------
//
// rgb(), hsl() and hwb() turn decimal figures into bytes by sums and products only, so
// their bytes can be worked out exactly and halves rounded up, as the web does:
// hsl(0 75% 40%) is 178.5 red, hence B3, never a double's 178.4999. A figure too long for
// 128 bits leaves the fraction `exact == false`, and the colour is worked out in doubles.

__extension__ using Wide = __int128;

struct Ratio {
    Wide n = 0, d = 1; // d > 0
    bool exact = true;
};

Ratio Inexact() { return {0, 1, false}; }

Ratio Reduced(Wide n, Wide d)
{
    Wide a = n < 0 ? -n : n, b = d;
    while (b != 0) {
        const Wide t = a % b;
        a = b;
        b = t;
    }
    if (a > 1) {
        n /= a;
        d /= a;
    }
    return {n, d, true};
}

// Products and sums are kept unreduced, which is cheap; only when one would overflow are
// the operands brought to lowest terms and the sum or product tried again.
Ratio Product(const Ratio& x, const Ratio& y, bool& overflow)
{
    Ratio r;
    overflow = __builtin_mul_overflow(x.n, y.n, &r.n) || __builtin_mul_overflow(x.d, y.d, &r.d);
    return r;
}

Ratio Sum(const Ratio& x, const Ratio& y, bool& overflow)
{
    Wide a = 0, b = 0;
    Ratio r;
    if (x.d == y.d) {
        overflow = __builtin_add_overflow(x.n, y.n, &r.n);
        r.d = x.d;
        return r;
    }
    if (y.d == 1) {
        overflow = __builtin_mul_overflow(y.n, x.d, &b) || __builtin_add_overflow(x.n, b, &r.n);
        r.d = x.d;
        return r;
    }
    overflow = __builtin_mul_overflow(x.n, y.d, &a) || __builtin_mul_overflow(y.n, x.d, &b) ||
               __builtin_add_overflow(a, b, &r.n) || __builtin_mul_overflow(x.d, y.d, &r.d);
    return r;
}

template <Ratio (*Operation)(const Ratio&, const Ratio&, bool&)>
Ratio Checked(const Ratio& x, const Ratio& y)
{
    if (!x.exact || !y.exact) return Inexact();
    bool overflow = false;
    Ratio r = Operation(x, y, overflow);
    if (overflow) r = Operation(Reduced(x.n, x.d), Reduced(y.n, y.d), overflow);
    return overflow ? Inexact() : r;
}

Ratio operator*(const Ratio& x, const Ratio& y) { return Checked<&Product>(x, y); }
Ratio operator+(const Ratio& x, const Ratio& y) { return Checked<&Sum>(x, y); }

Ratio operator-(const Ratio& x) { return {-x.n, x.d, x.exact}; }
Ratio operator-(const Ratio& x, const Ratio& y) { return x + -y; }

Ratio operator/(const Ratio& x, const Ratio& y)
{
    if (!y.exact || y.n == 0) return Inexact();
    return x * (y.n < 0 ? Ratio{-y.d, -y.n} : Ratio{y.d, y.n});
}

// Whether x < y; only asked of exact fractions.
bool operator<(const Ratio& x, const Ratio& y) { return (x - y).n < 0; }
// An inexact operand makes an inexact answer, never the other operand.
Ratio Least(const Ratio& x, const Ratio& y) { return !x.exact || !y.exact ? Inexact() : y < x ? y : x; }
Ratio Most(const Ratio& x, const Ratio& y) { return !x.exact || !y.exact ? Inexact() : x < y ? y : x; }

Ratio Whole(Wide n) { return {n, 1}; }
double ToDouble(const Ratio& x) { return double(x.n) / double(x.d); }

// The byte of a component 0..1: halves go up.
int RoundedByte(const Ratio& x)
{
    const Ratio scaled = x * Whole(255) + Ratio{1, 2};
    Wide floor = scaled.n / scaled.d;
    if (scaled.n % scaled.d < 0) --floor;
    return int(floor);
}

// ---- The components of a colour function -------------------------------------------------

enum class Kind { Number, Percentage, Angle, None, Comma, Slash, Close };

// A number as written: `digits` (no leading zeros; none for 0) times ten to `exponent`.
struct Decimal {
    std::string digits;
    long long exponent = 0;
    bool negative = false;
};

struct Token {
    Kind kind;
    double value = 0;  // angles in degrees within 0..360
    Ratio exact{};     // the same, exactly where the figures allow it
    Decimal figures{}; // a plain number's, to be taken as a hue
};

// Bigger numbers mean nothing more to a colour and could only overflow the maths after.
constexpr double Largest = 1e6;

// An angle unit: a whole turn is `period` of it, and `degrees` turns it into degrees.
struct AngleUnit {
    std::string_view name;
    int period; // 0: no whole number of it makes a turn
    Ratio degrees;
};
// clang-format off
constexpr AngleUnit AngleUnits[] = {
    {"deg", 360, {1, 1}}, {"grad", 400, {9, 10}}, {"turn", 1, {360, 1}}, {"rad", 0, {0, 1}},
};
// clang-format on

Ratio ExactValue(const Decimal& number)
{
    if (number.digits.empty()) return Whole(0);
    Wide n = 0, ten = 1;
    for (const char c : number.digits)
        if (__builtin_mul_overflow(n, Wide(10), &n) || __builtin_add_overflow(n, Wide(c - '0'), &n)) return Inexact();
    for (long long e = 0; e < (number.exponent < 0 ? -number.exponent : number.exponent); ++e)
        if (__builtin_mul_overflow(ten, Wide(10), &ten)) return Inexact();
    if (number.negative) n = -n;
    if (number.exponent >= 0) return Whole(1) * Ratio{n, 1} * Ratio{ten, 1};
    return {n, ten};
}

// The number within 0..period, exactly, however large: a hue turns round. Figures below
// 10^-15 are dropped; then the result is not called exact.
Ratio Wrapped(const Decimal& number, int period)
{
    constexpr long long Finest = -15;
    std::string_view digits = number.digits;
    long long exponent = number.exponent;
    bool exact = true;
    if (exponent < Finest) {
        const auto dropped = std::size_t(std::min<long long>(Finest - exponent, (long long)digits.size()));
        exact = digits.substr(digits.size() - dropped).find_first_not_of('0') == std::string_view::npos;
        digits.remove_suffix(dropped);
        exponent = Finest;
    }
    long long scale = 1;
    for (long long e = exponent; e < 0; ++e) scale *= 10;
    const long long modulus = period * scale; // at most 400 * 10^15: its square fits in 128 bits
    long long rest = 0;
    for (const char c : digits) rest = (rest * 10 + (c - '0')) % modulus;
    for (Wide power = 10 % modulus, e = exponent; e > 0; e /= 2) {
        if (e % 2 == 1) rest = (long long)(rest * power % modulus);
        power = power * power % modulus;
    }
    if (number.negative && rest != 0) rest = modulus - rest;
    return {rest, scale, exact};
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
    const auto number = ReadNumber(text, pos);
    if (!number) return std::nullopt;
    if (pos < text.size() && text[pos] == '%') {
        ++pos;
        return Token{Kind::Percentage, number->value, ExactValue(number->figures)};
    }
    const std::size_t start = pos;
    while (pos < text.size() && IsWordChar(text[pos])) ++pos;
    const auto angle = [&](const AngleUnit& unit) {
        if (unit.period == 0) {
            const double turn = 2 * std::numbers::pi;
            const double degrees = std::fmod(std::fmod(number->raw, turn) + turn, turn) * 180 / std::numbers::pi;
            return Token{Kind::Angle, degrees >= 360 ? 0 : degrees, Inexact()};
        }
        const Ratio degrees = Wrapped(number->figures, unit.period) * unit.degrees;
        return Token{Kind::Angle, ToDouble(degrees), degrees};
    };
    if (pos == start) return Token{Kind::Number, number->value, ExactValue(number->figures), number->figures};
    const std::string_view unit = text.substr(start, pos - start);
    for (const AngleUnit& u : AngleUnits)
        if (EqualsIgnoringCase(unit, u.name)) return angle(u);
    return std::nullopt;
}

// ---- The colour functions, as a table --------------------------------------------------

struct Channel {
    bool hue;
    Ratio numberScale;     // a plain number times this
    Ratio percentageScale; // a percentage's figure times this
    double low, high;      // held within
};

// The comma syntax exists for rgb() (all numbers or all percentages) and hsl() (a hue, then
// percentages); the others have only the space syntax.
enum class CommaSyntax { No, SameKinds, HueThenPercentages };

using Converter = Srgb (*)(const std::array<double, 3>&);
using Components = std::array<Ratio, 3>;
using ExactConverter = Components (*)(const Components&);

struct Function {
    std::string_view name;
    CommaSyntax commas;
    std::array<Channel, 3> channels;
    Converter convert;
    ExactConverter convertExactly; // none where the maths leaves the fractions
};

constexpr double Unbounded = Largest;
constexpr Channel Hue{true, {1, 1}, {0, 1}, -Unbounded, Unbounded};
constexpr Channel RgbByte{false, {1, 255}, {1, 100}, 0, 1};
constexpr Channel Fraction{false, {1, 100}, {1, 100}, 0, Unbounded};
constexpr Channel SignedFraction{false, {1, 100}, {1, 100}, -Unbounded, Unbounded};
constexpr Channel LabLightness{false, {1, 1}, {1, 1}, 0, 100};
constexpr Channel LabAxis{false, {1, 1}, {5, 4}, -Unbounded, Unbounded};
constexpr Channel LchChroma{false, {1, 1}, {3, 2}, 0, Unbounded};
constexpr Channel OkLightness{false, {1, 1}, {1, 100}, 0, 1};
constexpr Channel OkAxis{false, {1, 1}, {1, 250}, -Unbounded, Unbounded};
constexpr Channel OkChroma{false, {1, 1}, {1, 250}, 0, Unbounded};

Srgb FromOkLab(const OkLab& colour) { return GamutMapToSrgb(OkLabToOkLch(colour)); }
Srgb FromLab(const Lab& colour) { return FromOkLab(XyzToOkLab(D50ToD65(LabToXyzD50(colour)))); }

// The conversions of the web's colour level 4, in fractions: h in degrees within 0..360.
Components ExactHsl(const Ratio& h, const Ratio& s, const Ratio& l)
{
    const Ratio a = s * Least(l, Whole(1) - l);
    const auto f = [&](int n) {
        Ratio k = Whole(n) + h / Whole(30);
        if (!(k < Whole(12))) k = k - Whole(12);
        return l - a * Most(Whole(-1), Least(Least(k - Whole(3), Whole(9) - k), Whole(1)));
    };
    return {f(0), f(8), f(4)};
}

Components ExactHwb(const Ratio& h, const Ratio& w, const Ratio& b)
{
    const Ratio sum = w + b;
    if (!(sum < Whole(1))) {
        const Ratio grey = w / sum;
        return {grey, grey, grey};
    }
    const Components pure = ExactHsl(h, Whole(1), {1, 2});
    const auto f = [&](const Ratio& v) { return v * (Whole(1) - sum) + w; };
    return {f(pure[0]), f(pure[1]), f(pure[2])};
}

Srgb Rgb(const std::array<double, 3>& v) { return {v[0], v[1], v[2]}; }
Components ExactRgb(const Components& v) { return v; }
Srgb Hsl(const std::array<double, 3>& v) { return GamutMapToSrgb(HslToSrgb({v[0], v[1], v[2]})); }
Components ExactHsl(const Components& v) { return ExactHsl(v[0], v[1], v[2]); }
Srgb Hwb(const std::array<double, 3>& v) { return GamutMapToSrgb(HwbToSrgb({v[0], v[1], v[2]})); }
Components ExactHwb(const Components& v) { return ExactHwb(v[0], v[1], v[2]); }

// clang-format off
constexpr Function Functions[] = {
    {"rgb", CommaSyntax::SameKinds, {RgbByte, RgbByte, RgbByte}, &Rgb, &ExactRgb},
    {"rgba", CommaSyntax::SameKinds, {RgbByte, RgbByte, RgbByte}, &Rgb, &ExactRgb},
    {"hsl", CommaSyntax::HueThenPercentages, {Hue, Fraction, Fraction}, &Hsl, &ExactHsl},
    {"hsla", CommaSyntax::HueThenPercentages, {Hue, Fraction, Fraction}, &Hsl, &ExactHsl},
    {"hwb", CommaSyntax::No, {Hue, SignedFraction, SignedFraction}, &Hwb, &ExactHwb},
    {"lab", CommaSyntax::No, {LabLightness, LabAxis, LabAxis}, [](const auto& v) { return FromLab({v[0], v[1], v[2]}); }, nullptr},
    {"lch", CommaSyntax::No, {LabLightness, LchChroma, Hue},
     [](const auto& v) { return FromLab(LchToLab({v[0], v[1], v[2]})); }, nullptr},
    {"oklab", CommaSyntax::No, {OkLightness, OkAxis, OkAxis}, [](const auto& v) { return FromOkLab({v[0], v[1], v[2]}); }, nullptr},
    {"oklch", CommaSyntax::No, {OkLightness, OkChroma, Hue},
     [](const auto& v) { return GamutMapToSrgb(OkLch{v[0], v[1], v[2]}); }, nullptr},
};
// clang-format on

const Function* FunctionNamed(std::string_view name)
{
    for (const Function& f : Functions)
        if (EqualsIgnoringCase(name, f.name)) return &f;
    return nullptr;
}

struct ChannelValue {
    double value;
    Ratio exact;
};

// A bound of a channel as a fraction; the unbounded ones are left as they are.
Ratio Held(Ratio value, double low, double high)
{
    if (low > -Unbounded) value = Most(value, Whole(Wide(low)));
    if (high < Unbounded) value = Least(value, Whole(Wide(high)));
    return value;
}

std::optional<ChannelValue> ValueOf(const Channel& channel, const Token& token)
{
    double value = 0;
    Ratio exact = Whole(0);
    switch (token.kind) {
    case Kind::None: break;
    case Kind::Number:
        if (channel.hue) {
            exact = Wrapped(token.figures, 360);
            value = ToDouble(exact);
        } else {
            value = token.value * ToDouble(channel.numberScale);
            exact = token.exact * channel.numberScale;
        }
        break;
    case Kind::Angle:
        if (!channel.hue) return std::nullopt;
        value = token.value;
        exact = token.exact;
        break;
    case Kind::Percentage:
        if (channel.hue) return std::nullopt;
        value = token.value * ToDouble(channel.percentageScale);
        exact = token.exact * channel.percentageScale;
        break;
    default: return std::nullopt;
    }
    return ChannelValue{std::clamp(value, channel.low, channel.high), Held(exact, channel.low, channel.high)};
}

bool IsAlpha(const Token& token, bool noneAllowed)
{
    return token.kind == Kind::Number || token.kind == Kind::Percentage || (noneAllowed && token.kind == Kind::None);
}

// The colour of exact components, when they all are and sRGB holds them.
std::optional<Srgb> ExactColour(const Components& components)
{
    int bytes[3];
    for (int i = 0; i < 3; ++i) {
        const Ratio& c = components[i];
        if (!c.exact || c < Whole(0) || Whole(1) < c) return std::nullopt;
        bytes[i] = RoundedByte(c);
    }
    return FromBytes({bytes[0], bytes[1], bytes[2]});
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
        if (token->kind == Kind::Close) break;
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
    Components exact;
    for (int i = 0; i < 3; ++i) {
        const auto value = ValueOf(function.channels[i], components[i]);
        if (!value) return std::nullopt;
        values[i] = value->value;
        exact[i] = value->exact;
    }
    if (function.convertExactly)
        if (const auto colour = ExactColour(function.convertExactly(exact))) return colour;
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
    // href="#top", src='#a', url(#gradient): what an attribute or a url() points at, when
    // the value starts with the code.
    if (first == pos && first > 0 && (text[first - 1] == '"' || text[first - 1] == '\'' || text[first - 1] == '(')) {
        std::size_t name = first - 1;
        while (name > 0 && IsBlank(text[name - 1])) --name;
        if (name > 0 && text[name - 1] == '=') return true;
        if (text[first - 1] == '(' && name >= 3 && EqualsIgnoringCase(text.substr(name - 3, 3), "url")) return true;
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
            if (free && !InAddressOrPath(text, pos, end) && !IsIdSelector(text, end))
                if (const auto colour = HexColour(text.substr(pos + 1, end - pos - 1))) return colour;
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
