// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/base_colour.h"
#include "model/roles.h"

#include <optional>
#include <string>
#include <string_view>

// A composition as a short code to paste in a message or open as a link:
// "quillane:1-" then 28 characters of 6 bits (A–Z a–z 0–9 - _) and a check character,
// 40 characters in all. Version 1 packs, high bits first: the base colour (hue 9 bits,
// saturation and luminosity 7 bits each), the five roles in the order of composition files
// (24 bits each, red first), the harmony scheme shown (4 bits, 0 for none) and 21 bits
// that must be 0, left for what a later version adds.
//
// The check character is Luhn's mod 64 over the version and the 28 characters: any one
// character mistyped, and most neighbours swapped, make the code fail.

struct SharedComposition {
    BaseColour base{};   // hue 0..359, saturation and luminosity 0..100
    RoleColours roles{}; // colour references indexed by TRole
    int harmony = -1;    // the harmony scheme shown, 0..8, or -1 for none
    bool operator==(const SharedComposition&) const = default;
};

constexpr std::string_view ShareCodeScheme = "quillane:";
constexpr int ShareCodeVersion = 1;
constexpr std::size_t ShareCodeLength = 40;

// Why a text is not a composition's code.
enum class ShareCodeFault { NotACode, LaterVersion, Mistyped };

struct ShareCodeRead {
    std::optional<SharedComposition> composition;
    ShareCodeFault fault = ShareCodeFault::NotACode;
};

// The code of `composition`; its fields must lie in their ranges.
std::string EncodeShareCode(const SharedComposition& composition);

// The composition of a code. The scheme's letter case does not matter, "//" after it and
// blanks around the code are let through; everything else must be exact.
ShareCodeRead DecodeShareCode(std::string_view text);

// Where a text holds a code (in a message, a line of a page), the first one; nothing else.
std::optional<std::string_view> FindShareCode(std::string_view text);

// The French line that says why a text was refused.
std::string ShareCodeFaultText(ShareCodeFault fault);
