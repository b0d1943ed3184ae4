// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/contrast.h"
#include "model/palette.h"
#include "model/roles.h"

#include <array>
#include <string>

// The composition's page mock-up as a real web page, for the developer who builds it: one
// self-contained HTML5 file (styles inline, no script, no font or picture to fetch) laying
// out what the preview draws: the title band, the navigation buttons, the side boxes, the
// articles and the photograph, with French placeholder text.
//
// Its colours are the five custom properties of the CSS export (--fond, --dominante,
// --tonique, --troisieme, --typo) and each region takes the role the mock-up gives it, so
// every text lies on the same ground, at the same size, as in the preview: the preview's
// contrast report judges the page's own text. The buttons' grey and the photograph keep the
// mock-up's own colours; the rules, the buttons' edges and the dots on the buttons keep theirs
// only where they stand out 3:1 from what they lie on (StructuralColours).
//
// The page follows the reader's dark mode: under "prefers-color-scheme: dark" the five
// properties take the colours of `dark`, the composition's dark variant (model/dark_variant.h),
// the buttons its grey, and the rules, the buttons' edges and the dots the colours
// StructuralColours gives for that variant.
//
// `roleColours` are colour references indexed by TRole (red in the lowest byte). UTF-8.
std::string MockupPage(const RoleColours& roleColours, const ContrastColours& dark);

// The colours that draw the page's structure. Each is the mock-up's own (the dark green rule
// under the menu, black rules between articles and round the buttons, Tonique dots on the
// buttons' grey) where it keeps 3:1 against what it touches, a non-text contrast a reader
// needs to see it; else the first role that does (Typo, Tonique, Dominante for what lies on
// Fond; Typo, Dominante, the third colour for the dots), else the grey that stands out most.
// The buttons' edges touch both Fond and the buttons' grey: where no colour stands out 3:1
// from both, the edge stands out from Fond and a line inside it (`buttonInnerEdges`, else
// the edge's own colour) from the grey.
struct MockupStructure {
    TPaletteEntry menuRule, rules, buttonEdges, buttonInnerEdges, dots;
};
MockupStructure StructuralColours(const RoleColours& roleColours);
// The same for a page whose buttons are `colours.buttonGrey` (the dark variant's).
MockupStructure StructuralColours(const ContrastColours& colours);
