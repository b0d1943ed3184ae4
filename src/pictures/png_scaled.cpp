// SPDX-License-Identifier: GPL-3.0-or-later
#include "pictures/png_scaled.h"

#include "model/colour_spaces.h"

#include <QIODevice>

#include <png.h>

#include <array>
#include <cmath>
#include <csetjmp>
#include <cstdint>
#include <vector>

namespace {

struct Source {
    QIODevice* file;
    const std::atomic<bool>* stop;
};

void ReadBytes(png_structp png, png_bytep data, png_size_t length)
{
    auto* source = static_cast<Source*>(png_get_io_ptr(png));
    if (source->stop && source->stop->load(std::memory_order_relaxed)) png_error(png, "stopped");
    if (source->file->read(reinterpret_cast<char*>(data), static_cast<qint64>(length)) != static_cast<qint64>(length))
        png_error(png, "cut short");
}

// libpng's faults end the reading through its jump; nothing is printed.
void Quiet(png_structp, png_const_charp) {}
[[noreturn]] void Fail(png_structp png, png_const_charp) { png_longjmp(png, 1); }

const std::array<float, 256>& LinearTable()
{
    static const std::array<float, 256> table = [] {
        std::array<float, 256> values{};
        for (int i = 0; i < 256; ++i) values[static_cast<std::size_t>(i)] = static_cast<float>(SrgbToLinear(i / 255.0));
        return values;
    }();
    return table;
}

struct Sum {
    float r = 0, g = 0, b = 0, cover = 0, count = 0;
};

// What the decoding fills; it lives outside the function that holds the jump, whose own
// locals then need no destructor.
struct Scaling {
    QImage image;
    std::vector<png_byte> row;
    std::vector<int> cellOfColumn;
    std::vector<Sum> sums;
    int width = 0, height = 0;

    void Prepare(int w, int h)
    {
        width = w, height = h;
        row.assign(static_cast<std::size_t>(w) * 4, 0);
        cellOfColumn.resize(static_cast<std::size_t>(w));
        for (int x = 0; x < w; ++x) cellOfColumn[static_cast<std::size_t>(x)] = int(qint64(x) * image.width() / w);
        sums.assign(static_cast<std::size_t>(image.width()), Sum{});
    }

    // Adds the row just decoded (blue, green, red, alpha) to the sums of its cells.
    void AddRow()
    {
        const std::array<float, 256>& linear = LinearTable();
        const png_byte* p = row.data();
        for (int x = 0; x < width; ++x, p += 4) {
            Sum& s = sums[static_cast<std::size_t>(cellOfColumn[static_cast<std::size_t>(x)])];
            s.count += 1;
            if (p[3] < FaintestCountedAlpha) continue;
            const float cover = static_cast<float>(p[3]) / 255.0f;
            s.b += cover * linear[p[0]];
            s.g += cover * linear[p[1]];
            s.r += cover * linear[p[2]];
            s.cover += cover;
        }
    }

    void WriteRow(int y)
    {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            Sum& s = sums[static_cast<std::size_t>(x)];
            if (s.cover > 0) {
                const Srgb c = FromLinear(LinearSrgb{s.r / s.cover, s.g / s.cover, s.b / s.cover});
                const TPaletteEntry bytes = ToBytes(c);
                line[x] = qRgba(bytes.R, bytes.G, bytes.B, int(std::lround(s.cover / s.count * 255)));
            } else {
                line[x] = qRgba(0, 0, 0, 0);
            }
            s = Sum{};
        }
    }
};

bool Decode(png_structp png, png_infop info, Scaling& scaling)
{
    if (setjmp(png_jmpbuf(png))) return false;
    png_read_info(png, info);
    if (png_get_interlace_type(png, info) != PNG_INTERLACE_NONE) return false;
    // Every kind of PNG as 8-bit blue, green, red, alpha: a little-endian ARGB32 pixel.
    png_set_expand(png);
    png_set_strip_16(png);
    png_set_gray_to_rgb(png);
    png_set_bgr(png);
    png_set_add_alpha(png, 0xFF, PNG_FILLER_AFTER);
    png_read_update_info(png, info);
    if (png_get_rowbytes(png, info) != static_cast<png_size_t>(png_get_image_width(png, info)) * 4) return false;
    scaling.Prepare(static_cast<int>(png_get_image_width(png, info)),
                    static_cast<int>(png_get_image_height(png, info)));
    const int rows = scaling.image.height();
    int cell = 0;
    for (int y = 0; y < scaling.height; ++y) {
        const int at = int(qint64(y) * rows / scaling.height);
        if (at != cell) scaling.WriteRow(cell), cell = at;
        png_read_row(png, scaling.row.data(), nullptr);
        scaling.AddRow();
    }
    scaling.WriteRow(cell);
    return true;
}

} // namespace

QSize InOrderPngSize(const QByteArray& head)
{
    // The signature, then the header chunk: length, "IHDR", width, height (big-endian),
    // depth, colour type, compression, filter, interlace.
    constexpr int Interlace = 8 + 8 + 12;
    if (head.size() <= Interlace || png_sig_cmp(reinterpret_cast<png_const_bytep>(head.constData()), 0, 8) != 0 ||
        head.mid(12, 4) != "IHDR" || head[Interlace] != 0)
        return {};
    const auto number = [&](int at) {
        const auto* bytes = reinterpret_cast<const std::uint8_t*>(head.constData()) + at;
        return std::uint32_t(bytes[0]) << 24 | std::uint32_t(bytes[1]) << 16 | std::uint32_t(bytes[2]) << 8 | bytes[3];
    };
    const std::uint32_t width = number(16), height = number(20);
    if (width == 0 || height == 0 || width > 0x7fffffff || height > 0x7fffffff) return {};
    return {int(width), int(height)};
}

QImage ReadScaledPng(QIODevice& file, QSize scaled, const std::atomic<bool>* stop)
{
    if (scaled.isEmpty()) return {};
    Source source{&file, stop};
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, Fail, Quiet);
    if (!png) return {};
    png_infop info = png_create_info_struct(png);
    if (!info) {
        png_destroy_read_struct(&png, nullptr, nullptr);
        return {};
    }
    png_set_read_fn(png, &source, ReadBytes);
    // A picture of any size is read here: the few rows held are what limits it.
    png_set_user_limits(png, 0x7fffffff, 0x7fffffff);
    Scaling scaling;
    scaling.image = QImage(scaled, QImage::Format_ARGB32);
    const bool decoded = !scaling.image.isNull() && Decode(png, info, scaling);
    png_destroy_read_struct(&png, &info, nullptr);
    return decoded ? scaling.image : QImage();
}
