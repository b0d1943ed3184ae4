// SPDX-License-Identifier: GPL-3.0-or-later
// The dark variant's first search, kept as the reference the faster one must agree with: every
// lightness of the grid worked out for each moving role, and every choice of the three tried.
#include "model/dark_variant_by_trial.h"

#include "model/colour_scales.h"
#include "model/colour_spaces.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

namespace {

unsigned AtLightness(const OkLch& own, double lightness)
{
    return ColourValue(OnLightnessLine(lightness, own.c < 0.0001 ? 0.0 : own.c, own.h));
}

OkLch OkLchOf(unsigned colour) { return SrgbToOkLch(FromBytes(EntryFromColourValue(colour))); }

double Needed(TextSize size) { return size == TextSize::Normal ? 4.5 : 3.0; }

constexpr int GridSize = 90;
double GridLightness(int k) { return 0.08 + 0.01 * k; }

double PreferredLightness(TRole role, double light)
{
    const double mirrored = 1.0 - light;
    return role == roTonique ? std::clamp(mirrored + 0.35, 0.6, 0.9) : std::clamp(mirrored + 0.1, 0.25, 0.55);
}

constexpr std::array<TRole, 3> Moving = {roDominante, roTonique, roTroisieme};

int MovingIndex(TRole role)
{
    for (int k = 0; k < 3; ++k)
        if (Moving[k] == role) return k;
    return -1;
}

TRole GroundRole(ContrastGround ground)
{
    switch (ground) {
    case ContrastGround::Fond: return roFond;
    case ContrastGround::Dominante: return roDominante;
    case ContrastGround::Troisieme: return roTroisieme;
    case ContrastGround::ButtonGrey: break;
    }
    return roFond;
}

struct Search {
    std::array<std::array<double, GridSize>, 3> luminance{};
    std::array<std::array<double, GridSize>, 3> cost{};
    std::array<std::array<unsigned, GridSize>, 3> colour{};
    double greyLuminance = 0;
};

double Ratio(double first, double second)
{
    return (std::max(first, second) + 0.05) / (std::min(first, second) + 0.05);
}

} // namespace

ContrastColours DarkVariantByTrial(const RoleColours& light, const std::vector<ContrastPair>& pairs)
{
    ContrastColours dark{light, DarkButtonGrey()};
    const OkLch fond = OkLchOf(light[roFond]);
    const OkLch typo = OkLchOf(light[roTypo]);
    dark.roles[roFond] = AtLightness(fond, std::min(fond.l, DarkFondLightness));
    dark.roles[roTypo] = AtLightness(typo, std::max(typo.l, DarkTypoLightness));

    Search search;
    search.greyLuminance = RelativeLuminance(EntryFromColourValue(dark.buttonGrey));
    for (int m = 0; m < 3; ++m) {
        const OkLch own = OkLchOf(light[Moving[m]]);
        const double preferred = PreferredLightness(Moving[m], own.l);
        for (int k = 0; k < GridSize; ++k) {
            search.colour[m][k] = AtLightness(own, GridLightness(k));
            search.luminance[m][k] = RelativeLuminance(EntryFromColourValue(search.colour[m][k]));
            search.cost[m][k] = std::pow(GridLightness(k) - preferred, 2);
        }
    }

    struct End {
        int moving;
        double fixedLuminance;
    };
    const auto endOf = [&](TRole role) {
        const int m = MovingIndex(role);
        return End{m, m >= 0 ? 0.0 : RelativeLuminance(EntryFromColourValue(dark.roles[role]))};
    };
    struct Judged {
        End text, ground;
        double needed;
    };
    std::vector<Judged> judged;
    for (const ContrastPair& pair : pairs) {
        const End ground =
            pair.ground == ContrastGround::ButtonGrey ? End{-1, search.greyLuminance} : endOf(GroundRole(pair.ground));
        judged.push_back({endOf(pair.text), ground, Needed(pair.size)});
    }

    std::array<double, 3> cheapest{};
    for (int m = 0; m < 3; ++m) cheapest[m] = *std::min_element(search.cost[m].begin(), search.cost[m].end());
    std::array<int, 3> best{};
    int bestFailures = std::numeric_limits<int>::max();
    double bestCost = std::numeric_limits<double>::infinity();
    std::array<int, 3> at{};
    for (at[0] = 0; at[0] < GridSize; ++at[0]) {
        if (bestFailures == 0 && search.cost[0][at[0]] + cheapest[1] + cheapest[2] >= bestCost) continue;
        for (at[1] = 0; at[1] < GridSize; ++at[1]) {
            if (bestFailures == 0 && search.cost[0][at[0]] + search.cost[1][at[1]] + cheapest[2] >= bestCost) continue;
            for (at[2] = 0; at[2] < GridSize; ++at[2]) {
                const double cost = search.cost[0][at[0]] + search.cost[1][at[1]] + search.cost[2][at[2]];
                if (bestFailures == 0 && cost >= bestCost) continue;
                const auto luminanceOf = [&](const End& end) {
                    return end.moving >= 0 ? search.luminance[end.moving][at[end.moving]] : end.fixedLuminance;
                };
                int failures = 0;
                for (const Judged& j : judged)
                    if (Ratio(luminanceOf(j.text), luminanceOf(j.ground)) < j.needed) ++failures;
                if (failures < bestFailures || (failures == bestFailures && cost < bestCost)) {
                    bestFailures = failures;
                    bestCost = cost;
                    best = at;
                }
            }
        }
    }
    for (int m = 0; m < 3; ++m) dark.roles[Moving[m]] = search.colour[m][best[m]];
    return dark;
}
