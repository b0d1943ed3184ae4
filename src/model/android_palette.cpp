// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/android_palette.h"

#include "model/hex_digits.h"

#include <algorithm>
#include <map>
#include <string>

namespace {

// The five entities of XML, as a name may hold them.
std::string Unescaped(std::string_view text)
{
    struct Entity {
        std::string_view name;
        char c;
    };
    constexpr Entity entities[] = {{"&amp;", '&'}, {"&lt;", '<'}, {"&gt;", '>'}, {"&quot;", '"'}, {"&apos;", '\''}};
    std::string out;
    for (std::size_t at = 0; at < text.size();) {
        const auto entity =
            std::ranges::find_if(entities, [&](const Entity& e) { return text.substr(at).starts_with(e.name); });
        if (entity != std::end(entities)) {
            out += entity->c;
            at += entity->name.size();
        } else {
            out += text[at++];
        }
    }
    return out;
}

// The value of attribute `name` in a start tag's text, or nothing.
std::optional<std::string_view> Attribute(std::string_view tag, std::string_view name)
{
    for (std::size_t at = tag.find(name); at != std::string_view::npos; at = tag.find(name, at + 1)) {
        if (at == 0 || (tag[at - 1] != ' ' && tag[at - 1] != '\t' && tag[at - 1] != '\n' && tag[at - 1] != '\r'))
            continue;
        std::size_t k = at + name.size();
        while (k < tag.size() && (tag[k] == ' ' || tag[k] == '\t')) ++k;
        if (k >= tag.size() || tag[k] != '=') continue;
        ++k;
        while (k < tag.size() && (tag[k] == ' ' || tag[k] == '\t')) ++k;
        if (k >= tag.size() || (tag[k] != '"' && tag[k] != '\'')) return std::nullopt;
        const std::size_t end = tag.find(tag[k], k + 1);
        if (end == std::string_view::npos) return std::nullopt;
        return tag.substr(k + 1, end - k - 1);
    }
    return std::nullopt;
}

std::optional<TPaletteEntry> AndroidHex(std::string_view value)
{
    if (value.size() < 2 || value.front() != '#') return std::nullopt;
    value.remove_prefix(1);
    if (!std::ranges::all_of(value, [](char c) { return HexDigitValue(c) >= 0; })) return std::nullopt;
    const auto nibble = [&](std::size_t k) { return HexDigitValue(value[k]); };
    switch (value.size()) {
    case 3: return TPaletteEntry{nibble(0) * 17, nibble(1) * 17, nibble(2) * 17};
    case 4: return TPaletteEntry{nibble(1) * 17, nibble(2) * 17, nibble(3) * 17};
    case 6: return TPaletteEntry{nibble(0) * 16 + nibble(1), nibble(2) * 16 + nibble(3), nibble(4) * 16 + nibble(5)};
    case 8: return TPaletteEntry{nibble(2) * 16 + nibble(3), nibble(4) * 16 + nibble(5), nibble(6) * 16 + nibble(7)};
    default: return std::nullopt;
    }
}

} // namespace

bool LooksLikeAndroidResources(std::string_view text) { return text.find("<resources") != std::string_view::npos; }

PaletteRead ReadAndroidColours(std::string_view text)
{
    text = WithoutByteOrderMark(text);
    if (!LooksLikeAndroidResources(text)) return DamagedPalette("fichier XML sans <resources>");
    ImportedPalette palette;
    std::map<std::string, TPaletteEntry, std::less<>> known;
    for (std::size_t at = text.find("<color"); at != std::string_view::npos; at = text.find("<color", at + 1)) {
        const std::size_t tagEnd = text.find('>', at);
        if (tagEnd == std::string_view::npos) return DamagedPalette("balise <color> jamais fermée");
        const std::string_view tag = text.substr(at + 6, tagEnd - at - 6);
        if (!tag.empty() && tag.front() != ' ' && tag.front() != '\t' && tag.front() != '\n') continue; // <colorX>
        if (tag.ends_with('/')) continue; // an empty element gives no colour
        const std::size_t close = text.find("</color>", tagEnd);
        if (close == std::string_view::npos) return DamagedPalette("élément <color> jamais fermé");
        const auto name = Attribute(tag, "name");
        if (!name) return DamagedPalette("élément <color> sans nom");
        const std::string value = Unescaped(TrimmedText(text.substr(tagEnd + 1, close - tagEnd - 1)));
        std::optional<TPaletteEntry> colour;
        if (value.starts_with("@color/")) {
            const auto found = known.find(std::string_view(value).substr(7));
            if (found != known.end()) colour = found->second;
        } else {
            colour = AndroidHex(value);
            if (!colour) return DamagedPalette("couleur Android qui n'est pas «\u00a0#AARRGGBB\u00a0»");
        }
        if (!colour) continue; // a colour of the system or of another file
        if (palette.colours.size() == PaletteColourCap) return TooManyColours();
        std::string unescapedName = Unescaped(*name);
        known.emplace(unescapedName, *colour);
        palette.colours.push_back({std::move(unescapedName), *colour});
        at = close;
    }
    return Finished(std::move(palette));
}
