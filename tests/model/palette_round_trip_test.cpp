// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/colour_exports.h"
#include "model/composition_text.h"
#include "model/developer_formats.h"
#include "model/mockup_page.h"
#include "model/palette_import.h"
#include "model/palette_roles.h"

#include <gtest/gtest.h>

#include <functional>
#include <random>

namespace {

// A composition is written in each export format, read back through the palette readers, turned
// into roles again and compared with what was written. The Exports table pairs a format's name
// with a function that does the writing and reading, so a new format needs only a new row to be
// covered. Folder bridges the two sides for exports made of several files, copying path and text
// from the writer's type into the reader's. Other tests check the base colour, both where an
// export carries it and where it must be worked out from the dominante.
std::vector<PaletteFolderFile> Folder(const std::vector<FolderFile>& files)
{
    std::vector<PaletteFolderFile> folder;
    for (const FolderFile& f : files) folder.push_back({f.path, f.text});
    return folder;
}

struct Export {
    const char* name;
    // Both colour sets are passed to every row so that one loop can call them all; formats written
    // from the light colours alone ignore the second.
    std::function<PaletteRead(const RoleColours& light, const ContrastColours& dark)> readBack;
};

std::vector<NamedColour> Named(const RoleColours& roles) { return CompositionNamedColours(roles); }
std::vector<RoleShades> Shades(const RoleColours& light, const ContrastColours& dark)
{
    return CompositionShades(light, dark);
}

// Every format Quillane writes a composition in, read back as "Ouvrir" reads it.
const Export Exports[] = {
    {"css",
     [](const RoleColours& r, const ContrastColours&) { return ReadPaletteBytes(CssCustomProperties(Named(r))); }},
    {"css light-dark",
     [](const RoleColours& r, const ContrastColours& d) { return ReadPaletteBytes(CssLightDark(Shades(r, d))); }},
    {"tailwind",
     [](const RoleColours& r, const ContrastColours& d) { return ReadPaletteBytes(TailwindTheme(Shades(r, d))); }},
    {"scss",
     [](const RoleColours& r, const ContrastColours& d) { return ReadPaletteBytes(SassPartial(Shades(r, d))); }},
    {"android colors.xml",
     [](const RoleColours& r, const ContrastColours& d) {
         return ReadPaletteBytes(AndroidColours(Shades(r, d), false));
     }},
    {"android folder",
     [](const RoleColours& r, const ContrastColours& d) {
         return ReadPaletteFolder(Folder(AndroidResources(Shades(r, d))));
     }},
    {"ios asset catalog",
     [](const RoleColours& r, const ContrastColours& d) {
         return ReadPaletteFolder(Folder(AssetCatalog(Shades(r, d))));
     }},
    {"tokens", [](const RoleColours& r, const ContrastColours&) { return ReadPaletteBytes(DesignTokens(Named(r))); }},
    {"tokens with shades",
     [](const RoleColours& r, const ContrastColours& d) {
         return ReadPaletteBytes(DesignTokensWithShades(Shades(r, d)));
     }},
    {"gpl", [](const RoleColours& r,
               const ContrastColours&) { return ReadPaletteBytes(GimpPalette(CompositionExportTitle(r), Named(r))); }},
    {"ase",
     [](const RoleColours& r, const ContrastColours&) {
         return ReadPaletteBytes(AdobeSwatchExchange(CompositionExportTitle(r), Named(r)));
     }},
    {"html", [](const RoleColours& r, const ContrastColours& d) { return ReadPaletteBytes(MockupPage(r, d)); }},
    {"cmp", [](const RoleColours& r, const ContrastColours&) { return ReadPaletteBytes(EncodeCompositionFile(r)); }},
};

RoleColours RandomRoles(std::mt19937& random)
{
    // The upper bound is inclusive and keeps the top byte zero, so every value drawn is a plain
    // 24-bit colour.
    std::uniform_int_distribution<unsigned> colour(0, 0xFFFFFF);
    RoleColours roles{};
    for (unsigned& role : roles) role = colour(random);
    return roles;
}

TEST(PaletteRoundTrip, EveryExportOfSeededCompositionsOpensAsTheSameFile)
{
    // The fixed seed makes a failing composition number reproducible with the same standard
    // library. Light and dark colours are drawn from one generator in turn, so an extra draw
    // changes every composition after it.
    std::mt19937 random(1000);
    for (int n = 0; n < 1000; ++n) {
        const RoleColours light = RandomRoles(random);
        // The dark colours differ from the light ones: a reader that took them would show.
        const ContrastColours dark{RandomRoles(random), 0x303030};
        // Only the roles go into this encoding, so comparing the encoded files says nothing about
        // the base colour, which the tests below cover.
        const std::string expected = EncodeCompositionFile(light);
        for (const Export& e : Exports) {
            const PaletteRead read = e.readBack(light, dark);
            ASSERT_TRUE(read.palette) << e.name << ": " << read.fault;
            const ImportedComposition composition = CompositionOfPalette(*read.palette, 180);
            // The roles must have been recognised by name; a proposal could hit the right colours
            // by chance. With 13 formats and 1000 compositions, ASSERT also stops at the first
            // failure instead of repeating it thousands of times.
            ASSERT_FALSE(composition.proposed) << e.name;
            ASSERT_EQ(EncodeCompositionFile(composition.roles), expected) << e.name << ", composition " << n;
        }
    }
}

TEST(PaletteRoundTrip, BaseColourIsTheNearestToTheDominanteWhereNoneIsCarried)
{
    std::mt19937 random(5);
    for (int n = 0; n < 20; ++n) {
        const RoleColours light = RandomRoles(random);
        const PaletteRead read = ReadPaletteBytes(CssCustomProperties(Named(light)));
        ASSERT_TRUE(read.palette);
        // The expected value is computed from the colours before export, so a dominante altered on
        // the way could show here as well.
        EXPECT_EQ(CompositionOfPalette(*read.palette, 180).base,
                  NearestBaseColour(EntryFromColourValue(light[roDominante]), 180));
    }
}

TEST(PaletteRoundTrip, PaletteExportsCarryTheirBaseColour)
{
    // An ordinary colour and both ends of the ranges. At saturation and luminosity 0 the colours
    // cannot give the base back: palette_test.cpp expects twelve identical greys for hue 77 there,
    // and the same codes for level 0 as for level 1. The numbers have to travel in the title.
    for (const BaseColour base : {BaseColour{180, 75, 75}, BaseColour{0, 0, 0}, BaseColour{359, 100, 100}}) {
        PaletteEntries entries{};
        for (int k = 0; k < PaletteSize; ++k)
            entries[k] = PaletteEntryAt(base.hue, base.saturation, base.luminosity, k);
        const std::string title = PaletteExportTitle(base.hue, base.saturation, base.luminosity);
        for (const std::string& bytes : {GimpPalette(title, PaletteNamedColours(entries)),
                                         AdobeSwatchExchange(title, PaletteNamedColours(entries))}) {
            const PaletteRead read = ReadPaletteBytes(bytes);
            ASSERT_TRUE(read.palette) << read.fault;
            // Equal colours must not be merged, or a palette of identical greys would come back
            // shorter than twelve.
            EXPECT_EQ(read.palette->colours.size(), 12u);
            EXPECT_EQ(CompositionOfPalette(*read.palette, 180).base, base);
        }
    }
}

} // namespace
