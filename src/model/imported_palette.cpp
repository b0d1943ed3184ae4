// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/imported_palette.h"

#include <charconv>

PaletteRead DamagedPalette(std::string_view what)
{
    return {std::nullopt, "Palette illisible\u00a0: " + std::string(what) + "\u00a0; rien n'a été changé."};
}

PaletteRead TooLargePalette()
{
    return {std::nullopt, "Fichier trop gros pour une palette (plus de 4\u00a0Mo)\u00a0; il n'a pas été lu."};
}

PaletteRead TooManyColours()
{
    return {std::nullopt, "Palette de plus de 10\u00a0000 couleurs\u00a0; rien n'a été changé."};
}

std::string NoColourText() { return "Aucune couleur dans ce fichier\u00a0; rien n'a été changé."; }

PaletteRead Finished(ImportedPalette palette)
{
    if (palette.colours.size() > PaletteColourCap) return TooManyColours();
    if (palette.colours.empty() && !palette.shared) return {std::nullopt, NoColourText()};
    return {std::move(palette), {}};
}

std::string_view TrimmedText(std::string_view text)
{
    constexpr std::string_view blanks = " \t\r\n\f\v";
    const std::size_t first = text.find_first_not_of(blanks);
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(blanks) + 1 - first);
}

std::string_view WithoutByteOrderMark(std::string_view text)
{
    if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);
    return text;
}

std::optional<BaseColour> BaseColourInTitle(std::string_view title)
{
    // The three numbers after their words, in the order the title writes them.
    constexpr std::string_view words[] = {"(teinte ", ", saturation ", ", luminosité "};
    constexpr int highs[] = {359, 100, 100};
    int values[3] = {};
    std::size_t at = 0;
    for (int k = 0; k < 3; ++k) {
        at = title.find(words[k], at);
        if (at == std::string_view::npos) return std::nullopt;
        at += words[k].size();
        const auto [end, error] = std::from_chars(title.data() + at, title.data() + title.size(), values[k]);
        if (error != std::errc() || values[k] < 0 || values[k] > highs[k]) return std::nullopt;
        at = std::size_t(end - title.data());
    }
    if (at >= title.size() || title[at] != ')') return std::nullopt;
    return BaseColour{values[0], values[1], values[2]};
}
