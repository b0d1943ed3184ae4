// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/contrast_scales.h"

#include "model/colour_spaces.h"
#include "model/contrast.h"

#include <cmath>
#include <cstdio>

namespace {

double Ratio(double first, double second)
{
    return (std::max(first, second) + 0.05) / (std::min(first, second) + 0.05);
}

// The line's points, each worked out once however many steps look at it.
class Line {
public:
    Line(const TPaletteEntry& colour, double fondLuminance, bool darker)
        : own(SrgbToOkLch(FromBytes(colour))), fondLuminance(fondLuminance), darker(darker)
    {
        luminance.fill(-1);
    }

    bool known(int k) const { return luminance[k] >= 0; }
    const TPaletteEntry& bytes(int k)
    {
        evaluate(k);
        return points[k];
    }
    // The point's ratio against the fond, or 0 when it lies on the fond's other side.
    double ratio(int k)
    {
        evaluate(k);
        const bool onSide = darker ? luminance[k] <= fondLuminance : luminance[k] >= fondLuminance;
        return onSide ? Ratio(luminance[k], fondLuminance) : 0;
    }

private:
    void evaluate(int k)
    {
        if (luminance[k] >= 0) return;
        points[k] = OnLightnessLine(double(k) / LinePoints, own.c < 0.0001 ? 0.0 : own.c, own.h);
        luminance[k] = RelativeLuminance(points[k]);
    }

    OkLch own;
    double fondLuminance;
    bool darker;
    std::array<double, LinePoints + 1> luminance;
    std::array<TPaletteEntry, LinePoints + 1> points;
};

// Rounding to bytes can make the ratio step back by a little between neighbouring points, so
// the crossing a bisection brackets is searched this far around for the least overshoot.
constexpr int Around = 3;

// The point meeting `target` with the least overshoot (nearer the fond on a tie), or -1.
int Crossing(Line& line, double target, bool darker)
{
    // Away from the fond is towards k = 0 when darker: index `i` counts from the far end.
    const auto at = [&](int i) { return darker ? i : LinePoints - i; };
    const auto meets = [&](int i) { return line.ratio(at(i)) >= target; };
    if (!meets(0)) return -1;
    int low = 0;           // meets
    int high = LinePoints; // past the last point that meets, when it does not meet itself
    if (meets(high)) low = high;
    // The points the earlier steps worked out narrow the bracket before any new one is.
    for (int i = low + 1; i < high; ++i)
        if (line.known(at(i))) {
            if (!meets(i)) high = i;
            else low = i;
        }
    while (high - low > 1) {
        const int middle = (low + high) / 2;
        (meets(middle) ? low : high) = middle;
    }
    int best = -1;
    for (int i = std::max(0, low - Around); i <= std::min(LinePoints, low + Around); ++i) {
        const double ratio = line.ratio(at(i));
        if (ratio >= target && (best < 0 || ratio <= line.ratio(at(best)))) best = i;
    }
    return at(best);
}

// "1,05:1", "15:1": a target as written, with a French decimal comma.
std::string TargetText(double target)
{
    char text[32];
    std::snprintf(text, sizeof text, "%g", target);
    std::string written = text;
    for (char& c : written)
        if (c == '.') c = ',';
    return written + ":1";
}

} // namespace

bool ContrastScaleGoesDarker(const TPaletteEntry& fond)
{
    const double luminance = RelativeLuminance(fond);
    return Ratio(luminance, 0) >= Ratio(luminance, 1);
}

TPaletteEntry LinePoint(const TPaletteEntry& colour, int k)
{
    const OkLch own = SrgbToOkLch(FromBytes(colour));
    return OnLightnessLine(double(k) / LinePoints, own.c < 0.0001 ? 0.0 : own.c, own.h);
}

ContrastScale ContrastScaleOf(const TPaletteEntry& colour, const TPaletteEntry& fond, const ContrastTargets& targets)
{
    const bool darker = ContrastScaleGoesDarker(fond);
    const double fondLuminance = RelativeLuminance(fond);
    Line line(colour, fondLuminance, darker);
    ContrastScale scale{};
    for (int step = 0; step < ScaleStepCount; ++step) {
        int k = Crossing(line, targets[step], darker);
        scale.reached[step] = k >= 0;
        if (k < 0) k = darker ? 0 : LinePoints; // the farthest the line goes from the fond
        scale.steps[step] = line.bytes(k);
        scale.ratios[step] = Ratio(RelativeLuminance(scale.steps[step]), fondLuminance);
    }
    return scale;
}

std::string UnreachedContrastText(const std::string& name, const ContrastScale& scale, const ContrastTargets& targets)
{
    std::string text;
    for (int step = 0; step < ScaleStepCount; ++step)
        if (!scale.reached[step])
            text += name + "-" + std::to_string(ScaleSteps[step]) + "\u00a0: " + TargetText(targets[step]) + " visé, " +
                    ContrastRatioText(scale.ratios[step]) + " au plus sur ce fond\n";
    return text;
}
