// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/roles.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The list of recent compositions as a small text file: a first line that names it, then one
// line per composition, newest first: its date as the program wrote it (no blanks), then the
// five codes in the order of composition files (fond, dominante, tonique, 3ème couleur, typo):
//
//     Quillane compositions récentes 1
//     2026-12-17T21:05:00 #FFFFFF #C3FFFF #FF0000 #C3FFC3 #000000

constexpr std::size_t RecentCompositionsCap = 50;

struct RecentComposition {
    std::string date;
    RoleColours colours{};
    bool operator==(const RecentComposition&) const = default;
};

std::string EncodeRecentCompositions(const std::vector<RecentComposition>& list);

// The list the text holds, or nothing when the text is not such a list (a wrong first line, a
// line that is not a date and five codes, more lines than the cap). An empty text is an
// empty list. Line ends may be LF or CR LF.
std::optional<std::vector<RecentComposition>> DecodeRecentCompositions(std::string_view text);

// `entry` put first; the same five colours further down are dropped, and the list is held
// to the cap.
void RememberComposition(std::vector<RecentComposition>& list, const RecentComposition& entry);
