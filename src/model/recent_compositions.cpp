// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/recent_compositions.h"

#include "model/composition_text.h"
#include "model/palette.h"

#include <algorithm>

namespace {

// Turns a list of dated five-colour compositions into lines of text and back, and keeps the list
// itself newest first. Encoding and decoding both walk CompositionRoleOrder, so a changed order
// there would give old texts' colours to the wrong roles. Decoding is all or nothing: one bad line
// refuses the whole text.
constexpr std::string_view FirstLine = "Quillane compositions récentes 1";

// Only capital hex figures pass, so "#c3ffff" is refused. "#C3FFFF" is gathered as 0xC3FFFF and
// leaves as 0xFFFFC3.
std::optional<unsigned> ReadCode(std::string_view word)
{
    if (word.size() != 7 || word[0] != '#') return std::nullopt;
    unsigned value = 0;
    for (char c : word.substr(1)) {
        int digit = -1;
        if (c >= '0' && c <= '9') digit = c - '0';
        else if (c >= 'A' && c <= 'F') digit = c - 'A' + 10;
        if (digit < 0) return std::nullopt;
        value = value * 16 + unsigned(digit);
    }
    // #RRGGBB to a colour reference, red in the lowest byte.
    return ((value >> 16) & 0xFF) | (value & 0xFF00) | ((value & 0xFF) << 16);
}

std::vector<std::string_view> Words(std::string_view line)
{
    std::vector<std::string_view> words;
    std::size_t at = 0;
    while (at < line.size()) {
        const std::size_t end = std::min(line.find(' ', at), line.size());
        if (end == at) return {}; // two blanks in a row: not a line of the list
        words.push_back(line.substr(at, end - at));
        // After the last word this steps past the end of the line, which ends the loop.
        at = end + 1;
    }
    return words;
}

} // namespace

std::string EncodeRecentCompositions(const std::vector<RecentComposition>& list)
{
    std::string text(FirstLine);
    text += '\n';
    for (const RecentComposition& entry : list) {
        // The date goes in unchecked: an empty one, or one holding a blank, makes a line the
        // decoder refuses.
        text += entry.date;
        for (const TRole role : CompositionRoleOrder) text += ' ' + CodeText(EntryFromColourValue(entry.colours[role]));
        text += '\n';
    }
    return text;
}

std::optional<std::vector<RecentComposition>> DecodeRecentCompositions(std::string_view text)
{
    std::vector<RecentComposition> list;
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
        const std::vector<std::string_view> words = Words(line);
        // The cap is tested before the line is added, so 50 entries pass and a 51st refuses the
        // text.
        if (words.size() != 1 + RoleCount || list.size() == RecentCompositionsCap) return std::nullopt;
        RecentComposition entry{std::string(words[0]), {}};
        for (std::size_t i = 0; i < RoleCount; ++i) {
            const std::optional<unsigned> code = ReadCode(words[1 + i]);
            if (!code) return std::nullopt;
            entry.colours[CompositionRoleOrder[i]] = *code;
        }
        list.push_back(entry);
    }
    return list;
}

void RememberComposition(std::vector<RecentComposition>& list, const RecentComposition& entry)
{
    // Only the colours are compared, so a composition used again moves to the front with its new
    // date. Dropping it before the insertion keeps a full list from losing its oldest entry
    // needlessly.
    std::erase_if(list, [&](const RecentComposition& old) { return old.colours == entry.colours; });
    list.insert(list.begin(), entry);
    if (list.size() > RecentCompositionsCap) list.resize(RecentCompositionsCap);
}
