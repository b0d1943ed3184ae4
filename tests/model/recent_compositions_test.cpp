// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/recent_compositions.h"

#include <gtest/gtest.h>

namespace {

TEST(RecentCompositionsText, ARoundTripKeepsEveryEntryAndCodesReadAsTheyShow)
{
    const std::vector<RecentComposition> list = {
        {"2026-12-17T21:05:00", {0xFFFFC3, 0x0000FF, 0xC3FFC3, 0x000000, 0xFFFFFF}},
        {"2026-12-16T08:00:00", {0x102030, 0x405060, 0x708090, 0xA0B0C0, 0xD0E0F0}},
    };
    const std::string text = EncodeRecentCompositions(list);
    // Fond first, as composition files list it; red first in a code.
    EXPECT_NE(text.find("2026-12-17T21:05:00 #FFFFFF #C3FFFF #FF0000 #C3FFC3 #000000\n"), std::string::npos) << text;
    EXPECT_EQ(DecodeRecentCompositions(text), list);
    std::string crlf;
    for (char c : text) crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
    EXPECT_EQ(DecodeRecentCompositions(crlf), list);
    EXPECT_EQ(DecodeRecentCompositions(""), std::vector<RecentComposition>{});
}

TEST(RecentCompositionsText, DamagedTextsAreRefused)
{
    const std::string good = EncodeRecentCompositions({{"d", {1, 2, 3, 4, 5}}});
    const std::string damaged[] = {
        "Quillane compositions 1\n",
        good.substr(0, good.size() - 1),                      // cut short
        good + "d #FFFFFF #FFFFFF #FFFFFF #FFFFFF\n",         // four codes
        good + "d #FFFFFF #FFFFFF #FFFFFF #FFFFFF #fFFFFF\n", // not as written
        good + "d  #FFFFFF #FFFFFF #FFFFFF #FFFFFF #FFFFFF\n",
        std::string("Quillane compositions récentes 1\n") + std::string(10, '\0') + "\n",
    };
    for (const std::string& text : damaged) EXPECT_EQ(DecodeRecentCompositions(text), std::nullopt) << text;
    std::vector<RecentComposition> tooMany;
    for (unsigned i = 0; i <= RecentCompositionsCap; ++i) tooMany.push_back({"d", {i, i, i, i, i}});
    EXPECT_EQ(DecodeRecentCompositions(EncodeRecentCompositions(tooMany)), std::nullopt);
}

TEST(RecentCompositionsText, RememberingPutsFirstDropsTheSameAndHoldsTheCap)
{
    std::vector<RecentComposition> list;
    for (unsigned i = 0; i < 60; ++i) RememberComposition(list, {"d" + std::to_string(i), {i, i, i, i, i}});
    ASSERT_EQ(list.size(), RecentCompositionsCap);
    EXPECT_EQ(list.front().colours[0], 59u);
    EXPECT_EQ(list.back().colours[0], 10u);
    RememberComposition(list, {"again", {30, 30, 30, 30, 30}});
    EXPECT_EQ(list.size(), RecentCompositionsCap);
    EXPECT_EQ(list.front().date, "again");
    EXPECT_EQ(std::count_if(list.begin(), list.end(), [](const RecentComposition& e) { return e.colours[0] == 30; }),
              1);
}

} // namespace
