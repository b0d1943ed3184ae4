// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/dark_variant.h"

#include "model/colour_scales.h"
#include "model/colour_spaces.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

namespace {

// A role colour kept in hue at another lightness.
unsigned AtLightness(const OkLch& own, double lightness)
{
    return ColourValue(OnLightnessLine(lightness, own.c < 0.0001 ? 0.0 : own.c, own.h));
}

OkLch OkLchOf(unsigned colour) { return SrgbToOkLch(FromBytes(EntryFromColourValue(colour))); }

double Needed(TextSize size) { return size == TextSize::Normal ? 4.5 : 3.0; }

// The lightnesses a moving role may take.
constexpr int GridSize = 90;
double GridLightness(int k) { return 0.08 + 0.01 * k; }

// Where a role would rather be on the dark page: its lightness mirrored, grounds kept darker
// than texts.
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
    return roFond; // not reached for the grey, which the caller takes apart
}

double Ratio(double first, double second)
{
    return (std::max(first, second) + 0.05) / (std::min(first, second) + 0.05);
}

// A moving role's lightness line on the grid, each point worked out only when the search
// looks at it: a point costs a gamut search and a rounding to bytes.
class RoleLine {
public:
    RoleLine(const OkLch& own, double preferred) : own(own)
    {
        for (int k = 0; k < GridSize; ++k) costs[k] = std::pow(GridLightness(k) - preferred, 2);
        worked.fill(false);
    }
    double cost(int k) const { return costs[k]; }
    double luminance(int k)
    {
        if (!worked[k]) {
            colours[k] = AtLightness(own, GridLightness(k));
            luminances[k] = RelativeLuminance(EntryFromColourValue(colours[k]));
            worked[k] = true;
        }
        return luminances[k];
    }
    unsigned colour(int k)
    {
        luminance(k);
        return colours[k];
    }
    bool known(int k) const { return worked[k]; }

private:
    OkLch own;
    std::array<double, GridSize> costs{};
    std::array<double, GridSize> luminances{};
    std::array<unsigned, GridSize> colours{};
    std::array<bool, GridSize> worked{};
};

// A judged pair's two ends: a moving role's index (or -1) and, for a fixed end, its luminance.
struct End {
    int moving;
    double fixedLuminance;
};
struct Judged {
    End text, ground;
    double needed;
};

// The ratio's crossings are searched this far around where a bisection brackets them:
// rounding to bytes can step the luminance back a little between neighbouring points.
constexpr int Around = 1;

// The points of `line` where every pair between the role and a fixed colour passes. Along
// the line the luminance rises with the lightness, so each pair fails only between two
// crossings of its ratio; the crossings are bracketed by bisection, the points around them
// judged one by one, and each stretch between crossings by one of its points.
std::array<bool, GridSize> PassingFixedPairs(RoleLine& line, const std::vector<std::pair<double, double>>& fixed)
{
    std::array<bool, GridSize> passing{};
    const auto passes = [&](int k) {
        for (const auto& [luminance, needed] : fixed)
            if (Ratio(line.luminance(k), luminance) < needed) return false;
        return true;
    };
    if (fixed.empty()) {
        passing.fill(true);
        return passing;
    }
    // The luminances where some pair starts or stops passing.
    std::vector<int> crossings;
    for (const auto& [luminance, needed] : fixed)
        for (const double threshold : {(luminance + 0.05) / needed - 0.05, needed * (luminance + 0.05) - 0.05}) {
            // The first point above the threshold, when the line crosses it, bracketed from
            // the points already worked out.
            if (line.luminance(0) > threshold || line.luminance(GridSize - 1) <= threshold) continue;
            int high = GridSize - 1; // above
            for (int k = 0; k < GridSize; ++k)
                if (line.known(k) && line.luminance(k) > threshold) {
                    high = k;
                    break;
                }
            int low = 0; // at or below
            for (int k = high - 1; k > 0; --k)
                if (line.known(k)) {
                    low = k;
                    break;
                }
            // Luminance goes nearly as the cube of lightness: the guess between the two
            // points is made on their cube roots, which lands on or beside the crossing; a
            // guess that leaves most of the bracket standing is followed by a halving.
            bool halve = false;
            while (high - low > 1) {
                const double from = std::cbrt(line.luminance(low));
                const double span = std::cbrt(line.luminance(high)) - from;
                int guess = (low + high) / 2;
                if (!halve && span > 0)
                    guess = low + int(std::lround((std::cbrt(threshold) - from) / span * (high - low)));
                guess = std::clamp(guess, low + 1, high - 1);
                const int before = high - low;
                (line.luminance(guess) > threshold ? high : low) = guess;
                halve = !halve && 2 * (high - low) > before;
            }
            crossings.push_back(high);
        }
    std::sort(crossings.begin(), crossings.end());
    std::array<bool, GridSize> judged{};
    for (int crossing : crossings)
        for (int k = std::max(0, crossing - Around); k <= std::min(GridSize - 1, crossing + Around); ++k) {
            passing[k] = passes(k);
            judged[k] = true;
        }
    // Each stretch between crossings passes or fails as a whole.
    int start = 0;
    for (std::size_t c = 0; c <= crossings.size(); ++c) {
        const int end = c < crossings.size() ? crossings[c] : GridSize; // past the stretch
        int representative = -1;
        for (int k = start; k < end && representative < 0; ++k)
            if (judged[k] || line.known(k)) representative = k;
        if (start < end) {
            if (representative < 0) representative = (start + end) / 2;
            const bool value = judged[representative] ? passing[representative] : passes(representative);
            for (int k = start; k < end; ++k)
                if (!judged[k]) passing[k] = value;
        }
        start = end;
    }
    return passing;
}

// Every point of every line tried against every pair: the search when no choice lets every
// pair pass, which then keeps the choice with the fewest failures.
std::array<int, 3> FewestFailures(std::array<RoleLine, 3>& lines, const std::vector<Judged>& judged)
{
    std::array<std::array<double, GridSize>, 3> luminance{};
    for (int m = 0; m < 3; ++m)
        for (int k = 0; k < GridSize; ++k) luminance[m][k] = lines[m].luminance(k);
    std::array<int, 3> best{};
    int bestFailures = std::numeric_limits<int>::max();
    double bestCost = std::numeric_limits<double>::infinity();
    std::array<int, 3> at{};
    for (at[0] = 0; at[0] < GridSize; ++at[0])
        for (at[1] = 0; at[1] < GridSize; ++at[1])
            for (at[2] = 0; at[2] < GridSize; ++at[2]) {
                const double cost = lines[0].cost(at[0]) + lines[1].cost(at[1]) + lines[2].cost(at[2]);
                const auto luminanceOf = [&](const End& end) {
                    return end.moving >= 0 ? luminance[end.moving][at[end.moving]] : end.fixedLuminance;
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
    return best;
}

} // namespace

unsigned DarkButtonGrey()
{
    static const unsigned grey = ColourValue(NearestBytesKeepingHue(0.36, 0, 0));
    return grey;
}

ContrastColours DarkVariant(const RoleColours& light, const std::vector<ContrastPair>& pairs)
{
    ContrastColours dark{light, DarkButtonGrey()};
    const OkLch fond = OkLchOf(light[roFond]);
    const OkLch typo = OkLchOf(light[roTypo]);
    dark.roles[roFond] = AtLightness(fond, std::min(fond.l, DarkFondLightness));
    dark.roles[roTypo] = AtLightness(typo, std::max(typo.l, DarkTypoLightness));

    std::array<RoleLine, 3> lines = [&] {
        const auto lineOf = [&](int m) {
            const OkLch own = OkLchOf(light[Moving[m]]);
            return RoleLine(own, PreferredLightness(Moving[m], own.l));
        };
        return std::array<RoleLine, 3>{lineOf(0), lineOf(1), lineOf(2)};
    }();

    const double greyLuminance = RelativeLuminance(EntryFromColourValue(dark.buttonGrey));
    const auto endOf = [&](TRole role) {
        const int m = MovingIndex(role);
        return End{m, m >= 0 ? 0.0 : RelativeLuminance(EntryFromColourValue(dark.roles[role]))};
    };
    std::vector<Judged> judged;
    for (const ContrastPair& pair : pairs) {
        const End ground =
            pair.ground == ContrastGround::ButtonGrey ? End{-1, greyLuminance} : endOf(GroundRole(pair.ground));
        judged.push_back({endOf(pair.text), ground, Needed(pair.size)});
    }

    // Each role's points that pass its pairs with the fixed colours, in order of cost (the
    // nearer its preferred lightness, the cheaper).
    std::array<std::vector<int>, 3> order;
    for (int m = 0; m < 3; ++m) {
        std::vector<std::pair<double, double>> fixed;
        for (const Judged& j : judged) {
            if (j.text.moving == m && j.ground.moving < 0) fixed.push_back({j.ground.fixedLuminance, j.needed});
            if (j.ground.moving == m && j.text.moving < 0) fixed.push_back({j.text.fixedLuminance, j.needed});
        }
        const std::array<bool, GridSize> passing = PassingFixedPairs(lines[m], fixed);
        for (int k = 0; k < GridSize; ++k)
            if (passing[k]) order[m].push_back(k);
        std::stable_sort(order[m].begin(), order[m].end(),
                         [&](int a, int b) { return lines[m].cost(a) < lines[m].cost(b); });
    }
    // The pairs between two moving roles, each judged in the loop of the later of its roles.
    std::array<std::vector<Judged>, 3> coupled;
    for (const Judged& j : judged)
        if (j.text.moving >= 0 && j.ground.moving >= 0) coupled[std::max(j.text.moving, j.ground.moving)].push_back(j);

    // The cheapest choice that lets every pair pass, the first in the order of the points on
    // a tie; the loops stop where even the cheapest rest costs more than the best.
    std::array<int, 3> best{-1, -1, -1};
    if (!order[0].empty() && !order[1].empty() && !order[2].empty()) {
        double bestCost = std::numeric_limits<double>::infinity();
        const double cheapest1 = lines[1].cost(order[1].front());
        const double cheapest2 = lines[2].cost(order[2].front());
        std::array<int, 3> at{};
        const auto passes = [&](int m) {
            for (const Judged& j : coupled[m])
                if (Ratio(lines[j.text.moving].luminance(at[j.text.moving]),
                          lines[j.ground.moving].luminance(at[j.ground.moving])) < j.needed)
                    return false;
            return true;
        };
        for (int a : order[0]) {
            if (lines[0].cost(a) + cheapest1 + cheapest2 > bestCost) break;
            at[0] = a;
            for (int b : order[1]) {
                if (lines[0].cost(a) + lines[1].cost(b) + cheapest2 > bestCost) break;
                at[1] = b;
                if (!passes(1)) continue;
                for (int c : order[2]) {
                    const double cost = lines[0].cost(a) + lines[1].cost(b) + lines[2].cost(c);
                    if (cost > bestCost) break;
                    at[2] = c;
                    if (cost == bestCost && at > best) continue;
                    if (!passes(2)) continue;
                    bestCost = cost;
                    best = at;
                    break; // the later points of the line cost as much or more
                }
            }
        }
    }
    if (best[0] < 0) best = FewestFailures(lines, judged);
    for (int m = 0; m < 3; ++m) dark.roles[Moving[m]] = lines[m].colour(best[m]);
    return dark;
}
