#pragma once

#include "model/palette.h"
#include "model/roles.h"

#include <array>
#include <string>

// Contrast of text on a background as the web accessibility guidelines define it:
// relative luminance with the sRGB transfer function, (L1 + 0.05) / (L2 + 0.05).

// 0 for black .. 1 for white.
double RelativeLuminance(const TPaletteEntry& colour);

// 1 (equal luminances) .. 21 (black and white), whichever colour is the lighter.
double ContrastRatio(const TPaletteEntry& text, const TPaletteEntry& background);

// The level met by normal-size text: AA from 4.5, AAA from 7; the ratio is compared
// unrounded, so 4.49 fails.
enum class ContrastLevel { Insufficient, AA, AAA };
ContrastLevel NormalTextLevel(double ratio);

// "21,0:1 — AAA": the ratio with one French decimal, cut rather than rounded so that
// a failing ratio never shows the figure of a passing one, then the level met.
std::string ContrastText(double ratio);

// The text pairs of the composition whose contrast the preview reports.
struct ContrastPair {
    TRole text;
    TRole background;
    const char* label; // UTF-8
};
extern const std::array<ContrastPair, 4> CompositionContrastPairs;

// One line per pair, "Typo sur fond de page : 21,0:1 — AAA", from role colours indexed
// by TRole (colour references, red in the lowest byte). UTF-8.
std::string CompositionContrastReport(const std::array<unsigned, RoleCount>& roleColours);
