// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/base_colour.h"
#include "model/palette.h"
#include "model/share_code.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The colours a palette file, a style sheet or a pasted text holds, as each reader of
// outside colours gives them: in the order written, each with its name there (UTF-8), and
// the base colour where the file carries it.

struct ImportedColour {
    std::string name; // as the file writes it: "--color-fond", "$fond", "sombre.fond", "Bleu nuit"
    TPaletteEntry colour;
    bool operator==(const ImportedColour&) const = default;
};

struct ImportedPalette {
    std::vector<ImportedColour> colours;
    std::optional<BaseColour> base;          // the base colour the file names, if any
    std::optional<SharedComposition> shared; // a composition's code: everything, exactly
};

// A reader's answer: the palette, or one French line saying why there is none.
struct PaletteRead {
    std::optional<ImportedPalette> palette;
    std::string fault;
};

// No file is read past this size, and no palette holds more colours: a designer's palettes
// stay far below both, and a file past them is refused before it is read whole.
constexpr std::size_t PaletteFileCap = 4 << 20;
constexpr std::size_t PaletteColourCap = 10000;

// The refusals, each one French line that ends the same way: nothing was changed.
PaletteRead DamagedPalette(std::string_view what); // "Palette illisible : <what> ; rien n'a été changé."
PaletteRead TooLargePalette();
PaletteRead TooManyColours();
std::string NoColourText();

// `palette` as the answer, or the line for a palette without a colour.
PaletteRead Finished(ImportedPalette palette);

// The base colour a title of Quillane's palette exports names: "… (teinte 180, saturation 75,
// luminosité 75)"; nothing when the title does not name one within the sliders' ranges.
std::optional<BaseColour> BaseColourInTitle(std::string_view title);

// Text helpers the readers share.
std::string_view TrimmedText(std::string_view text);
// The text without a leading UTF-8 byte-order mark.
std::string_view WithoutByteOrderMark(std::string_view text);
