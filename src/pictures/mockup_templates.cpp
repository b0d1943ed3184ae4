// SPDX-License-Identifier: GPL-3.0-or-later
#include "pictures/mockup_templates.h"

#include "pictures/lettering.h"
#include "pictures/mockup_photo.h"

namespace {

constexpr Rgb24 Black{0, 0, 0};
constexpr Rgb24 White{255, 255, 255};

// A rectangle of pixels, both ends included.
struct Area {
    int left, top, right, bottom;
};

void FillArea(QImage& raster, const Area& a, Rgb24 colour)
{
    FillRectangle(raster, a.left, a.top, a.right + 1, a.bottom + 1, colour);
}

void OutlineArea(QImage& raster, const Area& a, Rgb24 colour)
{
    FillArea(raster, {a.left, a.top, a.right, a.top}, colour);
    FillArea(raster, {a.left, a.bottom, a.right, a.bottom}, colour);
    FillArea(raster, {a.left, a.top, a.left, a.bottom}, colour);
    FillArea(raster, {a.right, a.top, a.right, a.bottom}, colour);
}

// A bullet: a filled box with its corners cut, which reads as a dot.
void DrawBullet(QImage& raster, const Area& a)
{
    FillArea(raster, a, Black);
    for (int x : {a.left, a.right})
        for (int y : {a.top, a.bottom}) SetPixel(raster, x, y, White);
}

// An upward triangle as wide as the area, widening as it goes down.
void DrawTriangle(QImage& raster, const Area& a)
{
    const int centre = (a.left + a.right) / 2;
    const int halfWidth = (a.right - a.left) / 2;
    const int steps = a.bottom - a.top;
    for (int y = a.top; y <= a.bottom; ++y) {
        const int half = (2 * (y - a.top) * halfWidth + steps) / (2 * steps);
        FillArea(raster, {centre - half, y, centre + half, y}, Black);
    }
}

// The header band and the left column, broken by two gaps of the page background.
const Area DominantAreas[] = {{0, 0, 184, 24}, {0, 25, 59, 38}, {0, 41, 59, 105}, {0, 108, 59, 184}};

const Area NavigationButtons[] = {{64, 28, 89, 36}, {94, 28, 119, 36}, {124, 28, 149, 36}, {154, 28, 179, 36}};
const Area Bullets[] = {{68, 30, 71, 34}, {98, 30, 101, 34}, {128, 30, 131, 34}, {157, 30, 161, 34}};
const Area SideBoxTriangles[] = {{5, 43, 9, 47}, {5, 113, 9, 116}};

enum class Lettering { Title, Capitals, Paragraph, Label, Footnote };

// Every text of the mock-up: the templates draw it from here, and the contrast
// report learns from here which marks are text and which of them are large.
struct Text {
    MockupTemplate layer;
    Lettering kind;
    Area area;
    int lines;     // for paragraphs
    unsigned seed; // the same seed always gives the same marks
};

const Text Texts[] = {
    {MockupTemplate::Ton, Lettering::Title, {67, 9, 175, 17}, 1, 0},
    {MockupTemplate::Ton, Lettering::Capitals, {66, 46, 106, 49}, 1, 11}, // article headings
    {MockupTemplate::Ton, Lettering::Capitals, {66, 100, 107, 103}, 1, 12},
    {MockupTemplate::Ton, Lettering::Capitals, {126, 100, 167, 103}, 1, 13},
    {MockupTemplate::Ton, Lettering::Paragraph, {4, 53, 57, 102}, 10, 21}, // first side box
    {MockupTemplate::Typ, Lettering::Label, {73, 31, 85, 34}, 1, 31},      // navigation buttons
    {MockupTemplate::Typ, Lettering::Label, {103, 31, 115, 34}, 1, 32},
    {MockupTemplate::Typ, Lettering::Label, {134, 31, 145, 34}, 1, 33},
    {MockupTemplate::Typ, Lettering::Label, {163, 31, 174, 34}, 1, 34},
    {MockupTemplate::Typ, Lettering::Capitals, {12, 44, 50, 47}, 1, 35}, // side box headings
    {MockupTemplate::Typ, Lettering::Capitals, {12, 114, 52, 117}, 1, 36},
    {MockupTemplate::Typ, Lettering::Paragraph, {66, 57, 142, 91}, 7, 37},     // first article, left of the photograph
    {MockupTemplate::Typ, Lettering::Paragraph, {4, 123, 57, 177}, 12, 38},    // second side box
    {MockupTemplate::Typ, Lettering::Paragraph, {69, 112, 116, 166}, 11, 39},  // second article, on its box
    {MockupTemplate::Typ, Lettering::Paragraph, {126, 109, 179, 168}, 12, 40}, // third article
    {MockupTemplate::Typ, Lettering::Footnote, {69, 177, 176, 179}, 1, 41},
};

void DrawText(QImage& t, const Text& text)
{
    const Area& a = text.area;
    switch (text.kind) {
    case Lettering::Title: DrawTitle(t, a.left, a.top, a.right, "MON SITE WEB"); break;
    case Lettering::Capitals: DrawCapitalsLine(t, a.left, a.top, a.right, text.seed); break;
    case Lettering::Paragraph: DrawParagraph(t, a.left, a.top, a.right, a.bottom, text.lines, text.seed); break;
    case Lettering::Label: DrawLabel(t, a.left, a.top, a.right, text.seed); break;
    case Lettering::Footnote: DrawFootnote(t, a.left, a.top, a.right, text.seed); break;
    }
}

void DrawTexts(QImage& t, MockupTemplate layer)
{
    for (const Text& text : Texts)
        if (text.layer == layer) DrawText(t, text);
}

const Area Logo{14, 3, 49, 34};
const Area ButtonRule{64, 40, 179, 40};
const Area Photograph{147, 45, 179, 93};
const Area MainRule{64, 96, 180, 96};
const Area ArticleRule{122, 97, 122, 169};
const Area PhotoFrame{146, 43, 180, 94};
const Area HighlightBox{66, 107, 119, 171};

// The logo's bands run from lower left to upper right.
const Rgb24 LogoBands[] = {{160, 200, 255}, {255, 230, 40}, {255, 150, 30}, {150, 70, 200}, {30, 70, 210}};

QImage BlankTemplate(Rgb24 ground) { return NewRaster(PreviewSize, PreviewSize, ground); }

QImage DrawDom()
{
    QImage t = BlankTemplate(White);
    for (const Area& a : DominantAreas) FillArea(t, a, Black);
    return t;
}

void DrawLogo(QImage& t)
{
    const int span = (Logo.right - Logo.left - 2) + (Logo.bottom - Logo.top - 2) + 1;
    const int bands = int(std::size(LogoBands));
    for (int y = Logo.top + 1; y < Logo.bottom; ++y)
        for (int x = Logo.left + 1; x < Logo.right; ++x) {
            const int diagonal = (x - Logo.left - 1) + (y - Logo.top - 1);
            SetPixel(t, x, y, LogoBands[diagonal * bands / span]);
        }
    OutlineArea(t, Logo, Black);
}

QImage DrawFix()
{
    QImage t = BlankTemplate(MockupTransparent);
    DrawLogo(t);
    for (const Area& a : NavigationButtons) {
        FillArea(t, a, MockupButtonFace);
        OutlineArea(t, a, Black);
    }
    FillArea(t, ButtonRule, MockupRuleGreen);
    DrawPhotograph(t, Photograph.left, Photograph.top, Photograph.right, Photograph.bottom);
    FillArea(t, MainRule, Black);
    FillArea(t, ArticleRule, Black);
    return t;
}

QImage DrawTon()
{
    QImage t = BlankTemplate(White);
    for (const Area& a : Bullets) DrawBullet(t, a);
    for (const Area& a : SideBoxTriangles) DrawTriangle(t, a);
    DrawTexts(t, MockupTemplate::Ton);
    return t;
}

QImage DrawTro()
{
    QImage t = BlankTemplate(White);
    OutlineArea(t, PhotoFrame, Black);
    FillArea(t, HighlightBox, Black);
    return t;
}

QImage DrawTyp()
{
    QImage t = BlankTemplate(White);
    DrawTexts(t, MockupTemplate::Typ);
    return t;
}

} // namespace

QImage DrawMockupTemplate(MockupTemplate which)
{
    using Draw = QImage (*)();
    static constexpr Draw draws[] = {DrawDom, DrawFix, DrawTon, DrawTro, DrawTyp};
    return draws[int(which)]();
}

std::vector<MockupText> MockupTexts()
{
    std::vector<MockupText> texts;
    for (const Text& text : Texts) {
        const bool large = text.kind == Lettering::Title || text.kind == Lettering::Capitals;
        texts.push_back({text.layer, text.area.left, text.area.top, text.area.right, text.area.bottom, large});
    }
    return texts;
}
