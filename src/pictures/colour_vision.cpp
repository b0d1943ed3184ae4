// SPDX-License-Identifier: GPL-3.0-or-later
#include "pictures/colour_vision.h"

#include "model/colour_spaces.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>

namespace {

using Matrix = std::array<std::array<float, 3>, 3>;

// Rows give linear red, green and blue out of linear red, green and blue in; every row
// sums to 1 so that greys stay as they are. Dichromacies: Machado et al. 2009, severity 1.
constexpr Matrix Matrices[] = {
    {{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}},
    {{{0.152286f, 1.052583f, -0.204868f}, {0.114503f, 0.786281f, 0.099216f}, {-0.003882f, -0.048116f, 1.051998f}}},
    {{{0.367322f, 0.860646f, -0.227968f}, {0.280085f, 0.672501f, 0.047413f}, {-0.011820f, 0.042940f, 0.968881f}}},
    {{{1.255528f, -0.076749f, -0.178779f}, {-0.078411f, 0.930809f, 0.147602f}, {0.004733f, 0.691367f, 0.303900f}}},
    {{{0.2126f, 0.7152f, 0.0722f}, {0.2126f, 0.7152f, 0.0722f}, {0.2126f, 0.7152f, 0.0722f}}},
};

struct TransferTables {
    std::array<float, 256> linear;      // byte to linear value
    std::array<float, 255> upperBounds; // linear value from which the next byte is nearer
    static constexpr int Buckets = 4096;
    std::array<std::uint8_t, Buckets + 1> firstByte; // the byte of the bucket's lowest value
    TransferTables()
    {
        for (int b = 0; b < 256; ++b) linear[b] = float(SrgbToLinear(b / 255.0));
        for (int b = 0; b < 255; ++b) upperBounds[b] = float(SrgbToLinear((b + 0.5) / 255.0));
        for (int i = 0; i <= Buckets; ++i) firstByte[i] = SearchByte(float(i) / Buckets);
    }
    // The byte whose sRGB value is nearest to linear `v`, out-of-gamut values held at the ends.
    std::uint8_t SearchByte(float v) const
    {
        return std::uint8_t(std::upper_bound(upperBounds.begin(), upperBounds.end(), v) - upperBounds.begin());
    }
    // The same as SearchByte: the bucket gives the byte or one a few steps below it.
    std::uint8_t ToByte(float v) const
    {
        if (!(v > 0.0f)) return 0;
        if (v >= 1.0f) return 255;
        int b = firstByte[int(v * Buckets)];
        while (b < 255 && v >= upperBounds[b]) ++b;
        return std::uint8_t(b);
    }
};

const TransferTables& Tables()
{
    static const TransferTables tables;
    return tables;
}

Rgb24 Simulate(Rgb24 colour, const Matrix& m, const TransferTables& t)
{
    const float in[3] = {t.linear[colour.r], t.linear[colour.g], t.linear[colour.b]};
    std::uint8_t out[3];
    for (int row = 0; row < 3; ++row) out[row] = t.ToByte(m[row][0] * in[0] + m[row][1] * in[1] + m[row][2] * in[2]);
    return {out[0], out[1], out[2]};
}

} // namespace

Rgb24 SimulatedColour(Rgb24 colour, ColourVision vision)
{
    if (vision == ColourVision::Normal) return colour;
    return Simulate(colour, Matrices[int(vision)], Tables());
}

void SimulateColourVision(const QImage& picture, ColourVision vision, QImage& shown)
{
    if (shown.size() != picture.size() || shown.format() != QImage::Format_RGB888)
        shown = QImage(picture.size(), QImage::Format_RGB888);
    const QImage source =
        picture.format() == QImage::Format_RGB888 ? picture : picture.convertToFormat(QImage::Format_RGB888);
    const Matrix& m = Matrices[int(vision)];
    const TransferTables& t = Tables();
    // A mock-up is mostly bands and runs of one colour, and few colours come back after
    // another: a row like the one above is copied, a pixel like the one before repeats its
    // result, and a small cache keyed by the colour saves nearly every other matrix product.
    struct Slot {
        std::uint32_t key = ~0u;
        Rgb24 value;
    };
    std::array<Slot, 1024> cache{};
    const int width = source.width(), height = source.height();
    const std::size_t rowBytes = std::size_t(width) * 3;
    for (int y = 0; y < height; ++y) {
        const std::uint8_t* in = source.constScanLine(y);
        std::uint8_t* out = shown.scanLine(y);
        if (y > 0 && std::memcmp(in, source.constScanLine(y - 1), rowBytes) == 0) {
            std::memcpy(out, shown.constScanLine(y - 1), rowBytes);
            continue;
        }
        std::uint32_t lastKey = ~0u;
        Rgb24 last;
        for (const std::uint8_t* end = in + rowBytes; in != end; in += 3, out += 3) {
            const std::uint32_t key = std::uint32_t(in[0]) << 16 | std::uint32_t(in[1]) << 8 | in[2];
            if (key != lastKey) {
                Slot& slot = cache[(key ^ key >> 10 ^ key >> 20) & 1023];
                if (slot.key != key)
                    slot = {key, vision == ColourVision::Normal ? Rgb24{in[0], in[1], in[2]}
                                                                : Simulate({in[0], in[1], in[2]}, m, t)};
                lastKey = key;
                last = slot.value;
            }
            out[0] = last.r;
            out[1] = last.g;
            out[2] = last.b;
        }
    }
}
