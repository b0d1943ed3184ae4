// SPDX-License-Identifier: GPL-3.0-or-later
#include "pictures/preview.h"

#include "model/roles.h"
#include "pictures/mockup_templates.h"
#include "pictures/raster.h"

#include <gtest/gtest.h>

#include <random>

namespace {

// Renders a mock web page from five role colours and checks single pixels of the result against
// the colour that should show there. The tests share one set of templates, drawn on first use, and
// Render turns a set of role colours into a fresh picture for them to probe. Where lettering has
// no fixed coordinate, FirstInk finds a black pixel in the layer's template and the same point is
// then read in the picture. The last two tests leave the mockup aside and try the recolouring and
// the transparent drawing on small rasters built by hand.
constexpr Rgb24 Black{0, 0, 0};
constexpr Rgb24 White{255, 255, 255};

// Red goes in the low byte, green in the next and blue in the third: {195, 255, 255} gives 195 +
// 65280 + 16711680 = 16777155, or 0xFFFFC3.
unsigned ColourValue(Rgb24 c) { return c.r + 256u * c.g + 65536u * c.b; }

// Role colours indexed by role.
RoleColours Roles(Rgb24 dominante, Rgb24 tonique, Rgb24 troisieme, Rgb24 typo, Rgb24 fond)
{
    // Each colour is stored under its role's own index, so the order of the parameters need not
    // follow the order of the role constants.
    RoleColours colours{};
    colours[roDominante] = ColourValue(dominante);
    colours[roTonique] = ColourValue(tonique);
    colours[roTroisieme] = ColourValue(troisieme);
    colours[roTypo] = ColourValue(typo);
    colours[roFond] = ColourValue(fond);
    return colours;
}

constexpr Rgb24 InitialDominante{195, 255, 255}, InitialTonique{255, 0, 0}, InitialTroisieme{195, 255, 195},
    InitialTypo{0, 0, 0}, InitialFond{255, 255, 255};

const RoleColours InitialRoles = Roles(InitialDominante, InitialTonique, InitialTroisieme, InitialTypo, InitialFond);

const MockupTemplates& Templates()
{
    // A function-local static is drawn at the first call, not during start-up, and each later call
    // returns the same const object, so points found in it stay valid for every render.
    static const MockupTemplates drawn = DrawMockupTemplates();
    return drawn;
}

QImage Render(const RoleColours& colours)
{
    // Starts as a null image, so the size and format a test sees are those RenderMockup gave it.
    QImage picture;
    RenderMockup(picture, colours, Templates());
    return picture;
}

// The first inked pixel of a template inside an area: a pixel of that layer's lettering or marks.
QPoint FirstInk(const QImage& tmpl, QRect area)
{
    // QRect's bottom() and right() are the last row and column inside it, hence <=. {67, 9, 109,
    // 9} scans x 67 to 175 and y 9 to 17, and the topmost, then leftmost, black pixel wins.
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (PixelAt(tmpl, x, y) == Black) return {x, y};
    // ASSERT macros need a void function, so the failure is recorded and a point inside the area
    // is still returned for the caller to probe.
    ADD_FAILURE() << "no ink in the area";
    return area.topLeft();
}

TEST(RenderMockup, InitialColoursShowEveryLayer)
{
    const QImage picture = Render(InitialRoles);
    // Fatal checks, because the fixed coordinates below are only meaningful on a picture of this
    // size.
    ASSERT_EQ(picture.size(), QSize(PreviewSize, PreviewSize));
    ASSERT_EQ(picture.format(), QImage::Format_RGB888);
    // The logo and the photograph are compared with the template's own pixel instead of a colour
    // written here. The two checks after the loop make sure those template pixels are not the
    // transparent colour, which would make the comparison meaningless.
    const QImage& fix = Templates().fix;
    struct Case {
        QPoint at;
        Rgb24 expected;
        const char* what;
    };
    const Case cases[] = {
        {{62, 60}, InitialFond, "page beside the column"},
        {{100, 180}, InitialFond, "page under the articles"},
        {{100, 3}, InitialDominante, "header band"},
        {{2, 30}, InitialDominante, "column strip"},
        {{2, 39}, InitialFond, "first gap of the column"},
        {{30, 107}, InitialFond, "second gap of the column"},
        {{2, 150}, InitialDominante, "second side box"},
        {{14, 3}, Black, "logo border"},
        {{30, 20}, PixelAt(fix, 30, 20), "logo band"},
        {{65, 29}, MockupButtonFace, "button face"},
        {{64, 28}, Black, "button border"},
        {{100, 40}, MockupRuleGreen, "rule under the buttons"},
        {{160, 70}, PixelAt(fix, 160, 70), "photograph"},
        {{100, 96}, Black, "rule across the main area"},
        {{122, 130}, Black, "rule between the articles"},
        {FirstInk(Templates().ton, {67, 9, 109, 9}), InitialTonique, "title"},
        {{69, 32}, InitialTonique, "bullet"},
        {{7, 47}, InitialTonique, "triangle"},
        {FirstInk(Templates().ton, {66, 46, 41, 4}), InitialTonique, "article heading"},
        {FirstInk(Templates().ton, {4, 53, 54, 50}), InitialTonique, "first side box paragraph"},
        {{146, 60}, InitialTroisieme, "photo frame"},
        {{67, 108}, InitialTroisieme, "box behind the second article"},
        {FirstInk(Templates().typ, {69, 112, 48, 55}), InitialTypo, "second article text"},
        {FirstInk(Templates().typ, {69, 177, 108, 3}), InitialTypo, "footer"},
    };
    for (const Case& c : cases) EXPECT_EQ(PixelAt(picture, c.at.x(), c.at.y()), c.expected) << c.what;
    EXPECT_NE(PixelAt(fix, 30, 20), MockupTransparent);
    EXPECT_NE(PixelAt(fix, 160, 70), MockupTransparent);
}

TEST(RenderMockup, LaterLayersWinWhereTheyOverlap)
{
    // Five different colours, none of them black or white, so a probe tells exactly which role
    // painted it. With the initial colours a black text pixel could not be told from a black
    // border.
    const Rgb24 dominante{10, 20, 30}, tonique{40, 50, 60}, troisieme{70, 80, 90}, typo{100, 110, 120},
        fond{130, 140, 150};
    const QImage picture = Render(Roles(dominante, tonique, troisieme, typo, fond));
    const QImage& ton = Templates().ton;
    const QImage& typ = Templates().typ;
    struct Case {
        QPoint at;
        Rgb24 expected;
        const char* what;
    };
    // Most probes sit where one layer covers another. If the header band were painted after the
    // title, the first would read {10, 20, 30} instead of {40, 50, 60}. The last ones check that
    // the covered layers still show beside what lies on them.
    const Case cases[] = {
        {FirstInk(ton, {67, 9, 109, 9}), tonique, "title on the header band"},
        {FirstInk(typ, {4, 123, 54, 55}), typo, "side box text on the column"},
        {FirstInk(typ, {12, 44, 39, 4}), typo, "side box heading on the column"},
        {{7, 43}, tonique, "triangle on the column"},
        {{69, 32}, tonique, "bullet on a button"},
        {FirstInk(typ, {73, 31, 13, 4}), typo, "label on a button"},
        {FirstInk(typ, {69, 112, 48, 55}), typo, "text on the third-colour box"},
        {{67, 108}, troisieme, "the box itself"},
        {{180, 60}, troisieme, "photo frame"},
        {{100, 3}, dominante, "header band"},
        {{62, 60}, fond, "page"},
        {{30, 40}, fond, "gap of the column"},
    };
    for (const Case& c : cases) EXPECT_EQ(PixelAt(picture, c.at.x(), c.at.y()), c.expected) << c.what;
}

TEST(RenderMockup, AllRolesBlackLeaveOnlyTheFixedColours)
{
    const QImage picture = Render(Roles(Black, Black, Black, Black, Black));
    const QImage& fix = Templates().fix;
    for (int y = 0; y < PreviewSize; ++y)
        for (int x = 0; x < PreviewSize; ++x) {
            const Rgb24 p = PixelAt(picture, x, y);
            // With every role black, any other colour must come from the fixed layer at that very
            // pixel. Excluding the transparent colour catches a pixel of it that was copied
            // instead of skipped.
            ASSERT_TRUE(p == Black || (p == PixelAt(fix, x, y) && p != MockupTransparent)) << x << "," << y;
        }
    // The loop would also accept a picture that is black all over, so these probes require the
    // fixed colours to be there.
    EXPECT_EQ(PixelAt(picture, 100, 40), MockupRuleGreen);
    EXPECT_EQ(PixelAt(picture, 65, 29), MockupButtonFace);
    EXPECT_EQ(PixelAt(picture, 30, 20), PixelAt(fix, 30, 20));
    EXPECT_EQ(PixelAt(picture, 160, 70), PixelAt(fix, 160, 70));
}

TEST(RenderMockup, FixedElementsStayOverAGreenDominante)
{
    // The dominante takes the very colour that marks transparency in the fixed layer. If that
    // colour were filtered out of the finished picture instead of out of the template, the band
    // and the strip would lose theirs.
    const QImage picture = Render(Roles(MockupTransparent, InitialTonique, InitialTroisieme, InitialTypo, InitialFond));
    const QImage& fix = Templates().fix;
    EXPECT_EQ(PixelAt(picture, 100, 3), MockupTransparent);
    EXPECT_EQ(PixelAt(picture, 2, 30), MockupTransparent);
    // The logo lies on the band and the strip; none of its pixels is lost.
    for (int y = 3; y <= 34; ++y)
        for (int x = 14; x <= 49; ++x) ASSERT_EQ(PixelAt(picture, x, y), PixelAt(fix, x, y)) << x << "," << y;
}

TEST(RenderMockup, DarkGreenRuleIsNeverRecoloured)
{
    // Includes the values most likely to collide with the drawing: black, which is the ink colour
    // of the templates, and the transparent colour, for every role at once.
    const RoleColours cases[] = {
        InitialRoles,
        Roles(Black, Black, Black, Black, Black),
        Roles(White, White, White, White, White),
        Roles(MockupTransparent, MockupTransparent, MockupTransparent, MockupTransparent, MockupTransparent),
        Roles({1, 2, 3}, {4, 5, 6}, {7, 8, 9}, {10, 11, 12}, {13, 14, 15}),
    };
    for (const auto& colours : cases) {
        const QImage picture = Render(colours);
        for (int x = 64; x <= 179; ++x) {
            ASSERT_EQ(PixelAt(picture, x, 40), MockupRuleGreen) << x;
        }
    }
}

TEST(RenderMockup, FondEqualToDominanteHidesTheGapsOfTheColumn)
{
    // The two renders differ in the fond alone, so any difference between them comes from that
    // role.
    const QImage apart = Render(InitialRoles);
    const QImage same =
        Render(Roles(InitialDominante, InitialTonique, InitialTroisieme, InitialTypo, InitialDominante));
    // Each gap is two rows high, 39 and 40 or 106 and 107. The loop also takes two rows on either
    // side, 37 to 42 for the first, so the column must run through without a seam.
    for (int gapTop : {39, 106})
        for (int y = gapTop - 2; y <= gapTop + 3; ++y)
            for (int x = 0; x <= 59; ++x) {
                ASSERT_EQ(PixelAt(same, x, y), InitialDominante) << x << "," << y;
                if (y == gapTop || y == gapTop + 1) {
                    ASSERT_EQ(PixelAt(apart, x, y), InitialFond) << x << "," << y;
                }
            }
    // Only pixels showing the page changed.
    for (int y = 0; y < PreviewSize; ++y)
        for (int x = 0; x < PreviewSize; ++x)
            if (PixelAt(apart, x, y) != PixelAt(same, x, y)) {
                ASSERT_EQ(PixelAt(apart, x, y), InitialFond) << x << "," << y;
            }
}

TEST(RenderMockup, RepaintsEveryPixelSoRendersAreIdentical)
{
    const QImage first = Render(InitialRoles);
    QImage picture = first.copy();
    RenderMockup(picture, InitialRoles, Templates());
    EXPECT_EQ(picture, first);

    // A picture holding anything at all, or of another size or depth, ends the same.
    std::mt19937 noise(7);
    // The generator has a fixed seed, so the noise is the same on every run.
    QImage dirty(PreviewSize, PreviewSize, QImage::Format_RGB888);
    for (int y = 0; y < PreviewSize; ++y)
        for (int x = 0; x < PreviewSize; ++x)
            SetPixel(dirty, x, y, {std::uint8_t(noise()), std::uint8_t(noise()), std::uint8_t(noise())});
    // The right size and depth with stray contents, then a wrong size and depth, then a null
    // image. They are taken by value because RenderMockup writes to its picture.
    for (QImage other : {dirty, QImage(10, 20, QImage::Format_RGB32), QImage()}) {
        RenderMockup(other, InitialRoles, Templates());
        EXPECT_EQ(other, first);
    }
}

TEST(RecolourTemplate, PaintsExactlyThePixelsThatAreBlackInTheTemplate)
{
    const Rgb24 paint{12, 34, 56}, ground{9, 9, 9};
    struct Case {
        Rgb24 templatePixel;
        Rgb24 picturePixel;
        Rgb24 expected;
    };
    // Near-black pixels, one step away in a single channel, must not count as ink. The expected
    // colour follows the template pixel alone, whatever the picture held.
    const Case cases[] = {
        {Black, ground, paint},  {{0, 0, 1}, ground, ground}, {{1, 0, 0}, ground, ground}, {{0, 1, 0}, ground, ground},
        {White, ground, ground}, {White, Black, Black}, // black already in the picture is not what counts
        {Black, paint, paint},
    };
    // Seven cases against groups of eight share no factor, so 56 columns bring each case to each
    // place: the first falls at x 0, 7, 14 and so on, places 0, 7, 6. The 3 extra columns make a
    // width of 59, which leaves an incomplete group at the end of the row.
    const int n = int(std::size(cases));
    // Rows long enough that every case falls at every place of a group of
    // eight pixels, between rows of all black, of near-black and of white.
    const int width = 8 * n + 3;
    const Rgb24 fullRows[] = {Black, {0, 0, 1}, White};
    QImage tmpl = NewRaster(width, 4, White);
    QImage picture = NewRaster(width, 4, ground);
    for (int x = 0; x < width; ++x) {
        SetPixel(tmpl, x, 0, cases[x % n].templatePixel);
        SetPixel(picture, x, 0, cases[x % n].picturePixel);
        for (int row = 1; row <= 3; ++row) SetPixel(tmpl, x, row, fullRows[row - 1]);
    }
    // The same template is tried as built and at 32 bits per pixel, each on its own copy of the
    // picture so that the second pass cannot profit from the first.
    for (const QImage& form : {tmpl, tmpl.convertToFormat(QImage::Format_RGB32)}) {
        QImage result = picture.copy();
        RecolourTemplate(result, form, paint.r, paint.g, paint.b);
        for (int x = 0; x < width; ++x) {
            EXPECT_EQ(PixelAt(result, x, 0), cases[x % n].expected) << x;
            EXPECT_EQ(PixelAt(result, x, 1), paint) << x;
            EXPECT_EQ(PixelAt(result, x, 2), ground) << x;
            EXPECT_EQ(PixelAt(result, x, 3), ground) << x;
        }
    }
}

TEST(DrawTransparent, LeavesThePixelsOfTheBottomLeftColour)
{
    const Rgb24 yellow{255, 255, 0}, ground{9, 9, 9};
    // The bottom-left pixel, not a fixed green, names the transparent colour.
    QImage fixed = NewRaster(3, 2, yellow);
    // The top row must be drawn whole, the usual transparent green included. Below it, {255, 255,
    // 1} is one step from the yellow and must be drawn too, so the match has to be exact.
    SetPixel(fixed, 0, 0, {200, 0, 0});
    SetPixel(fixed, 1, 0, MockupTransparent);
    SetPixel(fixed, 2, 0, Black);
    SetPixel(fixed, 2, 1, {255, 255, 1});
    QImage picture = NewRaster(3, 2, ground);
    DrawTransparent(picture, fixed);
    const Rgb24 expected[2][3] = {{{200, 0, 0}, MockupTransparent, Black}, {ground, ground, {255, 255, 1}}};
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 3; ++x) EXPECT_EQ(PixelAt(picture, x, y), expected[y][x]) << x << "," << y;
}

} // namespace
