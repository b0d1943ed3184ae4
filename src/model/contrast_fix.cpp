// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/contrast_fix.h"

#include "model/colour_spaces.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double CoarseStep = 0.01; // of OKLCH lightness, 0..1
constexpr int Refinements = 14;     // halvings of a coarse step: finer than a byte

unsigned ColourAt(const OkLch& origin, double lightness)
{
    return ColourValue(ToBytes(GamutMapToSrgb(OkLch{lightness, origin.c, origin.h})));
}

// The passing colour nearest to `start` going one way along the lightness: the first coarse
// step that passes, then the boundary found by halving; nothing when the end of the line
// is reached first.
std::optional<unsigned> FirstPassing(const OkLch& origin, double direction, const std::vector<ContrastNeed>& needs)
{
    double failing = origin.l;
    for (int step = 1;; ++step) {
        const double lightness = std::clamp(origin.l + direction * step * CoarseStep, 0.0, 1.0);
        const unsigned colour = ColourAt(origin, lightness);
        if (MeetsNeeds(colour, needs)) {
            double passing = lightness;
            unsigned best = colour;
            for (int i = 0; i < Refinements; ++i) {
                const double middle = (failing + passing) / 2;
                const unsigned candidate = ColourAt(origin, middle);
                if (MeetsNeeds(candidate, needs)) {
                    passing = middle;
                    best = candidate;
                } else {
                    failing = middle;
                }
            }
            return best;
        }
        if (lightness <= 0.0 || lightness >= 1.0) return std::nullopt;
        failing = lightness;
    }
}

} // namespace

bool MeetsNeeds(unsigned text, const std::vector<ContrastNeed>& needs)
{
    const TPaletteEntry entry = EntryFromColourValue(text);
    return std::all_of(needs.begin(), needs.end(), [&](const ContrastNeed& need) {
        const double ratio = ContrastRatio(entry, EntryFromColourValue(need.ground));
        return TextLevel(ratio, need.size) != ContrastLevel::Insufficient;
    });
}

std::optional<unsigned> NearestPassingColour(unsigned text, const std::vector<ContrastNeed>& needs)
{
    if (MeetsNeeds(text, needs)) return text;
    const OkLch origin = SrgbToOkLch(FromBytes(EntryFromColourValue(text)));
    const Lab from = BytesToLab(EntryFromColourValue(text));
    std::optional<unsigned> nearest;
    double nearestDifference = 0;
    for (const double direction : {-1.0, 1.0}) {
        const std::optional<unsigned> found = FirstPassing(origin, direction, needs);
        if (!found) continue;
        const double difference = Ciede2000(from, BytesToLab(EntryFromColourValue(*found)));
        if (!nearest || difference < nearestDifference) {
            nearest = found;
            nearestDifference = difference;
        }
    }
    return nearest;
}

unsigned GroundColour(ContrastGround ground, const ContrastColours& colours)
{
    switch (ground) {
    case ContrastGround::Fond: return colours.roles[roFond];
    case ContrastGround::Dominante: return colours.roles[roDominante];
    case ContrastGround::Troisieme: return colours.roles[roTroisieme];
    case ContrastGround::ButtonGrey: break;
    }
    return colours.buttonGrey;
}

std::vector<ContrastCorrection> CorrectContrasts(const std::vector<ContrastPair>& pairs, const ContrastColours& colours)
{
    std::vector<ContrastCorrection> corrections;
    for (const TRole text : {roTypo, roTonique}) {
        std::vector<ContrastNeed> needs;
        for (const ContrastPair& pair : pairs)
            if (pair.text == text) needs.push_back({GroundColour(pair.ground, colours), pair.size});
        const unsigned from = colours.roles[text];
        if (needs.empty() || MeetsNeeds(from, needs)) continue;
        if (const std::optional<unsigned> to = NearestPassingColour(from, needs))
            corrections.push_back({text, from, *to});
    }
    return corrections;
}
