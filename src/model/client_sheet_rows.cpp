// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/client_sheet_rows.h"

#include "model/colour_notations.h"
#include "model/composition_text.h"

#include <algorithm>

namespace {

// The roles' names as the composition text writes them, indexed by TRole.
constexpr const char* RoleNames[RoleCount] = {"Dominante", "Tonique", "3ème couleur", "Typographie", "Fond de page"};

SheetColourRow ColourRow(std::string name, const TPaletteEntry& colour)
{
    SheetColourRow row{std::move(name), colour, {}};
    for (std::size_t k = 0; k < ColourNotations.size(); ++k) row.codes[k] = ColourNotations[k].write(colour);
    return row;
}

} // namespace

std::vector<SheetColourRow> PaletteSheetRows(const PaletteEntries& palette, int baseHue)
{
    std::vector<SheetColourRow> rows;
    rows.reserve(PaletteSize);
    for (int k = 0; k < PaletteSize; ++k)
        rows.push_back(ColourRow("Teinte " + std::to_string((baseHue + PaletteHueStep * k) % 360) + "°", palette[k]));
    return rows;
}

std::vector<SheetColourRow> RoleSheetRows(const RoleColours& roleColours)
{
    std::vector<SheetColourRow> rows;
    rows.reserve(CompositionRoleOrder.size());
    for (TRole role : CompositionRoleOrder)
        rows.push_back(ColourRow(RoleNames[role], EntryFromColourValue(roleColours[role])));
    return rows;
}

std::string BaseColourLine(int hue, int saturation, int luminosity, const TPaletteEntry& colour)
{
    // The sliders' own scales, named so that nobody reads them as an hsl() notation's.
    return "Couleur de base " + CodeText(colour) + "\u00a0: teinte " + std::to_string(hue) + "°, saturation " +
           std::to_string(saturation) + ", luminosité " + std::to_string(luminosity) +
           " (curseurs de Quillane, de 0 à 100)";
}

std::vector<SheetContrastRow> ContrastSheetRows(const std::vector<JudgedPair>& judged)
{
    std::vector<SheetContrastRow> rows;
    std::vector<std::pair<TRole, ContrastGround>> seen;
    for (const JudgedPair& j : judged) {
        const std::pair key{j.pair.text, j.pair.ground};
        if (std::find(seen.begin(), seen.end(), key) != seen.end()) continue;
        seen.push_back(key);
        SheetContrastRow row{
            ContrastTextName(j.pair.text), ContrastGroundName(j.pair.ground), ContrastRatioText(j.ratio), {}, {}};
        for (TextSize size : {TextSize::Normal, TextSize::Large}) {
            const ContrastLevel level = TextLevel(j.ratio, size);
            row.verdicts[int(size)] = ContrastLevelName(level);
            row.fails[int(size)] = level == ContrastLevel::Insufficient;
        }
        rows.push_back(std::move(row));
    }
    return rows;
}

std::string ContrastSummary(const std::vector<JudgedPair>& judged)
{
    if (judged.empty()) return {};
    // How far a pair stands above the AA threshold of its size, as a ratio of ratios.
    const auto margin = [](const JudgedPair& j) { return j.ratio / (j.pair.size == TextSize::Normal ? 4.5 : 3.0); };
    const auto passing = std::count_if(judged.begin(), judged.end(),
                                       [](const JudgedPair& j) { return j.level != ContrastLevel::Insufficient; });
    const JudgedPair& worst = *std::min_element(
        judged.begin(), judged.end(), [&](const JudgedPair& a, const JudgedPair& b) { return margin(a) < margin(b); });
    const std::string worstText =
        ContrastTextName(worst.pair.text) + " sur " + ContrastGroundName(worst.pair.ground) + ", " +
        ContrastRatioText(worst.ratio) + ", " + ContrastLevelName(worst.level) +
        (worst.pair.size == TextSize::Normal ? " pour un texte courant." : " pour un grand texte.");
    const std::string counted = std::to_string(passing) + (passing > 1 ? " paires sur " : " paire sur ") +
                                std::to_string(judged.size()) + (passing > 1 ? " se lisent bien" : " se lit bien");
    if (judged.size() == 1) return counted + "\u00a0: " + worstText;
    return counted + "\u00a0; la moins lisible\u00a0: " + worstText;
}
