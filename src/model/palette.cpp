// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/palette.h"

#include "colour/hsv.h"
#include "model/hex_digits.h"

// clang-format off
const std::array<WheelPoint, PaletteSize> WheelAnchors = {{
    {105, 30}, {142, 40}, {171, 69}, {181, 103}, {170, 143}, {143, 171},
    {105, 183}, {68, 171}, {41, 143}, {28, 103}, {38, 69}, {65, 40},
}};
// clang-format on

TPaletteEntry PaletteEntryAt(int baseHue, int saturation, int luminosity, int position)
{
    // The modulo brings hues past the circle's end back round: base hue 350 at position 1 gives
    // 380, then 20. It keeps a negative sum negative.
    const double H = (baseHue + PaletteHueStep * position) % 360;
    const double S = saturation / 100.0;
    const double V = luminosity / 100.0;
    double r = 0, g = 0, b = 0;
    HsvToRgb(H, S, V, r, g, b);
    return {ComponentToByte(r), ComponentToByte(g), ComponentToByte(b)};
}

unsigned ColourValue(const TPaletteEntry& entry)
{
    // Each component must lie in 0 to 255: a red of 256 would carry into green's byte.
    return unsigned(entry.R) + 256u * unsigned(entry.G) + 65536u * unsigned(entry.B);
}

TPaletteEntry EntryFromColourValue(unsigned colour)
{
    // Bits above the third byte are dropped, so 0x00C0C030 gives 0x30, 0xC0, 0xC0.
    return {int(colour & 0xFF), int((colour >> 8) & 0xFF), int((colour >> 16) & 0xFF)};
}

std::string CodeText(const TPaletteEntry& entry)
{
    std::string code = "#";
    for (int byte : {entry.R, entry.G, entry.B}) {
        code += UpperHexDigit(byte >> 4);
        // The byte goes in whole, so this digit relies on UpperHexDigit using only its low four
        // bits.
        code += UpperHexDigit(byte);
    }
    return code;
}
