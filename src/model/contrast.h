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
    std::array<unsigned, RoleCount> roles;
    unsigned buttonGrey;
};

// One line per pair, "✗ Typo sur dominante : 1,6:1 — insuffisant (texte courant)": the
// failing ones first and marked "✗", each group in the order given; both sizes of a text
// on one ground share a line when they meet the same level. A last line gives the levels
// of each size. UTF-8.
std::string CompositionContrastReport(const std::vector<ContrastPair>& pairs, const ContrastColours& colours);
