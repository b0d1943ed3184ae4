// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/colour_scales.h"
#include "model/contrast.h"
#include "model/roles.h"
#include "model/scale_choice.h"

#include <optional>
#include <string>
#include <vector>

// The composition in the formats front-end and app builds read: each role with its colour on
// the light page, its colour in the dark variant and the scale of its light colour. Texts
// are UTF-8 with "\n" line ends; names are "fond", "dominante", "tonique", "troisieme", "typo".

struct RoleShades {
    std::string name;
    TPaletteEntry light;
    TPaletteEntry dark;
    ColourScale scale;
    // Scales "par contraste" only: the steps of the dark colour against the dark fond, which
    // the CSS gives each step beside the light one and the Android night file under its name.
    std::optional<ColourScale> darkScale = std::nullopt;
};

// The five roles in export order (fond, dominante, tonique, troisième, typo), their scales cut
// as `choice` says.
std::vector<RoleShades> CompositionShades(const RoleColours& light, const ContrastColours& dark,
                                          const ScaleChoice& choice = {});

// What the contrast scales of the composition cannot reach, in French, one step a line, the
// light page's first, then the dark page's ("sombre"); nothing for scales by lightness.
std::string UnreachedContrastReport(const RoleColours& light, const ContrastColours& dark, const ScaleChoice& choice);

// ":root { color-scheme: light dark; }", then a rule giving each role
// "--fond: light-dark(#FFFFFF, #2A2A2A);" (light first) and its steps "--fond-50" … "--fond-950"
// (each a light-dark pair too when the role has a dark scale).
std::string CssLightDark(const std::vector<RoleShades>& roles);

// An "@theme { … }" block: "--color-fond: #FFFFFF;" and "--color-fond-50" … "--color-fond-950"
// for each role, so that classes such as bg-dominante and text-fond-700 exist.
std::string TailwindTheme(const std::vector<RoleShades>& roles);

// A Sass partial: "$fond: #FFFFFF;" … "$typo", then "$fond-sombre" … for the dark variant,
// then the map "$nuances" of every role's steps, "fond": (50: #…, …).
std::string SassPartial(const std::vector<RoleShades>& roles);

// An Android resource file: "values/colors.xml" (`night` false: the light colours and every
// step, "fond_50" …) or "values-night/colors.xml" (the dark colours under the same names, and
// the dark steps where a role has a dark scale).
std::string AndroidColours(const std::vector<RoleShades>& roles, bool night);

// A file to write inside a folder the user names: its path there, with "/" between folders.
struct FolderFile {
    std::string path;
    std::string text;
};

// An asset catalog: "Contents.json", and "fond.colorset/Contents.json" … with the light
// colour as the universal one and the dark one for the dark appearance.
std::vector<FolderFile> AssetCatalog(const std::vector<RoleShades>& roles);

// The Android resource folder: "values/colors.xml" and "values-night/colors.xml".
std::vector<FolderFile> AndroidResources(const std::vector<RoleShades>& roles);

// Design tokens 2025.10: each role's token, a group "sombre" of the dark ones and a group
// "nuances" holding a group per role of its steps ("50" … "950").
std::string DesignTokensWithShades(const std::vector<RoleShades>& roles);
