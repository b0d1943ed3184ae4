// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/colour_spaces.h"

#include <optional>
#include <string_view>

// The first colour written in `text`, as a style sheet, a palette file or a note writes it,
// brought into sRGB (components 0..1). Alpha is read and ignored.
//
// - `#RGB`, `#RGBA`, `#RRGGBB`, `#RRGGBBAA`;
// - `rgb()`/`rgba()` and `hsl()`/`hsla()` in the comma and the space syntaxes, `hwb()`,
//   `lab()`, `lch()`, `oklab()`, `oklch()`: numbers, percentages, `none` where the space
//   syntax allows it, hues in deg, rad, grad or turn (turned round however large), `/ alpha`
//   and comments. Components are held where the web holds them (rgb within 0..255,
//   lightness within its range, chroma and saturation from 0; hwb's whiteness and blackness
//   unbounded); a colour still outside sRGB is gamut mapped (GamutMapToSrgb). rgb(), hsl()
//   and hwb() are worked out in exact fractions, however many figures their numbers have
//   (up to 2000), so that a component's byte is the nearest one with halves rounded up, as
//   the web's readers give it; where the mapping clips, the exact components are clipped,
//   and a hue in radians is bounded between π rounded down and up;
// - a palette file's row: a line that starts with three whole numbers 0..255, in a text
//   that looks like a palette (its header, several rows, or the row alone);
// - `0x` and six digits, as a program's source writes a colour;
// - the hexadecimal digits alone, when they are the whole text: six or eight digits, or
//   three or four mixing letters and figures ("3CC", but not "bad" nor "123"); within other
//   text six digits mixing letters and figures, so that neither words ("decade"), numbers
//   ("123456") nor commits ("3f2a1b9c") pass for colours;
// - the web's named colours, but only in text that holds none of the notations above,
//   since prose is full of them ("orange", "tan").
//
// Codes count only as whole tokens: letters, figures, '-' and '_' around them make them
// part of a word ("page.html#fff", "palette-red", "badge"). Nor do they count in an address,
// a path, a file name or a query ("https://exemple.fr/#fade", "img/ab12cd.png", "?v=3f2a1b"),
// in an e-mail address or a message's identifier ("<20261218.7b2d4e@exemple.fr>"), as the
// target of an attribute, a url() or a Markdown link (`href="#bad"`, "[ici](#bad)"), as an
// element's name in a style sheet ("#feed {"), nor as a number after a word that numbers
// things ("PR #482", "ticket #482", "n° #482"). `transparent`, `currentcolor` and text
// without a colour give nothing.
std::optional<Srgb> FindCssColour(std::string_view text);
