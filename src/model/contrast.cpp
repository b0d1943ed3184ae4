#include "model/contrast.h"

#include "model/colour_spaces.h"

#include <cmath>

const std::array<ContrastPair, 4> CompositionContrastPairs = {{
    {roTypo, roFond, "Typo sur fond de page"},
    {roTypo, roTroisieme, "Typo sur 3ème couleur"},
    {roTonique, roFond, "Tonique sur fond de page"},
    {roTonique, roDominante, "Tonique sur dominante"},
}};

namespace {

const char* LevelName(ContrastLevel level)
{
    constexpr const char* names[] = {"insuffisant", "AA", "AAA"};
    return names[int(level)];
}

} // namespace

double RelativeLuminance(const TPaletteEntry& colour)
{
    const LinearSrgb linear = ToLinear(FromBytes(colour));
    return 0.2126 * linear.r + 0.7152 * linear.g + 0.0722 * linear.b;
}

double ContrastRatio(const TPaletteEntry& text, const TPaletteEntry& background)
{
    const double a = RelativeLuminance(text);
    const double b = RelativeLuminance(background);
    return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

ContrastLevel NormalTextLevel(double ratio)
{
    if (ratio >= 7.0) return ContrastLevel::AAA;
    if (ratio >= 4.5) return ContrastLevel::AA;
    return ContrastLevel::Insufficient;
}

std::string ContrastText(double ratio)
{
    // A hair above the cut keeps 21 (computed as 20.999...) at 21,0.
    const long tenths = long(std::floor(ratio * 10.0 + 1e-9));
    return std::to_string(tenths / 10) + "," + std::to_string(tenths % 10) + ":1 — " +
           LevelName(NormalTextLevel(ratio));
}

std::string CompositionContrastReport(const std::array<unsigned, RoleCount>& roleColours)
{
    std::string report;
    for (const ContrastPair& pair : CompositionContrastPairs) {
        if (!report.empty()) report += '\n';
        const double ratio = ContrastRatio(EntryFromColourValue(roleColours[pair.text]),
                                           EntryFromColourValue(roleColours[pair.background]));
        report += std::string(pair.label) + " : " + ContrastText(ratio);
    }
    return report;
}
