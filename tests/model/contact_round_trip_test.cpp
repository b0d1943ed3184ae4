// SPDX-License-Identifier: GPL-3.0-or-later
// The build tool's scrambled headers give back their targets through Unscramble.
#include "model/unscramble.h"

#include "app/about/contact_link.h"
#include "contact_fixture.h"
#include "contact_plain.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string_view>

namespace {

struct ScrambledTarget {
    const char* what;
    std::string_view key, scrambled, plain;
};

const ScrambledTarget Targets[] = {
    {"the configured contact", ContactKey, ScrambledContact, PlainContact},
    {"accented fixture whose bytes wrap", FixtureKey, ScrambledFixture, PlainFixture},
};

TEST(ContactRoundTrip, UnscrambleGivesBackTheTarget)
{
    for (const ScrambledTarget& t : Targets) {
        EXPECT_EQ(Unscramble(t.key, t.scrambled), t.plain) << t.what;
        EXPECT_EQ(t.key.size(), 9u) << t.what;
        EXPECT_TRUE(std::all_of(t.key.begin(), t.key.end(), [](char c) { return c >= 'a' && c <= 'z'; })) << t.what;
    }
}

} // namespace
