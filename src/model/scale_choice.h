// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/contrast_scales.h"
#include "model/roles.h"

#include <optional>
#include <string>
#include <string_view>

// How the composition's scales are cut: by lightness, each role's colour on the step chosen
// for it, or "par contraste", each step reaching its ratio against the fond.
enum class ScaleKind { Lightness, Contrast };

struct ScaleChoice {
    ScaleKind kind = ScaleKind::Lightness;
    std::array<int, RoleCount> pins = {DefaultPinnedStep, DefaultPinnedStep, DefaultPinnedStep, DefaultPinnedStep,
                                       DefaultPinnedStep}; // by TRole: a step's index or NearestStep
    ContrastTargets targets = DefaultContrastTargets;
};

// A scale as the view of the shades shows it: its steps, the step holding the colour itself
// (-1 when none does), each step's ratio against the fond and whether it reached its target
// (always, for a scale by lightness). `pin` is the role's pin (lightness only).
struct ShownScale {
    ColourScale steps;
    int pinned;
    std::array<double, ScaleStepCount> ratios;
    std::array<bool, ScaleStepCount> reached;
};
ShownScale ShownScaleOf(const TPaletteEntry& colour, const TPaletteEntry& fond, const ScaleChoice& choice, int pin);

// The role a name of the exports names ("fond", "dominante", "tonique", "troisieme", "typo").
std::optional<TRole> RoleNamed(std::string_view name);

// A pin as the command line writes it, "tonique=600" or "tonique=proche" (the step nearest
// the colour's lightness): the role and the step's index or NearestStep.
struct RolePin {
    TRole role;
    int step;
};
std::optional<RolePin> ReadRolePin(std::string_view text);

// The eleven ratios of a scale by contrast as the command line writes them, 50 first, with
// commas between and points or nothing for decimals: "1.05,1.15,1.3,1.6,2.2,3,4.5,6,8.5,12,15".
// Each lies within 1 … 21 and rises on the one before; anything else gives nothing.
std::optional<ContrastTargets> ReadContrastTargets(std::string_view text);
