// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/roles.h"

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

// Every composition text lists the roles in this order.
constexpr std::array<TRole, RoleCount> CompositionRoleOrder = {roFond, roDominante, roTonique, roTroisieme, roTypo};

// The header line as text (clipboard, printing) and as the Windows-1252 bytes of a
// composition file, where è is the single byte E8.
constexpr std::u16string_view CompositionHeader = u"Ce modèle de composition utilise les couleurs suivantes:";
// clang-format off
constexpr std::string_view CompositionFileHeader = "Ce mod" "\xE8" "le de composition utilise les couleurs suivantes:";

// Role labels, indexed by TRole: 15 characters each, the colon in column 13 and "#" in 15.
// Files keep the short third label, in Windows-1252 bytes.
constexpr std::array<std::string_view, RoleCount> FileRoleLabels = {
    "Dominante   : #", "Tonique     : #", "3" "\xE8" " couleur  : #", "Typographie : #", "Fond de page: #"};
constexpr std::array<std::u16string_view, RoleCount> TextRoleLabels = {
    u"Dominante   : #", u"Tonique     : #", u"3ème couleur: #", u"Typographie : #", u"Fond de page: #"};
// clang-format on

constexpr std::size_t CompositionLabelLength = 15;
constexpr std::size_t CompositionCodeLength = 6;
constexpr std::size_t CompositionRoleLineLength = CompositionLabelLength + CompositionCodeLength;

// A saved file: the header and five role lines, each ended by CR LF.
constexpr std::size_t CompositionFileSize =
    CompositionFileHeader.size() + 2 + RoleCount * (CompositionRoleLineLength + 2);
// The clipboard text: the header, then LF and a role line for each role.
constexpr std::size_t CompositionTextLength = CompositionHeader.size() + RoleCount * (1 + CompositionRoleLineLength);

// A hand-edited role line may carry more after its code, up to this many bytes in all;
// a longer line is refused so that reading never has to look far.
constexpr std::size_t CompositionRoleLineCap = 256;
// The decoder never looks past this many bytes: the header with its line end, four
// capped role lines with theirs, the sixth line and one byte to tell it is too long.
constexpr std::size_t CompositionFileReadLimit =
    CompositionFileHeader.size() + 2 + 4 * (CompositionRoleLineCap + 2) + CompositionRoleLineCap + 1;

// Two characters, the first giving the high nibble, read as a byte. Only "0"-"9" and
// upper-case "A"-"F" are digits; a first character that is not one gives a high nibble
// of 0, so the result is the low nibble alone; a second one that is not gives a low
// nibble of 0. Missing characters count as non-digits.
int HexPairToByte(std::string_view pair);

// The 173 bytes of a composition file.
std::string EncodeCompositionFile(const RoleColours& colours);

// The five colours of a composition file, or nothing when the bytes are not one: the
// first line must be the header exactly, and each of the five role lines must hold three
// pairs of digits in characters 16 to 21 (lower case read as upper case), read by
// HexPairToByte: a first digit that is not one counts as 0, a second one refuses the
// file. Labels and anything after character 21 or after the sixth line are ignored.
std::optional<RoleColours> DecodeCompositionFile(std::string_view bytes);

// One role line of the clipboard and printed text: its label and the colour's code.
std::u16string CompositionTextLine(TRole role, unsigned colour);

// The 166-character clipboard text, in UTF-16 so that it turns into a QString as it is.
std::u16string CompositionText(const RoleColours& colours);
