// SPDX-License-Identifier: GPL-3.0-or-later
// The colours of pictures painted here in known shares, and the roles they propose.
#include "model/picture_colours.h"

#include "model/colour_spaces.h"
#include "model/composition_text.h"
#include "model/contrast.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>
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

struct Patch {
    TPaletteEntry colour;
    double x, y, width, height; // in pixels of the small picture, edges anywhere
};

// A 112 x 112 picture of flat patches on a ground, as the reader hands it over: a pixel
// on a patch's edge is the mix, in linear light, of the patch and what lies under it, and
// the ground is a little noisy (grain or compression), and shaded from its top colour to
// its bottom one where they differ.
std::vector<PicturePixel> Patches(const TPaletteEntry& ground, const std::vector<Patch>& patches,
                                  std::optional<TPaletteEntry> bottom = std::nullopt)
{
    constexpr int Side = 112;
    std::mt19937 random(3);
    std::uniform_int_distribution<int> grain(-3, 3);
    std::vector<PicturePixel> pixels;
    for (int y = 0; y < Side; ++y)
        for (int x = 0; x < Side; ++x) {
            const double down = y / (Side - 1.0);
            const TPaletteEntry under = bottom ? TPaletteEntry{int(ground.R + down * (bottom->R - ground.R)),
                                                               int(ground.G + down * (bottom->G - ground.G)),
                                                               int(ground.B + down * (bottom->B - ground.B))}
                                               : ground;
            LinearSrgb mix = ToLinear(FromBytes(under));
            for (const Patch& patch : patches) {
                const auto overlap = [](double from, double size, int at) {
                    return std::clamp(std::min(from + size, at + 1.0) - std::max(from, double(at)), 0.0, 1.0);
                };
                const double cover = overlap(patch.x, patch.width, x) * overlap(patch.y, patch.height, y);
                const LinearSrgb p = ToLinear(FromBytes(patch.colour));
                mix = {mix.r + cover * (p.r - mix.r), mix.g + cover * (p.g - mix.g), mix.b + cover * (p.b - mix.b)};
            }
            TPaletteEntry c = ToBytes(FromLinear(mix));
            const auto near = [&](int v) { return std::clamp(v + grain(random), 0, 255); };
            pixels.push_back({{near(c.R), near(c.G), near(c.B)}, 1});
        }
    return pixels;
}

struct PatchCase {
    const char* name;
    TPaletteEntry ground;
    std::vector<Patch> patches;
    std::optional<TPaletteEntry> groundBottom = std::nullopt;
};

// Every patch, however small, comes back as one of the picture's colours within ΔE2000 5 of
// its own: never averaged with a neighbour.
TEST(PictureColours, SeparatePatchesEachComeBackNearTheirOwnColour)
{
    const std::vector<PatchCase> cases = {
        {"red, green and blue on black",
         {8, 8, 8},
         {{{220, 30, 40}, 6.5, 6.5, 30, 45},
          {{30, 170, 60}, 40.3, 6.5, 30, 45},
          {{30, 60, 210}, 74.6, 6.5, 30, 45},
          {{120, 15, 20}, 6.5, 60.2, 30, 45},
          {{15, 80, 30}, 40.3, 60.2, 30, 45},
          {{15, 25, 100}, 74.6, 60.2, 30, 45}}},
        {"dark patches on white",
         {250, 250, 250},
         {{{110, 20, 30}, 10.5, 10.5, 40, 40}, {{20, 70, 35}, 60.5, 10.5, 40, 40}, {{60, 40, 20}, 10.5, 60.5, 40, 40}}},
        // A red accent of 1.5 %, the rest in blues and greys near each other.
        {"tiny saturated accent",
         {200, 205, 215},
         {{{40, 70, 130}, 0, 0, 112, 40},
          {{90, 120, 170}, 0, 40, 112, 30},
          {{130, 130, 135}, 0, 70, 56, 42},
          {{230, 20, 40}, 98.2, 98.2, 13.7, 13.7}}},
        {"many hues",
         {255, 255, 255},
         {{{230, 30, 30}, 4, 4, 20, 20},
          {{240, 140, 20}, 30, 4, 20, 20},
          {{240, 220, 30}, 56, 4, 20, 20},
          {{60, 180, 60}, 82, 4, 20, 20},
          {{20, 170, 170}, 4, 30, 20, 20},
          {{40, 90, 220}, 30, 30, 20, 20},
          {{130, 50, 200}, 56, 30, 20, 20},
          {{230, 60, 160}, 82, 30, 20, 20},
          {{40, 40, 40}, 4, 60, 104, 20}}},
        // Patches, two of them dark, over a shaded ground that takes many clusters to follow.
        {"patches over a shaded ground",
         {250, 200, 120},
         {{{200, 30, 40}, 8, 10, 22, 22},
          {{110, 15, 20}, 34, 10, 22, 22},
          {{30, 150, 60}, 60, 10, 22, 22},
          {{15, 75, 30}, 86, 10, 22, 22},
          {{30, 60, 200}, 8, 70, 22, 22},
          {{15, 25, 95}, 34, 70, 22, 22},
          {{230, 200, 30}, 60, 70, 22, 22},
          {{120, 40, 150}, 86, 70, 22, 22},
          {{240, 120, 160}, 8, 40, 18, 18},
          {{20, 20, 20}, 34, 40, 18, 18}},
         TPaletteEntry{60, 120, 200}},
    };
    for (const PatchCase& c : cases) {
        const PictureColours found = QuantisePicture(Patches(c.ground, c.patches, c.groundBottom));
        EXPECT_LE(found.colours.size(), PictureColourCount) << c.name;
        for (const Patch& patch : c.patches) {
            double nearest = 100;
            for (const PictureColour& f : found.colours) nearest = std::min(nearest, DeltaE(f.colour, patch.colour));
            EXPECT_LE(nearest, 5) << c.name << ": " << CodeText(patch.colour);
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
    // The blue is typo (the most used dark colour), so the orange is tonique, darkened as far
    // as a button on white needs; dominante is a blue of its own.
    const auto hueOf = [&](TRole role) { return SrgbToOkLch(FromBytes(EntryFromColourValue(p.roles[role]))).h; };
    const double orange = SrgbToOkLch(FromBytes({240, 120, 10})).h, blue = SrgbToOkLch(FromBytes({20, 60, 160})).h;
    EXPECT_EQ(EntryFromColourValue(p.roles[roTypo]), (TPaletteEntry{20, 60, 160}));
    EXPECT_NEAR(hueOf(roTonique), orange, 5);
    EXPECT_GE(ContrastRatio(EntryFromColourValue(p.roles[roTonique]), {255, 255, 255}), ProposedToniqueContrast);
    EXPECT_NEAR(hueOf(roDominante), blue, 8);
    // No third hue in the picture: one of the base colour's harmonies, away from the other two.
    EXPECT_GE(p.troisiemeHarmony, 0);
    const double third = SrgbToOkLch(FromBytes(EntryFromColourValue(p.roles[roTroisieme]))).h;
    for (TRole role : {roDominante, roTonique}) {
        const double h = SrgbToOkLch(FromBytes(EntryFromColourValue(p.roles[role]))).h;
        EXPECT_GE(std::min(std::fabs(h - third), 360 - std::fabs(h - third)), 20) << role;
    }
    EXPECT_GT(Chroma(p.roles[roTroisieme]), GreyChroma);
    // The base colour is the top-ranked colour's: a blue, the hue covering most.
    const std::vector<std::size_t> ranked = RankPictureColours(picture);
    ASSERT_EQ(ranked.size(), 2u);
    EXPECT_LE(SrgbToOkLch(FromBytes(picture.colours[ranked[0]].colour)).h, 270);
    EXPECT_GE(SrgbToOkLch(FromBytes(picture.colours[ranked[0]].colour)).h, 250);
    EXPECT_EQ(p.base, NearestBaseColour(picture.colours[ranked[0]].colour, 0));
}

TEST(PictureRoles, AVividColourThatCoversEnoughOutranksADullOneThatCoversMore)
{
    struct Case {
        const char* name;
        PictureColours picture;
        TPaletteEntry top;
    };
    const std::vector<Case> cases = {
        {"red over a dull taupe",
         {{{{255, 255, 255}, 0.6}, {{150, 130, 120}, 0.3}, {{230, 0, 40}, 0.1}}, false},
         {230, 0, 40}},
        {"green over a dull olive",
         {{{{240, 240, 235}, 0.4}, {{120, 115, 90}, 0.4}, {{40, 170, 70}, 0.15}, {{20, 20, 20}, 0.05}}, false},
         {40, 170, 70}},
        // Too small to lead (half a percent): the dull colour that covers the picture does.
        {"a speck of red",
         {{{{150, 130, 120}, 0.6}, {{250, 250, 250}, 0.395}, {{230, 0, 40}, 0.005}}, false},
         {150, 130, 120}},
        // Too small to rank at all, dull or vivid.
        {"specks", {{{{150, 130, 120}, 0.99}, {{90, 120, 110}, 0.006}, {{230, 0, 40}, 0.004}}, false}, {150, 130, 120}},
        // Two shades of one blue add up against a single vivid orange of a larger share.
        {"shades of one hue count together",
         {{{{250, 250, 250}, 0.4}, {{240, 130, 20}, 0.24}, {{30, 80, 180}, 0.18}, {{50, 100, 200}, 0.18}}, false},
         {30, 80, 180}},
    };
    for (const Case& c : cases) {
        const std::vector<std::size_t> ranked = RankPictureColours(c.picture);
        ASSERT_FALSE(ranked.empty()) << c.name;
        EXPECT_EQ(c.picture.colours[ranked[0]].colour, c.top) << c.name;
        EXPECT_EQ(ProposeRoles(c.picture, 0).base, NearestBaseColour(c.top, 0)) << c.name;
        for (std::size_t i : ranked) EXPECT_GT(Chroma(c.picture.colours[i].colour), GreyChroma) << c.name;
    }
    EXPECT_TRUE(RankPictureColours({{{{0, 0, 0}, 0.5}, {{128, 128, 128}, 0.5}}, true}).empty());
    EXPECT_EQ(RankPictureColours(cases[2].picture).size(), 2u) << "a vivid speck of half a percent ranks";
    EXPECT_EQ(RankPictureColours(cases[3].picture).size(), 1u) << "smaller specks do not";
}

// What every proposal keeps to: five roles that work as a page.
void ExpectAPage(const RoleProposal& p, const std::string& name)
{
    const auto entry = [&](TRole role) { return EntryFromColourValue(p.roles[role]); };
    for (TRole x : CompositionRoleOrder)
        for (TRole y : CompositionRoleOrder)
            if (x < y) {
                EXPECT_GE(DeltaE(entry(x), entry(y)), 10) << name << ": roles " << x << " and " << y << ", "
                                                          << CodeText(entry(x)) << " and " << CodeText(entry(y));
            }
    EXPECT_GE(ContrastRatio(entry(roTypo), entry(roFond)), ProposedTypoContrast) << name;
    EXPECT_GE(ContrastRatio(entry(roTonique), entry(roFond)), ProposedToniqueContrast) << name;
}

struct PageCase {
    const char* name;
    std::vector<PicturePixel> pixels;
    bool allGrey; // every role a grey
    bool harmony; // troisième from a harmony of the base colour (no third hue)
};

TEST(PictureRoles, EveryPictureGivesFiveDistinctRolesThatWorkAsAPage)
{
    const auto flat = [](TPaletteEntry c) { return std::vector<PicturePixel>(400, PicturePixel{c, 1}); };
    std::vector<PicturePixel> greys, dark, transparentIcon;
    for (int x = 0; x < 112; ++x)
        for (int y = 0; y < 112; ++y) {
            const int v = x * 255 / 111;
            greys.push_back({{v, v, v}, 1});
            // A dark photograph: a night sky from near black to deep blue, with a blue and a
            // red light.
            const bool blueLight = std::hypot(x - 30, y - 30) < 8;
            const bool redLight = std::hypot(x - 80, y - 60) < 7;
            const int shade = y / 8;
            dark.push_back({blueLight  ? TPaletteEntry{40, 110, 230}
                            : redLight ? TPaletteEntry{220, 40, 30}
                                       : TPaletteEntry{8 + shade / 2, 10 + shade / 2, 14 + shade},
                            1});
        }
    // An icon: a mid blue disc with a lighter ring; its transparent ground gives no pixels.
    for (int x = 0; x < 112; ++x)
        for (int y = 0; y < 112; ++y) {
            const double r = std::hypot(x - 56, y - 56);
            if (r < 40)
                transparentIcon.push_back({r < 30 ? TPaletteEntry{60, 110, 200} : TPaletteEntry{120, 160, 230}, 1});
        }
    const std::vector<PageCase> cases = {
        {"greyscale", greys, true, true},
        {"all black", flat({0, 0, 0}), true, true},
        {"all white", flat({255, 255, 255}), true, true},
        {"one flat colour", flat({200, 90, 90}), false, true},
        {"one dark colour", flat({20, 40, 110}), false, true},
        {"transparent icon", transparentIcon, false, true},
        {"dark photograph", dark, false, true},
        {"logo", Painted({{{255, 255, 255}, 0.5}, {{20, 40, 110}, 0.3}, {{240, 130, 20}, 0.2}}, 0), false, true},
        {"red, green and blue patches",
         Patches({8, 8, 8}, {{{220, 30, 40}, 6.5, 6.5, 30, 45},
                             {{30, 170, 60}, 40.3, 6.5, 30, 45},
                             {{30, 60, 210}, 74.6, 6.5, 30, 45}}),
         false, false},
    };
    for (const PageCase& c : cases) {
        const PictureColours colours = QuantisePicture(c.pixels);
        const RoleProposal p = ProposeRoles(colours, 200);
        const std::string name = std::string(c.name) + " " + PictureColoursJson(colours, p);
        ExpectAPage(p, name);
        EXPECT_EQ(p.troisiemeHarmony >= 0, c.harmony) << name;
        for (TRole role : CompositionRoleOrder)
            if (c.allGrey) {
                EXPECT_LE(Chroma(p.roles[role]), GreyChroma) << c.name << ": role " << role;
            }
        if (c.allGrey) {
            EXPECT_EQ(p.base.saturation, 0) << c.name;
        }
        // Tonique is the most vivid ranked colour that stands out from fond (and is not typo),
        // where there is one.
        const std::vector<std::size_t> ranked = RankPictureColours(colours);
        const TPaletteEntry fond = EntryFromColourValue(p.roles[roFond]);
        const TPaletteEntry typo = EntryFromColourValue(p.roles[roTypo]);
        double vivid = 0;
        for (std::size_t i : ranked)
            if (const TPaletteEntry colour = colours.colours[i].colour;
                ContrastRatio(colour, fond) >= ProposedToniqueContrast && DeltaE(colour, typo) >= 10)
                vivid = std::max(vivid, Chroma(colour));
        if (vivid > 0) {
            EXPECT_NEAR(Chroma(p.roles[roTonique]), vivid, 1e-9) << name;
        }
    }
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
    EXPECT_NE(json.find("\"tonique\": \"#C80000\""), std::string::npos) << json;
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
