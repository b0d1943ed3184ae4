// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/unscramble.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using namespace std::string_literals;

struct UnscrambleCase {
    const char* what;
    std::string key;
    std::string data;
    std::string plain;
};

const UnscrambleCase Cases[] = {
    {"empty data, any key", "abc", "", ""},
    {"empty data, empty key", "", "", ""},
    {"empty key keeps the data", "", "\x01\xFFzq"s, "\x01\xFFzq"s},
    {"key longer than the data: only its first bytes", "bcdefghij", "\xC3\xC5", "ab"},
    {"key shorter than the data: used again from its first byte", "ab", "\xA2\xA4\xA4\xA6\xA6", "ABCDE"},
    {"a byte equal to its key byte gives a kept zero", "abc", "a\xC4\xC6", "\0bc"s},
    {"a byte below its key byte wraps round", "z", "\x10\x7A\x00"s, "\x96\x00\x86"s},
};

TEST(Unscramble, TableOfCases)
{
    for (const UnscrambleCase& c : Cases) {
        const std::string plain = Unscramble(c.key, c.data);
        EXPECT_EQ(plain.size(), c.data.size()) << c.what;
        EXPECT_EQ(plain, c.plain) << c.what;
    }
}

} // namespace
