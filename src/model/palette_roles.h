// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/base_colour.h"
#include "model/imported_palette.h"
#include "model/picture_colours.h"
#include "model/roles.h"

#include <optional>
#include <string_view>

// The composition a palette from outside gives: the roles it names, or those proposed as for
// a picture's colours.

// The role a colour's name gives, in French as Quillane names them or in English as web
// themes do: fond (background), dominante (primary), tonique (accent), troisième (secondary),
// typo (text, foreground). Letter case, accents, a leading "--", "$", "color-" and the path
// of a token's group ("sombre.fond" is not fond) count: only the name itself gives a role.
std::optional<TRole> RoleOfName(std::string_view name);

struct ImportedComposition {
    BaseColour base{};
    RoleColours roles{};
    int harmony = -1;       // a composition's code names its scheme
    bool proposed = false;  // roles proposed rather than named: the user sees them first
    PictureColours colours; // the palette's colours as the proposal lists them
    double typoOnFond = 1;
};

// Every role the palette names takes the first colour so named. When a role is named by
// none, the roles are proposed as a picture's would be (ProposeRoles), from the palette's
// colours weighing alike (a palette of more than a dozen colours gathered into a dozen
// first), each of dominante, tonique and troisième then the palette's own colour nearest the
// one proposed; the named roles keep their colours over the proposal. The base colour is the
// one the palette carries, else the nearest to the dominante (NearestBaseColour from `greyHue`).
ImportedComposition CompositionOfPalette(const ImportedPalette& palette, int greyHue);
