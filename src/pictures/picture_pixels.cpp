// SPDX-License-Identifier: GPL-3.0-or-later
#include "pictures/picture_pixels.h"

#include "model/colour_spaces.h"
#include "pictures/png_scaled.h"
#include "pictures/svg_alone.h"
#include "pictures/webp_scaled.h"

#include <QBuffer>

#include <QFile>
#include <QFileInfo>
#include <QImageReader>

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>

namespace {

// A large JPEG or WebP is decoded at a size still this many times the target's area, so that
// the area averaging has several pixels to average in every cell.
constexpr int DecodeOversampling = 16;
// The largest pictures read, in megapixels: decoded whole (as four bytes a pixel, or eight
// for a deep picture), or brought down as they are decoded (a JPEG, WebP or PNG), where
// the limit is the time the decoding takes.
constexpr int MostWholeMegapixels = 32;
constexpr int MostScaledMegapixels = 500;

bool Stopped(const std::atomic<bool>* stop) { return stop && stop->load(std::memory_order_relaxed); }

// The size a picture of `size` is decoded at, where its decoder can scale: the same shape,
// about DecodeOversampling times the target's area; the size itself where it is no larger.
QSize DecodedSize(QSize size)
{
    const double area = double(size.width()) * size.height();
    const double wanted = double(DecodeOversampling) * PicturePixelTarget;
    if (area <= wanted) return size;
    const double scale = std::sqrt(wanted / area);
    return {std::max(1, int(std::lround(size.width() * scale))), std::max(1, int(std::lround(size.height() * scale)))};
}

// A file that gives nothing more once the reading is stopped: Qt's decoders then meet the end
// of their data and finish at once.
class StoppableFile : public QFile {
public:
    StoppableFile(const QString& path, const std::atomic<bool>* stop) : QFile(path), stop(stop) {}

protected:
    qint64 readData(char* data, qint64 most) override { return Stopped(stop) ? -1 : QFile::readData(data, most); }

private:
    const std::atomic<bool>* stop;
};

const std::array<float, 256>& LinearTable()
{
    static const std::array<float, 256> table = [] {
        std::array<float, 256> values{};
        for (int i = 0; i < 256; ++i) values[static_cast<std::size_t>(i)] = static_cast<float>(SrgbToLinear(i / 255.0));
        return values;
    }();
    return table;
}

QString Quoted(const QString& path) { return QStringLiteral("« %1 »").arg(QFileInfo(path).fileName()); }

PictureForColours Fault(const QString& line)
{
    PictureForColours read;
    read.fault = line;
    return read;
}

PictureForColours StoppedReading()
{
    PictureForColours read = Fault(QStringLiteral("La lecture de l'image a été interrompue."));
    read.stopped = true;
    return read;
}

// libjpeg reads a cut-off file to its end and fills the rest with grey, without a failure:
// a whole file holds its end-of-picture marker, possibly followed by a little padding.
bool JpegLooksWhole(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return false;
    constexpr qint64 Tail = 4096;
    file.seek(std::max<qint64>(0, file.size() - Tail));
    return file.read(Tail).contains("\xFF\xD9");
}

// A fault for a picture too large to read, or nothing.
std::optional<PictureForColours> TooLarge(const QString& path, QSize size, int most)
{
    const double megapixels = double(size.width()) * size.height() / 1e6;
    if (megapixels <= most) return std::nullopt;
    return Fault(QStringLiteral("L'image %1 est trop grande\u00A0: %2 mégapixels, au plus %3.")
                     .arg(Quoted(path))
                     .arg(std::ceil(megapixels), 0, 'f', 0)
                     .arg(most));
}

} // namespace

std::vector<PicturePixel> AreaAveragedPixels(const QImage& source, int target, const std::atomic<bool>* stop)
{
    std::vector<PicturePixel> pixels;
    if (source.isNull() || target <= 0) return pixels;
    QImage image = source;
    if (image.format() != QImage::Format_RGB32 && image.format() != QImage::Format_ARGB32)
        image.convertTo(image.hasAlphaChannel() ? QImage::Format_ARGB32 : QImage::Format_RGB32);
    const bool alpha = image.format() == QImage::Format_ARGB32;
    const int width = image.width();
    const int height = image.height();
    const double scale = std::min(1.0, std::sqrt(static_cast<double>(target) / (double(width) * height)));
    const int cellsWide = std::max(1, static_cast<int>(std::lround(width * scale)));
    const int cellsHigh = std::max(1, static_cast<int>(std::lround(height * scale)));

    // Every source pixel falls in one cell; cells differ by a row or a column at most, and
    // their weights say by how much.
    std::vector<int> cellOfColumn(static_cast<std::size_t>(width));
    for (int x = 0; x < width; ++x) cellOfColumn[static_cast<std::size_t>(x)] = int(qint64(x) * cellsWide / width);
    struct Sum {
        float r = 0, g = 0, b = 0, cover = 0;
    };
    std::vector<Sum> sums(static_cast<std::size_t>(cellsWide) * static_cast<std::size_t>(cellsHigh));
    const std::array<float, 256>& linear = LinearTable();
    for (int y = 0; y < height; ++y) {
        if (y % 64 == 0 && Stopped(stop)) return pixels;
        Sum* row = sums.data() +
                   static_cast<std::size_t>(qint64(y) * cellsHigh / height) * static_cast<std::size_t>(cellsWide);
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < width; ++x) {
            const QRgb p = line[x];
            if (alpha && qAlpha(p) < FaintestCountedAlpha) continue;
            const float cover = alpha ? static_cast<float>(qAlpha(p)) / 255.0f : 1.0f;
            Sum& s = row[cellOfColumn[static_cast<std::size_t>(x)]];
            s.r += cover * linear[static_cast<std::size_t>(qRed(p))];
            s.g += cover * linear[static_cast<std::size_t>(qGreen(p))];
            s.b += cover * linear[static_cast<std::size_t>(qBlue(p))];
            s.cover += cover;
        }
    }
    // A cell's weight is its covered area in pixels of the small picture.
    const double cellArea = double(width) * height / (double(cellsWide) * cellsHigh);
    for (const Sum& s : sums) {
        if (s.cover <= 0) continue;
        const LinearSrgb mean{s.r / s.cover, s.g / s.cover, s.b / s.cover};
        pixels.push_back({ToBytes(FromLinear(mean)), s.cover / cellArea});
    }
    return pixels;
}

PictureForColours PictureImageForColours(const QImage& image, bool withShown, const std::atomic<bool>* stop)
{
    if (image.isNull()) return Fault(QStringLiteral("L'image est vide."));
    PictureForColours read;
    read.pixels = AreaAveragedPixels(image, PicturePixelTarget, stop);
    if (Stopped(stop)) return StoppedReading();
    if (read.pixels.empty())
        return Fault(QStringLiteral("L'image est entièrement transparente : elle n'a aucune couleur."));
    if (withShown)
        read.shown = image.width() > ShownSide || image.height() > ShownSide
                         ? image.scaled(ShownSide, ShownSide, Qt::KeepAspectRatio, Qt::SmoothTransformation)
                         : image;
    return read;
}

PictureForColours ReadPictureForColours(const QString& path, bool withShown, const std::atomic<bool>* stop)
{
    const QFileInfo info(path);
    if (!info.exists()) return Fault(QStringLiteral("Le fichier %1 est introuvable.").arg(Quoted(path)));
    if (!info.isFile() || !info.isReadable())
        return Fault(QStringLiteral("Le fichier %1 ne peut pas être lu.").arg(Quoted(path)));
    if (info.size() == 0) return Fault(QStringLiteral("Le fichier %1 est vide.").arg(Quoted(path)));
    const QString unreadable =
        QStringLiteral("Le fichier %1 n'est pas une image lisible (ou il est tronqué).").arg(Quoted(path));

    StoppableFile file(path, stop);
    if (!file.open(QIODevice::ReadOnly)) return Fault(unreadable);
    if (Stopped(stop)) return StoppedReading();
    QImage image;
    // Qt's WebP and PNG readers decode the whole picture, then convert every pixel; libwebp
    // scales as it decodes, and libpng hands a row at a time to be brought down. A small
    // picture, an animation or an interlaced PNG is left to Qt.
    const QByteArray head = file.peek(4096);
    const QSize webpSize = StillWebpSize(head);
    const QSize pngSize = InOrderPngSize(head);
    if (const QSize scaledSize = webpSize.isValid() ? webpSize : pngSize;
        scaledSize.isValid() && DecodedSize(scaledSize) != scaledSize) {
        if (auto fault = TooLarge(path, scaledSize, MostScaledMegapixels)) return *fault;
        image = webpSize.isValid() ? ReadScaledWebp(file, DecodedSize(webpSize), stop)
                                   : ReadScaledPng(file, DecodedSize(pngSize), stop);
        if (Stopped(stop)) return StoppedReading();
        if (image.isNull()) return Fault(unreadable);
    } else {
        QImageReader reader(&file);
        reader.setDecideFormatFromContent(true);
        reader.setAutoTransform(true);
        const QByteArray format = reader.format();
        if (format.isEmpty()) return Stopped(stop) ? StoppedReading() : Fault(unreadable);
        const bool svg = format == "svg" || format == "svgz";
        const bool jpeg = format == "jpeg";
        // Qt's SVG reader would draw the picture to tell its size, reading the files it names.
        const QSize size = svg ? QSize() : reader.size();
        if (!svg && size.isValid()) {
            if (auto fault = TooLarge(path, size, jpeg ? MostScaledMegapixels : MostWholeMegapixels)) return *fault;
        }
        if (svg) {
            // Drawn from its own text alone, never from the files its elements name.
            file.seek(0);
            const std::optional<QByteArray> alone = SvgStandingAlone(file.readAll());
            if (Stopped(stop)) return StoppedReading();
            if (!alone) return Fault(unreadable);
            QBuffer buffer;
            buffer.setData(*alone);
            buffer.open(QIODevice::ReadOnly);
            QImageReader drawn(&buffer, "svg");
            const QSize drawnSize = drawn.size();
            const QSize stated =
                drawnSize.isValid() && !drawnSize.isEmpty() ? drawnSize : QSize(DrawnSvgSide, DrawnSvgSide);
            drawn.setScaledSize(stated.scaled(DrawnSvgSide, DrawnSvgSide, Qt::KeepAspectRatio));
            if (!drawn.read(&image) || image.isNull()) return Fault(unreadable);
        } else {
            if (jpeg && size.isValid() && !size.isEmpty() && DecodedSize(size) != size)
                reader.setScaledSize(DecodedSize(size));
            const bool read = reader.read(&image);
            if (Stopped(stop)) return StoppedReading();
            if (!read || image.isNull()) return Fault(unreadable);
            if (jpeg && !JpegLooksWhole(path)) return Fault(unreadable);
        }
    }
    PictureForColours read = PictureImageForColours(image, withShown, stop);
    if (!read.fault.isEmpty() && !read.stopped)
        read.fault =
            QStringLiteral("Le fichier %1 est entièrement transparent : il n'a aucune couleur.").arg(Quoted(path));
    return read;
}
