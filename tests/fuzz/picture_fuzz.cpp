// SPDX-License-Identifier: GPL-3.0-or-later
// libFuzzer target for the picture route: bytes decoded by Qt's image readers (and a WebP
// by libwebp scaled down as it decodes), or taken as raw pixels, then scaled down, quantised
// and turned into roles. No crash, no sanitizer
// report, and the promises of each step hold for any picture.
#include "model/colour_spaces.h"
#include "model/contrast.h"
#include "model/picture_colours.h"
#include "pictures/picture_pixels.h"
#include "pictures/webp_scaled.h"

#include <QBuffer>
#include <QGuiApplication>
#include <QImageReader>

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>

namespace {

void Require(bool condition)
{
    if (!condition) std::abort();
}

// The first byte chooses: odd, the rest is a file for Qt's readers; even, the next byte gives
// a width of 1..64 and the rest ARGB pixels row by row, the colours hidden under any alpha.
QImage PictureOf(const std::uint8_t* data, std::size_t size)
{
    if (size < 2) return {};
    if (data[0] & 1) {
        QByteArray bytes(reinterpret_cast<const char*>(data + 1), static_cast<qsizetype>(size - 1));
        QBuffer buffer(&bytes);
        QImageReader reader(&buffer);
        // The reader's own allocation limit keeps a stated giant size from eating memory.
        QImage image;
        reader.read(&image);
        return image;
    }
    const int width = 1 + data[1] % 64;
    const std::size_t pixels = (size - 2) / 4;
    const int height = static_cast<int>(pixels / static_cast<std::size_t>(width));
    if (height == 0) return {};
    QImage image(width, height, QImage::Format_ARGB32);
    const std::uint8_t* p = data + 2;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x, p += 4) image.setPixel(x, y, qRgba(p[1], p[2], p[3], p[0]));
    return image;
}

// A still WebP decoded scaled into a picture of 64 x 64 pixels at most: it comes out at that
// size, or not at all.
void ScaledWebp(const std::uint8_t* data, std::size_t size)
{
    if (size < 2 || !(data[0] & 1)) return;
    QByteArray bytes(reinterpret_cast<const char*>(data + 1), static_cast<qsizetype>(size - 1));
    const QSize stated = StillWebpSize(bytes);
    if (!stated.isValid()) return;
    const QSize scaled =
        stated.width() > 64 || stated.height() > 64 ? stated.scaled(64, 64, Qt::KeepAspectRatio) : stated;
    QBuffer buffer(&bytes);
    Require(buffer.open(QIODevice::ReadOnly));
    const QImage image = ReadScaledWebp(buffer, scaled.expandedTo(QSize(1, 1)));
    Require(image.isNull() || image.size() == scaled.expandedTo(QSize(1, 1)));
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
    static const auto application = std::make_unique<QGuiApplication>(*argc, *argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    ScaledWebp(data, size);
    const QImage image = PictureOf(data, size);
    // A small target too, so that scaling down happens on small inputs.
    const int target = size > 2 ? 1 + data[size - 1] % 64 : PicturePixelTarget;
    for (int wanted : {target, PicturePixelTarget}) {
        const std::vector<PicturePixel> pixels = AreaAveragedPixels(image, wanted);
        const std::size_t area = static_cast<std::size_t>(image.width()) * static_cast<std::size_t>(image.height());
        Require(pixels.size() <= area);
        Require(area <= static_cast<std::size_t>(wanted) ||
                pixels.size() <= static_cast<std::size_t>(2 * wanted + image.width() + image.height()));
        // A cell covers at most twice its share of the picture each way.
        for (const PicturePixel& p : pixels) Require(p.weight > 0 && p.weight <= 4.0001);

        const PictureColours colours = QuantisePicture(pixels);
        Require(colours.colours.empty() == pixels.empty());
        Require(colours.colours.size() <= PictureColourCount);
        double sum = 0;
        bool grey = true;
        for (std::size_t i = 0; i < colours.colours.size(); ++i) {
            const PictureColour& c = colours.colours[i];
            Require(c.share > 0 && c.share <= 1 + 1e-12);
            if (i > 0) Require(colours.colours[i - 1].share >= c.share);
            if (SrgbToOkLch(FromBytes(c.colour)).c > GreyChroma) grey = false;
            sum += c.share;
        }
        Require(colours.colours.empty() || std::fabs(sum - 1) < 1e-9);
        Require(colours.grey == grey);
        if (colours.colours.empty()) continue;

        const RoleProposal proposal = ProposeRoles(colours, 200);
        Require(proposal.typoOnFond >= ProposedTypoContrast);
        Require(ContrastRatio(EntryFromColourValue(proposal.roles[roTypo]),
                              EntryFromColourValue(proposal.roles[roFond])) == proposal.typoOnFond);
        for (unsigned colour : proposal.roles) Require(colour <= 0xFFFFFF);
        Require(!PictureColoursJson(colours, proposal).empty());
    }
    return 0;
}
