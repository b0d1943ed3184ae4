// SPDX-License-Identifier: GPL-3.0-or-later
#include "pictures/colour_vision.h"
#include "pictures/mockup_as_seen.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <random>
#include <vector>

namespace {

constexpr ColourVision AllVisions[] = {ColourVision::Normal, ColourVision::Protanopia, ColourVision::Deuteranopia,
                                       ColourVision::Tritanopia, ColourVision::Achromatopsia};

TEST(ColourVision, EveryGreyStaysItself)
{
    for (ColourVision vision : AllVisions)
        for (int v = 0; v < 256; ++v) {
            const Rgb24 grey{std::uint8_t(v), std::uint8_t(v), std::uint8_t(v)};
            ASSERT_EQ(SimulatedColour(grey, vision), grey) << int(vision) << ' ' << v;
        }
}

// The published matrices' columns, as linear RGB turned into sRGB bytes by hand:
// protanopia takes red to (0.152286, 0.114503, -0.003882), deuteranopia to
// (0.367322, 0.280085, -0.011820); tritanopia takes blue to (-0.178779, 0.147602,
// 0.303900); achromatopsia takes green to its luminance 0.7152.
TEST(ColourVision, PrimariesMatchThePublishedModelWithinOneByte)
{
    struct Case {
        ColourVision vision;
        Rgb24 in, expected;
    };
    const Case cases[] = {
        {ColourVision::Protanopia, {255, 0, 0}, {109, 95, 0}},
        {ColourVision::Deuteranopia, {255, 0, 0}, {163, 144, 0}},
        {ColourVision::Tritanopia, {0, 0, 255}, {0, 107, 150}},
        {ColourVision::Achromatopsia, {0, 255, 0}, {220, 220, 220}},
        {ColourVision::Normal, {12, 200, 99}, {12, 200, 99}},
    };
    for (const Case& c : cases) {
        const Rgb24 got = SimulatedColour(c.in, c.vision);
        EXPECT_LE(std::abs(got.r - c.expected.r), 1) << int(c.vision);
        EXPECT_LE(std::abs(got.g - c.expected.g), 1) << int(c.vision);
        EXPECT_LE(std::abs(got.b - c.expected.b), 1) << int(c.vision);
    }
}

// A picture of many colours, some repeated far apart, is simulated pixel by pixel
// whatever the cache keeps; the source is left as it was.
TEST(ColourVision, PictureIsSimulatedPixelByPixel)
{
    std::mt19937 random(7);
    QImage picture = NewRaster(97, 61, {0, 0, 0});
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x) {
            const auto byte = [&] { return std::uint8_t(random() % 256); };
            SetPixel(picture, x, y, x % 5 == 0 ? Rgb24{255, 0, 0} : Rgb24{byte(), byte(), byte()});
        }
    const QImage original = picture.copy();
    QImage shown = NewRaster(3, 3, {1, 2, 3}); // wrong size: remade
    for (ColourVision vision : AllVisions) {
        SimulateColourVision(picture, vision, shown);
        ASSERT_EQ(shown.size(), picture.size());
        for (int y = 0; y < picture.height(); ++y)
            for (int x = 0; x < picture.width(); ++x)
                ASSERT_EQ(PixelAt(shown, x, y), SimulatedColour(PixelAt(picture, x, y), vision))
                    << int(vision) << " at " << x << ',' << y;
    }
    EXPECT_EQ(picture, original);
}

// The preview shown to a viewer is rendered again from simulated colours; it must be
// exactly the simulation of the rendered mock-up, whatever the roles hold, including
// role colours equal to the fixed elements' transparent green.
TEST(ColourVision, MockupAsSeenIsTheSimulatedMockup)
{
    const MockupTemplates templates = DrawMockupTemplates();
    std::mt19937 random(7);
    std::vector<RoleColours> compositions = {
        {0xFFFFC3, 0x0000FF, 0xC3FFC3, 0x000000, 0xFFFFFF},
        {0x00FF00, 0x00FF00, 0x00FF00, 0x00FF00, 0x00FF00},
        {0, 0, 0, 0, 0},
    };
    for (int n = 0; n < 5; ++n) {
        RoleColours random5{};
        for (unsigned& c : random5) c = random() & 0xFFFFFF;
        compositions.push_back(random5);
    }
    for (ColourVision vision : AllVisions) {
        QImage simulatedFix;
        SimulateColourVision(templates.fix, vision, simulatedFix);
        for (const auto& colours : compositions) {
            QImage rendered, expected, shown;
            RenderMockup(rendered, colours, templates);
            SimulateColourVision(rendered, vision, expected);
            RenderMockupAsSeen(shown, colours, templates, simulatedFix, vision);
            ASSERT_EQ(shown, expected) << "vision " << int(vision) << " dominant " << std::hex << colours[0];
        }
    }
}

} // namespace
