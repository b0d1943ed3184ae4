// SPDX-License-Identifier: GPL-3.0-or-later
// A photograph from its file to the proposed roles, against a bare read of the same file by
// Qt's reader at the size the picture route reads it: a 12-megapixel JPEG and a
// 16-megapixel WebP, both made here once.
#include "model/picture_colours.h"
#include "pictures/picture_pixels.h"

#include <QImageReader>
#include <QImageWriter>
#include <QPainter>
#include <QRadialGradient>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>

namespace {

// Shading, shapes and grain, as a photograph has them.
QImage Photograph(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    QPainter painter(&image);
    QLinearGradient sky(0, 0, 0, height);
    sky.setColorAt(0, QColor(70, 130, 210));
    sky.setColorAt(0.55, QColor(200, 220, 235));
    sky.setColorAt(0.56, QColor(60, 110, 50));
    sky.setColorAt(1, QColor(30, 60, 25));
    painter.fillRect(image.rect(), sky);
    QRadialGradient sun(width * 0.6, height * 0.65, height * 0.2);
    sun.setColorAt(0, QColor(240, 150, 40));
    sun.setColorAt(1, QColor(160, 40, 30));
    painter.setBrush(sun);
    painter.setPen(Qt::NoPen);
    painter.drawEllipse(QPointF(width * 0.6, height * 0.65), height * 0.2, height * 0.2);
    painter.end();
    std::uint32_t seed = 1;
    for (int y = 0; y < height; ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < width; ++x) {
            seed = seed * 1664525u + 1013904223u;
            const int grain = static_cast<int>(seed >> 28) - 8;
            const QRgb p = line[x];
            line[x] = qRgb(qBound(0, qRed(p) + grain, 255), qBound(0, qGreen(p) + grain, 255),
                           qBound(0, qBlue(p) + grain, 255));
        }
    }
    return image;
}

struct Files {
    QTemporaryDir dir;
    QString jpeg, webp;
    Files()
    {
        jpeg = dir.filePath("photograph.jpg");
        webp = dir.filePath("photograph.webp");
        QImageWriter jpegWriter(jpeg, "jpeg");
        jpegWriter.setQuality(90);
        jpegWriter.write(Photograph(4000, 3000));
        QImageWriter webpWriter(webp, "webp");
        webpWriter.setQuality(80);
        webpWriter.write(Photograph(4608, 3456));
    }
};

const Files& TheFiles()
{
    static const auto files = std::make_unique<Files>();
    return *files;
}

void FileToRoles(benchmark::State& state, const QString& path)
{
    for (auto _ : state) {
        const PictureForColours read = ReadPictureForColours(path);
        const PictureColours colours = QuantisePicture(read.pixels);
        benchmark::DoNotOptimize(ProposeRoles(colours, 0));
    }
}

// Qt's reader alone, asked for the size the picture route asks it for (a JPEG is decoded
// is decoded reduced, a WebP whole), then scaled by Qt to the same number of pixels.
void BareRead(benchmark::State& state, const QString& path)
{
    for (auto _ : state) {
        QImageReader reader(path);
        const QSize size = reader.size();
        if (reader.format() == "jpeg") {
            const double scale = std::sqrt(16.0 * PicturePixelTarget / (double(size.width()) * size.height()));
            reader.setScaledSize(
                QSize(int(std::lround(size.width() * scale)), int(std::lround(size.height() * scale))));
        }
        const QImage image = reader.read();
        const double scale = std::sqrt(double(PicturePixelTarget) / (double(image.width()) * image.height()));
        benchmark::DoNotOptimize(image.scaled(int(image.width() * scale), int(image.height() * scale),
                                              Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    }
}

void Jpeg12MegapixelsToRoles(benchmark::State& state) { FileToRoles(state, TheFiles().jpeg); }
BENCHMARK(Jpeg12MegapixelsToRoles)->Unit(benchmark::kMillisecond)->UseRealTime();

void Jpeg12MegapixelsBareRead(benchmark::State& state) { BareRead(state, TheFiles().jpeg); }
BENCHMARK(Jpeg12MegapixelsBareRead)->Unit(benchmark::kMillisecond)->UseRealTime();

void Webp16MegapixelsToRoles(benchmark::State& state) { FileToRoles(state, TheFiles().webp); }
BENCHMARK(Webp16MegapixelsToRoles)->Unit(benchmark::kMillisecond)->UseRealTime();

void Webp16MegapixelsBareRead(benchmark::State& state) { BareRead(state, TheFiles().webp); }
BENCHMARK(Webp16MegapixelsBareRead)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
