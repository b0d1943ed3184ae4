// SPDX-License-Identifier: GPL-3.0-or-later
// libFuzzer target for the colour-notation reader: no crash, no sanitizer report, and its
// promises hold for any bytes.
#include "model/colour_code.h"
#include "model/css_colour.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

namespace {

void Require(bool condition)
{
    if (!condition) std::abort();
}

bool Within(double v) { return std::isfinite(v) && v >= 0 && v <= 1; }

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const auto colour = FindCssColour(text);
    const auto bytes = ParseColourCode(text);
    Require(colour.has_value() == bytes.has_value());
    if (colour) {
        // Always a colour of sRGB, whose code reads back as the same bytes.
        Require(Within(colour->r) && Within(colour->g) && Within(colour->b));
        Require(*bytes == ToBytes(*colour));
        Require(ParseColourCode(CodeText(*bytes)) == bytes);
    }
    return 0;
}
