// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/composition_text.h"

#include "model/hex_digits.h"
#include "model/palette.h"

#include <utility>

namespace {

constexpr char CR = '\r';
constexpr char LF = '\n';
constexpr std::string_view LineEnd = "\r\n";

static_assert(CompositionHeader.size() == 56 && CompositionFileHeader.size() == 56);
static_assert(CompositionFileSize == 173 && CompositionTextLength == 166);

constexpr bool LabelsHaveTheirLength()
{
    for (int role = 0; role < RoleCount; ++role)
        if (FileRoleLabels[role].size() != CompositionLabelLength ||
            TextRoleLabels[role].size() != CompositionLabelLength)
            return false;
    return true;
}
static_assert(LabelsHaveTheirLength());

char UpperCase(char c) { return (c >= 'a' && c <= 'f') ? char(c - 'a' + 'A') : c; }

// "RRGGBB" of a colour reference (red in the lowest byte).
std::string CodeDigits(unsigned colour) { return CodeText(EntryFromColourValue(colour)).substr(1); }

// Lines the way composition files are read: a line runs up to the next CR or the end of
// the bytes, and an LF right after the CR belongs to the line end; a lone LF is an
// ordinary character. Never looks more than one byte past a line's cap.
class LineReader {
public:
    explicit LineReader(std::string_view bytes) : rest(bytes) {}

    // The next line, or nothing when the bytes end before it or it is longer than `cap`.
    std::optional<std::string_view> next(std::size_t cap)
    {
        if (rest.empty()) return std::nullopt;
        const std::size_t end = rest.substr(0, cap + 1).find(CR);
        if (end == std::string_view::npos) {
            if (rest.size() > cap) return std::nullopt;
            return std::exchange(rest, std::string_view{});
        }
        const std::string_view line = rest.substr(0, end);
        rest.remove_prefix(end + 1);
        if (!rest.empty() && rest.front() == LF) rest.remove_prefix(1);
        return line;
    }

private:
    std::string_view rest;
};

// The colour in characters 16 to 21 of a role line, or nothing when they do not hold one.
// Digits are read in either letter case. A first digit of a pair that is not one counts
// as 0, as HexPairToByte reads it, so files whose codes were padded with a blank or a
// letter still load; a second digit that is not one refuses the line.
std::optional<unsigned> RoleLineColour(std::string_view line)
{
    if (line.size() < CompositionRoleLineLength) return std::nullopt;
    std::string code(line.substr(CompositionLabelLength, CompositionCodeLength));
    for (std::size_t at = 0; at < code.size(); ++at) {
        code[at] = UpperCase(code[at]);
        if (at % 2 == 1 && HexDigitValue(code[at], HexLetters::UpperCase) < 0) return std::nullopt;
    }
    const unsigned red = HexPairToByte(std::string_view(code).substr(0, 2));
    const unsigned green = HexPairToByte(std::string_view(code).substr(2, 2));
    const unsigned blue = HexPairToByte(std::string_view(code).substr(4, 2));
    return red + 256u * green + 65536u * blue;
}

} // namespace

int HexPairToByte(std::string_view pair)
{
    const int high = !pair.empty() ? HexDigitValue(pair[0], HexLetters::UpperCase) : -1;
    const int low = pair.size() > 1 ? HexDigitValue(pair[1], HexLetters::UpperCase) : -1;
    return (high < 0 ? 0 : high * 16) + (low < 0 ? 0 : low);
}

std::string EncodeCompositionFile(const RoleColours& colours)
{
    std::string bytes;
    bytes.reserve(CompositionFileSize);
    bytes.append(CompositionFileHeader).append(LineEnd);
    for (TRole role : CompositionRoleOrder)
        bytes.append(FileRoleLabels[role]).append(CodeDigits(colours[role])).append(LineEnd);
    return bytes;
}

std::optional<RoleColours> DecodeCompositionFile(std::string_view bytes)
{
    LineReader lines(bytes.substr(0, CompositionFileReadLimit));
    if (lines.next(CompositionFileHeader.size()) != CompositionFileHeader) return std::nullopt;
    // Every role line is checked before any colour is handed out.
    RoleColours colours{};
    for (TRole role : CompositionRoleOrder) {
        const std::optional<std::string_view> line = lines.next(CompositionRoleLineCap);
        if (!line) return std::nullopt;
        const std::optional<unsigned> colour = RoleLineColour(*line);
        if (!colour) return std::nullopt;
        colours[role] = *colour;
    }
    return colours;
}

std::u16string CompositionTextLine(TRole role, unsigned colour)
{
    const std::string digits = CodeDigits(colour);
    return std::u16string(TextRoleLabels[role]) + std::u16string(digits.begin(), digits.end());
}

std::u16string CompositionText(const RoleColours& colours)
{
    std::u16string text(CompositionHeader);
    for (TRole role : CompositionRoleOrder) text.append(1, u'\n').append(CompositionTextLine(role, colours[role]));
    return text;
}
