// SPDX-License-Identifier: GPL-3.0-or-later
// Real pictures under free licences (tests/fixtures/pictures, see its SOURCES file): what
// each proposes must hold as a designer would check it. The colour of each flat patch
// named here is measured on the picture itself and must be among its colours; the five
// roles work as a page.
#include "model/colour_spaces.h"
#include "model/composition_text.h"
#include "model/contrast.h"
#include "model/picture_colours.h"
#include "pictures/picture_pixels.h"

#include <QImage>

#include <gtest/gtest.h>

#include <vector>

namespace {

double DeltaE(const TPaletteEntry& x, const TPaletteEntry& y)
{
    return Ciede2000(SrgbToLab(FromBytes(x)), SrgbToLab(FromBytes(y)));
}

// A part of the picture, in fractions of its width and height.
struct Region {
    double left, top, right, bottom;
};

// The mean colour of a region, in linear light, as the eye mixes it.
TPaletteEntry MeanColour(const QImage& picture, const Region& r)
{
    LinearSrgb sum{0, 0, 0};
    int n = 0;
    for (int y = int(r.top * picture.height()); y < int(r.bottom * picture.height()); ++y)
        for (int x = int(r.left * picture.width()); x < int(r.right * picture.width()); ++x) {
            const QColor c = picture.pixelColor(x, y);
            const LinearSrgb l = ToLinear(FromBytes({c.red(), c.green(), c.blue()}));
            sum = {sum.r + l.r, sum.g + l.g, sum.b + l.b};
            ++n;
        }
    return ToBytes(FromLinear({sum.r / n, sum.g / n, sum.b / n}));
}

struct RealPicture {
    const char* file;
    std::vector<Region> patches; // flat parts whose colour must be found
    std::size_t leastRanked;     // distinct hues at least ranked
    bool troisiemeFromPicture;   // a third hue of the picture rather than a harmony
};

TEST(RealPictures, EachProposesItsOwnColoursAndAPageThatWorks)
{
    const std::vector<RealPicture> pictures = {
        // Flat stripes: pink, crimson, rose, sky blue, grey, slate (two hues: the reds and the
        // blues).
        {"stripes.jpg",
         {{0.02, 0.02, 0.08, 0.1},
          {0.45, 0.02, 0.48, 0.06},
          {0.15, 0.02, 0.18, 0.06},
          {0.6, 0.02, 0.63, 0.06},
          {0.8, 0.02, 0.83, 0.06},
          {0.9, 0.02, 0.95, 0.06}},
         2,
         false},
        // A red bowl on grey concrete: the grey and the bowl's red.
        {"fig-bowl.jpg", {{0.85, 0.05, 0.98, 0.2}, {0.3, 0.55, 0.4, 0.65}}, 1, false},
        // Grass and sky.
        {"autumn-mountain.jpg", {{0.05, 0.6, 0.12, 0.65}, {0.02, 0.05, 0.3, 0.15}}, 3, true},
        // A dark sky and a small vivid planet.
        {"space.jpg", {{0.4, 0.05, 0.6, 0.2}}, 2, true},
        {"paint-brushes.jpg", {}, 4, true},
        {"dragonfly.jpg", {}, 2, true},
        // A dull picture: greys and browns.
        {"dogs.jpg", {}, 1, false},
        {"texture.jpg", {}, 2, true},
    };
    for (const RealPicture& p : pictures) {
        const QString path = QStringLiteral(QUILLANE_FIXTURES_DIR "/pictures/") + QString::fromLatin1(p.file);
        const PictureForColours read = ReadPictureForColours(path);
        ASSERT_TRUE(read.fault.isEmpty()) << p.file << ": " << read.fault.toStdString();
        const PictureColours colours = QuantisePicture(read.pixels);
        const RoleProposal proposal = ProposeRoles(colours, 0);
        const std::string name = std::string(p.file) + " " + PictureColoursJson(colours, proposal);

        const QImage picture(path);
        for (const Region& region : p.patches) {
            const TPaletteEntry patch = MeanColour(picture, region);
            double nearest = 100;
            for (const PictureColour& c : colours.colours) nearest = std::min(nearest, DeltaE(c.colour, patch));
            EXPECT_LE(nearest, 5) << name << ": patch " << CodeText(patch);
        }
        EXPECT_GE(RankPictureColours(colours).size(), p.leastRanked) << name;
        EXPECT_EQ(proposal.troisiemeHarmony < 0, p.troisiemeFromPicture) << name;

        const auto role = [&](TRole r) { return EntryFromColourValue(proposal.roles[r]); };
        for (TRole x : CompositionRoleOrder)
            for (TRole y : CompositionRoleOrder)
                if (x < y) {
                    EXPECT_GE(DeltaE(role(x), role(y)), 10) << name << ": roles " << x << " and " << y;
                }
        EXPECT_GE(ContrastRatio(role(roTypo), role(roFond)), ProposedTypoContrast) << name;
        EXPECT_GE(ContrastRatio(role(roTonique), role(roFond)), ProposedToniqueContrast) << name;
    }
}

} // namespace
