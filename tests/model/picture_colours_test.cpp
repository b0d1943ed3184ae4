// SPDX-License-Identifier: GPL-3.0-or-later
// The colours of pictures painted here in known shares, and the roles they propose.
#include "model/picture_colours.h"

#include "model/colour_spaces.h"
#include "model/contrast.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <random>
#include <regex>
#include <string>
#include <vector>

namespace {

struct Paint {
    TPaletteEntry colour;
    double share;
};

// A small picture (112 x 112 pixels, as the reader hands them over) painted with the
// colours in their shares, each pixel off by up to `noise` in every channel.
std::vector<PicturePixel> Painted(const std::vector<Paint>& paints, int noise, unsigned seed = 7)
{
    constexpr int Pixels = 112 * 112;
    std::mt19937 random(seed);
    std::uniform_int_distribution<int> jitter(-noise, noise);
    std::vector<PicturePixel> pixels;
    for (const Paint& paint : paints) {
        const int n = static_cast<int>(paint.share * Pixels + 0.5);
        for (int i = 0; i < n; ++i) {
            const auto near = [&](int v) { return std::clamp(v + jitter(random), 0, 255); };
            pixels.push_back({{near(paint.colour.R), near(paint.colour.G), near(paint.colour.B)}, 1});
        }
    }
    return pixels;
}

double DeltaE(const TPaletteEntry& x, const TPaletteEntry& y)
{
    return Ciede2000(SrgbToLab(FromBytes(x)), SrgbToLab(FromBytes(y)));
}

double Chroma(const TPaletteEntry& colour) { return SrgbToOkLch(FromBytes(colour)).c; }

double Chroma(unsigned colour) { return Chroma(EntryFromColourValue(colour)); }

double SumOfShares(const PictureColours& colours)
{
    double sum = 0;
    for (const PictureColour& c : colours.colours) sum += c.share;
    return sum;
}

struct PaintedCase {
    const char* name;
    std::vector<Paint> paints; // by share, descending
    int noise;
};

TEST(PictureColours, PaintedColoursComeBackInTheOrderOfTheirShares)
{
    const std::vector<PaintedCase> cases = {
        {"logo",
         {{{255, 255, 255}, 0.50},
          {{20, 40, 110}, 0.25},
          {{240, 130, 20}, 0.12},
          {{0, 150, 140}, 0.08},
          {{250, 220, 40}, 0.05}},
         0},
        {"photo-like with noise",
         {{{90, 140, 200}, 0.30},
          {{40, 90, 40}, 0.22},
          {{200, 180, 150}, 0.15},
          {{120, 60, 30}, 0.10},
          {{230, 230, 225}, 0.08},
          {{180, 30, 40}, 0.06},
          {{60, 60, 60}, 0.04},
          {{150, 100, 190}, 0.01},
          {{250, 200, 0}, 0.01},
          {{0, 200, 220}, 0.01},
          {{255, 120, 180}, 0.01},
          {{10, 10, 10}, 0.01}},
         4},
        // Two blues close to each other but still told apart, and a colour at just 3 %.
        {"near colours", {{{0, 80, 200}, 0.60}, {{30, 110, 230}, 0.37}, {{220, 20, 60}, 0.03}}, 2},
    };
    for (const PaintedCase& c : cases) {
        const PictureColours found = QuantisePicture(Painted(c.paints, c.noise));
        EXPECT_NEAR(SumOfShares(found), 1, 1e-9) << c.name;
        EXPECT_FALSE(found.grey) << c.name;
        for (std::size_t i = 1; i < found.colours.size(); ++i)
            EXPECT_GE(found.colours[i - 1].share, found.colours[i].share) << c.name;
        std::size_t previous = 0;
        for (std::size_t p = 0; p < c.paints.size(); ++p) {
            const Paint& paint = c.paints[p];
            if (paint.share < 0.03) continue;
            std::size_t nearest = 0;
            for (std::size_t i = 1; i < found.colours.size(); ++i)
                if (DeltaE(found.colours[i].colour, paint.colour) < DeltaE(found.colours[nearest].colour, paint.colour))
                    nearest = i;
            EXPECT_LE(DeltaE(found.colours[nearest].colour, paint.colour), 2)
                << c.name << ": " << CodeText(paint.colour) << " came back as "
                << CodeText(found.colours[nearest].colour);
            EXPECT_NEAR(found.colours[nearest].share, paint.share, 0.01) << c.name << ": " << CodeText(paint.colour);
            if (p > 0) {
                EXPECT_GT(nearest, previous) << c.name << ": " << CodeText(paint.colour) << " out of order";
            }
            previous = nearest;
        }
    }
}

TEST(PictureColours, TheOrderOfThePixelsDoesNotMatter)
{
    std::vector<PicturePixel> pixels =
        Painted({{{200, 40, 40}, 0.4}, {{40, 160, 60}, 0.3}, {{30, 30, 160}, 0.2}, {{240, 240, 240}, 0.1}}, 12);
    // Weights that do not add up exactly in every order.
    for (std::size_t i = 0; i < pixels.size(); ++i) pixels[i].weight = 0.1 + 0.7 * static_cast<double>(i % 13) / 13;
    const PictureColours first = QuantisePicture(pixels);
    for (unsigned seed : {1u, 2u, 3u}) {
        std::shuffle(pixels.begin(), pixels.end(), std::mt19937(seed));
        EXPECT_EQ(QuantisePicture(pixels), first) << "shuffle " << seed;
    }
    std::reverse(pixels.begin(), pixels.end());
    EXPECT_EQ(QuantisePicture(pixels), first);
}

TEST(PictureColours, AGreyGradientGivesNoColourAndGreyRoles)
{
    std::vector<PicturePixel> pixels;
    for (int x = 0; x < 112; ++x)
        for (int y = 0; y < 112; ++y) {
            const int v = x * 255 / 111;
            pixels.push_back({{v, v, v}, 1});
        }
    const PictureColours found = QuantisePicture(pixels);
    EXPECT_TRUE(found.grey);
    ASSERT_FALSE(found.colours.empty());
    EXPECT_NEAR(SumOfShares(found), 1, 1e-9);
    for (const PictureColour& c : found.colours) EXPECT_LE(Chroma(c.colour), GreyChroma) << CodeText(c.colour);

    const RoleProposal proposal = ProposeRoles(found, 200);
    for (unsigned colour : proposal.roles) EXPECT_LE(Chroma(colour), GreyChroma);
    EXPECT_GE(proposal.typoOnFond, ProposedTypoContrast);
    EXPECT_EQ(proposal.base.saturation, 0);

    // A slightly tinted grey still counts as grey; a faint but real colour does not.
    EXPECT_TRUE(QuantisePicture({{{128, 128, 131}, 1}}).grey);
    EXPECT_FALSE(QuantisePicture({{{128, 120, 100}, 1}}).grey);
}

TEST(PictureColours, NothingWithoutWeight)
{
    EXPECT_TRUE(QuantisePicture({}).colours.empty());
    EXPECT_TRUE(QuantisePicture({{{255, 0, 0}, 0}, {{0, 255, 0}, -1}}).colours.empty());
    // Weightless pixels take no share of the others.
    const PictureColours one = QuantisePicture({{{255, 0, 0}, 0}, {{0, 0, 255}, 2}});
    ASSERT_EQ(one.colours.size(), 1u);
    EXPECT_EQ(one.colours[0].colour, (TPaletteEntry{0, 0, 255}));
    EXPECT_EQ(one.colours[0].share, 1);
}

TEST(PictureRoles, FondAndTypoMoveApartOnlyAsFarAsTheContrastNeeds)
{
    struct Case {
        TPaletteEntry light, dark;
    };
    const std::vector<Case> cases = {
        {{176, 176, 176}, {112, 112, 112}}, // two greys at 2:1
        {{140, 200, 230}, {60, 120, 160}},  // a light and a dark blue
        {{200, 90, 90}, {200, 90, 90}},     // one colour for both
    };
    for (const Case& c : cases) {
        const PictureColours picture{{{c.light, 0.6}, {c.dark, 0.4}}, false};
        const RoleProposal p = ProposeRoles(picture, 0);
        const TPaletteEntry fond = EntryFromColourValue(p.roles[roFond]);
        const TPaletteEntry typo = EntryFromColourValue(p.roles[roTypo]);
        const double ratio = ContrastRatio(typo, fond);
        EXPECT_GE(ratio, ProposedTypoContrast) << CodeText(c.light);
        EXPECT_LT(ratio, 4.7) << CodeText(c.light) << ": moved further than needed";
        EXPECT_DOUBLE_EQ(p.typoOnFond, ratio);
        // Lightness moved, hue kept (where there is one).
        const OkLch light = SrgbToOkLch(FromBytes(c.light));
        EXPECT_GT(SrgbToOkLch(FromBytes(fond)).l, light.l);
        EXPECT_LT(SrgbToOkLch(FromBytes(typo)).l, SrgbToOkLch(FromBytes(c.dark)).l);
        if (light.c > 0.05) {
            EXPECT_NEAR(SrgbToOkLch(FromBytes(fond)).h, light.h, 4) << CodeText(c.light);
        }
    }

    // Already readable: the picture's own colours, untouched.
    const PictureColours readable{{{{250, 245, 235}, 0.7}, {{30, 30, 50}, 0.3}}, false};
    const RoleProposal p = ProposeRoles(readable, 0);
    EXPECT_EQ(EntryFromColourValue(p.roles[roFond]), (TPaletteEntry{250, 245, 235}));
    EXPECT_EQ(EntryFromColourValue(p.roles[roTypo]), (TPaletteEntry{30, 30, 50}));
}

TEST(PictureRoles, FondAndTypoAreTheMostUsedLightAndDarkColours)
{
    const PictureColours picture{{{{0, 90, 200}, 0.40},    // the most used: a chromatic mid colour
                                  {{245, 245, 240}, 0.25}, // the most used light
                                  {{20, 20, 30}, 0.15},    // the most used dark
                                  {{255, 255, 255}, 0.12},
                                  {{0, 0, 0}, 0.08}},
                                 false};
    const RoleProposal p = ProposeRoles(picture, 0);
    EXPECT_EQ(EntryFromColourValue(p.roles[roFond]), (TPaletteEntry{245, 245, 240}));
    EXPECT_EQ(EntryFromColourValue(p.roles[roTypo]), (TPaletteEntry{20, 20, 30}));
}

TEST(PictureRoles, TheThreeColoursAreCharacteristicAndSpreadInHue)
{
    const PictureColours picture{{{{255, 255, 255}, 0.45},
                                  {{20, 60, 160}, 0.20},   // blue: dominante
                                  {{30, 70, 175}, 0.15},   // a second blue, too near in hue
                                  {{120, 120, 120}, 0.10}, // grey: never an accent
                                  {{240, 120, 10}, 0.06},  // orange: tonique
                                  {{0, 0, 0}, 0.04}},
                                 false};
    const RoleProposal p = ProposeRoles(picture, 0);
    EXPECT_EQ(EntryFromColourValue(p.roles[roDominante]), (TPaletteEntry{20, 60, 160}));
    EXPECT_EQ(EntryFromColourValue(p.roles[roTonique]), (TPaletteEntry{240, 120, 10}));
    // No third hue in the picture: one is turned from the dominante's, away from the other two.
    const double third = SrgbToOkLch(FromBytes(EntryFromColourValue(p.roles[roTroisieme]))).h;
    for (TRole role : {roDominante, roTonique}) {
        const double h = SrgbToOkLch(FromBytes(EntryFromColourValue(p.roles[role]))).h;
        EXPECT_GE(std::min(std::fabs(h - third), 360 - std::fabs(h - third)), 20) << role;
    }
    EXPECT_GT(Chroma(p.roles[roTroisieme]), GreyChroma);
    EXPECT_EQ(p.base, NearestBaseColour({20, 60, 160}, 0));

    // A small vivid colour weighs more than a larger dull one.
    const PictureColours vivid{{{{255, 255, 255}, 0.6}, {{150, 130, 120}, 0.3}, {{230, 0, 40}, 0.1}}, false};
    EXPECT_EQ(EntryFromColourValue(ProposeRoles(vivid, 0).roles[roDominante]), (TPaletteEntry{230, 0, 40}));
}

TEST(PictureRoles, TheJsonListsTheColoursWithSharesSummingToOne)
{
    const PictureColours picture{{{{255, 255, 255}, 1.0 / 3}, {{0, 0, 0}, 1.0 / 3}, {{200, 0, 0}, 1.0 / 3}}, false};
    const RoleProposal p = ProposeRoles(picture, 10);
    const std::string json = PictureColoursJson(picture, p);
    const std::regex shape(
        R"(\{"colours": \[(\{"hex": "#[0-9A-F]{6}", "share": [01]\.[0-9]{4}\}(, )?)+\], )"
        R"("base": \{"hue": [0-9]+, "saturation": [0-9]+, "luminosity": [0-9]+\}, )"
        R"("roles": \{"fond": "#[0-9A-F]{6}", "dominante": "#[0-9A-F]{6}", "tonique": "#[0-9A-F]{6}", )"
        R"("troisieme": "#[0-9A-F]{6}", "typo": "#[0-9A-F]{6}"\}\})");
    EXPECT_TRUE(std::regex_match(json, shape)) << json;
    EXPECT_NE(json.find("{\"hex\": \"#FFFFFF\", \"share\": 0.333"), std::string::npos) << json;
    EXPECT_NE(json.find("\"dominante\": \"#C80000\""), std::string::npos) << json;
    int sum = 0;
    const std::regex share(R"("share": ([01])\.([0-9]{4}))");
    for (auto it = std::sregex_iterator(json.begin(), json.end(), share); it != std::sregex_iterator(); ++it)
        sum += std::stoi((*it)[1]) * 10000 + std::stoi((*it)[2]);
    EXPECT_EQ(sum, 10000) << json;
    const std::string base = "\"base\": {\"hue\": " + std::to_string(p.base.hue) +
                             ", \"saturation\": " + std::to_string(p.base.saturation) +
                             ", \"luminosity\": " + std::to_string(p.base.luminosity);
    EXPECT_NE(json.find(base), std::string::npos) << json;
}

} // namespace
