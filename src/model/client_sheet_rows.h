// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/contrast.h"
#include "model/palette.h"
#include "model/roles.h"

#include <array>
#include <initializer_list>
#include <string>
#include <vector>

// What the client sheet says, in French and UTF-8: its tables' rows, ready to be laid out.

// A colour of the sheet: its name, the colour, and its codes in the order of ColourNotations,
// each written as "Copier comme" writes it.
struct SheetColourRow {
    std::string name;
    TPaletteEntry colour;
    std::array<std::string, 4> codes;
};

// The twelve palette colours, each named by its hue ("Teinte 210°"), in palette order.
std::vector<SheetColourRow> PaletteSheetRows(const PaletteEntries& palette, int baseHue);
// The five roles in the order of the composition text, by their French names ("Fond de page",
// "Typo").
std::vector<SheetColourRow> RoleSheetRows(const RoleColours& roleColours);

// "Couleur de base #30C0C0 : teinte 180°, saturation 75, luminosité 75 (curseurs de Quillane,
// de 0 à 100)": the sliders' values, which are no HSL figures.
std::string BaseColourLine(int hue, int saturation, int luminosity, const TPaletteEntry& colour);

// A text of the mock-up on a ground: the ratio of their colours and what it is worth at each
// size the mock-up sets a text there; a size it does not use there is left out ("—").
struct SheetContrastRow {
    std::string text, ground, ratio;     // "Typo", "fond de page", "4,4:1"
    std::array<std::string, 2> verdicts; // indexed by TextSize: "insuffisant", "AA", "AAA" or "—"
    std::array<bool, 2> used;            // whether the mock-up sets a text of that size there
    std::array<bool, 2> fails;           // below AA at a size used there
    double contrast = 1;                 // the ratio itself

    // Whether every size used there reaches AA at least.
    bool readsWell() const { return !fails[0] && !fails[1]; }
};

// One row for each text and ground of the pairs judged, in their order.
std::vector<SheetContrastRow> ContrastSheetRows(const std::vector<JudgedPair>& judged);

// The table of contrasts in a sentence, counting its rows: how many read well, then the one
// furthest below (or nearest to) the AA threshold of a size it is used at, "4 textes sur 6 se
// lisent bien sur leur fond ; le moins lisible : Typo sur dominante, contraste 2,9:1,
// insuffisant pour un texte courant." Empty when there is no row.
std::string ContrastSummary(const std::vector<SheetContrastRow>& rows);
