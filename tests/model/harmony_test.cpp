// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/harmony.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace {

TEST(HarmonySchemes, RowsTakeOffsetsFromTheirFirstEntry)
{
    EXPECT_EQ(HarmonyRowIndices(HarmonySchemes[6], 0), (std::vector<int>{0, 6, 1, 11}));
    // Indices wrap round at 12: the last offset is 11, and 5 + 11 = 16 gives 4.
    EXPECT_EQ(HarmonyRowIndices(HarmonySchemes[6], 5), (std::vector<int>{5, 11, 6, 4}));
    EXPECT_EQ(HarmonyRowIndices(HarmonySchemes[2], 9), (std::vector<int>{9, 1, 5}));
}

std::vector<int> Sorted(std::vector<int> v)
{
    // Works on its own copy, so the caller's row keeps its order.
    std::sort(v.begin(), v.end());
    return v;
}

// Schemes 4, 5, 7 and 8 stop exactly where their set of colours comes round again.
TEST(HarmonySchemes, RepeatingSchemesFillTheRowsBeforeTheirPatternRepeats)
{
    for (int s : {4, 5, 7, 8}) {
        const HarmonyScheme& scheme = HarmonySchemes[s];
        // Sorted because a repeated set may start from another of its entries.
        const auto first = Sorted(HarmonyRowIndices(scheme, 0));
        EXPECT_EQ(Sorted(HarmonyRowIndices(scheme, scheme.rowsFilled)), first) << scheme.name;
        // No earlier row may match, which makes rowsFilled the smallest shift that repeats the
        // set.
        for (int row = 1; row < scheme.rowsFilled; ++row)
            EXPECT_NE(Sorted(HarmonyRowIndices(scheme, row)), first) << scheme.name << " row " << row;
    }
}

TEST(HarmonySchemes, EverySchemeShowsTwoToSixDistinctEntries)
{
    for (const HarmonyScheme& scheme : HarmonySchemes) {
        const auto indices = Sorted(HarmonyRowIndices(scheme, 0));
        // adjacent_find sees only equal neighbours, so this relies on the sorting above.
        EXPECT_TRUE(std::adjacent_find(indices.begin(), indices.end()) == indices.end()) << scheme.name;
        EXPECT_GE(indices.size(), 2u);
        EXPECT_LE(indices.size(), 6u);
        // Reads the unsorted row, since sorting would hide which entry comes first.
        EXPECT_EQ(HarmonyRowIndices(scheme, 0).front(), 0);
    }
}

} // namespace
