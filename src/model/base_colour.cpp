// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/base_colour.h"

#include "colour/hsv.h"
#include "model/colour_spaces.h"
#include "model/hex_digits.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

const std::array<TPreset, PresetCount> Presets = {{
    {180, 100, 100},
    {180, 30, 100},
    {180, 40, 90},
    {180, 70, 100},
    {180, 50, 100},
    {180, 60, 60},
}};

const std::array<const char*, PresetCount> PresetNames = {
    "Couleurs pures", "Pastels clairs", "Pastels foncés", "Couleurs fluorescentes", "Surlignage", "Couleurs ternes",
};

namespace {

int DigitValue(char c, int base)
{
    const int v = HexDigitValue(c);
    return v < base ? v : -1;
}

// Reads the digits from `pos` to the end; nothing else may follow them.
// The magnitude saturates, which is enough since it is then held within limits.
std::optional<std::uint64_t> ReadDigits(const std::string& text, std::size_t pos, int base)
{
    if (pos >= text.size()) return std::nullopt;
    std::uint64_t value = 0;
    constexpr std::uint64_t ceiling = std::uint64_t{1} << 40;
    for (; pos < text.size(); ++pos) {
        const int d = DigitValue(text[pos], base);
        if (d < 0) return std::nullopt;
        value = std::min(ceiling, value * base + d);
    }
    return value;
}

std::optional<std::uint64_t> ReadMagnitude(const std::string& text)
{
    std::size_t pos = text.find_first_not_of(' ');
    if (pos == std::string::npos) return std::nullopt;
    if (text[pos] == '$' || text[pos] == 'x' || text[pos] == 'X') return ReadDigits(text, pos + 1, 16);
    if (text.compare(pos, 2, "0x") == 0 || text.compare(pos, 2, "0X") == 0) return ReadDigits(text, pos + 2, 16);
    if (text[pos] == '+' || text[pos] == '-') ++pos;
    return ReadDigits(text, pos, 10);
}

} // namespace

int ParseEditValue(const std::string& text, int low, int high)
{
    const auto magnitude = ReadMagnitude(text);
    if (!magnitude) return low;
    if (*magnitude > std::uint64_t(high)) return high;
    return std::max(low, int(*magnitude));
}

int RoundProductHalfEven(double x, double factor)
{
    // The product rounded to a double plus its exact error gives the true product.
    const double product = x * factor;
    const double error = std::fma(x, factor, -product);
    const double whole = std::floor(product);
    const double aboveHalf = (product - whole - 0.5) + error;
    if (aboveHalf > 0) return int(whole) + 1;
    if (aboveHalf < 0) return int(whole);
    return std::fmod(whole, 2.0) == 0.0 ? int(whole) : int(whole) + 1;
}

namespace {

// The HSV of a colour, rounded as the complement is.
BaseColour RoundedBaseColour(const TPaletteEntry& colour, int greyHue)
{
    double H = 0, S = 0, V = 0;
    RgbToHsv(colour.R, colour.G, colour.B, H, S, V);
    const int luminosity = RoundProductHalfEven(V / 255.0, 100.0);
    if (std::isnan(H)) return {greyHue, 0, luminosity};
    // Hues are a circle: just under 360 rounds to 0, where the hue slider can go.
    return {int(std::nearbyint(H)) % 360, RoundProductHalfEven(S, 100.0), luminosity};
}

// CIEDE2000 from the target to the first palette colour of base colours. Neighbouring base
// colours often share their bytes, so each colour is measured once; and a colour whose
// lightness alone puts it at `bound` or further is not measured at all: CIEDE2000 is at
// least the lightness difference divided by its weight, which never exceeds 1.75. The
// search only lowers its bound, so what was beyond an earlier bound stays beyond.
class FirstColourDistances {
public:
    explicit FirstColourDistances(const TPaletteEntry& target) : targetLab(BytesToLab(target)) {}

    // The distance, or, when it is not below `bound`, something not below `bound` either.
    double operator()(const BaseColour& base, double bound)
    {
        const TPaletteEntry first = PaletteEntryAt(base.hue, base.saturation, base.luminosity, 0);
        const unsigned key = ColourValue(first) + 1; // 0 marks an empty slot
        unsigned slot = Hash(key);
        while (keys[slot] != 0 && keys[slot] != key) slot = (slot + 1) % Slots;
        if (keys[slot] == key) return distances[slot];
        const Lab lab = BytesToLab(first);
        const double lightnessBound = std::abs(lab.l - targetLab.l) / MaxLightnessWeight;
        const double d = lightnessBound >= bound ? lightnessBound : Ciede2000(targetLab, lab);
        if (used < Slots * 3 / 4) {
            keys[slot] = key;
            distances[slot] = d;
            ++used;
        }
        return d;
    }

private:
    static constexpr double MaxLightnessWeight = 1.75;
    static constexpr unsigned Slots = 1 << 13;
    static unsigned Hash(unsigned key) { return (key * 2654435761u) >> 19; }
    Lab targetLab;
    std::array<unsigned, Slots> keys{};
    std::array<double, Slots> distances;
    unsigned used = 0;
};

// A box around the current answer: so many steps either way on each row.
struct Window {
    int hue, saturation, luminosity;
};

// Where the nearest base colour lies around the rounded answer. The rounded luminosity is
// almost always right, give or take two steps (#71A3F1). The saturation can be a dozen
// steps off where CIEDE2000 prefers a little of a component near 0 (cyans), and more near
// black. The hue is within a few degrees unless the colour is pale: a degree moves the
// middle component by 256 V S / 60 bytes, and the second box spans two bytes of it; for a
// grey every hue, as the palette still tints there (saturation 0 counts as 1 %) and which
// tint shows least depends on the luminosity.
std::array<Window, 2> WindowsAround(const TPaletteEntry& colour, const BaseColour& start)
{
    const double value = std::max({colour.R, colour.G, colour.B}) / 255.0;
    const double byteSpan = 256.0 * value * start.saturation / 100.0;
    const double hueSpan = byteSpan > 0 ? std::ceil(2 * 60 / byteSpan) : 180.0;
    // A saturation step moves the smallest component by 256 V / 100 bytes: near black a
    // dozen steps do not span the two bytes that matter.
    const double saturationSpan = value > 0 ? std::ceil(2 * 100 / (256.0 * value)) : 100.0;
    return {{{3, int(std::clamp(saturationSpan, 16.0, 100.0)), 2}, {int(std::clamp(hueSpan, 3.0, 180.0)), 2, 1}}};
}

// Moves to the nearest base colour in the boxes around the answer until none is nearer.
// Ties keep the earlier answer, so a colour already shown, or a grey's hue, stays.
BaseColour SearchAround(BaseColour best, const std::array<Window, 2>& windows, FirstColourDistances& distance)
{
    double nearest = distance(best, std::numeric_limits<double>::infinity());
    for (bool moved = nearest > 0; moved;) {
        moved = false;
        const BaseColour centre = best;
        for (const Window& window : windows)
            for (int dh = -window.hue; dh <= window.hue; ++dh) {
                // The hue row holds 0 at HueEditLow: only the hues it reaches are answers.
                const int hue = ((centre.hue + dh) % 360 + 360) % 360;
                if (hue < HueEditLow) continue;
                for (int ds = -window.saturation; ds <= window.saturation; ++ds) {
                    const int saturation = centre.saturation + ds;
                    if (saturation < 0 || saturation > 100) continue;
                    for (int dl = -window.luminosity; dl <= window.luminosity; ++dl) {
                        const int luminosity = centre.luminosity + dl;
                        if (luminosity < 0 || luminosity > 100) continue;
                        const BaseColour candidate{hue, saturation, luminosity};
                        const double d = distance(candidate, nearest);
                        if (d < nearest) {
                            nearest = d;
                            best = candidate;
                            moved = true;
                        }
                    }
                }
            }
    }
    return best;
}

} // namespace

BaseColour NearestBaseColour(const TPaletteEntry& colour, int greyHue)
{
    BaseColour start = RoundedBaseColour(colour, greyHue);
    if (start.hue < HueEditLow) start.hue = HueEditLow;
    FirstColourDistances distance(colour);
    return SearchAround(start, WindowsAround(colour, start), distance);
}

std::optional<BaseColour> ComplementOf(const TPaletteEntry& first)
{
    double H = 0, S = 0, V = 0;
    RgbToHsv(255 - first.R, 255 - first.G, 255 - first.B, H, S, V);
    if (std::isnan(H)) return std::nullopt;
    return BaseColour{int(std::nearbyint(H)), RoundProductHalfEven(S, 100.0), RoundProductHalfEven(V / 255.0, 100.0)};
}
