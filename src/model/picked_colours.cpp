// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/picked_colours.h"

#include <algorithm>

namespace {

// Writes the picked colours as text, reads them back and keeps the list in order as colours are
// added. Writer and reader share this first line, which must match byte for byte, so a change to
// it makes lists already saved unreadable. One bad line refuses the whole text, so a partial list
// is never returned.
constexpr std::string_view FirstLine = "Quillane couleurs prélevées 1";

// "#RRGGBB" in upper case, as EncodePickedColours writes it, and nothing else.
std::optional<TPaletteEntry> ReadCode(std::string_view word)
{
    if (word.size() != 7 || word[0] != '#') return std::nullopt;
    int bytes[3] = {};
    for (std::size_t i = 1; i < word.size(); ++i) {
        const char c = word[i];
        int digit = -1;
        if (c >= '0' && c <= '9') digit = c - '0';
        else if (c >= 'A' && c <= 'F') digit = c - 'A' + 10;
        if (digit < 0) return std::nullopt;
        // Digits 1 and 2 fill the first byte, 3 and 4 the second: "30" gives 3 * 16 + 0 = 48.
        bytes[(i - 1) / 2] = bytes[(i - 1) / 2] * 16 + digit;
    }
    return TPaletteEntry{bytes[0], bytes[1], bytes[2]};
}

} // namespace

std::string EncodePickedColours(const std::vector<TPaletteEntry>& list)
{
    std::string text(FirstLine);
    text += '\n';
    for (const TPaletteEntry& colour : list) text += CodeText(colour) + '\n';
    return text;
}

std::optional<std::vector<TPaletteEntry>> DecodePickedColours(std::string_view text)
{
    std::vector<TPaletteEntry> list;
    if (text.empty()) return list;
    bool first = true;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        if (end == std::string_view::npos) return std::nullopt; // cut short
        std::string_view line = text.substr(0, end);
        text.remove_prefix(end + 1);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        if (first) {
            if (line != FirstLine) return std::nullopt;
            first = false;
            continue;
        }
        const std::optional<TPaletteEntry> colour = ReadCode(line);
        // The cap is tested before adding, so a twentieth colour is accepted and a twenty-first
        // refuses the text.
        if (!colour || list.size() == PickedColoursCap) return std::nullopt;
        list.push_back(*colour);
    }
    return list;
}

void RememberPickedColour(std::vector<TPaletteEntry>& list, const TPaletteEntry& colour)
{
    // Erasing first means a repeated pick in a full list pushes nothing out: 20 become 19, then 20
    // again. `colour` must not refer to an element of `list`, whose elements shift here.
    std::erase(list, colour);
    list.insert(list.begin(), colour);
    if (list.size() > PickedColoursCap) list.resize(PickedColoursCap);
}
