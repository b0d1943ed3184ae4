#pragma once

#include "pictures/raster.h"

#include <QImage>

// The page mock-up of the composition preview is built from five templates of
// its size. Dom, Ton, Tro and Typ hold only pure black (the pixels their role
// colour paints) and pure white; Fix holds the elements that keep their own
// colours on a transparent green, which is also its bottom-left pixel.
constexpr int PreviewSize = 185;

enum class MockupTemplate { Dom, Fix, Ton, Tro, Typ };

constexpr Rgb24 MockupTransparent{0, 255, 0};
constexpr Rgb24 MockupRuleGreen{0, 28, 0};
constexpr Rgb24 MockupButtonFace{207, 200, 207};

QImage DrawMockupTemplate(MockupTemplate which); // PreviewSize x PreviewSize, Format_RGB888
