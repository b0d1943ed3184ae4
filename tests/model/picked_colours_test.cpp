// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/picked_colours.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

// The picked colours are a list, newest first, saved as a heading line and one hex code per line.
// The tests check that encoding and decoding agree, that decoding gives nullopt for a damaged
// text, and that RememberPickedColour keeps the list free of duplicates and within its cap.
TEST(PickedColoursText, ARoundTripKeepsTheOrderAndCodesReadAsTheyShow)
{
    const std::vector<TPaletteEntry> list = {{0x30, 0xC0, 0xC0}, {0xFF, 0, 0}, {1, 2, 3}};
    const std::string text = EncodePickedColours(list);
    EXPECT_EQ(text, "Quillane couleurs prélevées 1\n#30C0C0\n#FF0000\n#010203\n");
    EXPECT_EQ(DecodePickedColours(text), list);
    std::string crlf;
    for (char c : text) crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
    EXPECT_EQ(DecodePickedColours(crlf), list);
    // An empty text is an empty list, not a damaged one.
    EXPECT_EQ(DecodePickedColours(""), std::vector<TPaletteEntry>{});
}

TEST(PickedColoursText, DamagedTextsAreRefused)
{
    const std::string good = EncodePickedColours({{1, 2, 3}});
    const std::string damaged[] = {
        "Quillane couleurs 1\n#FFFFFF\n",
        good.substr(0, good.size() - 1), // cut short
        good + "#fFFFFF\n",              // not as written
        good + "#FFFFFF #000000\n",
        good + "#FFFFF\n",
        good + "\n",
    };
    for (const std::string& text : damaged) EXPECT_EQ(DecodePickedColours(text), std::nullopt) << text;
    std::vector<TPaletteEntry> tooMany;
    // The <= makes one entry more than the cap, which the decoder must refuse.
    for (int i = 0; i <= int(PickedColoursCap); ++i) tooMany.push_back({i, i, i});
    EXPECT_EQ(DecodePickedColours(EncodePickedColours(tooMany)), std::nullopt);
}

TEST(PickedColoursText, RememberingPutsFirstDropsTheSameAndHoldsTheCap)
{
    std::vector<TPaletteEntry> list;
    for (int i = 0; i < 30; ++i) RememberPickedColour(list, {i, 0, 0});
    ASSERT_EQ(list.size(), PickedColoursCap);
    EXPECT_EQ(list.front(), (TPaletteEntry{29, 0, 0}));
    // Of the values 0 to 29, the ten oldest have dropped out, leaving 29 down to 10.
    EXPECT_EQ(list.back(), (TPaletteEntry{10, 0, 0}));
    // 20 is already in the list, so it moves to the front and pushes nothing out.
    RememberPickedColour(list, {20, 0, 0});
    EXPECT_EQ(list.size(), PickedColoursCap);
    EXPECT_EQ(list.front(), (TPaletteEntry{20, 0, 0}));
    EXPECT_EQ(std::count(list.begin(), list.end(), TPaletteEntry{20, 0, 0}), 1);
}

} // namespace
