#pragma once

#include "pictures/raster.h"

#include <QImage>

#include <vector>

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

// The texts of the mock-up, from which the templates draw their lettering: the
// template that holds each (Ton or Typ), its range with both ends included, and
// whether it is set large (the title and the headings). Bullets and triangles
// are marks, not text.
struct MockupText {
    MockupTemplate layer;
    int left, top, right, bottom;
    bool large;
};
std::vector<MockupText> MockupTexts();
