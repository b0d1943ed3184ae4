// SPDX-License-Identifier: GPL-3.0-or-later
#include "pictures/mockup_as_seen.h"

void RenderMockupAsSeen(QImage& shown, const std::array<unsigned, 5>& roleColours, const MockupTemplates& templates,
                        const QImage& simulatedFix, ColourVision vision)
{
    // Every pixel of the mock-up is a role colour or a pixel of the fixed elements, so
    // simulating these few colours and rendering again is the simulation of the picture.
    std::array<unsigned, 5> seen{};
    for (std::size_t r = 0; r < roleColours.size(); ++r) {
        const unsigned c = roleColours[r];
        const Rgb24 s = SimulatedColour({std::uint8_t(c), std::uint8_t(c >> 8), std::uint8_t(c >> 16)}, vision);
        seen[r] = unsigned(s.r) | unsigned(s.g) << 8 | unsigned(s.b) << 16;
    }
    RenderMockup(shown, seen, templates, simulatedFix);
}
