// SPDX-License-Identifier: GPL-3.0-or-later
// libFuzzer target for the readers of colours from outside (palette files, themes, exports,
// pasted texts, composition codes): no crash, no sanitizer report, and their promises hold
// for any bytes.
#include "model/palette_import.h"
#include "model/palette_roles.h"
#include "model/share_code.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

namespace {

void Require(bool condition)
{
    if (!condition) std::abort();
}

bool IsByte(int v) { return v >= 0 && v <= 255; }

void Check(const PaletteRead& read)
{
    // A palette, or one line that says why not.
    Require(read.palette.has_value() == read.fault.empty());
    Require(read.fault.find('\n') == std::string::npos);
    if (!read.palette) return;
    Require(read.palette->colours.size() <= PaletteColourCap);
    Require(!read.palette->colours.empty() || read.palette->shared);
    for (const ImportedColour& c : read.palette->colours)
        Require(IsByte(c.colour.R) && IsByte(c.colour.G) && IsByte(c.colour.B));
    const ImportedComposition composition = CompositionOfPalette(*read.palette, 180);
    Require(composition.base.hue >= 0 && composition.base.hue <= 359);
    for (unsigned role : composition.roles) Require(role <= 0xFFFFFF);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    Check(ReadPaletteBytes(bytes));
    Check(ReadPaletteFolder({{"Assets.xcassets/Marque.colorset/Contents.json", std::string(bytes)},
                             {"values/colors.xml", std::string(bytes)}}));
    // A code read is the code of what it gives: writing it again reads the same.
    if (const ShareCodeRead read = DecodeShareCode(bytes); read.composition)
        Require(DecodeShareCode(EncodeShareCode(*read.composition)).composition == read.composition);
    return 0;
}
