// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/contrast_fix.h"

#include "model/colour_spaces.h"

#include <algorithm>
#include <cstdlib>

namespace {

// The lightness line is first sampled in this many stretches; wherever the code changes
// across one, it is halved until every code along it has been seen: until the codes at its
// ends differ by one step of one byte, or it is narrower than Finest. Only a code held over
// less than that, or met and left again between two samples, could be missed.
constexpr int Stretches = 1024;
constexpr double Finest = 1e-7;
// Where the gamut mapping reduces the chroma, its search makes codes flicker (A, B, A, B
// within a ten-thousandth of lightness), which the halving may step over: two stretches
// either side of the first and the last place the nearest passing code was met are sampled
// this much finer again.
constexpr int CloseLook = 128;

// Whether two codes differ by one step of one byte: no other code lies between them.
bool Neighbours(unsigned a, unsigned b)
{
    int steps = 0;
    for (int shift = 0; shift < 24; shift += 8) steps += std::abs(int((a >> shift) & 0xFF) - int((b >> shift) & 0xFF));
    return steps == 1;
}

unsigned ColourAt(const OkLch& origin, double lightness)
{
    return ColourValue(ToBytes(GamutMapToSrgb(OkLch{lightness, origin.c, origin.h})));
}

// Every code along the lightness line of `text`'s hue and chroma: those that pass are
// weighed, and the nearest (CIEDE2000) kept. Every stretch of passing lightnesses holds a
// code, so however narrow it is, it is found (flickers of the gamut mapping aside).
class NearestSearch {
public:
    NearestSearch(unsigned text, const std::vector<ContrastNeed>& needs)
        : origin(SrgbToOkLch(FromBytes(EntryFromColourValue(text)))), from(BytesToLab(EntryFromColourValue(text))),
          needs(needs)
    {
        double before = 0;
        unsigned previous = ColourAt(origin, before);
        weigh(previous, before);
        for (int i = 1; i <= Stretches; ++i) {
            const double lightness = double(i) / Stretches;
            const unsigned colour = ColourAt(origin, lightness);
            weigh(colour, lightness);
            walk(before, previous, lightness, colour);
            before = lightness;
            previous = colour;
        }
        if (!nearest) return;
        for (const double end : {seenFrom, seenTo})
            for (int i = -2 * CloseLook; i <= 2 * CloseLook; ++i) {
                const double lightness = end + double(i) / (Stretches * CloseLook);
                if (lightness >= 0 && lightness <= 1) weigh(ColourAt(origin, lightness), lightness);
            }
    }

    std::optional<unsigned> nearest;

private:
    void weigh(unsigned colour, double lightness)
    {
        if (nearest && colour == *nearest) {
            seenFrom = std::min(seenFrom, lightness);
            seenTo = std::max(seenTo, lightness);
            return;
        }
        if (colour == lastWeighed) return; // neighbouring samples mostly share their code
        lastWeighed = colour;
        if (!MeetsNeeds(colour, needs)) return;
        const double difference = Ciede2000(from, BytesToLab(EntryFromColourValue(colour)));
        if (!nearest || difference < nearestDifference) {
            nearest = colour;
            nearestDifference = difference;
            seenFrom = seenTo = lightness;
        }
    }

    // The codes between two samples of different codes.
    void walk(double low, unsigned lowColour, double high, unsigned highColour)
    {
        if (lowColour == highColour || Neighbours(lowColour, highColour) || high - low < Finest) return;
        const double middle = (low + high) / 2;
        const unsigned colour = ColourAt(origin, middle);
        weigh(colour, middle);
        walk(low, lowColour, middle, colour);
        walk(middle, colour, high, highColour);
    }

    const OkLch origin;
    const Lab from;
    const std::vector<ContrastNeed>& needs;
    double nearestDifference = 0;
    double seenFrom = 0, seenTo = 0; // where the nearest code was met
    std::optional<unsigned> lastWeighed;
};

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
    return NearestSearch(text, needs).nearest;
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
