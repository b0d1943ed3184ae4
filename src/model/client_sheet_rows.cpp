// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/client_sheet_rows.h"

#include "model/colour_notations.h"
#include "model/composition_text.h"

#include <algorithm>

namespace {

// The roles' names, indexed by TRole: the window's and the contrast tables' ("Typo"), the
// page's ground named in full as the contrast tables name it.
constexpr const char* RoleNames[RoleCount] = {"Dominante", "Tonique", "3ème couleur", "Typo", "Fond de page"};

// A size the mock-up sets no text at, on a ground.
constexpr const char* UnusedSize = "—";
// The ratio a text needs for AA, indexed by TextSize.
constexpr double AaThreshold[2] = {4.5, 3.0};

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
        const auto at = std::size_t(std::find(seen.begin(), seen.end(), key) - seen.begin());
        if (at == seen.size()) {
            seen.push_back(key);
            rows.push_back({ContrastTextName(j.pair.text),
                            ContrastGroundName(j.pair.ground),
                            ContrastRatioText(j.ratio),
                            {UnusedSize, UnusedSize},
                            {},
                            {},
                            j.ratio});
        }
        SheetContrastRow& row = rows[at];
        const int size = int(j.pair.size);
        row.used[size] = true;
        row.verdicts[size] = ContrastLevelName(j.level);
        row.fails[size] = j.level == ContrastLevel::Insufficient;
    }
    return rows;
}

std::string ContrastSummary(const std::vector<SheetContrastRow>& rows)
{
    if (rows.empty()) return {};
    // How far a row stands above the AA threshold of a size, as a ratio of ratios.
    const auto margin = [](const SheetContrastRow& row, int size) { return row.contrast / AaThreshold[size]; };
    // The size of a row nearest its threshold: normal text, which needs more, where it is used.
    const auto tightest = [](const SheetContrastRow& row) { return row.used[int(TextSize::Normal)] ? 0 : 1; };
    const auto passing =
        std::count_if(rows.begin(), rows.end(), [](const SheetContrastRow& row) { return row.readsWell(); });
    const SheetContrastRow& worst =
        *std::min_element(rows.begin(), rows.end(), [&](const SheetContrastRow& a, const SheetContrastRow& b) {
            return margin(a, tightest(a)) < margin(b, tightest(b));
        });
    const int size = tightest(worst);
    const std::string worstText = worst.text + " sur " + worst.ground + ", contraste " + worst.ratio + ", " +
                                  worst.verdicts[size] +
                                  (size == int(TextSize::Normal) ? " pour un texte courant." : " pour un grand texte.");
    const std::string total = std::to_string(rows.size());
    const std::string counted =
        passing == 0   ? "Aucun texte sur " + total + " ne se lit bien sur son fond"
        : passing == 1 ? "1 texte sur " + total + " se lit bien sur son fond"
                       : std::to_string(passing) + " textes sur " + total + " se lisent bien sur leur fond";
    if (rows.size() == 1) return counted + "\u00a0: " + worstText;
    return counted + "\u00a0; le moins lisible\u00a0: " + worstText;
}
