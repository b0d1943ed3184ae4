// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/composition_text.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

namespace {

std::string Fixture(const std::string& name)
{
    std::ifstream in(std::string(QUILLANE_FIXTURES_DIR) + "/" + name, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

RoleColours InitialColours()
{
    RoleColours colours{};
    for (const InitialRole& initial : InitialRoleColours) colours[initial.role] = initial.colour;
    return colours;
}

// The initial composition with one line replaced (1 = the header, 2..6 the role lines).
std::string InitialFileWithLine(int number, const std::string& line)
{
    std::string bytes = Fixture("initial.cmp");
    std::size_t start = 0;
    for (int n = 1; n < number; ++n) start = bytes.find("\r\n", start) + 2;
    const std::size_t end = bytes.find("\r\n", start);
    return bytes.replace(start, end - start, line);
}

RoleColours With(RoleColours colours, TRole role, unsigned colour)
{
    colours[role] = colour;
    return colours;
}

const std::string Header = "Ce mod\xE8le de composition utilise les couleurs suivantes:";

TEST(CompositionFile, InitialCompositionSavesAsTheHandWrittenFile)
{
    const std::string fixture = Fixture("initial.cmp");
    ASSERT_EQ(fixture.size(), 173u);
    EXPECT_EQ(EncodeCompositionFile(InitialColours()), fixture);
}

TEST(CompositionFile, HandWrittenFileReadsAsTheInitialComposition)
{
    EXPECT_EQ(DecodeCompositionFile(Fixture("initial.cmp")), InitialColours());
}

TEST(CompositionFile, ColoursSurviveSavingAndReading)
{
    const RoleColours colours = {0x00123456, 0x00ABCDEF, 0x00000001, 0x00FFFFFF, 0x00010000};
    EXPECT_EQ(DecodeCompositionFile(EncodeCompositionFile(colours)), colours);
    // The unused fourth byte of a colour reference is not written.
    const std::string bytes = EncodeCompositionFile({0xFF0000C3, 0, 0, 0, 0});
    EXPECT_EQ(bytes.size(), 173u);
    EXPECT_EQ(bytes.substr(58 + 23, 21), "Dominante   : #C30000");
}

TEST(CompositionFile, FilesTheReaderAccepts)
{
    struct Case {
        const char* what;
        std::string bytes;
        RoleColours colours; // indexed by role: Dominante, Tonique, 3ème, Typo, Fond
    };
    const RoleColours initial = InitialColours();
    const RoleColours greenDominante = {0x0000FF80, 0x000000FF, 0x00C3FFC3, 0, 0x00FFFFFF};
    const std::string roleLines = "Fond de page: #FFFFFF\rDominante   : #C3FFFF\rTonique     : #FF0000\r"
                                  "3\xE8 couleur  : #C3FFC3\rTypographie : #000000";
    // clang-format off
    const Case cases[] = {
        {"labels are ignored", InitialFileWithLine(3, "\x01\xFFz\t;#  \xE8\xE8 \x7F--:80FF00"), greenDominante},
        {"a lone LF is part of the label", InitialFileWithLine(3, "Domi\nnante  : #80FF00"), greenDominante},
        {"lower-case digits", InitialFileWithLine(3, "Dominante   : #80ff00"), greenDominante},
        // A first digit that is not one reads as 0; the second digit of its pair still counts.
        {"bad first digits", InitialFileWithLine(3, "Dominante   : #G8 FZ0"), With(initial, roDominante, 0x00000F08)},
        {"blank first digit", InitialFileWithLine(5, "3\xE8 couleur  : #C3 FC3"), With(initial, roTroisieme, 0x00C30FC3)},
        {"CR alone ends lines", Header + "\r" + roleLines, initial},
        {"no line end after the last line", Header + "\r\n" + roleLines, initial},
        {"text after the code", InitialFileWithLine(2, "Fond de page: #FFFFFF ; fond blanc"), initial},
        {"lines after the sixth", Fixture("initial.cmp") + "Typographie : #123456\r\n" + std::string(100000, 'x'),
         initial},
    };
    // clang-format on
    for (const Case& c : cases) EXPECT_EQ(DecodeCompositionFile(c.bytes), c.colours) << c.what;
}

TEST(CompositionFile, FilesTheReaderRefuses)
{
    struct Case {
        const char* what;
        std::string bytes;
    };
    std::string utf8Header = Header;
    utf8Header.replace(6, 1, "\xC3\xA8");
    std::string lfOnly = Fixture("initial.cmp");
    for (std::size_t at; (at = lfOnly.find('\r')) != std::string::npos;) lfOnly.erase(at, 1);
    const std::string initial = Fixture("initial.cmp");
    // clang-format off
    const Case cases[] = {
        {"empty file", ""},
        {"trailing blank after the header", InitialFileWithLine(1, Header + " ")},
        {"header in other letter case", InitialFileWithLine(1, "ce mod\xE8le de composition utilise les couleurs suivantes:")},
        {"header in upper case", InitialFileWithLine(1, "CE MOD\xC8LE DE COMPOSITION UTILISE LES COULEURS SUIVANTES:")},
        {"header in UTF-8", InitialFileWithLine(1, utf8Header)},
        {"header cut short", InitialFileWithLine(1, Header.substr(0, 55))},
        {"LF-only lines", lfOnly},
        {"header only", Header + "\r\n"},
        {"over-long first line", Header + std::string(1 << 20, 'x')},
        {"zero bytes", std::string(1 << 20, '\0')},
        {"short role line", InitialFileWithLine(4, "Tonique     : #FF000")},
        {"empty role line", InitialFileWithLine(2, "")},
        {"missing role line", initial.substr(0, initial.rfind("Typographie"))},
        {"missing role line, no line end", initial.substr(0, initial.rfind("\r\nTypographie"))},
        {"bad second digit", InitialFileWithLine(3, "Dominante   : #C3FFFG")},
        {"blank second digit", InitialFileWithLine(5, "3\xE8 couleur  : #C3F C3")},
        {"bad second digit in the last role line", InitialFileWithLine(6, "Typographie : #00000x")},
        {"role line past the cap", InitialFileWithLine(4, "Tonique     : #FF0000" + std::string(256 - 20, ' '))},
        {"sixth line past the cap", initial.substr(0, initial.size() - 2) + std::string(1 << 20, ' ')},
    };
    // clang-format on
    for (const Case& c : cases) EXPECT_EQ(DecodeCompositionFile(c.bytes), std::nullopt) << c.what;
}

TEST(CompositionFile, LongestAcceptedFileFitsTheReadLimit)
{
    const auto atCap = [](const std::string& line) {
        return line + std::string(CompositionRoleLineCap - line.size(), ' ');
    };
    const std::string longest = Header + "\r\n" + atCap("Fond de page: #FFFFFF") + "\r\n" +
                                atCap("Dominante   : #C3FFFF") + "\r\n" + atCap("Tonique     : #FF0000") + "\r\n" +
                                atCap("3\xE8 couleur  : #C3FFC3") + "\r\n" + atCap("Typographie : #000000");
    // One byte more than the longest accepted file tells a sixth line that is too long.
    EXPECT_EQ(longest.size() + 1, CompositionFileReadLimit);
    EXPECT_EQ(DecodeCompositionFile(longest), InitialColours());
    EXPECT_EQ(DecodeCompositionFile(longest + " "), std::nullopt);
    EXPECT_EQ(DecodeCompositionFile(longest + "\r\n" + std::string(5000, '\0')), InitialColours());
}

TEST(HexPairToByte, Examples)
{
    struct Case {
        const char* pair;
        int value;
    };
    // clang-format off
    const Case cases[] = {
        {"C3", 195}, {"80", 128}, {"0F", 15}, {"FF", 255}, {"00", 0}, {"A9", 169},
        // Only upper-case digits count; a first character that is not one leaves the low nibble alone.
        {"c3", 3}, {"G5", 5}, {" F", 15}, {"#0", 0},
        // A second character that is not a digit counts as 0.
        {"5G", 80}, {"Ff", 240}, {"F", 240}, {"", 0},
    };
    // clang-format on
    for (const Case& c : cases) EXPECT_EQ(HexPairToByte(c.pair), c.value) << c.pair;
}

TEST(CompositionText, InitialCompositionAsClipboardText)
{
    const std::u16string text = CompositionText(InitialColours());
    EXPECT_EQ(text, u"Ce modèle de composition utilise les couleurs suivantes:"
                    u"\nFond de page: #FFFFFF"
                    u"\nDominante   : #C3FFFF"
                    u"\nTonique     : #FF0000"
                    u"\n3ème couleur: #C3FFC3"
                    u"\nTypographie : #000000");
    EXPECT_EQ(text.size(), 166u);
    EXPECT_EQ(text.find(u'\r'), std::u16string::npos);
}

TEST(CompositionText, ThirdColourLineUsesTheLongLabel)
{
    EXPECT_EQ(CompositionTextLine(roTroisieme, 0x00563412), u"3ème couleur: #123456");
    const std::u16string text = CompositionText({0, 0, 0x00ABCDEF, 0, 0});
    EXPECT_NE(text.find(u"\n3ème couleur: #EFCDAB\n"), std::u16string::npos);
}

} // namespace
