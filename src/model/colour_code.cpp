#include "model/colour_code.h"

#include "model/css_colour.h"

std::optional<TPaletteEntry> ParseColourCode(std::string_view text)
{
    const auto colour = FindCssColour(text);
    if (!colour) return std::nullopt;
    return ToBytes(*colour);
}
