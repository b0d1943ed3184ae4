// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/contrast.h"

#include "model/colour_spaces.h"

#include <algorithm>
#include <cmath>

namespace {

struct SizeLevels {
    double aa, aaa;
    const char* name;
    const char* examples; // in the line of levels
};
constexpr SizeLevels LevelsOfSize[] = {{4.5, 7.0, "texte courant", ""},
                                       {3.0, 4.5, "grand texte", " (titre, intertitres)"}};

// A level's ratio in French: "7", "4,5".
std::string LevelFigure(double ratio)
{
    const long tenths = std::lround(ratio * 10.0);
    return std::to_string(tenths / 10) + (tenths % 10 ? "," + std::to_string(tenths % 10) : "");
}

constexpr const char* LevelNames[] = {"insuffisant", "AA", "AAA"};

// The names of the roles as the text of a pair, indexed by TRole.
constexpr const char* TextNames[RoleCount] = {"Dominante", "Tonique", "3ème couleur", "Typo", "Fond"};

struct Ground {
    const char* name;
    int role; // the role whose colour it is, or -1 for the buttons' grey
};
constexpr Ground Grounds[] = {
    {"fond de page", roFond}, {"dominante", roDominante}, {"3ème couleur", roTroisieme}, {"gris des boutons", -1}};

} // namespace

double RelativeLuminance(const TPaletteEntry& colour)
{
    const LinearSrgb linear = BytesToLinear(colour);
    return 0.2126 * linear.r + 0.7152 * linear.g + 0.0722 * linear.b;
}

namespace {

double RatioOfLuminances(double a, double b) { return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05); }

} // namespace

double ContrastRatio(const TPaletteEntry& text, const TPaletteEntry& background)
{
    return RatioOfLuminances(RelativeLuminance(text), RelativeLuminance(background));
}

ContrastLevel TextLevel(double ratio, TextSize size)
{
    const SizeLevels& levels = LevelsOfSize[int(size)];
    if (ratio >= levels.aaa) return ContrastLevel::AAA;
    if (ratio >= levels.aa) return ContrastLevel::AA;
    return ContrastLevel::Insufficient;
}

std::string ContrastRatioText(double ratio)
{
    // The product may round up to the next tenth: the figure shown never exceeds the ratio.
    long tenths = long(std::floor(ratio * 10.0));
    if (double(tenths) / 10.0 > ratio) --tenths;
    return std::to_string(tenths / 10) + "," + std::to_string(tenths % 10) + ":1";
}

std::string ContrastText(double ratio, TextSize size)
{
    return ContrastRatioText(ratio) + " — " + LevelNames[int(TextLevel(ratio, size))];
}

std::string ContrastTextName(TRole text) { return TextNames[text]; }
std::string ContrastGroundName(ContrastGround ground) { return Grounds[int(ground)].name; }
std::string ContrastLevelName(ContrastLevel level) { return LevelNames[int(level)]; }

std::vector<JudgedPair> JudgeContrastPairs(const std::vector<ContrastPair>& pairs, const ContrastColours& colours)
{
    // Each colour's luminance once: the report follows every render of the preview.
    std::array<double, RoleCount> roleLuminances;
    for (int role = 0; role < RoleCount; ++role)
        roleLuminances[role] = RelativeLuminance(EntryFromColourValue(colours.roles[role]));
    const double greyLuminance = RelativeLuminance(EntryFromColourValue(colours.buttonGrey));
    std::vector<JudgedPair> judged;
    judged.reserve(pairs.size());
    for (const ContrastPair& pair : pairs) {
        const Ground& ground = Grounds[int(pair.ground)];
        const double ratio =
            RatioOfLuminances(roleLuminances[pair.text], ground.role < 0 ? greyLuminance : roleLuminances[ground.role]);
        judged.push_back({pair, ratio, TextLevel(ratio, pair.size)});
    }
    return judged;
}

std::string ContrastThresholds()
{
    std::string levels = "Seuils";
    const char* separator = " : ";
    for (const SizeLevels& size : LevelsOfSize) {
        levels += separator + std::string(size.name) + size.examples + " AA " + LevelFigure(size.aa) + ":1, AAA " +
                  LevelFigure(size.aaa) + ":1";
        separator = " ; ";
    }
    return levels;
}

namespace {

// The report's lines, the failing pairs first.
std::string ReportLines(const std::vector<ContrastPair>& pairs, const ContrastColours& colours)
{
    // Both sizes of a text on one ground share a line when they meet the same level.
    struct Line {
        TRole text;
        ContrastGround ground;
        ContrastLevel level;
        std::string verdict, sizes;
    };
    std::vector<Line> lines;
    for (const JudgedPair& judged : JudgeContrastPairs(pairs, colours)) {
        const ContrastPair& pair = judged.pair;
        const char* size = LevelsOfSize[int(pair.size)].name;
        const auto same = std::find_if(lines.begin(), lines.end(), [&](const Line& line) {
            return line.text == pair.text && line.ground == pair.ground && line.level == judged.level;
        });
        if (same != lines.end()) same->sizes += std::string(", ") + size;
        else lines.push_back({pair.text, pair.ground, judged.level, ContrastText(judged.ratio, pair.size), size});
    }
    std::string failing, passing;
    for (const Line& line : lines) {
        const bool fails = line.level == ContrastLevel::Insufficient;
        (fails ? failing : passing) += std::string(fails ? "✗ " : "") + TextNames[line.text] + " sur " +
                                       Grounds[int(line.ground)].name + " : " + line.verdict + " (" + line.sizes +
                                       ")\n";
    }
    return failing + passing;
}

} // namespace

std::string CompositionContrastReport(const std::vector<ContrastPair>& pairs, const ContrastColours& colours)
{
    return ReportLines(pairs, colours) + ContrastThresholds();
}

std::string DarkVariantContrastReport(const std::vector<ContrastPair>& pairs, const ContrastColours& dark)
{
    if (pairs.empty()) return {};
    std::string lines = ReportLines(pairs, dark);
    lines.pop_back(); // the light report's levels line ends without a line end; so does this part
    return "\n\nVariante sombre (pour un lecteur en mode sombre) :\n" + lines;
}
