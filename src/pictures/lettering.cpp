// SPDX-License-Identifier: GPL-3.0-or-later
#include "pictures/lettering.h"

#include "pictures/raster.h"

#include <cstring>
#include <span>
#include <vector>

namespace {

// A glyph as rows of '#' (ink) and '.' (paper), all rows of one width.
struct Glyph {
    char key;
    const char* rows[9];
    int width() const { return int(std::strlen(rows[0])); }
};

// Small letters: row 0 holds only the ascenders, rows 1 to 3 the body.
// clang-format off
const Glyph SmallLetters[] = {
    {'a', {"...", ".##", "#.#", ".##"}}, {'b', {"#..", "##.", "#.#", "##."}},
    {'c', {"...", ".##", "#..", ".##"}}, {'d', {"..#", ".##", "#.#", ".##"}},
    {'e', {"...", "##.", "###", ".##"}}, {'h', {"#..", "##.", "#.#", "#.#"}},
    {'i', {"#", ".", "#", "#"}},         {'l', {"#", "#", "#", "#"}},
    {'m', {".....", "####.", "#.#.#", "#.#.#"}},
    {'n', {"...", "##.", "#.#", "#.#"}}, {'o', {"...", ".#.", "#.#", ".#."}},
    {'r', {"..", "##", "#.", "#."}},     {'s', {"...", ".##", ".#.", "##."}},
    {'t', {".#.", "###", ".#.", ".##"}}, {'u', {"...", "#.#", "#.#", ".##"}},
};
// clang-format on
// How often each small letter comes, roughly as in running French text.
constexpr const char* SmallLetterDraw = "eeeeaaasssnnttrriioulcdmhb";

// Capitals of the same height, for headings and the first letter of a paragraph or label.
// clang-format off
const Glyph Capitals[] = {
    {'A', {".#.", "#.#", "###", "#.#"}}, {'B', {"##.", "###", "#.#", "##."}},
    {'C', {".##", "#..", "#..", ".##"}}, {'D', {"##.", "#.#", "#.#", "##."}},
    {'E', {"###", "##.", "#..", "###"}}, {'I', {"#", "#", "#", "#"}},
    {'L', {"#..", "#..", "#..", "###"}}, {'M', {"#...#", "##.##", "#.#.#", "#...#"}},
    {'N', {"#..#", "##.#", "#.##", "#..#"}}, {'O', {".#.", "#.#", "#.#", ".#."}},
    {'P', {"##.", "#.#", "##.", "#.."}}, {'R', {"##.", "#.#", "##.", "#.#"}},
    {'S', {".##", "##.", "..#", "##."}}, {'T', {"###", ".#.", ".#.", ".#."}},
    {'U', {"#.#", "#.#", "#.#", "###"}},
};
// clang-format on
constexpr const char* CapitalDraw = "EEAASSTTRRNIOULCDMPB";

// The title face: 9 rows, upright strokes 2 pixels wide.
// clang-format off
const Glyph TitleCapitals[] = {
    {'B', {"#######.", "##....##", "##....##", "##...##.", "######..", "##...##.", "##....##", "##....##", "#######."}},
    {'E', {"#######", "##.....", "##.....", "##.....", "######.", "##.....", "##.....", "##.....", "#######"}},
    {'I', {"##", "##", "##", "##", "##", "##", "##", "##", "##"}},
    {'M', {"##.....##", "###...###", "####.####", "##.###.##", "##..#..##", "##.....##", "##.....##",
           "##.....##", "##.....##"}},
    {'N', {"##....##", "###...##", "####..##", "##.#..##", "##.##.##", "##..#.##", "##..####", "##...###",
           "##....##"}},
    {'O', {".######.", "##....##", "##....##", "##....##", "##....##", "##....##", "##....##", "##....##",
           ".######."}},
    {'S', {".#######", "##......", "##......", "##......", ".######.", "......##", "......##", "......##",
           "#######."}},
    {'T', {"########", "...##...", "...##...", "...##...", "...##...", "...##...", "...##...", "...##...",
           "...##..."}},
    {'W', {"##.....##", "##.....##", "##.....##", "##.....##", "##..#..##", "##.###.##", "####.####",
           "###...###", "##.....##"}},
};
// clang-format on

struct Face {
    std::span<const Glyph> glyphs;
    const char* draw; // letters to draw from, repeated by frequency
    int firstRow;     // rows above it are not drawn
    int lastRow;
};

const Face SmallFace{SmallLetters, SmallLetterDraw, 0, 3};
const Face FootnoteFace{SmallLetters, SmallLetterDraw, 1, 3};
const Face CapitalFace{Capitals, CapitalDraw, 0, 3};
const Face TitleFace{TitleCapitals, "", 0, 8};

constexpr int LetterGap = 1; // blank columns between letters
constexpr int WordGap = 2;   // blank columns between words

const Glyph* FindGlyph(const Face& face, char key)
{
    for (const Glyph& g : face.glyphs)
        if (g.key == key) return &g;
    return nullptr;
}

const Glyph* WidestGlyphWithin(const Face& face, int room)
{
    const Glyph* best = nullptr;
    for (const Glyph& g : face.glyphs)
        if (g.width() <= room && (!best || g.width() > best->width())) best = &g;
    return best;
}

// A small fixed-seed generator, so that the marks are the same on every run.
struct Marks {
    unsigned state;
    unsigned next(unsigned n)
    {
        state = state * 1664525u + 1013904223u;
        return (state >> 16) % n;
    }
    const Glyph* letter(const Face& face) { return FindGlyph(face, face.draw[next(unsigned(std::strlen(face.draw)))]); }
};

struct Placed {
    const Glyph* glyph;
    int x;
};

void PaintPlaced(QImage& raster, const Face& face, const std::vector<Placed>& placed, int top)
{
    for (const Placed& p : placed)
        for (int row = face.firstRow; row <= face.lastRow; ++row)
            for (int column = 0; column < p.glyph->width(); ++column)
                if (p.glyph->rows[row][column] == '#')
                    SetPixel(raster, p.x + column, top + row - face.firstRow, {0, 0, 0});
}

enum class Ending { Flush, Natural };

struct LineStyle {
    const Face& face;
    const Face* initialFace; // the face of the line's first letter, when it differs
    bool oneWord;
    Ending ending;
};

// Words of 2 to 7 letters from `left` while they fit before `limit`; a word
// that reaches the limit ends on the widest letter that still fits. A flush
// line then closes the last blanks so that its last letter ends on `limit`.
std::vector<Placed> LayLine(const LineStyle& style, int left, int limit, Marks& marks)
{
    std::vector<Placed> placed;
    std::size_t lastWord = 0;
    int x = left;
    while (x <= limit) {
        const int length = style.oneWord ? limit - left + 1 : 2 + int(marks.next(6));
        const std::size_t wordStart = placed.size();
        for (int k = 0; k < length && x <= limit; ++k) {
            const Face& face = placed.empty() && style.initialFace ? *style.initialFace : style.face;
            const Glyph* glyph = marks.letter(face);
            if (glyph->width() > limit - x + 1) glyph = WidestGlyphWithin(face, limit - x + 1);
            if (!glyph) break;
            placed.push_back({glyph, x});
            x += glyph->width() + LetterGap;
        }
        if (placed.size() == wordStart) break;
        lastWord = wordStart;
        x += WordGap - LetterGap;
    }
    if (style.ending == Ending::Flush && !placed.empty()) {
        const int slack = limit - (placed.back().x + placed.back().glyph->width() - 1);
        if (lastWord > 0) {
            for (std::size_t k = lastWord; k < placed.size(); ++k) placed[k].x += slack;
        } else {
            placed.back().x += slack; // one word: its last gap widens
        }
    }
    return placed;
}

} // namespace

void DrawParagraph(QImage& raster, int left, int top, int right, int bottom, int lines, unsigned seed)
{
    Marks marks{seed};
    const int lineHeight = SmallFace.lastRow - SmallFace.firstRow + 1;
    const int lastTop = bottom - lineHeight + 1;
    for (int line = 0; line < lines; ++line) {
        const int lineTop = lines > 1 ? top + (2 * line * (lastTop - top) + lines - 1) / (2 * (lines - 1)) : top;
        const bool last = line == lines - 1;
        const LineStyle style{SmallFace, line == 0 ? &CapitalFace : nullptr, false,
                              last ? Ending::Natural : Ending::Flush};
        // The last line stops somewhere between a third and three quarters of the width.
        const int limit = last ? left + (right - left) * int(35 + marks.next(40)) / 100 : right;
        PaintPlaced(raster, SmallFace, LayLine(style, left, limit, marks), lineTop);
    }
}

void DrawCapitalsLine(QImage& raster, int left, int top, int right, unsigned seed)
{
    Marks marks{seed};
    PaintPlaced(raster, CapitalFace, LayLine({CapitalFace, nullptr, false, Ending::Flush}, left, right, marks), top);
}

void DrawLabel(QImage& raster, int left, int top, int right, unsigned seed)
{
    Marks marks{seed};
    PaintPlaced(raster, SmallFace, LayLine({SmallFace, &CapitalFace, true, Ending::Flush}, left, right, marks), top);
}

void DrawFootnote(QImage& raster, int left, int top, int right, unsigned seed)
{
    Marks marks{seed};
    PaintPlaced(raster, FootnoteFace, LayLine({FootnoteFace, nullptr, false, Ending::Flush}, left, right, marks), top);
}

void DrawTitle(QImage& raster, int left, int top, int right, const char* text)
{
    std::vector<Placed> placed;
    std::vector<std::size_t> wordStarts;
    int x = left;
    bool newWord = true;
    for (const char* c = text; *c; ++c) {
        if (*c == ' ') {
            newWord = true;
            continue;
        }
        if (newWord && !placed.empty()) x += WordGap;
        if (newWord) wordStarts.push_back(placed.size());
        newWord = false;
        const Glyph* glyph = FindGlyph(TitleFace, *c);
        placed.push_back({glyph, x});
        x += glyph->width() + LetterGap + 1;
    }
    // Share the room left over among the blanks, the first ones taking the extra columns.
    const int blanks = int(wordStarts.size()) - 1;
    const int slack = right - (placed.back().x + placed.back().glyph->width() - 1);
    for (int w = 1; w <= blanks; ++w) {
        const int shift = slack * w / blanks;
        const std::size_t end = w < blanks ? wordStarts[std::size_t(w) + 1] : placed.size();
        for (std::size_t k = wordStarts[std::size_t(w)]; k < end; ++k) placed[k].x += shift;
    }
    PaintPlaced(raster, TitleFace, placed, top);
}
