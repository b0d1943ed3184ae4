// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/colour_code.h"
#include "model/css_colour.h"
#include "model/css_named_colours.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>

namespace {

constexpr TPaletteEntry Teal{48, 192, 192};
constexpr TPaletteEntry Red{255, 0, 0};

struct Case {
    std::string text;
    std::optional<TPaletteEntry> colour;
};

void ExpectColours(const std::vector<Case>& cases)
{
    for (const Case& c : cases) EXPECT_EQ(ParseColourCode(c.text), c.colour) << '"' << c.text << '"';
}

TEST(CssColour, HexadecimalCodesOfEveryLength)
{
    ExpectColours({
        {"#3CC", TPaletteEntry{51, 204, 204}},
        {"#3cc8", TPaletteEntry{51, 204, 204}},
        {"#30C0C0FF", Teal},
        {"#30c0c000", Teal}, // alpha is ignored, even 0
        {"3CC", TPaletteEntry{51, 204, 204}},
        {"30C0C0FF", Teal},
        {"FFFFFF", TPaletteEntry{255, 255, 255}},
        {"#30C0C0C", std::nullopt},
        {"#30C0C", std::nullopt},
        {"#12", std::nullopt},
    });
}

// Values from a browser's reading of the same notations.
TEST(CssColour, EveryFunctionInBothSyntaxes)
{
    ExpectColours({
        {"rgba(48, 192, 192, 0.5)", Teal},
        {"rgb(48 192 192 / 50%)", Teal},
        {"rgb(100% 50% 0%)", TPaletteEntry{255, 128, 0}},
        {"rgb(100%, 50%, 0%, 1)", TPaletteEntry{255, 128, 0}},
        {"rgb(18.8% 192 75.3%)", Teal}, // the space syntax mixes numbers and percentages
        {"rgb(none 192 192)", TPaletteEntry{0, 192, 192}},
        {"rgb(+48 1.92e2 192.0)", Teal},
        {"hsl(180 60% 47%)", Teal},
        {"hsl(180, 60%, 47%)", Teal},
        {"hsla(180deg, 60%, 47%, .5)", Teal},
        {"hsl(180 60 47)", Teal},
        {"hsl(0.5turn 60% 47%)", Teal},
        {"hsl(200grad 60% 47%)", Teal},
        {"hsl(3.14159265rad 60% 47% / none)", Teal},
        {"hsl(-180 60% 47%)", Teal},
        {"hsl(540DEG 60% 47%)", Teal},
        {"hsl(none 0% 50%)", TPaletteEntry{128, 128, 128}},
        {"hwb(180 19% 25%)", TPaletteEntry{48, 191, 191}},
        {"hwb(90 60% 60%)", TPaletteEntry{128, 128, 128}},
        {"lab(54.29% 80.8 69.89)", Red},
        {"lab(54.29 64.64% 55.91%)", Red}, // a and b: 100 % is 125
        {"lch(54.29 106.84 40.86)", Red},
        {"lch(54.29% 71.227% 40.86)", Red}, // chroma: 100 % is 150
        {"oklab(0.62796 0.22486 0.12585)", Red},
        {"oklab(62.796% 56.215% 31.4625%)", Red}, // a and b: 100 % is 0.4
        {"oklch(0.62796 0.25768 29.234)", Red},
        {"oklch(62.796% 64.42% 29.234deg / 0.3)", Red},
        {"OKLCH(1 0 none)", TPaletteEntry{255, 255, 255}},
        {"lab(0 0 0)", TPaletteEntry{0, 0, 0}},
    });
}

TEST(CssColour, WhatTheNotationsDoNotAllow)
{
    ExpectColours({
        {"rgb(none, 192, 192)", std::nullopt}, // none only in the space syntax
        {"hsl(180, 60, 47)", std::nullopt},    // the comma syntax wants percentages
        {"hwb(180, 19%, 25%)", std::nullopt},  // hwb() has no comma syntax
        {"lab(54, 80, 69)", std::nullopt},     {"rgb(1 2 3 4)", std::nullopt},
        {"rgb(1, 2 3)", std::nullopt},         {"rgb(1 2 3 /)", std::nullopt},
        {"rgb(1 2 3 / 4 5)", std::nullopt},    {"rgb(1deg 2 3)", std::nullopt},
        {"hsl(180% 60% 47%)", std::nullopt},   {"hsl(180px 60% 47%)", std::nullopt},
        {"rgb(1em 2 3)", std::nullopt},        {"rgb(1 2 3", std::nullopt},
        {"rgb (1 2 3)", std::nullopt},         {"color(srgb 1 0 0)", std::nullopt},
        {"transparent", std::nullopt},         {"currentcolor", std::nullopt},
        {"currentColor", std::nullopt},        {"color: transparent;", std::nullopt},
    });
}

// Out of sRGB, chroma is reduced at the same lightness and hue; clipping each component
// instead would give another colour.
TEST(CssColour, ColoursOutsideSrgbAreGamutMappedNotClipped)
{
    for (const char* text : {"oklch(0.7 0.4 150)", "lch(50 150 300)", "lab(80 -120 60)", "hsl(120 150% 50%)"}) {
        SCOPED_TRACE(text);
        const auto colour = FindCssColour(text);
        ASSERT_TRUE(colour);
        ASSERT_TRUE(InSrgbGamut(*colour, 0));
        const OkLch mapped = SrgbToOkLch(*colour);
        const std::string code(text);
        if (code.starts_with("oklch")) {
            EXPECT_NEAR(mapped.l, 0.7, 0.02);
            EXPECT_NEAR(mapped.h, 150, 3);
            EXPECT_LT(mapped.c, 0.4);
        }
        const Srgb raw = OkLchToSrgb(mapped);
        EXPECT_TRUE(InSrgbGamut(raw));
    }
    // Clipping oklch(0.7 0.4 150) would turn it 7.5 degrees of hue away.
    const TPaletteEntry mapped = *ParseColourCode("oklch(0.7 0.4 150)");
    const Srgb raw = OkLchToSrgb({0.7, 0.4, 150});
    const OkLch clipped =
        SrgbToOkLch({std::clamp(raw.r, 0.0, 1.0), std::clamp(raw.g, 0.0, 1.0), std::clamp(raw.b, 0.0, 1.0)});
    EXPECT_GT(std::abs(clipped.h - 150), 5);
    EXPECT_LT(std::abs(SrgbToOkLch(FromBytes(mapped)).h - 150), 3);
}

TEST(CssColour, NamedColoursInAnyCase)
{
    ExpectColours({
        {"rebeccapurple", TPaletteEntry{102, 51, 153}},
        {"LightSeaGreen", TPaletteEntry{32, 178, 170}},
        {" Teal\n", TPaletteEntry{0, 128, 128}},
        {"grey", TPaletteEntry{128, 128, 128}},
        {"color: orange;", TPaletteEntry{255, 165, 0}},
        {"Fond de page : aliceblue", TPaletteEntry{240, 248, 255}},
        {"yellowgreen", TPaletteEntry{154, 205, 50}},
        {"rouge", std::nullopt},
    });
    EXPECT_FALSE(NamedCssColour("aliceblue-x"));
    EXPECT_FALSE(NamedCssColour("a-very-long-name-that-is-no-colour"));
}

TEST(CssColour, TheFirstColourInSurroundingText)
{
    ExpectColours({
        {"color: #30C0C0;", Teal},
        {"  --palette-0: #30C0C0;\n", Teal},
        {"48 192 192\tpalette-0", Teal},
        {"GIMP Palette\nName: Quillane\nColumns: 3\n#\n 48 192 192\tpalette-0\n255 0 0\tpalette-1\n", Teal},
        {"Fond de page: #30C0C0", Teal},
        {"Fond de page\u00a0: #30C0C0", Teal},
        {"background-color: hsl(180 60% 47%) !important;", Teal},
        {"a { color: rgb(255 0 0); background: #30C0C0 }", Red},
        {"Code 30C0C0 pour le fond", Teal},
        {"rgb(300 0 0 0) puis #30C0C0", Teal}, // a broken function does not hide what follows
        // Explicit codes come before names, which prose is full of.
        {"Couleur orange : #30C0C0", Teal},
        {"Ligne 3 : 48 192 192", std::nullopt}, // a palette row starts a line
    });
}

// Words, numbers, anchors and identifiers hold no colour.
TEST(CssColour, NoColourInsideWords)
{
    ExpectColours({
        {"bad", std::nullopt},
        {"add", std::nullopt},
        {"beef", std::nullopt},
        {"123", std::nullopt},
        {"Fond", std::nullopt},
        {"Fond de page", std::nullopt},
        {"bad add fed cafe", std::nullopt},
        {"decade facade 123456 20261216", std::nullopt},
        {"Il fait beau: ADD", std::nullopt},
        {"badge #fff", TPaletteEntry{255, 255, 255}},
        {"page.html#fff", std::nullopt},
        {"&#123;", std::nullopt},
        {"id 3f2a9c1e-77aa-4bd2", std::nullopt},
        {"palette-red: 1", std::nullopt},
        {"credits", std::nullopt}, // "red" inside a word
        {"wired_tan", std::nullopt},
        {"myrgb(1 2 3)", std::nullopt},
        {"--tan: 4", std::nullopt}, // a custom property's name
        {"1 2", std::nullopt},
        {"12 mars 2026", std::nullopt},
        {"256 0 0\tnom", std::nullopt},
    });
}

// In copied pages, style sheets, sources and notes, a code counts where a designer means a
// colour: not where it names a link's target, an element, a file or a version.
TEST(CssColour, CodesOnlyWhereAColourIsMeant)
{
    ExpectColours({
        {"<a href=\"#bad\">lien</a>", std::nullopt},
        {"<a href='#bad'>lien</a> <span style=\"color:#30C0C0\">", Teal},
        {"<rect fill=\"url(#a1b2c3)\"/>", std::nullopt},
        {"https://exemple.fr/#fade", std::nullopt},
        {"https://exemple.fr/page?fond=#fade", std::nullopt},
        {"#feed { color: #30C0C0; }", Teal},
        {"#feed, #bad {\n  margin: 0;\n}", std::nullopt},
        {"#fade.actif a", std::nullopt},
        {"#bad:hover", std::nullopt},
        {"<link href=\"style.css?v=3f2a1b\">", std::nullopt},
        {"<img src=\"img/ab12cd.png\">", std::nullopt},
        {"ab12cd.png", std::nullopt},
        {"C:\\images\\ab12cd\\fond", std::nullopt},
        {"commit 3f2a1b9c dans main", std::nullopt},
        {"Tél. 06 12 34 56 78\nFond : #30C0C0", Teal},
        {"06 12 34 56 78", std::nullopt},
        {"Note\n48 192 192 fond\nà revoir", std::nullopt}, // one row in prose is no palette
        {"48 192 192 fond\n255 0 0 titre", Teal},
        {"GIMP Palette\n48 192 192\n", Teal},
        // What reads and should.
        {"0x30C0C0", Teal},
        {"const QRgb fond = 0x30c0c0;", Teal},
        {"La couleur du fond : #30C0C0.", Teal},
        {"#30C0C0, #FF0000", Teal},
        {"a { color:#30C0C0 }", Teal},
        {"a{color:#30C0C0}", Teal},
        {".bouton { background: #30C0C0 !important; }", Teal},
        {"--fond: #30C0C0;", Teal},
        {"Fond (#30C0C0)", Teal},
        {"\"#30C0C0\"", Teal},
        // Link targets in Markdown, the numbers of requests and tickets, and addresses.
        {"Voir [ici](#bad) pour le fond", std::nullopt},
        {"Corrigé par la PR #482", std::nullopt},
        {"pull request #482", std::nullopt},
        {"Issue #482", std::nullopt},
        {"ticket #4821", std::nullopt},
        {"bug #482", std::nullopt},
        {"Facture n\u00b0 #482", std::nullopt},
        {"num\u00e9ro #482", std::nullopt},
        {"Message-ID: <20261218.7b2d4e@exemple.fr>", std::nullopt},
        {"Écrire à 7b2d4e@exemple.fr", std::nullopt},
        {"PR #482 : le fond passe à #30C0C0", Teal},
        {"Fond #482", TPaletteEntry{0x44, 0x88, 0x22}},
        {"Fond [ici](#bad) ou (#30C0C0)", Teal},
        {"a{color:#30C0C0}@media print{a{color:#000}}", Teal},
    });
}

TEST(CssColour, GarbageEndsCleanly)
{
    for (const std::string& text :
         {std::string("rgb("), std::string("rgb(1e999999 0 0)"), std::string("#"),
          std::string("oklch(1e308 1e308 1e308)"), std::string("hsl(1e-999 5e5% 5%)"), std::string(4096, '('),
          std::string("\0#fff", 5), std::string("rgb(1 2 3 / 4 / 5)")}) {
        const auto colour = FindCssColour(text);
        if (colour) {
            EXPECT_TRUE(InSrgbGamut(*colour, 0)) << text;
        }
    }
    EXPECT_EQ(ParseColourCode("rgb(1e999999 0 0)"), Red);
    EXPECT_EQ(ParseColourCode("rgb(1e-999999 " + std::string(400, '9') + " -" + std::string(400, '9') + "deg)"),
              std::nullopt);
    EXPECT_EQ(ParseColourCode("rgb(1e-999999 " + std::string(400, '9') + " -" + std::string(400, '9') + ")"),
              (TPaletteEntry{0, 255, 0}));
    EXPECT_EQ(ParseColourCode("oklch(2 1e308 1e308)"), (TPaletteEntry{255, 255, 255}));
}

} // namespace

namespace {

// For each sixth of the hue circle, the components that are the largest and the second.
constexpr int SectorOrder[6][2] = {{0, 1}, {1, 0}, {1, 2}, {2, 1}, {2, 0}, {0, 2}};

// Bytes worked out in whole numbers from the sector formula of HSL (chroma, second largest
// component, lightness offset): hsl(h s% l%) with whole figures, halves rounded up.
TPaletteEntry HslInWholeNumbers(int h, int s, int l)
{
    // Everything in 1/600000ths of the 0..1 range.
    const int chroma = (100 - std::abs(2 * l - 100)) * s * 60;
    const int second = (100 - std::abs(2 * l - 100)) * s * (60 - std::abs(h % 120 - 60));
    const int offset = l * 6000 - chroma / 2;
    int c[3] = {0, 0, 0};
    const int sector = h / 60;
    c[SectorOrder[sector][0]] = chroma;
    c[SectorOrder[sector][1]] = second;
    const auto byte = [&](int v) { return int((255LL * (v + offset) * 2 + 600000) / 1200000); };
    return {byte(c[0]), byte(c[1]), byte(c[2])};
}

// hwb(h w% b%) the same way: the pure hue mixed with white and black.
TPaletteEntry HwbInWholeNumbers(int h, int w, int b)
{
    if (w + b >= 100) {
        const int grey = int((255LL * w * 2 + (w + b)) / (2 * (w + b)));
        return {grey, grey, grey};
    }
    int pure[3] = {0, 0, 0}; // in 1/60ths
    pure[SectorOrder[h / 60][0]] = 60;
    pure[SectorOrder[h / 60][1]] = 60 - std::abs(h % 120 - 60);
    const auto byte = [&](int p) { return int((255LL * (p * (100 - w - b) + w * 60) * 2 + 6000) / 12000); };
    return {byte(pure[0]), byte(pure[1]), byte(pure[2])};
}

TEST(CssColour, HalvesRoundUpAsTheWebReadsThem)
{
    ExpectColours({
        {"hsl(0 75% 40%)", TPaletteEntry{0xB3, 0x1A, 0x1A}},
        {"hwb(0 0% 70%)", TPaletteEntry{0x4D, 0, 0}},
        {"rgb(16.5 0 0)", TPaletteEntry{0x11, 0, 0}},
        {"rgb(16.49999999999999999 0 0)", TPaletteEntry{0x10, 0, 0}},
        // 127.49999745: browsers give 128, reading the percentage in single precision.
        {"hsl(0 0% 49.999999%)", TPaletteEntry{127, 127, 127}},
        {"hwb(120 30% 50%)", TPaletteEntry{77, 128, 77}},
        {"hsl(120 30% 50%)", TPaletteEntry{89, 166, 89}},
        {"hsl(0 -50% 40%)", TPaletteEntry{102, 102, 102}},
        {"hwb(90 50% 50%)", TPaletteEntry{128, 128, 128}},
        {"rgb(20% none none)", TPaletteEntry{51, 0, 0}},
        {"rgb(50% 10% 30%)", TPaletteEntry{128, 26, 77}},
        {"hsl(0.5turn 75% 40%)", TPaletteEntry{0x1A, 0xB3, 0xB3}},
        {"hsl(200grad 75% 40%)", TPaletteEntry{0x1A, 0xB3, 0xB3}},
        // Negative whiteness or blackness is kept, and the colour out of sRGB gamut mapped.
        {"hwb(67.456grad 34.28% -4.51%)", TPaletteEntry{255, 255, 255}},
        // Hues turn round however large; comments inside a function are blanks.
        {"hsl(1e30 100% 50%)", HslInWholeNumbers(280, 100, 50)}, // 10^30 = 280 modulo 360
        {"hsl(-3600000000000000000240 100% 50%)", HslInWholeNumbers(120, 100, 50)},
        {"hsl(1000000000000000000.25turn 75% 40%)", HslInWholeNumbers(90, 75, 40)},
        {"hwb(-1e7 0% 0%)", HwbInWholeNumbers(80, 0, 0)}, // -10^7 = 80 modulo 360
        {"rgb(1 /* rouge */ 2 3)", TPaletteEntry{1, 2, 3}},
        {"hsl(/**/120/* h */ 30%/**/50%)", TPaletteEntry{89, 166, 89}},
        {"rgb(1 /* 2 3)", std::nullopt},
        // Figures too long for 128 bits are worked out in longer whole numbers, never as 0.
        {"rgb(99.0000000000000000000000000000000003% 88% 32%)", TPaletteEntry{0xFC, 0xE0, 0x52}},
        {"hwb(0 0% 70.00000000000000000000000000000000001%)", TPaletteEntry{0x4C, 0, 0}},
        {"hsl(0.52359877559829887307710723054658380rad 74.999999999999999999999999999999999% "
         "40.000000000000000000000000000000001%)",
         TPaletteEntry{0xB3, 0x66, 0x1A}},
        {"hwb(0.500000000000000000000001turn 40.0000000000000000000000000% 9.9999999999999999999999999%)",
         TPaletteEntry{0x66, 0xE5, 0xE6}},
        {"hsl(266.66666666666666666666666666grad 39.999999999999999999999999999% 63.331440248051640296012010367%)",
         TPaletteEntry{0x7C, 0x7C, 0xC7}},
        // A hue in radians leaves the other components exact.
        {"hsl(1rad 75% 40%)", TPaletteEntry{0xB3, 0xAC, 0x1A}},
        // Negative whiteness, where the mapping into sRGB is a clip: the exact components clipped.
        {"hwb(60 -20% 30%)", TPaletteEntry{0xB3, 0xB3, 0}},
        {"hwb(150 -20% 20%)", TPaletteEntry{0, 0xCC, 0x4D}},
    });
}

// A figure a hair above a whole one gives the whole one's bytes, however many figures say it:
// lightness, whiteness and percentages of red only raise the components, and bytes change
// only at halves, which go up already.
TEST(CssColour, LongFiguresGiveTheBytesOfTheExactValue)
{
    // Hues every 45 degrees, written in each unit.
    const auto hue = [](int degrees, int unit, const std::string& zeros) {
        const int eighths = degrees / 45;
        switch (unit) {
        case 0: return std::to_string(degrees) + "." + zeros;
        case 1: return std::to_string(degrees) + "." + zeros + "deg";
        case 2: return std::to_string(eighths * 50) + "." + zeros + "grad";
        default:
            return std::to_string(eighths / 8) + "." + std::to_string(1000 + eighths % 8 * 125).substr(1) + zeros +
                   "turn";
        }
    };
    for (int figures = 10; figures <= 60; figures += 10) {
        const std::string zeros(std::size_t(figures - 4), '0');
        const std::string hair = "." + zeros + "1%"; // the last of `figures` figures
        for (int h = 0; h < 360; h += 45)
            for (int s = 0; s <= 100; s += 10)
                for (int l = 0; l <= 99; l += 3) {
                    const std::string hsl =
                        "hsl(" + hue(h, l % 4, zeros) + " " + std::to_string(s) + "% " + std::to_string(l) + hair + ")";
                    ASSERT_EQ(ParseColourCode(hsl), HslInWholeNumbers(h, s, l)) << hsl;
                    const std::string hwb =
                        "hwb(" + hue(h, s % 4, zeros) + " " + std::to_string(l) + hair + " " + std::to_string(s) + "%)";
                    ASSERT_EQ(ParseColourCode(hwb), HwbInWholeNumbers(h, l, s)) << hwb;
                }
        for (int p = 0; p < 100; ++p) {
            const std::string rgb = "rgb(" + std::to_string(p) + hair + " 0% 0%)";
            ASSERT_EQ(ParseColourCode(rgb), (TPaletteEntry{(255 * p * 2 + 100) / 200, 0, 0})) << rgb;
        }
    }
}

TEST(CssColour, WholeFigureHslAndHwbGiveTheirExactBytes)
{
    for (int h = 0; h < 360; h += 5)
        for (int s = 0; s <= 100; ++s)
            for (int l = 0; l <= 100; ++l) {
                const std::string figures =
                    std::to_string(h) + " " + std::to_string(s) + "% " + std::to_string(l) + "%)";
                ASSERT_EQ(ParseColourCode("hsl(" + figures), HslInWholeNumbers(h, s, l)) << "hsl(" << figures;
                ASSERT_EQ(ParseColourCode("hwb(" + figures), HwbInWholeNumbers(h, s, l)) << "hwb(" << figures;
            }
}

} // namespace
