// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/base_colour.h"
#include "model/palette.h"
#include "model/roles.h"

#include <cstddef>
#include <string>
#include <vector>

// The colours of a picture and the composition they suggest. The picture comes in already
// scaled down: a list of colours, each with the weight of the picture it covers (an opaque
// pixel of the small picture weighs 1, a half-covered one 0.5, a transparent one nothing).

struct PicturePixel {
    TPaletteEntry colour;
    double weight = 1;
};

struct PictureColour {
    TPaletteEntry colour;
    double share; // of the picture's weight, 0..1
    bool operator==(const PictureColour&) const = default;
};

// OKLCH chroma at or under which a colour counts as a grey.
constexpr double GreyChroma = 0.02;

struct PictureColours {
    std::vector<PictureColour> colours; // by share, descending; shares sum to 1
    bool grey = true;                   // no colour is chromatic (all chroma <= GreyChroma)
    bool operator==(const PictureColours&) const = default;
};

// At most this many colours come out of a picture.
constexpr std::size_t PictureColourCount = 12;

// The colours of a picture: identical pixels are gathered first (so the order of the pixels
// never matters), then the box of colours in OKLab whose weighted variance is largest is cut,
// again and again, where its two halves have the least variance left, into many more boxes
// than `count`; the boxes' means seed a weighted k-means in OKLab. Means nearer than a
// just-noticeable difference are then joined, and while too many are left the one that
// stands for least (small and near another) gives its weight to its nearest, unchanged:
// separate patches are never averaged together, and a small vivid accent stays.
// Nothing comes out of a picture without weight.
PictureColours QuantisePicture(const std::vector<PicturePixel>& pixels, std::size_t count = PictureColourCount);

// The picture's chromatic colours as a designer ranks them (indices into `picture.colours`,
// best first): by the share of each colour's hue neighbourhood and by its chroma, a vivid
// colour that covers enough before a dull one that covers more; each of a hue of its own,
// as far apart in hue as still leaves a few. Empty for a picture of greys.
std::vector<std::size_t> RankPictureColours(const PictureColours& picture);

// What a picture proposes: the base colour nearest its top-ranked colour, as a pasted code
// gives it, and the five role colours (colour references, indexed by TRole).
struct RoleProposal {
    BaseColour base;
    RoleColours roles;
    double typoOnFond;         // the contrast ratio of typo on fond, at least 4.5
    int troisiemeHarmony = -1; // the harmony scheme (of HarmonySchemes) troisième comes from, or -1
};

// Fond and typo come from the most used light and dark colours, moved apart in OKLCH
// lightness only as far as typo needs to reach 4.5:1 on fond. Tonique is the most vivid
// ranked colour that stands out 3:1 from fond; dominante and troisième the next ranked
// colours, each of a hue of its own. No two roles are nearer than CIEDE2000 10: a colour
// too near is passed over, and where the picture runs out of hues, its top-ranked colour
// is taken at another lightness and troisième comes from the base colour's harmonies (a
// grey picture keeps greys). `greyHue` is the hue a grey base colour starts from (the
// window's hue).
RoleProposal ProposeRoles(const PictureColours& picture, int greyHue);

// The least contrast of tonique on fond: a button must show.
constexpr double ProposedToniqueContrast = 3;

// The minimum contrast of typo on fond the proposal reaches.
constexpr double ProposedTypoContrast = 4.5;

// {"colours": [{"hex": "#RRGGBB", "share": 0.42}, ...], "base": {...}, "roles": {...}}
// on one line, shares with four decimals.
std::string PictureColoursJson(const PictureColours& colours, const RoleProposal& proposal);
