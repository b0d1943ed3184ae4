// SPDX-License-Identifier: GPL-3.0-or-later
#include "pictures/mockup_templates.h"

#include <gtest/gtest.h>

#include <set>
#include <vector>

namespace {

// Draws the mockup templates and checks their pixels against coordinates listed by hand. Ranges
// says where the four recolouring templates are black, and the tests read it in both directions: a
// listed range must be inked to its edges, and no pixel beyond the listed ranges may be black.
// FixedElements serves the Fix template in the same way, with the transparent colour as the
// ground. Moving or resizing a shape therefore means changing its entry here too. The tests draw
// their own pictures and share nothing but constant tables, so their order is free.
constexpr Rgb24 Black{0, 0, 0};
constexpr Rgb24 White{255, 255, 255};

// How a listed range is inked: solid, as marks whose extent is exactly the
// range (lettering, bullets, triangles), or as a one-pixel outline.
enum class Ink { Solid, Marks, Outline };

struct Range {
    MockupTemplate tmpl;
    int left, top, right, bottom; // both ends included
    Ink ink;
    // Zero switches the line count off. Headings, labels and the footer use 1; a value of 7 or
    // more also brings the range into the test of the last line's length.
    int lines = 0; // lines of text, for paragraphs
    const char* what = "";
};

// Gaps count as much as shapes. In Dom, for example, rows 39 and 40 fall between the column strip
// and the first side box, so no entry covers them and the test of unlisted pixels fails if they
// turn black.
const Range Ranges[] = {
    {MockupTemplate::Dom, 0, 0, 184, 24, Ink::Solid, 0, "header band"},
    {MockupTemplate::Dom, 0, 25, 59, 38, Ink::Solid, 0, "column strip"},
    {MockupTemplate::Dom, 0, 41, 59, 105, Ink::Solid, 0, "first side box"},
    {MockupTemplate::Dom, 0, 108, 59, 184, Ink::Solid, 0, "second side box"},

    {MockupTemplate::Ton, 67, 9, 175, 17, Ink::Marks, 0, "title"},
    {MockupTemplate::Ton, 68, 30, 71, 34, Ink::Marks, 0, "bullet 1"},
    {MockupTemplate::Ton, 98, 30, 101, 34, Ink::Marks, 0, "bullet 2"},
    {MockupTemplate::Ton, 128, 30, 131, 34, Ink::Marks, 0, "bullet 3"},
    {MockupTemplate::Ton, 157, 30, 161, 34, Ink::Marks, 0, "bullet 4"},
    {MockupTemplate::Ton, 5, 43, 9, 47, Ink::Marks, 0, "triangle 1"},
    {MockupTemplate::Ton, 5, 113, 9, 116, Ink::Marks, 0, "triangle 2"},
    {MockupTemplate::Ton, 66, 46, 106, 49, Ink::Marks, 1, "first article heading"},
    {MockupTemplate::Ton, 66, 100, 107, 103, Ink::Marks, 1, "second article heading"},
    {MockupTemplate::Ton, 126, 100, 167, 103, Ink::Marks, 1, "third article heading"},
    {MockupTemplate::Ton, 4, 53, 57, 102, Ink::Marks, 10, "first side box paragraph"},

    {MockupTemplate::Tro, 146, 43, 180, 94, Ink::Outline, 0, "photo frame"},
    {MockupTemplate::Tro, 66, 107, 119, 171, Ink::Solid, 0, "second article box"},

    {MockupTemplate::Typ, 73, 31, 85, 34, Ink::Marks, 1, "label 1"},
    {MockupTemplate::Typ, 103, 31, 115, 34, Ink::Marks, 1, "label 2"},
    {MockupTemplate::Typ, 134, 31, 145, 34, Ink::Marks, 1, "label 3"},
    {MockupTemplate::Typ, 163, 31, 174, 34, Ink::Marks, 1, "label 4"},
    {MockupTemplate::Typ, 12, 44, 50, 47, Ink::Marks, 1, "first side heading"},
    {MockupTemplate::Typ, 12, 114, 52, 117, Ink::Marks, 1, "second side heading"},
    {MockupTemplate::Typ, 66, 57, 142, 91, Ink::Marks, 7, "first article text"},
    {MockupTemplate::Typ, 4, 123, 57, 177, Ink::Marks, 12, "second side box text"},
    {MockupTemplate::Typ, 69, 112, 116, 166, Ink::Marks, 11, "second article text"},
    {MockupTemplate::Typ, 126, 109, 179, 168, Ink::Marks, 12, "third article text"},
    {MockupTemplate::Typ, 69, 177, 176, 179, Ink::Marks, 1, "footer"},
};

// Fix is left out because it holds real colours on a transparent ground, so the black-and-white
// rules don't apply to it.
const MockupTemplate Recolouring[] = {MockupTemplate::Dom, MockupTemplate::Ton, MockupTemplate::Tro,
                                      MockupTemplate::Typ};

bool Inside(const Range& r, int x, int y) { return x >= r.left && x <= r.right && y >= r.top && y <= r.bottom; }

bool OnOutline(const Range& r, int x, int y)
{
    return Inside(r, x, y) && (x == r.left || x == r.right || y == r.top || y == r.bottom);
}

// Lines of lettering: runs of rows where the letters' bodies make the ink dense
// (ascenders alone leave a row sparse).
int CountLines(const QImage& t, const Range& r)
{
    int lines = 0;
    bool inLine = false;
    for (int y = r.top; y <= r.bottom; ++y) {
        int ink = 0;
        for (int x = r.left; x <= r.right; ++x) ink += PixelAt(t, x, y) == Black;
        // Dense means at least an eighth of the range's width is black. For the first side box
        // paragraph, columns 4 to 57 are 54 pixels, so a row needs 7 black ones (7 * 8 = 56). A
        // line is counted where a dense row follows a sparse one, so two lines without a sparse
        // row between them would count as one.
        const bool dense = ink * 8 >= r.right - r.left + 1;
        lines += dense && !inLine;
        inLine = dense;
    }
    return lines;
}

TEST(MockupTemplates, AreFullSize24BitPictures)
{
    for (MockupTemplate which :
         {MockupTemplate::Dom, MockupTemplate::Fix, MockupTemplate::Ton, MockupTemplate::Tro, MockupTemplate::Typ}) {
        const QImage t = DrawMockupTemplate(which);
        EXPECT_EQ(t.size(), QSize(PreviewSize, PreviewSize));
        EXPECT_EQ(t.format(), QImage::Format_RGB888);
    }
}

TEST(MockupTemplates, RecolouringTemplatesHoldOnlyPureBlackAndWhite)
{
    for (MockupTemplate which : Recolouring) {
        const QImage t = DrawMockupTemplate(which);
        for (int y = 0; y < PreviewSize; ++y)
            for (int x = 0; x < PreviewSize; ++x) {
                const Rgb24 p = PixelAt(t, x, y);
                ASSERT_TRUE(p == Black || p == White) << int(which) << " at " << x << "," << y;
            }
    }
}

TEST(MockupTemplates, EveryListedRangeIsInkedAsListed)
{
    for (const Range& r : Ranges) {
        SCOPED_TRACE(r.what);
        const QImage t = DrawMockupTemplate(r.tmpl);
        // The bounds start beyond the opposite ends, so a range without a single black pixel fails
        // the four edge checks below instead of passing unnoticed.
        int minX = PreviewSize, minY = PreviewSize, maxX = -1, maxY = -1;
        for (int y = r.top; y <= r.bottom; ++y)
            for (int x = r.left; x <= r.right; ++x) {
                const bool black = PixelAt(t, x, y) == Black;
                if (r.ink == Ink::Solid) {
                    ASSERT_TRUE(black) << x << "," << y;
                }
                if (r.ink == Ink::Outline) {
                    // This works both ways: the edge must be black and the interior must not be,
                    // so a filled frame fails as surely as a broken one.
                    ASSERT_EQ(black, OnOutline(r, x, y)) << x << "," << y;
                }
                if (black) {
                    minX = std::min(minX, x), maxX = std::max(maxX, x);
                    minY = std::min(minY, y), maxY = std::max(maxY, y);
                }
            }
        // Marks reach every edge of their range.
        EXPECT_EQ(minX, r.left);
        EXPECT_EQ(maxX, r.right);
        EXPECT_EQ(minY, r.top);
        EXPECT_EQ(maxY, r.bottom);
        if (r.lines > 0) {
            EXPECT_EQ(CountLines(t, r), r.lines);
        }
    }
}

TEST(MockupTemplates, NothingIsBlackOutsideTheListedRanges)
{
    for (MockupTemplate which : Recolouring) {
        const QImage t = DrawMockupTemplate(which);
        for (int y = 0; y < PreviewSize; ++y)
            for (int x = 0; x < PreviewSize; ++x) {
                bool listed = false;
                // Entries of other templates are ignored, since the same place may be black in one
                // template and blank in another.
                for (const Range& r : Ranges) listed = listed || (r.tmpl == which && Inside(r, x, y));
                if (!listed) {
                    ASSERT_NE(PixelAt(t, x, y), Black) << int(which) << " at " << x << "," << y;
                }
            }
    }
}

TEST(MockupTemplates, LastLineOfEveryParagraphIsShorter)
{
    // The lowest row of each paragraph ends well before the right edge.
    for (const Range& r : Ranges) {
        // One-line headings and labels have no shorter last line to look for.
        if (r.lines < 7) continue;
        SCOPED_TRACE(r.what);
        const QImage t = DrawMockupTemplate(r.tmpl);
        int lastInk = -1;
        for (int x = r.left; x <= r.right; ++x)
            if (PixelAt(t, x, r.bottom) == Black) lastInk = x;
        EXPECT_GE(lastInk, r.left);
        // The last line must stop more than a fifth of the range's span before the right edge. For
        // columns 66 to 142 the span is 76, a fifth is 15 in whole numbers, and the last ink must
        // lie left of column 127.
        EXPECT_LT(lastInk, r.right - (r.right - r.left) / 5);
    }
}

// The fixed elements and what each holds.
enum class Fixed { Logo, Button, DarkRule, BlackRule, Photograph };

struct FixedElement {
    int left, top, right, bottom;
    Fixed kind;
};

const FixedElement FixedElements[] = {
    {14, 3, 49, 34, Fixed::Logo},          {64, 28, 89, 36, Fixed::Button},     {94, 28, 119, 36, Fixed::Button},
    {124, 28, 149, 36, Fixed::Button},     {154, 28, 179, 36, Fixed::Button},   {64, 40, 179, 40, Fixed::DarkRule},
    {147, 45, 179, 93, Fixed::Photograph}, {64, 96, 180, 96, Fixed::BlackRule}, {122, 97, 122, 169, Fixed::BlackRule},
};

TEST(MockupTemplates, FixedElementsLieOnTransparentGreen)
{
    const QImage fix = DrawMockupTemplate(MockupTemplate::Fix);
    EXPECT_EQ(PixelAt(fix, 0, PreviewSize - 1), MockupTransparent);
    for (int y = 0; y < PreviewSize; ++y)
        for (int x = 0; x < PreviewSize; ++x) {
            // The comparison below also forbids the transparent colour inside an element, the
            // photograph included: one such pixel there would count as a hole.
            bool listed = false;
            for (const FixedElement& e : FixedElements)
                listed = listed || (x >= e.left && x <= e.right && y >= e.top && y <= e.bottom);
            // Inside an element every pixel is drawn; outside it every pixel is transparent.
            ASSERT_EQ(PixelAt(fix, x, y) == MockupTransparent, !listed) << x << "," << y;
        }
}

TEST(MockupTemplates, FixedElementsHoldTheirColours)
{
    const QImage fix = DrawMockupTemplate(MockupTemplate::Fix);
    for (const FixedElement& e : FixedElements) {
        SCOPED_TRACE(int(e.kind));
        std::set<std::tuple<int, int, int>> colours;
        for (int y = e.top; y <= e.bottom; ++y)
            for (int x = e.left; x <= e.right; ++x) {
                const Rgb24 p = PixelAt(fix, x, y);
                colours.insert({p.r, p.g, p.b});
                const bool border = x == e.left || x == e.right || y == e.top || y == e.bottom;
                switch (e.kind) {
                case Fixed::Logo:
                    // The limits keep the neighbour at lower left inside the border. With left 14
                    // and bottom 34, the comparison starts at x = 16 and stops at y = 32, so it
                    // reads no further than column 15 and row 33; otherwise a band would be
                    // compared with the black frame.
                    if (border) {
                        ASSERT_EQ(p, Black) << x << "," << y;
                    } else if (x > e.left + 1 && y < e.bottom - 1) {
                        // Bands run from lower left to upper right: one colour along each such diagonal.
                        ASSERT_EQ(p, PixelAt(fix, x - 1, y + 1)) << x << "," << y;
                    }
                    break;
                // The face must be blank here, because the bullets (Ton) and labels (Typ) listed
                // in Ranges fall within these same rectangles.
                case Fixed::Button: ASSERT_EQ(p, border ? Black : MockupButtonFace) << x << "," << y; break;
                case Fixed::DarkRule: ASSERT_EQ(p, MockupRuleGreen) << x; break;
                case Fixed::BlackRule: ASSERT_EQ(p, Black) << x << "," << y; break;
                case Fixed::Photograph: break;
                }
            }
        if (e.kind == Fixed::Logo) {
            // A band in black would merge with the border in the set and leave five colours.
            EXPECT_EQ(colours.size(), 6u); // the border and five bands
        }
        if (e.kind == Fixed::Photograph) {
            EXPECT_GE(colours.size(), 8u); // sky, sun, mountains, water, meadow, tree...
        }
    }
}

} // namespace
