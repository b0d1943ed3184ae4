#include "pictures/preview.h"

#include "model/roles.h"
#include "pictures/mockup_templates.h"
#include "pictures/raster.h"

#include <algorithm>

namespace {

// A picture as 24-bit rows; a template of another depth is brought to it first.
QImage as24Bit(const QImage& image)
{
    return image.format() == QImage::Format_RGB888 ? image : image.convertToFormat(QImage::Format_RGB888);
}

Rgb24 bytesOf(unsigned colour)
{
    return {std::uint8_t(colour & 0xFF), std::uint8_t((colour >> 8) & 0xFF), std::uint8_t((colour >> 16) & 0xFF)};
}

void recolour(QImage& picture, const QImage& tmpl, Rgb24 colour)
{
    RecolourTemplate(picture, tmpl, colour.r, colour.g, colour.b);
}

} // namespace

MockupTemplates DrawMockupTemplates()
{
    return {DrawMockupTemplate(MockupTemplate::Dom), DrawMockupTemplate(MockupTemplate::Fix),
            DrawMockupTemplate(MockupTemplate::Ton), DrawMockupTemplate(MockupTemplate::Tro),
            DrawMockupTemplate(MockupTemplate::Typ)};
}

void RecolourTemplate(QImage& picture, const QImage& tmpl, std::uint8_t red, std::uint8_t green, std::uint8_t blue)
{
    const QImage source = as24Bit(tmpl);
    if (picture.format() != QImage::Format_RGB888) picture.convertTo(QImage::Format_RGB888);
    const int width = std::min(picture.width(), source.width());
    const int height = std::min(picture.height(), source.height());
    for (int y = 0; y < height; ++y) {
        const std::uint8_t* t = source.constScanLine(y);
        std::uint8_t* p = picture.scanLine(y);
        for (int x = 0; x < width; ++x, t += 3, p += 3)
            if ((t[0] | t[1] | t[2]) == 0) {
                p[0] = red;
                p[1] = green;
                p[2] = blue;
            }
    }
}

void DrawTransparent(QImage& picture, const QImage& fixed)
{
    const QImage source = as24Bit(fixed);
    if (source.isNull()) return;
    if (picture.format() != QImage::Format_RGB888) picture.convertTo(QImage::Format_RGB888);
    const Rgb24 transparent = PixelAt(source, 0, source.height() - 1);
    const int width = std::min(picture.width(), source.width());
    const int height = std::min(picture.height(), source.height());
    for (int y = 0; y < height; ++y) {
        const std::uint8_t* f = source.constScanLine(y);
        std::uint8_t* p = picture.scanLine(y);
        for (int x = 0; x < width; ++x, f += 3, p += 3)
            if (f[0] != transparent.r || f[1] != transparent.g || f[2] != transparent.b) {
                p[0] = f[0];
                p[1] = f[1];
                p[2] = f[2];
            }
    }
}

void RenderMockup(QImage& picture, const std::array<unsigned, 5>& roleColours, const MockupTemplates& templates)
{
    if (picture.size() != QSize(PreviewSize, PreviewSize) || picture.format() != QImage::Format_RGB888)
        picture = QImage(PreviewSize, PreviewSize, QImage::Format_RGB888);
    FillRectangle(picture, 0, 0, PreviewSize, PreviewSize, bytesOf(roleColours[roFond]));
    recolour(picture, templates.dom, bytesOf(roleColours[roDominante]));
    DrawTransparent(picture, templates.fix);
    recolour(picture, templates.ton, bytesOf(roleColours[roTonique]));
    recolour(picture, templates.tro, bytesOf(roleColours[roTroisieme]));
    recolour(picture, templates.typ, bytesOf(roleColours[roTypo]));
}
