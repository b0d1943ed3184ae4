// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/css_colour.h"

#include "model/css_named_colours.h"
#include "model/hex_digits.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <numbers>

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

struct Token {
    Kind kind;
    double value = 0; // angles in degrees
};

// Bigger numbers mean nothing more to a colour and could only overflow the maths after.
constexpr double Largest = 1e6;

struct AngleUnit {
    std::string_view name;
    double degrees;
};
// clang-format off
constexpr AngleUnit AngleUnits[] = {
    {"deg", 1}, {"grad", 0.9}, {"rad", 180 / std::numbers::pi}, {"turn", 360},
};
// clang-format on

// A number as a style sheet writes it: sign, digits, fraction, exponent.
std::optional<double> ReadNumber(std::string_view text, std::size_t& pos)
{
    std::size_t end = pos;
    const auto digits = [&] {
        const std::size_t from = end;
        while (end < text.size() && IsDigit(text[end])) ++end;
        return end > from;
    };
    if (end < text.size() && (text[end] == '+' || text[end] == '-')) ++end;
    bool any = digits();
    if (end + 1 < text.size() && text[end] == '.' && IsDigit(text[end + 1])) {
        ++end;
        any = digits() || any;
    }
    if (!any) return std::nullopt;
    if (end < text.size() && (text[end] == 'e' || text[end] == 'E')) {
        std::size_t exponent = end + 1;
        if (exponent < text.size() && (text[exponent] == '+' || text[exponent] == '-')) ++exponent;
        if (exponent < text.size() && IsDigit(text[exponent])) {
            end = exponent;
            digits();
        }
    }
    // from_chars takes no '+'.
    const std::size_t first = text[pos] == '+' ? pos + 1 : pos;
    double value = 0;
    const auto [stop, error] = std::from_chars(text.data() + first, text.data() + end, value);
    if (stop != text.data() + end) return std::nullopt;
    // Out of range: a negative exponent made it too small to matter, else it is held below.
    if (error == std::errc::result_out_of_range) {
        const std::size_t e = text.substr(0, end).find_first_of("eE", first);
        const bool tiny = e != std::string_view::npos && text[e + 1] == '-';
        value = tiny ? 0 : text[pos] == '-' ? -Largest : Largest;
    }
    pos = end;
    return std::clamp(value, -Largest, Largest);
}

std::optional<Token> ReadToken(std::string_view text, std::size_t& pos)
{
    while (pos < text.size() && IsBlank(text[pos])) ++pos;
    if (pos >= text.size()) return std::nullopt;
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
    const double value = *number;
    if (pos < text.size() && text[pos] == '%') {
        ++pos;
        return Token{Kind::Percentage, value};
    }
    const std::size_t start = pos;
    while (pos < text.size() && IsWordChar(text[pos])) ++pos;
    if (pos == start) return Token{Kind::Number, value};
    const std::string_view unit = text.substr(start, pos - start);
    for (const AngleUnit& u : AngleUnits)
        if (EqualsIgnoringCase(unit, u.name)) return Token{Kind::Angle, std::fmod(value * u.degrees, 360.0)};
    return std::nullopt;
}

// ---- The colour functions, as a table --------------------------------------------------

struct Channel {
    bool hue;
    double numberScale;     // a plain number times this
    double percentageScale; // a percentage's figure times this
    double low, high;       // held within
};

// The comma syntax exists for rgb() (all numbers or all percentages) and hsl() (a hue, then
// percentages); the others have only the space syntax.
enum class CommaSyntax { No, SameKinds, HueThenPercentages };

using Converter = Srgb (*)(const std::array<double, 3>&);

struct Function {
    std::string_view name;
    CommaSyntax commas;
    std::array<Channel, 3> channels;
    Converter convert;
};

constexpr double Unbounded = Largest;
constexpr Channel Hue{true, 1, 0, -Unbounded, Unbounded};
constexpr Channel RgbByte{false, 1 / 255.0, 1 / 100.0, 0, 1};
constexpr Channel Fraction{false, 1 / 100.0, 1 / 100.0, 0, Unbounded};
constexpr Channel LabLightness{false, 1, 1, 0, 100};
constexpr Channel LabAxis{false, 1, 1.25, -Unbounded, Unbounded};
constexpr Channel LchChroma{false, 1, 1.5, 0, Unbounded};
constexpr Channel OkLightness{false, 1, 1 / 100.0, 0, 1};
constexpr Channel OkAxis{false, 1, 0.004, -Unbounded, Unbounded};
constexpr Channel OkChroma{false, 1, 0.004, 0, Unbounded};

Srgb FromOkLab(const OkLab& colour) { return GamutMapToSrgb(OkLabToOkLch(colour)); }
Srgb FromLab(const Lab& colour) { return FromOkLab(XyzToOkLab(D50ToD65(LabToXyzD50(colour)))); }

// clang-format off
constexpr Function Functions[] = {
    {"rgb", CommaSyntax::SameKinds, {RgbByte, RgbByte, RgbByte}, [](const auto& v) { return Srgb{v[0], v[1], v[2]}; }},
    {"rgba", CommaSyntax::SameKinds, {RgbByte, RgbByte, RgbByte}, [](const auto& v) { return Srgb{v[0], v[1], v[2]}; }},
    {"hsl", CommaSyntax::HueThenPercentages, {Hue, Fraction, Fraction},
     [](const auto& v) { return GamutMapToSrgb(HslToSrgb({v[0], v[1], v[2]})); }},
    {"hsla", CommaSyntax::HueThenPercentages, {Hue, Fraction, Fraction},
     [](const auto& v) { return GamutMapToSrgb(HslToSrgb({v[0], v[1], v[2]})); }},
    {"hwb", CommaSyntax::No, {Hue, Fraction, Fraction},
     [](const auto& v) { return GamutMapToSrgb(HwbToSrgb({v[0], v[1], v[2]})); }},
    {"lab", CommaSyntax::No, {LabLightness, LabAxis, LabAxis}, [](const auto& v) { return FromLab({v[0], v[1], v[2]}); }},
    {"lch", CommaSyntax::No, {LabLightness, LchChroma, Hue},
     [](const auto& v) { return FromLab(LchToLab({v[0], v[1], v[2]})); }},
    {"oklab", CommaSyntax::No, {OkLightness, OkAxis, OkAxis}, [](const auto& v) { return FromOkLab({v[0], v[1], v[2]}); }},
    {"oklch", CommaSyntax::No, {OkLightness, OkChroma, Hue},
     [](const auto& v) { return GamutMapToSrgb(OkLch{v[0], v[1], v[2]}); }},
};
// clang-format on

const Function* FunctionNamed(std::string_view name)
{
    for (const Function& f : Functions)
        if (EqualsIgnoringCase(name, f.name)) return &f;
    return nullptr;
}

std::optional<double> ChannelValue(const Channel& channel, const Token& token)
{
    double value = 0;
    switch (token.kind) {
    case Kind::None: break;
    case Kind::Number: value = token.value * channel.numberScale; break;
    case Kind::Angle:
        if (!channel.hue) return std::nullopt;
        value = token.value;
        break;
    case Kind::Percentage:
        if (channel.hue) return std::nullopt;
        value = token.value * channel.percentageScale;
        break;
    default: return std::nullopt;
    }
    return std::clamp(value, channel.low, channel.high);
}

bool IsAlpha(const Token& token, bool noneAllowed)
{
    return token.kind == Kind::Number || token.kind == Kind::Percentage || (noneAllowed && token.kind == Kind::None);
}

// The arguments after "name(", up to and including ")".
std::optional<Srgb> ReadFunction(const Function& function, std::string_view text, std::size_t pos)
{
    std::array<Token, 9> tokens;
    std::size_t count = 0;
    for (;;) {
        const auto token = ReadToken(text, pos);
        if (!token || count == tokens.size()) return std::nullopt;
        tokens[count++] = *token;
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
    for (int i = 0; i < 3; ++i) {
        const auto value = ChannelValue(function.channels[i], components[i]);
        if (!value) return std::nullopt;
        values[i] = *value;
    }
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

// A palette file's row: three whole numbers 0..255 at the start of a line, then its end or a blank.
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
    return FromBytes({bytes[0], bytes[1], bytes[2]});
}

bool AtLineStart(std::string_view text, std::size_t pos)
{
    while (pos > 0 && (text[pos - 1] == ' ' || text[pos - 1] == '\t')) --pos;
    return pos == 0 || text[pos - 1] == '\n' || text[pos - 1] == '\r';
}

// The first colour written with a notation: '#' codes, functions, palette rows and bare codes.
std::optional<Srgb> FirstNotation(std::string_view text)
{
    std::size_t pos = 0;
    while (pos < text.size()) {
        const char c = text[pos];
        const bool boundary = pos == 0 || !IsWordChar(text[pos - 1]);
        if (c == '#') {
            // Not an anchor ("page#top") nor a character reference ("&#123;").
            const bool free = pos == 0 || (!IsWordChar(text[pos - 1]) && text[pos - 1] != '&');
            std::size_t end = pos + 1;
            while (end < text.size() && IsWordChar(text[end])) ++end;
            if (free)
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
            if ((word.size() == 6 || word.size() == 8) && MixesLettersAndFigures(word))
                if (const auto colour = HexColour(word)) return colour;
            if (IsDigit(c) && AtLineStart(text, pos))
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
    if (const auto colour = FirstNotation(whole)) return colour;
    return FirstName(whole);
}
