// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/scale_choice.h"

#include "model/contrast.h"

#include <charconv>

namespace {

// Reads roles, pins and contrast targets from their written form, and gathers what is shown of one
// scale. The readers take a text whole or return nothing, so a half-read value never reaches the
// caller. ShownScaleOf follows the chosen kind: the targets count only for a scale by contrast,
// the pin only for one by lightness.
struct RoleName {
    TRole role;
    std::string_view name;
};
constexpr RoleName RoleNames[] = {
    {roFond, "fond"}, {roDominante, "dominante"}, {roTonique, "tonique"}, {roTroisieme, "troisieme"}, {roTypo, "typo"},
};

} // namespace

std::optional<TRole> RoleNamed(std::string_view name)
{
    for (const RoleName& r : RoleNames)
        if (r.name == name) return r.role;
    return std::nullopt;
}

std::optional<RolePin> ReadRolePin(std::string_view text)
{
    const std::size_t equals = text.find('=');
    if (equals == std::string_view::npos) return std::nullopt;
    const std::optional<TRole> role = RoleNamed(text.substr(0, equals));
    const std::string_view step = text.substr(equals + 1);
    if (!role) return std::nullopt;
    if (step == "proche") return RolePin{*role, NearestStep};
    int name = 0;
    const auto [end, error] = std::from_chars(step.data(), step.data() + step.size(), name);
    // The number must run to the end of the text, so "600x" is refused, as is a number that names
    // no step.
    if (error != std::errc() || end != step.data() + step.size() || ScaleStepIndex(name) < 0) return std::nullopt;
    return RolePin{*role, ScaleStepIndex(name)};
}

// The pin comes from the `pin` argument; `choice.pins` isn't read here, so the caller picks the
// role's own.
ShownScale ShownScaleOf(const TPaletteEntry& colour, const TPaletteEntry& fond, const ScaleChoice& choice, int pin)
{
    ShownScale shown{};
    if (choice.kind == ScaleKind::Contrast) {
        const ContrastScale scale = ContrastScaleOf(colour, fond, choice.targets);
        shown.steps = scale.steps;
        shown.reached = scale.reached;
    } else {
        shown.steps = ScaleOf(colour, pin);
        shown.reached.fill(true);
    }
    shown.pinned = PinnedStepIn(shown.steps, colour);
    for (int step = 0; step < ScaleStepCount; ++step) shown.ratios[step] = ContrastRatio(shown.steps[step], fond);
    return shown;
}

std::optional<ContrastTargets> ReadContrastTargets(std::string_view text)
{
    ContrastTargets targets{};
    const char* at = text.data();
    const char* const end = text.data() + text.size();
    for (int step = 0; step < ScaleStepCount; ++step) {
        // The end is tested before the comma is read and stepped over, so a list that is too short
        // stops here.
        if (step > 0 && (at == end || *at++ != ',')) return std::nullopt;
        const auto [next, error] = std::from_chars(at, end, targets[step]);
        // Written as "not within" so that a NaN, which from_chars can read, is refused too: its
        // comparisons are false.
        if (error != std::errc() || !(targets[step] >= 1 && targets[step] <= 21)) return std::nullopt;
        if (step > 0 && targets[step] <= targets[step - 1]) return std::nullopt;
        at = next;
    }
    // A twelfth ratio or a trailing comma is still unread here and refuses the text.
    if (at != end) return std::nullopt;
    return targets;
}
