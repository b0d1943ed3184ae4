// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/palette_import.h"
#include "model/share_code.h"
#include "model/text_palette.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

namespace {

// Each test hands file bytes, pasted text or a folder of files to a palette reader and checks the
// PaletteRead that comes back: either a palette with the expected content, or a fault line that
// opens as expected. Input comes from fixture files and from tables in the tests, and SCOPED_TRACE
// names the table row at work so that a failure can be traced to it. A fixture that cannot be
// opened reads as an empty string, so a missing file only shows up later, in the test's own
// checks.
std::string Fixture(const std::string& name)
{
    std::ifstream file(std::string(QUILLANE_FIXTURES_DIR) + "/palettes/" + name, std::ios::binary);
    std::ostringstream bytes;
    bytes << file.rdbuf();
    return bytes.str();
}

// Splits each 0xRRGGBB literal into its channels: 0x264653 gives 0x26, 0x46 and 0x53, that is 38,
// 70 and 83. Red is taken without a mask, so a literal must not go beyond 24 bits.
std::vector<ImportedColour> Colours(std::initializer_list<std::pair<const char*, unsigned>> rows)
{
    std::vector<ImportedColour> colours;
    for (const auto& [name, rgb] : rows)
        colours.push_back({name, {int(rgb >> 16), int(rgb >> 8 & 0xFF), int(rgb & 0xFF)}});
    return colours;
}

// Palettes as other tools write them, each with every colour it must give, names kept.
struct OtherTool {
    const char* file;
    std::vector<ImportedColour> colours;
};

TEST(PaletteReaders, OtherToolsPalettesGiveTheirColoursAndNames)
{
    // An unnamed colour stays in the list with an empty name, as 0xF4A261 does. A reference comes
    // back as a colour of its own: brand.link repeats the 0xE76F51 of brand.accent under its own
    // name.
    const OtherTool cases[] = {
        {"brand.gpl", Colours({{"Bleu nuit", 0x264653},
                               {"Vert d'eau", 0x2A9D8F},
                               {"Sable", 0xE9C46A},
                               {"", 0xF4A261},
                               {"Terre cuite", 0xE76F51}})},
        // RGB as it is, CMYK by 255 × (1 − C) × (1 − K), Lab 50/0/0 is the grey 119, grey 0.5 is 128.
        {"groups.ase", Colours({{"Rouge vif", 0xFF0080},
                                {"Orange imprimé", 0xCC6600},
                                {"Gris Lab", 0x777777},
                                {"Gris", 0x808080},
                                {"Hors groupe 🎨", 0x0000FF}})},
        // Sizes, fonts and easing are no colours; var() takes the colour named before.
        {"theme.css", Colours({{"--color-avocado-100", 0xFCFCFC},
                               {"--color-avocado-200", 0xF8FCDD},
                               {"--color-avocado-300", 0xC5E88A},
                               {"--color-avocado-400", 0xA0D250},
                               {"--color-brand", 0xC5E88A}})},
        // Format 2025.10 with an alias, and the older "value" of other tools; dimensions left out.
        {"tokens.json", Colours({{"brand.primary", 0x2784D5},
                                 {"brand.accent", 0xE76F51},
                                 {"legacy.background", 0xFAFAFA},
                                 {"brand.link", 0xE76F51}})},
        // Alpha first and dropped; a reference to a colour before; strings left out.
        {"colors.xml",
         Colours({{"primary", 0x6200EE}, {"primary_variant", 0x3700B3}, {"accent", 0x6200EE}, {"scrim", 0x000000}})},
        // A brand guide's lines: each colour named by the words around it.
        {"brand.txt", Colours({{"Fond", 0xFFFDF8}, {"Texte", 0x1B1B1B}, {"Primary", 0x264653}, {"Accent", 0xE76E50}})},
    };
    for (const OtherTool& c : cases) {
        SCOPED_TRACE(c.file);
        const PaletteRead read = ReadPaletteBytes(Fixture(c.file));
        // ASSERT and not EXPECT, since the next line dereferences the palette; a refused fixture
        // therefore ends the test and the rows after it are not run.
        ASSERT_TRUE(read.palette) << read.fault;
        // Whole lists are compared, so a missing, extra, renamed or reordered colour fails.
        EXPECT_EQ(read.palette->colours, c.colours);
    }
}

// What a designer copies: each text with the colours it must give, in order.
struct Pasted {
    std::string text;
    std::vector<unsigned> colours;
};

TEST(PaletteReaders, EveryColourOfAPastedTextComesInOrder)
{
    // The channels of hsl(43 74% 66%) come to 232.5, 196.1 and 104.1, hence 0xE8C468, which is
    // near the 0xE9C46A of the other rows but not equal to it. In the last row "tan" is also a CSS
    // colour name, and is passed over because the text holds a hex code.
    const Pasted cases[] = {
        {"https://exemple.co/palette/264653-2a9d8f-e9c46a-f4a261-e76f51",
         {0x264653, 0x2A9D8F, 0xE9C46A, 0xF4A261, 0xE76F51}},
        {"#264653\n#2A9D8F\r\n\n#E9C46A\n", {0x264653, 0x2A9D8F, 0xE9C46A}},
        {"264653\t2a9d8f\te9c46a", {0x264653, 0x2A9D8F, 0xE9C46A}},
        {"Bleu #264653, vert rgb(42, 157, 143); sable hsl(43 74% 66%)", {0x264653, 0x2A9D8F, 0xE8C468}},
        {"38 70 83 Bleu nuit\n42 157 143", {0x264653, 0x2A9D8F}},
        // Named colours count only where nothing else is a colour.
        {"navy, teal, coral", {0x000080, 0x008080, 0xFF7F50}},
        {"Le tan du navire : #FF0000", {0xFF0000}},
    };
    for (const Pasted& c : cases) {
        SCOPED_TRACE(c.text);
        const PaletteRead read = ReadTextPalette(c.text);
        ASSERT_TRUE(read.palette) << read.fault;
        // Packs the channels the opposite way to Colours, 42, 157, 143 into 0x2A9D8F, so that the
        // rows can be written as plain numbers. Names are not compared here.
        std::vector<unsigned> got;
        for (const ImportedColour& colour : read.palette->colours)
            got.push_back(unsigned(colour.colour.R) << 16 | unsigned(colour.colour.G) << 8 | unsigned(colour.colour.B));
        EXPECT_EQ(got, c.colours);
    }
}

TEST(PaletteReaders, PastedShareCodeGivesTheWholeComposition)
{
    const SharedComposition shared{{200, 40, 90}, {0x010203, 0x040506, 0x070809, 0x0A0B0C, 0x0D0E0F}, 3};
    // The code stands between words and punctuation, so the reader has to find it inside the text.
    const PaletteRead read = ReadTextPalette("Regarde : " + EncodeShareCode(shared) + " !");
    ASSERT_TRUE(read.palette) << read.fault;
    ASSERT_TRUE(read.palette->shared);
    EXPECT_EQ(*read.palette->shared, shared);
    std::string code = EncodeShareCode(shared);
    // Whatever stands at index 20 becomes a different character: an 'A' turns into 'B', anything
    // else into 'A'. Writing one fixed letter would leave the code intact whenever it already held
    // that letter.
    code[20] = code[20] == 'A' ? 'B' : 'A';
    EXPECT_EQ(ReadTextPalette(code).fault, ShareCodeFaultText(ShareCodeFault::Mistyped));
}

// Hostile or broken bytes: refused in one French line, whatever the reader.
struct Refused {
    const char* what;
    std::string bytes;
    std::string fault; // the start of the line
};

std::string Repeated(const std::string& part, int times)
{
    std::string text;
    for (int k = 0; k < times; ++k) text += part;
    return text;
}

TEST(PaletteReaders, HostileFilesAreRefusedInOneFrenchLine)
{
    // The no-break space before the colon is part of the messages; an ordinary space here would
    // make the comparisons fail.
    const std::string damaged = "Palette illisible\u00a0: ";
    // The explicit length keeps the zero bytes, which would end a plain C string. The eight bytes
    // are version 1.0 and a count of one block, so the rows built on this header fail in the block
    // and not before it.
    const std::string ase = "ASEF" + std::string("\0\1\0\0\0\0\0\1", 8);
    // An ASE block opens with a two-byte type and a four-byte length, high byte first. In the "ase
    // not a number" row the length 0x16 is 22: 2 for the name's length, 2 for the name, 4 for the
    // model, 12 for three floats and 2 for the colour type; each float, 0x7FC00000, is a NaN. The
    // binary row splits its literal after \x7F because the hex escape would otherwise swallow the
    // E of ELF.
    const Refused cases[] = {
        {"ase header cut", "ASEF\0\1", damaged + "fichier .ase sans son en-tête"},
        {"ase version", "ASEF" + std::string("\0\2\0\0\0\0\0\1", 8), damaged + "version"},
        {"ase block past the end", ase + std::string("\0\1\xFF\xFF\xFF\xFF", 6), damaged + "fichier .ase tronqué"},
        {"ase name past its block", ase + std::string("\0\1\0\0\0\2\xFF\xFF", 8), damaged + "couleur abîmée"},
        {"ase unknown model", ase + std::string("\0\1\0\0\0\x08\0\1\0\0XYZ ", 14),
         damaged + "modèle de couleur inconnu"},
        {"ase not a number",
         ase + std::string("\0\1\0\0\0\x16\0\1\0\0RGB \x7F\xC0\0\0\x7F\xC0\0\0\x7F\xC0\0\0\0\2", 28),
         damaged + "couleur abîmée"},
        {"gpl component too large", "GIMP Palette\n300 0 0 rouge\n", damaged + "ligne de fichier .gpl"},
        {"gpl row cut", "GIMP Palette\n1 2\n", damaged + "ligne de fichier .gpl"},
        {"json cut", "{\"fond\": {\"$value\": \"#fff\"", damaged + "fichier JSON mal formé"},
        {"json nested too deep", "{\"a\":" + Repeated("[", 100000), damaged + "fichier JSON mal formé"},
        {"xml colour", "<resources><color name=\"a\">#GG0000</color></resources>", damaged + "couleur Android"},
        {"xml never closed", "<resources><color name=\"a\">#FF0000", damaged + "élément <color> jamais fermé"},
        {"binary",
         std::string("\x7F"
                     "ELF\x02\x01\x01\0\0\0",
                     10),
         damaged + "fichier binaire"},
        {"composition cut", "Ce mod\xE8le de composition utilise les couleurs suivantes:\r\nDominante",
         damaged + "fichier de composition abîmé"},
        {"too large", std::string(PaletteFileCap + 1, ' '), "Fichier trop gros pour une palette"},
        {"too many colours", "GIMP Palette\n" + Repeated("1 2 3\n", int(PaletteColourCap) + 1),
         "Palette de plus de 10"},
        {"no colour in a palette", "GIMP Palette\nName: vide\n", NoColourText()},
        {"no colour in a text", "Bonjour, voici le devis.", NoColourText()},
        {"no colour in tokens", "{\"taille\": {\"$type\": \"dimension\", \"$value\": \"4px\"}}", NoColourText()},
    };
    for (const Refused& c : cases) {
        SCOPED_TRACE(c.what);
        const PaletteRead read = ReadPaletteBytes(c.bytes);
        EXPECT_FALSE(read.palette);
        EXPECT_TRUE(read.fault.starts_with(c.fault)) << read.fault;
        EXPECT_EQ(read.fault.find('\n'), std::string::npos);
    }
}

TEST(PaletteReaders, ColourSetsOfACatalogAreReadInEveryComponentForm)
{
    // The dark entry comes first and must not be the one taken. In the other, 0.500 is a fraction,
    // 127.5 of 255 rounded to 0x80, while 255 is a decimal byte and 0x10 a hexadecimal one.
    const std::string set = R"({"colors": [
        {"appearances": [{"appearance": "luminosity", "value": "dark"}],
         "color": {"color-space": "srgb", "components": {"red": "0x00", "green": "0x00", "blue": "0x00", "alpha": "1.000"}},
         "idiom": "universal"},
        {"color": {"color-space": "srgb", "components": {"red": "0.500", "green": "255", "blue": "0x10", "alpha": "1.000"}},
         "idiom": "universal"}], "info": {"author": "xcode", "version": 1}})";
    // The colour's name is expected from the folder Marque.colorset, as the JSON holds none. The
    // catalog's own Contents.json has no colour and must not get the folder refused.
    const PaletteRead read = ReadPaletteFolder(
        {{"Assets.xcassets/Contents.json", "{}"}, {"Assets.xcassets/Marque.colorset/Contents.json", set}});
    ASSERT_TRUE(read.palette) << read.fault;
    EXPECT_EQ(read.palette->colours, Colours({{"Marque", 0x80FF10}}));
}

} // namespace
