// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/base_colour.h"

#include "colour/hsv.h"

#include <cmath>
#include <cstdint>

const std::array<TPreset, PresetCount> Presets = {{
    {180, 100, 100}, {180, 30, 100}, {180, 40, 90},
    {180, 70, 100},  {180, 50, 100}, {180, 60, 60},
}};

const std::array<const char*, PresetCount> PresetNames = {
    "Couleurs pures", "Pastels clairs", "Pastels foncés",
    "Couleurs fluorescentes", "Surlignage", "Couleurs ternes",
};

namespace {

int digitValue(char c, int base)
{
    int v = -1;
    if (c >= '0' && c <= '9') v = c - '0';
    else if (c >= 'a' && c <= 'f') v = c - 'a' + 10;
    else if (c >= 'A' && c <= 'F') v = c - 'A' + 10;
    return v < base ? v : -1;
}

// Reads the digits from `pos` to the end; nothing else may follow them.
// The magnitude saturates, which is enough since it is then held within limits.
std::optional<std::uint64_t> readDigits(const std::string& text, std::size_t pos, int base)
{
    if (pos >= text.size()) return std::nullopt;
    std::uint64_t value = 0;
    constexpr std::uint64_t ceiling = std::uint64_t{1} << 40;
    for (; pos < text.size(); ++pos) {
        const int d = digitValue(text[pos], base);
        if (d < 0) return std::nullopt;
        value = std::min(ceiling, value * base + d);
    }
    return value;
}

std::optional<std::uint64_t> readMagnitude(const std::string& text)
{
    std::size_t pos = text.find_first_not_of(' ');
    if (pos == std::string::npos) return std::nullopt;
    if (text[pos] == '$' || text[pos] == 'x' || text[pos] == 'X')
        return readDigits(text, pos + 1, 16);
    if (text.compare(pos, 2, "0x") == 0 || text.compare(pos, 2, "0X") == 0)
        return readDigits(text, pos + 2, 16);
    if (text[pos] == '+' || text[pos] == '-') ++pos;
    return readDigits(text, pos, 10);
}

} // namespace

int ParseEditValue(const std::string& text, int low, int high)
{
    const auto magnitude = readMagnitude(text);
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

BaseColour NearestBaseColour(const TPaletteEntry& colour, int greyHue)
{
    double H = 0, S = 0, V = 0;
    RgbToHsv(colour.R, colour.G, colour.B, H, S, V);
    const int luminosity = RoundProductHalfEven(V / 255.0, 100.0);
    if (std::isnan(H)) return {greyHue, 0, luminosity};
    // Hues are a circle: just under 360 rounds to 0, where the hue slider can go.
    return {int(std::nearbyint(H)) % 360, RoundProductHalfEven(S, 100.0), luminosity};
}

std::optional<BaseColour> ComplementOf(const TPaletteEntry& first)
{
    double H = 0, S = 0, V = 0;
    RgbToHsv(255 - first.R, 255 - first.G, 255 - first.B, H, S, V);
    if (std::isnan(H)) return std::nullopt;
    return BaseColour{int(std::nearbyint(H)), RoundProductHalfEven(S, 100.0),
                      RoundProductHalfEven(V / 255.0, 100.0)};
}
