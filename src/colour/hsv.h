// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Conversions between HSV (hue in degrees, saturation and value 0..1) and RGB.
// The palette bytes depend on the last bit of p, q and t, which are therefore
// evaluated with a 64-bit significand and rounded once to a double.

void HsvToRgb(double H, double S, double V, double& R, double& G, double& B);

// R, G and B on any common scale; V comes out on that scale. H is NaN when S is 0.
void RgbToHsv(double R, double G, double B, double& H, double& S, double& V);

// A component 0..1 to a byte: floor(256 x), at most 255.
int ComponentToByte(double x);
