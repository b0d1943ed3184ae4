// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/contrast.h"

#include <optional>
#include <vector>

// The nearest colour that passes: a text colour that fails its level on some ground is moved
// along its OKLCH lightness, hue and chroma kept (brought into sRGB as colours read from text
// are), to the colour of smallest CIEDE2000 difference whose 8-bit code meets the level on
// every ground asked, judged with the report's own arithmetic.

// What a text colour must meet on one ground: the ground's colour reference and the size of
// the text, whose AA level is the one asked.
struct ContrastNeed {
    unsigned ground;
    TextSize size;
};

// Whether `text` (a colour reference) meets every need at AA or better.
bool MeetsNeeds(unsigned text, const std::vector<ContrastNeed>& needs);

// The nearest passing colour to `text`: `text` itself when it already passes, nothing when
// no lightness of its hue and chroma passes.
std::optional<unsigned> NearestPassingColour(unsigned text, const std::vector<ContrastNeed>& needs);

// A text role's colour moved so that it passes.
struct ContrastCorrection {
    TRole text;
    unsigned from, to;
    bool operator==(const ContrastCorrection&) const = default;
};

// The corrections of the pairs given: each text role that fails one of them is moved to the
// nearest colour passing all of its pairs among them; grounds never move. A role no
// lightness saves is left out, as are roles that already pass.
std::vector<ContrastCorrection> CorrectContrasts(const std::vector<ContrastPair>& pairs,
                                                 const ContrastColours& colours);

// The colour reference of a ground among the report's colours.
unsigned GroundColour(ContrastGround ground, const ContrastColours& colours);
