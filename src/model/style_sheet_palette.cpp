// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/style_sheet_palette.h"

#include "model/css_colour.h"

#include <map>
#include <string>

namespace {

// Picks colour variables out of CSS or Sass text without parsing the rest. ReadStyleSheetPalette
// goes from start to end past comments, and at a variable name followed by a colon cuts out the
// value and has Declarations turn it into a colour. A new name's colour goes both into the
// palette, in the order written, and into a map, so a reference resolves only to a variable
// already read. LooksLikeStyleSheet is a lighter test that stops at the first such name before a
// colon.
bool IsNameChar(char c)
{
    // Bytes from 0x80 up count, so UTF-8 letters stay inside a name; without the cast they would
    // be negative where char is signed.
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '_' ||
           static_cast<unsigned char>(c) >= 0x80;
}

// The value of a declaration: up to the ';' or '}' that ends it, outside brackets, or the
// end of its line for a value left open.
std::string_view DeclarationValue(std::string_view text, std::size_t from)
{
    // A stray ')' takes the depth below zero, which still counts as outside brackets. Inside
    // brackets a line break ends the value only past 400 characters, so a function written over a
    // few lines is read whole.
    int depth = 0;
    std::size_t at = from;
    for (; at < text.size(); ++at) {
        const char c = text[at];
        if (c == '(') ++depth;
        else if (c == ')') --depth;
        // The end of the value, or a bracket never closed.
        else if ((depth <= 0 && (c == ';' || c == '}' || c == '\n')) || (depth > 0 && c == '\n' && at - from > 400))
            break;
    }
    return TrimmedText(text.substr(from, at - from));
}

// The text inside the first brackets of `value` up to its first comma at their level:
// light-dark(A, B) gives A, var(--x, #fff) gives --x.
std::string_view FirstArgument(std::string_view value)
{
    // Callers have checked with StartsWithWord that a '(' exists. In light-dark(rgb(1, 2, 3),
    // #000) the inner bracket raises the depth to 1, so its commas are passed over and rgb(1, 2,
    // 3) comes out.
    const std::size_t open = value.find('(');
    int depth = 0;
    for (std::size_t at = open + 1; at < value.size(); ++at) {
        const char c = value[at];
        if (c == '(') ++depth;
        else if ((c == ')' && depth-- == 0) || (c == ',' && depth == 0))
            return TrimmedText(value.substr(open + 1, at - open - 1));
    }
    return TrimmedText(value.substr(open + 1));
}

bool StartsWithWord(std::string_view value, std::string_view word)
{
    return value.size() > word.size() && value.starts_with(word) && value[word.size()] == '(';
}

class Declarations {
public:
    std::optional<TPaletteEntry> colourOf(std::string_view value, int depth = 0) const
    {
        if (depth > 8) return std::nullopt;
        if (StartsWithWord(value, "light-dark")) return colourOf(FirstArgument(value), depth + 1);
        if (StartsWithWord(value, "var")) {
            // Keys keep their leading -- or $, so the argument is looked up as it stands. An
            // unknown name gives nothing, even where var() holds a fallback.
            const auto found = known.find(std::string(FirstArgument(value)));
            if (found == known.end()) return std::nullopt;
            return found->second;
        }
        // A Sass map, a list of fonts or a shadow holds colours that are not the variable's.
        const bool list = value.find(',') != std::string_view::npos && value.find('(') == std::string_view::npos;
        if (value.empty() || value.front() == '(' || list) return std::nullopt;
        if (value.front() == '$') {
            const auto found = known.find(std::string(value));
            if (found == known.end()) return std::nullopt;
            return found->second;
        }
        const auto colour = FindCssColour(value);
        if (!colour) return std::nullopt;
        return ToBytes(*colour);
    }
    bool add(std::string_view name, const TPaletteEntry& colour, ImportedPalette& palette)
    {
        // A name already known is no failure, so it gives true with nothing added; false is kept
        // for a full palette.
        if (!known.emplace(std::string(name), colour).second) return true;
        if (palette.colours.size() == PaletteColourCap) return false;
        palette.colours.push_back({std::string(name), colour});
        return true;
    }

private:
    std::map<std::string, TPaletteEntry, std::less<>> known;
};

// Where a comment /* … */ starts at `at`, the place after it; otherwise `at`.
std::size_t AfterComment(std::string_view text, std::size_t at)
{
    if (text.substr(at, 2) != "/*") return at;
    const std::size_t end = text.find("*/", at + 2);
    return end == std::string_view::npos ? text.size() : end + 2;
}

} // namespace

bool LooksLikeStyleSheet(std::string_view text)
{
    for (std::size_t at = text.find(':'); at != std::string_view::npos; at = text.find(':', at + 1)) {
        std::size_t start = at;
        while (start > 0 && (text[start - 1] == ' ' || text[start - 1] == '\t')) --start;
        std::size_t name = start;
        while (name > 0 && IsNameChar(text[name - 1])) --name;
        if (name == start) continue;
        // Dashes are name characters, so they belong to the name found and something must follow
        // them; '$' is not one and stands just before it. In a.btn--x:hover the name starts at btn
        // and does not count.
        if (text.substr(name, 2) == "--" && name + 2 < start) return true;
        if (name > 0 && text[name - 1] == '$') return true;
    }
    return false;
}

PaletteRead ReadStyleSheetPalette(std::string_view text)
{
    text = WithoutByteOrderMark(text);
    ImportedPalette palette;
    Declarations declarations;
    for (std::size_t at = 0; at < text.size();) {
        if (const std::size_t after = AfterComment(text, at); after != at) {
            at = after;
            continue;
        }
        const bool custom = text.substr(at, 2) == "--", sass = text[at] == '$';
        const bool starts = (custom || sass) && (at == 0 || !IsNameChar(text[at - 1]));
        if (!starts) {
            ++at;
            continue;
        }
        std::size_t end = at + (custom ? 2 : 1);
        while (end < text.size() && IsNameChar(text[end])) ++end;
        std::size_t colon = end;
        while (colon < text.size() && (text[colon] == ' ' || text[colon] == '\t')) ++colon;
        if (end == at + (custom ? 2 : 1) || colon >= text.size() || text[colon] != ':') {
            at = end;
            continue;
        }
        const std::string_view value = DeclarationValue(text, colon + 1);
        if (const auto colour = declarations.colourOf(value))
            if (!declarations.add(text.substr(at, end - at), *colour, palette)) return TooManyColours();
        // Scanning goes on inside the value: the --x of a var(--x) is met again, but with no colon
        // after it is passed over.
        at = colon + 1;
    }
    return Finished(std::move(palette));
}
