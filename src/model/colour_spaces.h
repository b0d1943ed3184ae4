// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/palette.h"

// Colour spaces as the web's colour level 4 defines them, in doubles, for colours that come
// in as text and leave in every notation. The matrices and the D50/D65 whites are the
// web's own, so that conversions agree with browsers to many places.
//
// Scales: sRGB, linear sRGB, HSL saturation/lightness and HWB whiteness/blackness are 0..1;
// XYZ has Y = 1 for white; CIE Lab and LCH lightness is 0..100; OKLab and OKLCH lightness
// is 0..1. Hues are degrees in 0..360, and 0 where the colour is achromatic (the hue is
// powerless there). Components outside their range are carried through, never clamped,
// except by the gamut mapping and `ToBytes`.

// clang-format off
struct Srgb { double r, g, b; };        // gamma-encoded
struct LinearSrgb { double r, g, b; };
struct Xyz { double x, y, z; };         // D65 unless a function says D50
struct Lab { double l, a, b; };         // CIE Lab, D50
struct Lch { double l, c, h; };         // CIE LCH, D50
struct OkLab { double l, a, b; };
struct OkLch { double l, c, h; };
struct Hsl { double h, s, l; };
struct Hwb { double h, w, b; };
// clang-format on

// The sRGB transfer function, extended to negative values by symmetry. The one place it
// lives: contrast and colour-vision simulation use it too.
double SrgbToLinear(double encoded);
double LinearToSrgb(double linear);
LinearSrgb ToLinear(const Srgb& colour);
Srgb FromLinear(const LinearSrgb& colour);

Xyz LinearSrgbToXyz(const LinearSrgb& colour);
LinearSrgb XyzToLinearSrgb(const Xyz& colour);
// Bradford chromatic adaptation between the D65 and D50 whites.
Xyz D65ToD50(const Xyz& colour);
Xyz D50ToD65(const Xyz& colour);

Lab XyzD50ToLab(const Xyz& colour);
Xyz LabToXyzD50(const Lab& colour);
Lch LabToLch(const Lab& colour);
Lab LchToLab(const Lch& colour);

OkLab XyzToOkLab(const Xyz& colour);
Xyz OkLabToXyz(const OkLab& colour);
OkLch OkLabToOkLch(const OkLab& colour);
OkLab OkLchToOkLab(const OkLch& colour);

// Shortcuts through the spaces above.
Lab SrgbToLab(const Srgb& colour);
Srgb LabToSrgb(const Lab& colour);
Lch SrgbToLch(const Srgb& colour);
Srgb LchToSrgb(const Lch& colour);
OkLab SrgbToOkLab(const Srgb& colour);
Srgb OkLabToSrgb(const OkLab& colour);
OkLch SrgbToOkLch(const Srgb& colour);
Srgb OkLchToSrgb(const OkLch& colour);

Hsl SrgbToHsl(const Srgb& colour);
Srgb HslToSrgb(const Hsl& colour);
Hwb SrgbToHwb(const Srgb& colour);
Srgb HwbToSrgb(const Hwb& colour);

// Colour differences: CIEDE2000 (kL = kC = kH = 1) and the Euclidean distance in OKLab.
double Ciede2000(const Lab& first, const Lab& second);
double DeltaEOk(const OkLab& first, const OkLab& second);

// Every component within 0..1, give or take `tolerance`.
bool InSrgbGamut(const Srgb& colour, double tolerance = 0.000075);

// A colour brought into sRGB as the web does it: lightness at or beyond the ends gives white
// or black; otherwise OKLCH chroma is reduced (binary search) until the clipped colour lies
// within a just-noticeable difference (deltaEOK 0.02) of the reduced one. Hue and lightness
// are kept; in-gamut colours come back unchanged. The result is within 0..1.
Srgb GamutMapToSrgb(const OkLch& origin);
Srgb GamutMapToSrgb(const Srgb& colour);
// Whether GamutMapToSrgb(colour) clips the colour's components, as it does within sRGB or
// close enough to it: then the exact components, clipped, are the mapped colour.
bool GamutMapClips(const Srgb& colour);

// The Lab of a colour given as bytes, through a table of the 256 linear values: the same
// as SrgbToLab(FromBytes(colour)), in a third of the time, for searches over many colours.
Lab BytesToLab(const TPaletteEntry& colour);
// The same through the same table: ToLinear(FromBytes(colour)) and SrgbToOkLab(FromBytes(colour)).
LinearSrgb BytesToLinear(const TPaletteEntry& colour);
OkLab BytesToOkLab(const TPaletteEntry& colour);

// Bytes to 0..1 and back (rounded to nearest, held within 0..255).
Srgb FromBytes(const TPaletteEntry& colour);
TPaletteEntry ToBytes(const Srgb& colour);
