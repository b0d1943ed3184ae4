// SPDX-License-Identifier: GPL-3.0-or-later
#include "pictures/mockup_as_seen.h"

#include "pictures/colour_value_pixels.h"

void RenderMockupAsSeen(QImage& shown, const RoleColours& roleColours, const MockupTemplates& templates,
                        const QImage& simulatedFix, ColourVision vision)
{
    // Every pixel of the mock-up is a role colour or a pixel of the fixed elements, so
    // simulating these few colours and rendering again is the simulation of the picture.
    RoleColours seen{};
    for (std::size_t r = 0; r < roleColours.size(); ++r)
        seen[r] = ColourValueOf(SimulatedColour(PixelOf(roleColours[r]), vision));
    RenderMockup(shown, seen, templates, simulatedFix);
}
