// SPDX-License-Identifier: GPL-3.0-or-later
#include "pictures/dark_mockup.h"

#include "pictures/mockup_templates.h"
#include "pictures/raster.h"

QImage DarkMockup(const ContrastColours& dark, const MockupTemplates& templates)
{
    QImage fix = templates.fix.copy();
    const TPaletteEntry grey = EntryFromColourValue(dark.buttonGrey);
    const Rgb24 face{std::uint8_t(grey.R), std::uint8_t(grey.G), std::uint8_t(grey.B)};
    for (int y = 0; y < fix.height(); ++y)
        for (int x = 0; x < fix.width(); ++x)
            if (PixelAt(fix, x, y) == MockupButtonFace) SetPixel(fix, x, y, face);
    QImage picture;
    RenderMockup(picture, dark.roles, templates, fix);
    return picture;
}
