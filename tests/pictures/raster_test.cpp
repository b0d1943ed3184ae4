#include "pictures/raster.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// '.' white, '#' black, 'o' grey; the fill starts at the '@' cell (grey too).
QImage fromRows(const std::vector<std::string>& rows, QPoint& seed)
{
    QImage image = NewRaster(int(rows[0].size()), int(rows.size()), {255, 255, 255});
    for (int y = 0; y < int(rows.size()); ++y)
        for (int x = 0; x < int(rows[y].size()); ++x) {
            const char c = rows[y][x];
            if (c == '#') SetPixel(image, x, y, {0, 0, 0});
            if (c == 'o' || c == '@') SetPixel(image, x, y, {128, 128, 128});
            if (c == '@') seed = {x, y};
        }
    return image;
}

std::vector<std::string> toRows(const QImage& image)
{
    std::vector<std::string> rows;
    for (int y = 0; y < image.height(); ++y) {
        std::string row;
        for (int x = 0; x < image.width(); ++x) {
            const Rgb24 p = PixelAt(image, x, y);
            row += p == Rgb24{0, 0, 0} ? '#' : p == Rgb24{128, 128, 128} ? 'o' : p == Rgb24{9, 9, 9} ? '*' : '.';
        }
        rows.push_back(row);
    }
    return rows;
}

TEST(FloodFillSurface, FillsExactlyTheEdgeConnectedArea)
{
    QPoint seed;
    QImage image = fromRows({
        "ooo#o",
        "o#o#o",
        "o#@.#",
        "oo#o.",
        "#.#oo",
    }, seed);
    FloodFillSurface(image, seed.x(), seed.y(), {9, 9, 9});
    // A U-shaped area wrapping round a wall is filled; diagonal neighbours are not.
    EXPECT_EQ(toRows(image), (std::vector<std::string>{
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
    QImage image = fromRows({"@o.", "...", "oo#"}, seed);
    FloodFillSurface(image, 0, 0, {9, 9, 9});
    FloodFillSurface(image, 1, 0, {128, 128, 128});
    EXPECT_EQ(toRows(image), (std::vector<std::string>{"oo.", "...", "oo#"}));
    FloodFillSurface(image, 0, 0, {128, 128, 128}); // same colour: nothing to do
    FloodFillSurface(image, 7, 7, {9, 9, 9});       // outside: nothing to do
    EXPECT_EQ(toRows(image), (std::vector<std::string>{"oo.", "...", "oo#"}));
}

TEST(FillRectangle, ExcludesTheRightAndBottomEdges)
{
    QImage image = NewRaster(4, 4, {255, 255, 255});
    FillRectangle(image, 1, 1, 3, 3, {0, 0, 0});
    EXPECT_EQ(toRows(image), (std::vector<std::string>{"....", ".##.", ".##.", "...."}));
}

} // namespace
