// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/palette.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The colours last picked from the screen, as a small text file: a first line that names it,
// then one code a line, newest first:
//
//     Quillane couleurs prélevées 1
//     #30C0C0
//     #FF0000

constexpr std::size_t PickedColoursCap = 20;

std::string EncodePickedColours(const std::vector<TPaletteEntry>& list);

// The list the text holds, or nothing when the text is not such a list (a wrong first line, a
// line that is not one code, more lines than the cap). An empty text is an empty list. Line
// ends may be LF or CR LF.
std::optional<std::vector<TPaletteEntry>> DecodePickedColours(std::string_view text);

// `colour` put first; the same colour further down is dropped, and the list is held to the cap.
void RememberPickedColour(std::vector<TPaletteEntry>& list, const TPaletteEntry& colour);
