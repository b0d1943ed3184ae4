// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/composition_text.h"
#include "model/share_code.h"

#include <gtest/gtest.h>

#include <random>
#include <string>

namespace {

constexpr std::string_view Alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_";

SharedComposition RandomComposition(std::mt19937& random)
{
    std::uniform_int_distribution<int> hue(0, 359), level(0, 100), harmony(-1, 8);
    std::uniform_int_distribution<unsigned> colour(0, 0xFFFFFF);
    SharedComposition c;
    c.base = {hue(random), level(random), level(random)};
    for (unsigned& role : c.roles) role = colour(random);
    c.harmony = harmony(random);
    return c;
}

// Version 1 as it was first written: later versions must keep reading these codes as they are.
struct VersionOneCode {
    SharedComposition composition;
    const char* code;
};
// clang-format off
const VersionOneCode VersionOneCodes[] = {
    // The composition every new window starts with, base colour 180, 100, 100, no scheme.
    {{{180, 100, 100}, {0xFFFFC3, 0x0000FF, 0xC3FFC3, 0x000000, 0xFFFFFF}, -1}, "quillane:1-WmTJ____h____gABh_-GAAAAAAAAw"},
    // Every field at its highest, the last scheme.
    {{{359, 100, 100}, {0xFFFFFF, 0xFFFFFF, 0xFFFFFF, 0xFFFFFF, 0xFFFFFF}, 8}, "quillane:1-s-TJ____________________IAAA8"},
    // Every field at its lowest, the first scheme.
    {{{0, 0, 0}, {0, 0, 0, 0, 0}, 0}, "quillane:1-AAAAAAAAAAAAAAAAAAAAAAAAIAAA2"},
    // Roles that tell red from blue and each role from the next.
    {{{27, 64, 81}, {0x123456, 0xABCDEF, 0x010203, 0xC0FFEE, 0x5A5A00}, 4}, "quillane:1-DcCiALS0rGgl35tWBgQD3f-AoAAAT"},
};
// clang-format on

TEST(ShareCode, VersionOneCodesReadAsTheyWereWritten)
{
    for (const VersionOneCode& row : VersionOneCodes) {
        SCOPED_TRACE(row.code);
        EXPECT_EQ(EncodeShareCode(row.composition), row.code);
        const ShareCodeRead read = DecodeShareCode(row.code);
        ASSERT_TRUE(read.composition);
        EXPECT_EQ(*read.composition, row.composition);
    }
}

TEST(ShareCode, SeededCompositionsComeBackByteForByte)
{
    std::mt19937 random(39);
    for (int n = 0; n < 10000; ++n) {
        const SharedComposition composition = RandomComposition(random);
        const std::string code = EncodeShareCode(composition);
        ASSERT_LE(code.size(), 40u);
        ASSERT_TRUE(code.starts_with("quillane:1-")) << code;
        const ShareCodeRead read = DecodeShareCode(code);
        ASSERT_TRUE(read.composition) << code;
        ASSERT_EQ(*read.composition, composition) << code;
        // The composition file the code opens is the one it was made from.
        ASSERT_EQ(EncodeCompositionFile(read.composition->roles), EncodeCompositionFile(composition.roles));
    }
}

TEST(ShareCode, EveryCharacterMistypedIsCaught)
{
    std::mt19937 random(7);
    for (int n = 0; n < 20; ++n) {
        const std::string code = EncodeShareCode(RandomComposition(random));
        for (std::size_t at = 11; at < code.size(); ++at)
            for (char typo : Alphabet) {
                if (typo == code[at]) continue;
                std::string mistyped = code;
                mistyped[at] = typo;
                ASSERT_FALSE(DecodeShareCode(mistyped).composition) << mistyped;
            }
    }
}

TEST(ShareCode, MostNeighboursSwappedAreCaught)
{
    std::mt19937 random(11);
    int swaps = 0, caught = 0;
    for (int n = 0; n < 200; ++n) {
        const std::string code = EncodeShareCode(RandomComposition(random));
        for (std::size_t at = 11; at + 1 < code.size(); ++at) {
            if (code[at] == code[at + 1]) continue;
            std::string swapped = code;
            std::swap(swapped[at], swapped[at + 1]);
            ++swaps;
            caught += !DecodeShareCode(swapped).composition;
        }
    }
    EXPECT_GT(caught, swaps * 97 / 100) << caught << " of " << swaps;
}

TEST(ShareCode, RefusalsSayWhy)
{
    const std::string code = EncodeShareCode({{180, 100, 100}, {1, 2, 3, 4, 5}, -1});
    struct Case {
        std::string text;
        ShareCodeFault fault;
    };
    const Case cases[] = {
        {"", ShareCodeFault::NotACode},
        {"quillane", ShareCodeFault::NotACode},
        {"https://exemple.fr/" + code, ShareCodeFault::NotACode},
        {"quillane:x-" + code.substr(11), ShareCodeFault::NotACode},
        {"quillane:0-" + code.substr(11), ShareCodeFault::NotACode},
        {"quillane:2-" + code.substr(11), ShareCodeFault::LaterVersion},
        {"quillane:12-" + code.substr(11), ShareCodeFault::LaterVersion},
        {code.substr(0, 39), ShareCodeFault::Mistyped},
        {code + "A", ShareCodeFault::Mistyped},
        {code.substr(0, 20) + code.substr(21), ShareCodeFault::Mistyped},
        {code.substr(0, 20) + "*" + code.substr(21), ShareCodeFault::NotACode},
    };
    for (const Case& c : cases) {
        const ShareCodeRead read = DecodeShareCode(c.text);
        EXPECT_FALSE(read.composition) << c.text;
        EXPECT_EQ(read.fault, c.fault) << c.text;
        const std::string line = ShareCodeFaultText(read.fault);
        EXPECT_EQ(line.find('\n'), std::string::npos);
    }
    EXPECT_EQ(ShareCodeFaultText(ShareCodeFault::Mistyped),
              "Ce code de composition est mal recopié\u00a0: un caractère au moins est faux.");
}

TEST(ShareCode, CodeReadWhereALinkOrAMessageCarriesIt)
{
    const SharedComposition composition{{12, 34, 56}, {0x112233, 0x445566, 0x778899, 0xAABBCC, 0xDDEEFF}, 2};
    const std::string code = EncodeShareCode(composition);
    const std::string tail = code.substr(9);
    for (const std::string& text : {"  " + code + "\n", "QUILLANE:" + tail, "Quillane:" + tail, "quillane://" + tail}) {
        const ShareCodeRead read = DecodeShareCode(text);
        ASSERT_TRUE(read.composition) << text;
        EXPECT_EQ(*read.composition, composition);
    }
    const std::string message = "Voici la composition : " + code + ". Dis-moi ce que tu en penses.";
    ASSERT_TRUE(FindShareCode(message));
    EXPECT_EQ(*FindShareCode(message), code);
    EXPECT_FALSE(FindShareCode("rien ici, ni dans monquillane:1-abc"));
}

} // namespace
