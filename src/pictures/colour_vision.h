// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "pictures/raster.h"

#include <QImage>

#include <array>

// What a picture looks like to a viewer with a colour-vision deficiency.
// The dichromacies use the model of Machado, Oliveira and Fernandes (2009) at full
// severity, applied in linear RGB; achromatopsia keeps only the relative luminance
// (Rec. 709 weights). Values are converted with the sRGB transfer function.
enum class ColourVision { Normal, Protanopia, Deuteranopia, Tritanopia, Achromatopsia };

// The visions in this order, with their French names.
struct ColourVisionName {
    ColourVision vision;
    const char* name; // UTF-8
};
inline constexpr std::array<ColourVisionName, 5> ColourVisionNames = {{
    {ColourVision::Normal, "Vision normale"},
    {ColourVision::Protanopia, "Protanopie"},
    {ColourVision::Deuteranopia, "Deutéranopie"},
    {ColourVision::Tritanopia, "Tritanopie"},
    {ColourVision::Achromatopsia, "Achromatopsie"},
}};

Rgb24 SimulatedColour(Rgb24 colour, ColourVision vision);

// Makes `shown` (reusing its pixels when it already has the size) a 24-bit copy of
// `picture` as seen with `vision`.
void SimulateColourVision(const QImage& picture, ColourVision vision, QImage& shown);
