// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/palette.h"
#include "model/roles.h"

#include <array>
#include <string>
#include <vector>

// Contrast of text on a background as the web accessibility guidelines define it:
// relative luminance with the sRGB transfer function, (L1 + 0.05) / (L2 + 0.05).

// 0 for black .. 1 for white.
double RelativeLuminance(const TPaletteEntry& colour);

// 1 (equal luminances) .. 21 (black and white), whichever colour is the lighter.
double ContrastRatio(const TPaletteEntry& text, const TPaletteEntry& background);

// Text is judged by the levels of its size: normal text is AA from 4.5 and AAA
// from 7; large text (a title, a heading) is AA from 3 and AAA from 4.5. The
// ratio is compared unrounded, so 4.49 fails where 4.5 is needed.
enum class TextSize { Normal, Large };
enum class ContrastLevel { Insufficient, AA, AAA };
ContrastLevel TextLevel(double ratio, TextSize size);

// "21,0:1 — AAA": the ratio with one French decimal, cut rather than rounded so that
// a failing ratio never shows the figure of a passing one, then the level met.
std::string ContrastText(double ratio, TextSize size);

// What a text of the composition's mock-up lies on: a role's colour, or the grey of
// the mock-up's buttons, which keeps its own colour.
enum class ContrastGround { Fond, Dominante, Troisieme, ButtonGrey };

// A kind of text the mock-up paints: in a role's colour, on a ground, at a size.
struct ContrastPair {
    TRole text; // roTypo or roTonique
    ContrastGround ground;
    TextSize size;
    bool operator==(const ContrastPair&) const = default;
};

// The colours a report judges: the role colours indexed by TRole and the buttons'
// grey, each a colour reference (red in the lowest byte).
struct ContrastColours {
    RoleColours roles;
    unsigned buttonGrey;
};

// A kind of text judged: the ratio of its colours and the level it meets.
struct JudgedPair {
    ContrastPair pair;
    double ratio;
    ContrastLevel level;
};
std::vector<JudgedPair> JudgeContrastPairs(const std::vector<ContrastPair>& pairs, const ContrastColours& colours);

// The words of the report: "Typo", "fond de page", "insuffisant" / "AA" / "AAA", and the
// ratio as ContrastText writes it, "4,4:1".
std::string ContrastTextName(TRole text);
std::string ContrastGroundName(ContrastGround ground);
std::string ContrastLevelName(ContrastLevel level);
std::string ContrastRatioText(double ratio);
// "Seuils : texte courant AA 4,5:1, AAA 7:1 ; grand texte (titre, intertitres) AA 3:1, AAA 4,5:1"
std::string ContrastThresholds();

// One line per pair, "✗ Typo sur dominante : 1,6:1 — insuffisant (texte courant)": the
// failing ones first and marked "✗", each group in the order given; both sizes of a text
// on one ground share a line when they meet the same level. A last line gives the levels
// of each size. UTF-8.
std::string CompositionContrastReport(const std::vector<ContrastPair>& pairs, const ContrastColours& colours);

// The same pairs judged in the composition's dark variant, to follow the light report: a
// blank line, the heading "Variante sombre (pour un lecteur en mode sombre) :", then a line a
// pair as above; the levels line is not said again. Empty when there is no pair. UTF-8.
std::string DarkVariantContrastReport(const std::vector<ContrastPair>& pairs, const ContrastColours& dark);
