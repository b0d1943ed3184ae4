// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/contrast.h"
#include "model/palette.h"
#include "model/roles.h"

#include <array>
#include <string>
#include <vector>

// What the client sheet says, in French and UTF-8: its tables' rows, ready to be laid out.

// A colour of the sheet: its name, the colour, and its codes in the order of ColourNotations.
struct SheetColourRow {
    std::string name;
    TPaletteEntry colour;
    std::array<std::string, 4> codes;
};

// The twelve palette colours, each named by its hue ("Teinte 210°"), in palette order.
std::vector<SheetColourRow> PaletteSheetRows(const PaletteEntries& palette, int baseHue);
// The five roles in the order of the composition text, by their French names ("Fond de page").
std::vector<SheetColourRow> RoleSheetRows(const RoleColours& roleColours);

// "Couleur de base #30C0C0 : teinte 180°, saturation 75, luminosité 75 (curseurs de Quillane,
// de 0 à 100)": the sliders' values, which are no HSL figures.
std::string BaseColourLine(int hue, int saturation, int luminosity, const TPaletteEntry& colour);

// A text of the mock-up on a ground: the ratio of their colours and what it is worth for
// normal and for large text, whichever sizes the mock-up uses there.
struct SheetContrastRow {
    std::string text, ground, ratio;     // "Typo", "fond de page", "4,4:1"
    std::array<std::string, 2> verdicts; // indexed by TextSize: "insuffisant", "AA", "AAA"
    std::array<bool, 2> fails;
};

// One row for each text and ground of the pairs judged, in their order.
std::vector<SheetContrastRow> ContrastSheetRows(const std::vector<JudgedPair>& judged);

// The contrasts in a sentence for the first page: how many of the pairs judged pass, then the
// one furthest below (or nearest to) the AA threshold of its size, "12 paires sur 14 se lisent
// bien ; la moins lisible : Typo sur dominante, 2,9:1, insuffisant pour un texte courant."
// Empty when nothing was judged.
std::string ContrastSummary(const std::vector<JudgedPair>& judged);
