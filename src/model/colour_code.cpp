// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/colour_code.h"

#include <cctype>

namespace {

constexpr std::string_view Blanks = " \t\r\n";

std::string_view Trimmed(std::string_view text)
{
    const std::size_t first = text.find_first_not_of(Blanks);
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(Blanks) - first + 1);
}

int HexDigit(char c)
{
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

std::optional<TPaletteEntry> ParseHex(std::string_view digits)
{
    if (digits.size() != 6) return std::nullopt;
    int bytes[3];
    for (int i = 0; i < 3; ++i) {
        const int high = HexDigit(digits[2 * i]), low = HexDigit(digits[2 * i + 1]);
        if (high < 0 || low < 0) return std::nullopt;
        bytes[i] = high * 16 + low;
    }
    return TPaletteEntry{bytes[0], bytes[1], bytes[2]};
}

// Reads blanks, a decimal 0..255, blanks and then `end`, from `pos` on.
std::optional<int> ReadComponent(std::string_view text, std::size_t& pos, char end)
{
    const auto skipBlanks = [&] {
        while (pos < text.size() && Blanks.find(text[pos]) != std::string_view::npos) ++pos;
    };
    skipBlanks();
    int value = 0, digits = 0;
    for (; pos < text.size() && std::isdigit(static_cast<unsigned char>(text[pos])); ++pos, ++digits) {
        value = value * 10 + (text[pos] - '0');
        if (value > 255) return std::nullopt;
    }
    skipBlanks();
    if (digits == 0 || pos >= text.size() || text[pos] != end) return std::nullopt;
    ++pos;
    return value;
}

std::optional<TPaletteEntry> ParseRgb(std::string_view text)
{
    constexpr std::string_view Opening = "rgb(";
    if (text.size() < Opening.size()) return std::nullopt;
    for (std::size_t i = 0; i < Opening.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(text[i])) != Opening[i]) return std::nullopt;
    std::size_t pos = Opening.size();
    const auto r = ReadComponent(text, pos, ',');
    const auto g = r ? ReadComponent(text, pos, ',') : std::nullopt;
    const auto b = g ? ReadComponent(text, pos, ')') : std::nullopt;
    if (!b || pos != text.size()) return std::nullopt;
    return TPaletteEntry{*r, *g, *b};
}

} // namespace

std::optional<TPaletteEntry> ParseColourCode(std::string_view text)
{
    const std::string_view code = Trimmed(text);
    if (code.starts_with('#')) return ParseHex(code.substr(1));
    if (code.size() == 6) return ParseHex(code);
    return ParseRgb(code);
}
