// SPDX-License-Identifier: GPL-3.0-or-later
#include "pictures/raster.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// '.' white, '#' black, 'o' grey; the fill starts at the '@' cell (grey too).
QImage FromRows(const std::vector<std::string>& rows, QPoint& seed)
{
    // The first row sets the width, so the rows must be equally long. Cells marked '.' keep this
    // white.
    QImage image = NewRaster(int(rows[0].size()), int(rows.size()), {255, 255, 255});
    for (int y = 0; y < int(rows.size()); ++y)
        for (int x = 0; x < int(rows[y].size()); ++x) {
            const char c = rows[y][x];
            if (c == '#') SetPixel(image, x, y, {0, 0, 0});
            if (c == 'o' || c == '@') SetPixel(image, x, y, {128, 128, 128});
            // The seed is left untouched when no cell is '@', and the last one wins when there are
            // several.
            if (c == '@') seed = {x, y};
        }
    return image;
}

std::vector<std::string> ToRows(const QImage& image)
{
    std::vector<std::string> rows;
    for (int y = 0; y < image.height(); ++y) {
        std::string row;
        for (int x = 0; x < image.width(); ++x) {
            const Rgb24 p = PixelAt(image, x, y);
            // '*' stands for {9, 9, 9}, the fill colour the drawn tests use. Any colour not listed
            // comes out as '.', not white alone.
            row += p == Rgb24{0, 0, 0} ? '#' : p == Rgb24{128, 128, 128} ? 'o' : p == Rgb24{9, 9, 9} ? '*' : '.';
        }
        rows.push_back(row);
    }
    return rows;
}

TEST(FloodFillSurface, FillsExactlyTheEdgeConnectedArea)
{
    QPoint seed;
    QImage image = FromRows(
        {
            "ooo#o",
            "o#o#o",
            "o#@.#",
            "oo#o.",
            "#.#oo",
        },
        seed);
    // From (2, 2) the fill climbs column 2, crosses the top row and comes down column 0. The grey
    // cell at (3, 3) touches the seed only by a corner and must stay.
    FloodFillSurface(image, seed.x(), seed.y(), {9, 9, 9});
    // A U-shaped area wrapping round a wall is filled; diagonal neighbours are not.
    EXPECT_EQ(ToRows(image), (std::vector<std::string>{
                                 "***#o",
                                 "*#*#o",
                                 "*#*.#",
                                 "**#o.",
                                 "#.#oo",
                             }));
}

TEST(FloodFillSurface, RefillsFromTheCurrentColourAndIgnoresItsOwn)
{
    QPoint seed;
    QImage image = FromRows({"@o.", "...", "oo#"}, seed);
    FloodFillSurface(image, 0, 0, {9, 9, 9});
    // The first fill turned (0, 0) and (1, 0) into {9, 9, 9}. This one starts on that colour and
    // brings both back to grey, while the white row keeps it from the grey cells below.
    FloodFillSurface(image, 1, 0, {128, 128, 128});
    EXPECT_EQ(ToRows(image), (std::vector<std::string>{"oo.", "...", "oo#"}));
    FloodFillSurface(image, 0, 0, {128, 128, 128}); // same colour: nothing to do
    FloodFillSurface(image, 7, 7, {9, 9, 9});       // outside: nothing to do
    EXPECT_EQ(ToRows(image), (std::vector<std::string>{"oo.", "...", "oo#"}));
}

TEST(FillRectangle, ExcludesTheRightAndBottomEdges)
{
    QImage image = NewRaster(4, 4, {255, 255, 255});
    // From 1 to 3 paints columns and rows 1 and 2 only.
    FillRectangle(image, 1, 1, 3, 3, {0, 0, 0});
    EXPECT_EQ(ToRows(image), (std::vector<std::string>{"....", ".##.", ".##.", "...."}));
}

} // namespace

namespace {

// A plain breadth-first fill to hold the span fill against.
void ReferenceFill(QImage& image, int x, int y, Rgb24 fill)
{
    const Rgb24 target = PixelAt(image, x, y);
    // Without this return, painted pixels would go on matching the target and the queue would
    // never run out.
    if (target == fill) return;
    std::vector<QPoint> queue{{x, y}};
    SetPixel(image, x, y, fill);
    // The queue grows inside the loop, so it is walked by index and each point is copied out:
    // push_back may move the storage.
    for (std::size_t k = 0; k < queue.size(); ++k) {
        const QPoint p = queue[k];
        for (QPoint d : {QPoint(1, 0), QPoint(-1, 0), QPoint(0, 1), QPoint(0, -1)}) {
            const QPoint n = p + d;
            if (n.x() < 0 || n.y() < 0 || n.x() >= image.width() || n.y() >= image.height()) continue;
            if (PixelAt(image, n.x(), n.y()) == target) {
                // Painted when queued, not when visited, so a pixel cannot enter the queue twice.
                SetPixel(image, n.x(), n.y(), fill);
                queue.push_back(n);
            }
        }
    }
}

TEST(FloodFillSurface, AgreesWithABreadthFirstFillOnNoisyPictures)
{
    // Long runs, short runs, odd widths and fills reaching the picture's edges.
    std::uint32_t seed = 12345;
    // A linear congruential generator with a fixed start, so every run makes the same pictures.
    // The upper 16 bits are used because the low bits of such a generator repeat quickly.
    const auto next = [&seed] { return (seed = seed * 1103515245u + 12345u) >> 16; };
    for (int picture = 0; picture < 200; ++picture) {
        const int width = 1 + int(next() % 40), height = 1 + int(next() % 30);
        // From 2 to 9: between one pixel in two and one in nine is a wall.
        const int openness = 2 + int(next() % 8); // how often a pixel is a wall
        QImage image = NewRaster(width, height, {254, 254, 254});
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x)
                if (next() % openness == 0) SetPixel(image, x, y, {0, 0, 0});
        // The start may fall on a wall, in which case the connected black pixels are the area to
        // fill.
        const int x = int(next() % width), y = int(next() % height);
        QImage expected = image.copy();
        ReferenceFill(expected, x, y, {1, 2, 3});
        FloodFillSurface(image, x, y, {1, 2, 3});
        // Comparing whole images also catches pixels painted outside the area.
        ASSERT_EQ(image, expected) << "picture " << picture << " " << width << "x" << height;
    }
}

} // namespace
