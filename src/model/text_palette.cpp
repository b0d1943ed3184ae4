// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/text_palette.h"

#include "model/composition_text.h"
#include "model/css_colour.h"
#include "model/hex_digits.h"

#include <algorithm>
#include <charconv>
#include <string>
#include <vector>

namespace {

// Gathers colours from free text by trying the most specific reading first. ReadTextPalette looks
// for a composition's code, then for a palette link, and either one found settles the result and
// the rest of the text is ignored. Otherwise it goes line by line: a row of three numbers gives
// one colour, and any other line is cut into parts that are each tried as a web colour. The parts
// are views into the line, and the naming helpers use their position in it, so the line's text
// must outlive them.
bool IsSeparator(char c) { return c == ',' || c == ';' || c == '\t' || c == '|' || c == ' '; }

// The parts of a line between separators outside brackets: "rgb(1, 2, 3)" stays whole.
std::vector<std::string_view> Parts(std::string_view line)
{
    std::vector<std::string_view> parts;
    int depth = 0;
    std::size_t from = 0;
    for (std::size_t at = 0; at <= line.size(); ++at) {
        // An imagined ',' after the last character closes the last part without a second copy of
        // the code below. A part whose bracket is still open there is dropped.
        const char c = at < line.size() ? line[at] : ',';
        if (c == '(') ++depth;
        else if (c == ')') depth = std::max(depth - 1, 0);
        else if (depth == 0 && IsSeparator(c)) {
            // Separators in a row give no empty parts: "a; b" yields a and b.
            if (at > from) parts.push_back(line.substr(from, at - from));
            from = at + 1;
        }
    }
    return parts;
}

bool IsWord(std::string_view part)
{
    // An empty part would pass, but Parts yields none.
    return std::ranges::all_of(part, [](char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); });
}

// The colours of a palette site's link: six-digit codes joined by '-' after "/palette/"
// or "/colors/".
std::vector<TPaletteEntry> LinkColours(std::string_view text)
{
    for (std::string_view marker : {"/palette/", "/colors/"}) {
        const std::size_t at = text.find(marker);
        if (at == std::string_view::npos) continue;
        std::vector<TPaletteEntry> colours;
        std::size_t k = at + marker.size();
        for (;;) {
            // `k` never passes the end of the text, so the subtraction cannot wrap.
            if (text.size() - k < 6) break;
            const std::string_view code = text.substr(k, 6);
            if (!std::ranges::all_of(code, [](char c) { return HexDigitValue(c) >= 0; })) break;
            const auto byte = [&](std::size_t i) { return HexDigitValue(code[i]) * 16 + HexDigitValue(code[i + 1]); };
            colours.push_back({byte(0), byte(2), byte(4)});
            k += 6;
            if (k < text.size() && text[k] == '-') ++k;
            else break;
        }
        // A link needs two colours at least, and no digit or lowercase letter right after the last
        // code. "264653-2a9d8f-summer" stops at the 's' and is refused, as is a second code of
        // seven digits.
        if (colours.size() >= 2 &&
            (k >= text.size() || !((text[k] >= '0' && text[k] <= '9') || (text[k] >= 'a' && text[k] <= 'z'))))
            return colours;
    }
    return {};
}

// A row "R G B name" of three whole numbers 0..255.
std::optional<ImportedColour> Row(std::string_view line)
{
    const std::vector<std::string_view> parts = Parts(line);
    if (parts.size() < 3) return std::nullopt;
    int bytes[3];
    for (int k = 0; k < 3; ++k) {
        const auto [end, error] = std::from_chars(parts[k].data(), parts[k].data() + parts[k].size(), bytes[k]);
        // The whole part must be a number, so "12px" or "1.5" makes the line no row and leaves it
        // to the search for web colours.
        if (error != std::errc() || end != parts[k].data() + parts[k].size() || bytes[k] < 0 || bytes[k] > 255)
            return std::nullopt;
    }
    // The name is cut from the line itself rather than joined from the parts, so "38 70 83 Bleu
    // nuit" keeps "Bleu nuit" with its own spacing.
    const std::size_t nameAt = std::size_t(parts[2].data() + parts[2].size() - line.data());
    return ImportedColour{std::string(TrimmedText(line.substr(nameAt))), {bytes[0], bytes[1], bytes[2]}};
}

// A line's words other than its colour, without the punctuation that joins them to it.
std::string NameAround(std::string_view line, std::string_view colour)
{
    // `colour` must be a view into `line`, not a copy of the same characters: the difference of
    // the two pointers is its offset.
    const std::size_t at = std::size_t(colour.data() - line.data());
    std::string name = std::string(TrimmedText(line.substr(0, at)));
    const std::string after(TrimmedText(line.substr(at + colour.size())));
    if (!after.empty()) name += (name.empty() ? "" : " ") + after;
    constexpr std::string_view joins = " \t:=-–,;|\"'";
    const std::size_t first = name.find_first_not_of(joins);
    // Nothing but joining punctuation around the colour means it has no name.
    if (first == std::string::npos) return {};
    return name.substr(first, name.find_last_not_of(joins) + 1 - first);
}

} // namespace

PaletteRead ReadTextPalette(std::string_view text)
{
    text = WithoutByteOrderMark(text);
    ImportedPalette palette;
    if (const auto code = FindShareCode(text)) {
        const ShareCodeRead read = DecodeShareCode(*code);
        // A code that is found but cannot be read ends the import with its reason, instead of
        // letting the rest of the text be searched for colours.
        if (!read.composition) return {std::nullopt, ShareCodeFaultText(read.fault)};
        palette.shared = read.composition;
        for (TRole role : CompositionRoleOrder)
            palette.colours.push_back({{}, EntryFromColourValue(read.composition->roles[role])});
        palette.base = read.composition->base;
        return Finished(std::move(palette));
    }
    if (const auto linked = LinkColours(text); !linked.empty()) {
        for (const TPaletteEntry& colour : linked) palette.colours.push_back({{}, colour});
        return Finished(std::move(palette));
    }
    // Named colours wait until the text is known to hold no other colour.
    std::vector<ImportedColour> named;
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t end = std::min(text.find('\n', at), text.size());
        const std::string_view line = TrimmedText(text.substr(at, end - at));
        at = end + 1;
        if (line.empty()) continue;
        // Rows go first, because their bare numbers are not looked at as one colour once the line
        // is split into parts.
        if (const auto row = Row(line)) {
            palette.colours.push_back(*row);
        } else {
            std::vector<std::pair<std::string_view, TPaletteEntry>> found;
            for (std::string_view part : Parts(line)) {
                const auto colour = FindCssColour(part);
                if (!colour) continue;
                // In "red #FF0000" the word is set aside here and the code goes to `found`, so the
                // line gives one colour, named "red".
                if (IsWord(part)) named.push_back({{}, ToBytes(*colour)});
                else found.emplace_back(part, ToBytes(*colour));
            }
            // With two colours or more on a line there is no telling which words belong to which,
            // so they stay unnamed.
            const bool one = found.size() == 1;
            for (const auto& [part, colour] : found)
                palette.colours.push_back({one ? NameAround(line, part) : std::string(), colour});
        }
        // Tested after the line has been added, hence > and not ==: a line may bring several
        // colours at once. The waiting names are bounded in the same way.
        if (palette.colours.size() > PaletteColourCap || named.size() > PaletteColourCap) return TooManyColours();
    }
    if (palette.colours.empty()) palette.colours = std::move(named);
    return Finished(std::move(palette));
}
