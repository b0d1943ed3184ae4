// SPDX-License-Identifier: GPL-3.0-or-later
// A photograph from its file to the proposed roles, against a bare read of the same file by
// Qt's reader at the size the picture route reads it: a 12-megapixel JPEG and a
// 16-megapixel WebP and a 24-megapixel PNG, all made here once. Beside the time: the memory the reading takes at
// its peak, above what the process held before; the longest gap of a 10 ms probe on this
// thread while the work runs on the dialog's worker thread; and how long the worker takes
// to end once told to stop part-way.
#include "app/extraction/picture_extraction.h"
#include "model/picture_colours.h"
#include "pictures/picture_pixels.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QImageReader>
#include <QImageWriter>
#include <QPainter>
#include <QRadialGradient>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>

#include <benchmark/benchmark.h>
#include <malloc.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <memory>
#include <optional>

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
    QString jpeg, webp, png;
    Files()
    {
        jpeg = dir.filePath("photograph.jpg");
        webp = dir.filePath("photograph.webp");
        png = dir.filePath("photograph.png");
        QImageWriter pngWriter(png, "png");
        pngWriter.setCompression(1);
        pngWriter.write(Photograph(5664, 4248));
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

// A line of /proc/self/status, in kilobytes.
long StatusKilobytes(const char* name)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly)) return 0;
    for (QByteArray line = status.readLine(); !line.isEmpty(); line = status.readLine())
        if (line.startsWith(name)) return line.mid(int(qstrlen(name))).trimmed().split(' ').first().toLong();
    return 0;
}

// Writing 5 there sets the peak of the resident memory back to what is resident now, once
// the allocator has given back the memory it keeps free.
void ResetPeakMemory()
{
    malloc_trim(0);
    QFile refs(QStringLiteral("/proc/self/clear_refs"));
    if (refs.open(QIODevice::WriteOnly)) refs.write("5");
}

void FileToRoles(benchmark::State& state, const QString& path)
{
    long peakMore = 0;
    for (auto _ : state) {
        ResetPeakMemory();
        const long before = StatusKilobytes("VmRSS:");
        const PictureForColours read = ReadPictureForColours(path);
        const PictureColours colours = QuantisePicture(read.pixels);
        benchmark::DoNotOptimize(ProposeRoles(colours, 0));
        peakMore = std::max(peakMore, StatusKilobytes("VmHWM:") - before);
    }
    state.counters["peak_MB_more"] = double(peakMore) / 1024;
}

// The work as the dialog starts it, on a thread of its own, while a probe ticks here every
// 10 ms: the longest gap between two ticks over all iterations.
void OffTheWindow(benchmark::State& state, const QString& path)
{
    QObject receiver;
    qint64 longest = 0;
    for (auto _ : state) {
        QEventLoop loop;
        QElapsedTimer clock;
        qint64 last = 0;
        QTimer probe;
        probe.setInterval(10);
        QObject::connect(&probe, &QTimer::timeout, [&] {
            longest = std::max(longest, clock.elapsed() - last);
            last = clock.elapsed();
        });
        clock.start();
        probe.start();
        StartPictureProposal(
            &receiver, [path](const std::atomic<bool>& stop) { return ReadPictureForColours(path, true, &stop); }, 0,
            std::make_shared<std::atomic<bool>>(false), [&](const PictureProposal&) { loop.quit(); });
        loop.exec();
        longest = std::max(longest, clock.elapsed() - last);
    }
    state.counters["longest_gap_ms"] = double(longest);
}

// The time from the stop, given `after` milliseconds into the work, to the worker's end (none
// where the work ended before).
void StopPartWay(benchmark::State& state, const QString& path, int after)
{
    QObject receiver;
    int stopped = 0;
    for (auto _ : state) {
        QEventLoop loop;
        const auto stop = std::make_shared<std::atomic<bool>>(false);
        std::optional<std::chrono::steady_clock::time_point> told;
        QTimer later;
        later.setSingleShot(true);
        later.setInterval(after);
        QObject::connect(&later, &QTimer::timeout, [&] {
            told = std::chrono::steady_clock::now();
            *stop = true;
        });
        QThread* thread = StartPictureProposal(
            &receiver, [path](const std::atomic<bool>& s) { return ReadPictureForColours(path, true, &s); }, 0, stop,
            [&](const PictureProposal& result) { stopped += result.stopped ? 1 : 0; });
        QObject::connect(thread, &QThread::finished, &loop, &QEventLoop::quit);
        later.start();
        loop.exec();
        const auto ended = std::chrono::steady_clock::now();
        later.stop();
        // Delivers the result, sent before the thread finished.
        QCoreApplication::processEvents();
        state.SetIterationTime(told ? std::chrono::duration<double>(ended - *told).count() : 0.0);
    }
    state.counters["stopped_part_way"] = benchmark::Counter(stopped, benchmark::Counter::kAvgIterations);
}

// Qt's reader alone, asked for the size the picture route decodes at where the reader can
// scale (a JPEG is decoded reduced; Qt's WebP and PNG readers cannot scale, so they read whole),
// then scaled by Qt to the same number of pixels.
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

void Png24MegapixelsToRoles(benchmark::State& state) { FileToRoles(state, TheFiles().png); }
BENCHMARK(Png24MegapixelsToRoles)->Unit(benchmark::kMillisecond)->UseRealTime();

void Png24MegapixelsBareRead(benchmark::State& state) { BareRead(state, TheFiles().png); }
BENCHMARK(Png24MegapixelsBareRead)->Unit(benchmark::kMillisecond)->UseRealTime();

void Png24MegapixelsStopPartWay(benchmark::State& state) { StopPartWay(state, TheFiles().png, 40); }
BENCHMARK(Png24MegapixelsStopPartWay)->Unit(benchmark::kMillisecond)->UseManualTime();

void Jpeg12MegapixelsOffTheWindow(benchmark::State& state) { OffTheWindow(state, TheFiles().jpeg); }
BENCHMARK(Jpeg12MegapixelsOffTheWindow)->Unit(benchmark::kMillisecond)->UseRealTime();

void Webp16MegapixelsOffTheWindow(benchmark::State& state) { OffTheWindow(state, TheFiles().webp); }
BENCHMARK(Webp16MegapixelsOffTheWindow)->Unit(benchmark::kMillisecond)->UseRealTime();

void Jpeg12MegapixelsStopPartWay(benchmark::State& state) { StopPartWay(state, TheFiles().jpeg, 10); }
BENCHMARK(Jpeg12MegapixelsStopPartWay)->Unit(benchmark::kMillisecond)->UseManualTime();

void Webp16MegapixelsStopPartWay(benchmark::State& state) { StopPartWay(state, TheFiles().webp, 40); }
BENCHMARK(Webp16MegapixelsStopPartWay)->Unit(benchmark::kMillisecond)->UseManualTime();

} // namespace
