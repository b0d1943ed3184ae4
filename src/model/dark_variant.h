// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/contrast.h"
#include "model/roles.h"

#include <vector>

// The composition for a reader in dark mode: the fond made dark, the typo light, and the
// dominante, tonique and troisième couleur each kept in hue (their OKLCH chroma eased off
// only where sRGB cannot hold it) and moved in lightness, as little as the contrast of every
// judged pair allows, so that each pair still meets at least its size's AA level. The
// buttons, grey on the light page, take a dark grey.

// The OKLCH lightness the fond may have at most, and the typo at least.
constexpr double DarkFondLightness = 0.2;
constexpr double DarkTypoLightness = 0.93;

// The buttons' grey on the dark page, a colour reference.
unsigned DarkButtonGrey();

// The dark variant of `light` (colour references indexed by TRole) for the pairs a contrast
// report judges. When no lightnesses let every pair pass (pairs no page could meet), the
// variant is the one that lets the most pass.
ContrastColours DarkVariant(const RoleColours& light, const std::vector<ContrastPair>& pairs);
