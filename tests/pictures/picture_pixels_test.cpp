// SPDX-License-Identifier: GPL-3.0-or-later
// Pictures made here, written in every format Quillane reads, brought down to weighted
// pixels, and the faults of files that are no pictures.
#include "model/colour_spaces.h"
#include "model/picture_colours.h"
#include "pictures/picture_pixels.h"

#include <QBuffer>
#include <QFile>
#include <QImageReader>
#include <QImageWriter>
#include <QPainter>
#include <QTemporaryDir>
#include <QUrl>

#include <gtest/gtest.h>
#include <zlib.h>

#include <atomic>
#include <cstdint>
#include <random>

namespace {

// Paints pictures whose colours and shares are known, sends them through the readers, and checks
// that the same colours come back. Bands paints the shared Logo, a reader or AreaAveragedPixels
// turns it into weighted pixels, and ExpectLogoColours quantises those and compares colour by
// colour, with DeltaE measuring the CIEDE2000 difference. Other tests cover transparency, a stop
// request, damaged or oversized files, and SVG images that point to other files. Tests that need
// files write them into a temporary directory of their own, so none depends on another.
double DeltaE(const TPaletteEntry& x, const TPaletteEntry& y)
{
    return Ciede2000(SrgbToLab(FromBytes(x)), SrgbToLab(FromBytes(y)));
}

// An opaque picture should give a sum close to its number of reduced pixels; with transparency the
// sum falls to the visible area, measured in reduced pixels.
double TotalWeight(const std::vector<PicturePixel>& pixels)
{
    double sum = 0;
    for (const PicturePixel& p : pixels) sum += p.weight;
    return sum;
}

struct Band {
    QColor colour;
    // The fraction of the picture's width. The shares of a list have to add up to 1, because Bands
    // paints onto an uninitialised image and whatever lies right of the last band would keep
    // arbitrary pixels.
    double share;
};

// Vertical bands of flat colour across a picture of the given size.
QImage Bands(const std::vector<Band>& bands, int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    QPainter painter(&image);
    double left = 0;
    for (const Band& band : bands) {
        // Edges are carried on as fractions and not rounded band by band. At 640 pixels wide the
        // logo's edges fall at 320, 512 and 640.
        const double right = left + band.share * width;
        painter.fillRect(QRectF(left, 0, right - left, height), band.colour);
        left = right;
    }
    return image;
}

// The order matters: ExpectLogoColours matches by index, so the bands must stay sorted from the
// largest share to the smallest. WriteBandsPng repeats the same shares as its own column limits,
// and the SVG test as rectangle widths, so a change here must be made there too.
const std::vector<Band> Logo = {{QColor(255, 255, 255), 0.5}, {QColor(20, 40, 110), 0.3}, {QColor(240, 130, 20), 0.2}};

void ExpectLogoColours(const std::vector<PicturePixel>& pixels, const std::string& what)
{
    const PictureColours found = QuantisePicture(pixels);
    // More colours than painted are accepted, since a lossy format can add some along the band
    // edges; the first three must still match. The assertion also guards the indexing below. When
    // it fails it leaves this helper only, and the calling test goes on.
    ASSERT_GE(found.colours.size(), Logo.size()) << what;
    for (std::size_t i = 0; i < Logo.size(); ++i) {
        const QColor c = Logo[i].colour;
        const TPaletteEntry painted{c.red(), c.green(), c.blue()};
        EXPECT_LE(DeltaE(found.colours[i].colour, painted), 2)
            << what << ": " << CodeText(painted) << " as " << CodeText(found.colours[i].colour);
        EXPECT_NEAR(found.colours[i].share, Logo[i].share, 0.02) << what;
    }
}

TEST(PicturePixels, AreaAveragingBringsAPictureDownToAboutTheTarget)
{
    const QImage big = Bands(Logo, 640, 480);
    const std::vector<PicturePixel> pixels = AreaAveragedPixels(big);
    EXPECT_NEAR(static_cast<double>(pixels.size()), PicturePixelTarget, PicturePixelTarget * 0.02);
    // For an opaque picture the weights average 1, so their sum equals the number of pixels.
    EXPECT_NEAR(TotalWeight(pixels), static_cast<double>(pixels.size()), 1);
    ExpectLogoColours(pixels, "640 x 480");
    // A small picture keeps its pixels.
    EXPECT_EQ(AreaAveragedPixels(Bands(Logo, 40, 30)).size(), 1200u);
}

TEST(PicturePixels, PixelsAreAveragedInLinearLight)
{
    // Black and white lines a pixel apart, twice too many each way: the eye sees a grey of half
    // the light, #BCBCBC, not the #808080 of averaged codes.
    QImage lines(224, 224, QImage::Format_RGB32);
    for (int y = 0; y < lines.height(); ++y)
        for (int x = 0; x < lines.width(); ++x) lines.setPixel(x, y, x % 2 ? 0xFFFFFFFF : 0xFF000000);
    for (const PicturePixel& p : AreaAveragedPixels(lines)) {
        // Each reduced pixel covers a 2 x 2 block, two black and two white, so its linear light is
        // 0.5. Encoded back to sRGB that is 1.055 * 0.5^(1/2.4) - 0.055 = 0.735, and 0.735 * 255
        // rounds to 188.
        ASSERT_EQ(p.colour, (TPaletteEntry{188, 188, 188})) << CodeText(p.colour);
        ASSERT_NEAR(p.weight, 1, 1e-6);
    }
}

TEST(PicturePixels, TransparentPixelsCountForNothingWhateverTheyHide)
{
    // A round logo on a transparent ground whose hidden colours are noise, with a soft edge.
    QImage logo(300, 300, QImage::Format_ARGB32);
    // The fixed seed gives the same noise and haze on each run, so a failure can be repeated.
    std::mt19937 random(5);
    for (int y = 0; y < logo.height(); ++y)
        for (int x = 0; x < logo.width(); ++x) {
            const double r = std::hypot(x - 150.0, y - 150.0);
            // Alpha falls from 255 at radius 100 to 0 at radius 104. At 102 it is int(255 * 2 / 4)
            // = 127, about half, which is why the expected weight below is that of a disc of
            // radius 102.
            const int alpha = r < 100 ? 255 : r < 104 ? int(255 * (104 - r) / 4) : 0;
            // The mask clears the alpha byte, so these pixels are fully transparent while their
            // red, green and blue stay random.
            const QRgb noise = random() & 0xFFFFFF;
            // Around the logo, a haze of green barely there (alpha 6 to 20): nearly transparent.
            const QRgb haze = qRgba(0, 255, 0, 6 + int(random() % 15));
            logo.setPixel(x, y, alpha == 0 ? (r < 130 ? haze : noise) : qRgba(200, 30, 60, alpha));
        }
    const std::vector<PicturePixel> pixels = AreaAveragedPixels(logo);
    // Turns an area in source pixels into reduced pixels: the 90,000 pixels of the whole square
    // stand for PicturePixelTarget of them.
    const double scale = PicturePixelTarget / (300.0 * 300.0);
    EXPECT_NEAR(TotalWeight(pixels), 3.14159 * 102 * 102 * scale, 3.14159 * 102 * 102 * scale * 0.03);
    const PictureColours found = QuantisePicture(pixels);
    // A single colour proves two things: noise and haze left no entry of their own, and the soft
    // edge kept the logo's red, because alpha lowers a pixel's weight without shifting its colour.
    ASSERT_EQ(found.colours.size(), 1u);
    EXPECT_EQ(found.colours[0].colour, (TPaletteEntry{200, 30, 60}));

    QImage clear(50, 50, QImage::Format_ARGB32);
    clear.fill(qRgba(255, 0, 0, 0));
    // With no visible pixel there is nothing to weigh. The averaging returns an empty list, and
    // the step above it turns that case into a fault, so a caller can tell it from a result.
    EXPECT_TRUE(AreaAveragedPixels(clear).empty());
    EXPECT_FALSE(PictureImageForColours(clear).fault.isEmpty());
}

TEST(PicturePixels, EveryFormatGivesThePaintedColoursBack)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QImage picture = Bands(Logo, 400, 300);
    for (const char* format : {"png", "jpg", "webp", "bmp"}) {
        const QString path = dir.filePath(QStringLiteral("logo.") + format);
        QImageWriter writer(path, format);
        // Quality 100 makes Qt's WebP writer lossless; JPEG stays lossy at 95, which the
        // tolerances of ExpectLogoColours have to absorb. The std::string makes this a comparison
        // of text and not of pointers.
        writer.setQuality(format == std::string("webp") ? 100 : 95);
        ASSERT_TRUE(writer.write(picture)) << format << ": " << writer.errorString().toStdString();
        const PictureForColours read = ReadPictureForColours(path, true);
        ASSERT_TRUE(read.fault.isEmpty()) << format << ": " << read.fault.toStdString();
        EXPECT_LE(std::max(read.shown.width(), read.shown.height()), ShownSide);
        ExpectLogoColours(read.pixels, format);
    }

    // An SVG states a tiny size and is drawn large all the same.
    const QString svg = dir.filePath("logo.svg");
    QFile file(svg);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // The widths 5, 3 and 2 out of 10 repeat the logo's shares of 0.5, 0.3 and 0.2.
    file.write(R"(<svg xmlns="http://www.w3.org/2000/svg" width="10" height="10" viewBox="0 0 10 10">)"
               R"(<rect x="0" y="0" width="5" height="10" fill="#FFFFFF"/>)"
               R"(<rect x="5" y="0" width="3" height="10" fill="#142A6E"/>)"
               R"(<rect x="8" y="0" width="2" height="10" fill="#F08214"/></svg>)");
    file.close();
    const PictureForColours drawn = ReadPictureForColours(svg);
    ASSERT_TRUE(drawn.fault.isEmpty()) << drawn.fault.toStdString();
    // Drawn at its stated 10 x 10, the file could give no more than 100 pixels.
    EXPECT_GT(drawn.pixels.size(), 10000u);
    ExpectLogoColours(drawn.pixels, "svg");

    // Qt writes no GIF: a one-pixel one, red, byte by byte.
    const QString gif = dir.filePath("point.gif");
    QFile gifFile(gif);
    ASSERT_TRUE(gifFile.open(QIODevice::WriteOnly));
    // The length is passed explicitly because the data contains zero bytes, at the first of which
    // a plain C string would end. It must be kept in step with the bytes.
    gifFile.write(QByteArray("GIF89a\x01\x00\x01\x00\x80\x00\x00\xFF\x00\x00\x00\x00\x00"
                             ",\x00\x00\x00\x00\x01\x00\x01\x00\x00\x02\x02\x44\x01\x00;",
                             35));
    gifFile.close();
    const PictureForColours point = ReadPictureForColours(gif);
    ASSERT_TRUE(point.fault.isEmpty()) << point.fault.toStdString();
    ASSERT_EQ(point.pixels.size(), 1u);
    EXPECT_EQ(point.pixels[0].colour, (TPaletteEntry{255, 0, 0}));
}

// The logo's bands over the top three quarters, the bottom quarter transparent.
QImage LogoOverClear(int width, int height)
{
    // Bands paints in a format without alpha, so the picture has to be converted before a part of
    // it can be cleared.
    QImage image = Bands(Logo, width, height).convertToFormat(QImage::Format_ARGB32);
    QPainter painter(&image);
    // Source mode replaces the pixels, alpha included. Under the default mode, painting with a
    // transparent colour would leave the bands as they were.
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    // The height is what remains after the division, so no row is missed when the height is not a
    // multiple of 4. For 900 rows, 675 stay and 225 are cleared.
    painter.fillRect(QRect(0, height * 3 / 4, width, height - height * 3 / 4), Qt::transparent);
    return image;
}

TEST(PicturePixels, ALargeWebpDecodedScaledGivesTheColoursOfAWholeRead)
{
    // Large enough to be decoded scaled; lossy and lossless, opaque and with alpha.
    QTemporaryDir dir;
    struct Case {
        const char* name;
        QImage picture;
        int quality;
    };
    const std::vector<Case> cases = {
        {"lossy.webp", Bands(Logo, 1200, 900), 90},
        {"lossless.webp", Bands(Logo, 1200, 900), 100},
        {"alpha.webp", LogoOverClear(1200, 900), 90},
    };
    for (const Case& c : cases) {
        const QString path = dir.filePath(QString::fromLatin1(c.name));
        QImageWriter writer(path, "webp");
        writer.setQuality(c.quality);
        ASSERT_TRUE(writer.write(c.picture)) << c.name;
        const PictureForColours read = ReadPictureForColours(path);
        ASSERT_TRUE(read.fault.isEmpty()) << c.name << ": " << read.fault.toStdString();
        // The reference is the same file decoded whole, not the painted colours. Whatever the
        // encoder lost is lost on both sides, so the tolerances here can be half those of
        // ExpectLogoColours.
        const std::vector<PicturePixel> whole = AreaAveragedPixels(QImageReader(path).read());
        EXPECT_NEAR(TotalWeight(read.pixels), TotalWeight(whole), TotalWeight(whole) * 0.01) << c.name;
        const PictureColours scaled = QuantisePicture(read.pixels);
        const PictureColours expected = QuantisePicture(whole);
        ASSERT_GE(scaled.colours.size(), 3u) << c.name;
        for (std::size_t i = 0; i < 3; ++i) {
            EXPECT_LE(DeltaE(scaled.colours[i].colour, expected.colours[i].colour), 1) << c.name << " " << i;
            EXPECT_NEAR(scaled.colours[i].share, expected.colours[i].share, 0.01) << c.name << " " << i;
        }
    }
}

TEST(PicturePixels, AStopSetEndsTheReadingOfEveryKindOfPicture)
{
    QTemporaryDir dir;
    const QImage large = Bands(Logo, 1600, 1200);
    // The flag is up before any reading begins, so the outcome doesn't depend on timing.
    const std::atomic<bool> stop = true;
    for (const char* name : {"large.jpg", "large.webp", "large.png", "small.png"}) {
        const QString path = dir.filePath(QString::fromLatin1(name));
        // The first letter of the name chooses the picture: "small.png" gets 40 x 30 pixels, to
        // show that a quick read honours the stop as well.
        ASSERT_TRUE(QImageWriter(path).write(name[0] == 's' ? Bands(Logo, 40, 30) : large)) << name;
        const PictureForColours read = ReadPictureForColours(path, true, &stop);
        EXPECT_TRUE(read.stopped) << name;
        EXPECT_TRUE(read.pixels.empty()) << name;
        // A stopped read carries a fault text too, so only `stopped` tells it from a file that
        // could not be read.
        EXPECT_FALSE(read.fault.isEmpty()) << name;
        // Not stopped, the same file is read.
        EXPECT_FALSE(ReadPictureForColours(path).stopped) << name;
    }
    // A picture already in memory takes another way in, without a file, and must obey the same
    // flag.
    const PictureForColours pasted = PictureImageForColours(large, true, &stop);
    EXPECT_TRUE(pasted.stopped);
    EXPECT_TRUE(pasted.pixels.empty());
    EXPECT_TRUE(AreaAveragedPixels(large, PicturePixelTarget, &stop).empty());
}

TEST(PicturePixels, FilesThatAreNoPictureGiveOneFrenchLine)
{
    QTemporaryDir dir;
    const auto write = [&](const QString& name, const QByteArray& bytes) {
        QFile file(dir.filePath(name));
        // EXPECT and not ASSERT, because ASSERT returns without a value and this lambda returns a
        // path. The file is closed when the lambda ends, before the path is used.
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return dir.filePath(name);
    };
    const QImage picture = Bands(Logo, 400, 300);
    // Encodes the whole picture to a file and hands back its bytes, so that the cases below can
    // cut them in half.
    const auto encoded = [&](const char* format) {
        const QString path = dir.filePath(QStringLiteral("whole.") + format);
        QImageWriter(path, format).write(picture);
        QFile file(path);
        file.open(QIODevice::ReadOnly);
        return file.readAll();
    };
    const QByteArray png = encoded("png");
    const QByteArray jpeg = encoded("jpg");
    // Large enough to be decoded scaled by libwebp.
    const QString largeWebp = dir.filePath("large.webp");
    ASSERT_TRUE(QImageWriter(largeWebp).write(Bands(Logo, 1200, 900)));
    QFile webpFile(largeWebp);
    ASSERT_TRUE(webpFile.open(QIODevice::ReadOnly));
    const QByteArray webp = webpFile.readAll();
    QImage clear(20, 20, QImage::Format_ARGB32);
    clear.fill(Qt::transparent);
    clear.save(dir.filePath("clear.png"));
    struct Case {
        QString path;
        const char* words;
    };
    const std::vector<Case> cases = {
        {dir.filePath("absent.png"), "introuvable"},
        {write("empty.png", {}), "vide"},
        {write("cut.png", png.left(png.size() / 2)), "tronqué"},
        {write("cut.jpg", jpeg.left(jpeg.size() / 2)), "tronqué"},
        {write("cut.webp", webp.left(webp.size() / 2)), "tronqué"},
        {write("words.png", "Ce n'est pas une image.\n"), "pas une image"},
        {dir.filePath("clear.png"), "transparent"},
    };
    for (const Case& c : cases) {
        const PictureForColours read = ReadPictureForColours(c.path);
        EXPECT_TRUE(read.pixels.empty()) << c.path.toStdString();
        // Only a key word of the message is compared, so the rest of the wording may change
        // freely.
        EXPECT_NE(read.fault.toStdString().find(c.words), std::string::npos) << read.fault.toStdString();
        EXPECT_FALSE(read.fault.contains('\n'));
    }
}

// A PNG file written here a row at a time (the whole picture would not fit the test's
// memory): vertical bands of the logo's colours, deflated fast. `interlaced` only marks
// the header, for the pictures refused before any row is read.
void WriteBandsPng(const QString& path, int width, int height, bool interlaced = false, int rows = -1)
{
    // With `rows` below 0 the file is complete. Otherwise that many rows go to the compressor and
    // the file ends there, although its header still announces the full height.
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // A PNG chunk is the length of the data, the type, the data and a checksum, with numbers
    // written high byte first. The length leaves the type out, but the checksum covers it. The 13
    // bytes of the header chunk, for example, give the length bytes 0, 0, 0, 13.
    const auto chunk = [&](const char* type, const QByteArray& data) {
        QByteArray bytes;
        for (int shift : {24, 16, 8, 0}) bytes.append(char((data.size() >> shift) & 0xFF));
        const QByteArray typed = QByteArray(type) + data;
        bytes += typed;
        const auto crc = crc32(0, reinterpret_cast<const Bytef*>(typed.constData()), uInt(typed.size()));
        for (int shift : {24, 16, 8, 0}) bytes.append(char((crc >> shift) & 0xFF));
        file.write(bytes);
    };
    file.write("\x89PNG\r\n\x1a\n", 8);
    QByteArray header;
    for (std::uint32_t v : {std::uint32_t(width), std::uint32_t(height)})
        for (int shift : {24, 16, 8, 0}) header.append(char((v >> shift) & 0xFF));
    // Eight bits a sample, colour as red, green and blue, then the standard compression and filter
    // methods, and last the interlace flag.
    for (int byte : {8, 2, 0, 0, interlaced ? 1 : 0}) header.append(char(byte));
    chunk("IHDR", header);
    // A PNG row starts with a filter byte, here 0 for unfiltered, followed by three bytes a pixel;
    // hence the offsets from 1 below. The one row serves for the whole height.
    QByteArray row(1 + 3 * width, 0);
    for (int x = 0; x < width; ++x) {
        const QColor c = x < width / 2 ? Logo[0].colour : x < width * 8 / 10 ? Logo[1].colour : Logo[2].colour;
        row[1 + 3 * x] = char(c.red()), row[2 + 3 * x] = char(c.green()), row[3 + 3 * x] = char(c.blue());
    }
    z_stream stream{};
    deflateInit(&stream, 1);
    QByteArray out(1 << 20, 0);
    // Runs deflate until it leaves room in the buffer, which means it has nothing more to hand
    // over for now. Many calls for a single row yield no bytes, as zlib holds them back, and then
    // no chunk is written.
    const auto flush = [&](int mode) {
        do {
            stream.next_out = reinterpret_cast<Bytef*>(out.data());
            stream.avail_out = uInt(out.size());
            deflate(&stream, mode);
            const qsizetype made = out.size() - qsizetype(stream.avail_out);
            if (made > 0) chunk("IDAT", out.left(made));
        } while (stream.avail_out == 0);
    };
    for (int y = 0; y < (rows < 0 ? height : rows); ++y) {
        // deflate moves next_in forward and counts avail_in down, so both are set again for each
        // row.
        stream.next_in = reinterpret_cast<Bytef*>(row.data());
        stream.avail_in = uInt(row.size());
        flush(Z_NO_FLUSH);
    }
    // A partial file gets neither the compressor's held-back bytes nor the closing chunk, which is
    // what makes it a truncated PNG.
    if (rows < 0) {
        flush(Z_FINISH);
        chunk("IEND", {});
    }
    deflateEnd(&stream);
}

TEST(PicturePixels, ALargePngIsReadAtTheReducedSize)
{
    QTemporaryDir dir;
    // 64 megapixels: 256 MB once decoded whole, which Qt's reader refuses.
    const QString large = dir.filePath("large.png");
    WriteBandsPng(large, 8000, 8000);
    const PictureForColours read = ReadPictureForColours(large, true);
    ASSERT_TRUE(read.fault.isEmpty()) << read.fault.toStdString();
    EXPECT_NEAR(static_cast<double>(read.pixels.size()), PicturePixelTarget, PicturePixelTarget * 0.02);
    ExpectLogoColours(read.pixels, "64-megapixel PNG");
    // A picture this large must fill the limit exactly, whereas the 400 x 300 one in the format
    // test need only stay within it.
    EXPECT_EQ(std::max(read.shown.width(), read.shown.height()), ShownSide);

    // Cut short, it is no picture.
    const QString cut = dir.filePath("cut.png");
    // The header promises 2000 rows and only 1000 are fed in.
    WriteBandsPng(cut, 3000, 2000, false, 1000);
    EXPECT_NE(ReadPictureForColours(cut).fault.toStdString().find("tronqué"), std::string::npos);
}

TEST(PicturePixels, APictureRefusedForItsSizeSaysHowLargeItIs)
{
    QTemporaryDir dir;
    struct Case {
        const char* name;
        int width, height;
        bool interlaced;
        const char* line;
    };
    // Only the header is read: the sizes are refused before any row.
    const std::vector<Case> cases = {
        {"huge.png", 30000, 20000, false, "« huge.png » est trop grande\u00A0: 600 mégapixels, au plus 500."},
        // Interlaced, it would be decoded whole.
        {"interlaced.png", 7000, 5000, true, "« interlaced.png » est trop grande\u00A0: 35 mégapixels, au plus 32."},
    };
    // 30000 x 20000 is 600 megapixels, above the general limit of 500. 7000 x 5000 is 35, well
    // under that but above the 32 allowed when interlaced, so the second case shows that the flag
    // picks the lower limit.
    for (const Case& c : cases) {
        const QString path = dir.filePath(QString::fromLatin1(c.name));
        WriteBandsPng(path, c.width, c.height, c.interlaced, 1);
        const PictureForColours read = ReadPictureForColours(path);
        EXPECT_TRUE(read.pixels.empty()) << c.name;
        // Only the end of the fault is compared, so a lead-in before the quoted name is allowed.
        EXPECT_TRUE(read.fault.endsWith(QString::fromUtf8(c.line))) << read.fault.toStdString();
    }
}

TEST(PicturePixels, AnSvgNeverReadsOtherFiles)
{
    QTemporaryDir dir;
    // A red picture beside the SVG, named in every way an <image> can name it.
    const QString red = dir.filePath("red.png");
    QImage redPicture(40, 40, QImage::Format_RGB32);
    redPicture.fill(QColor(230, 10, 20));
    ASSERT_TRUE(redPicture.save(red));
    // The picture is carried inside the SVG as base64, so drawing it needs no other file.
    QByteArray inline_ = "data:image/png;base64,";
    {
        QImage green(4, 4, QImage::Format_RGB32);
        green.fill(QColor(20, 200, 40));
        QByteArray png;
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        green.save(&buffer, "PNG");
        inline_ += png.toBase64();
    }
    // The blue rectangle covers the whole drawing and the image at most its left 60 of 100 units,
    // so blue stays visible whether or not the image is drawn.
    const auto svg = [](const QByteArray& image) {
        return "<?xml version=\"1.0\"?>\n<svg xmlns=\"http://www.w3.org/2000/svg\" "
               "xmlns:xlink=\"http://www.w3.org/1999/xlink\" width=\"100\" height=\"100\">"
               "<rect width=\"100\" height=\"100\" fill=\"#1E3C8C\"/>" +
               image + "</svg>";
    };
    struct Case {
        const char* name;
        QByteArray image;
        bool green; // an inline picture, drawn
    };
    const std::vector<Case> cases = {
        {"relative.svg", "<image href=\"red.png\" x=\"0\" y=\"0\" width=\"60\" height=\"100\"/>", false},
        {"xlink.svg", "<image xlink:href=\"red.png\" x=\"0\" y=\"0\" width=\"60\" height=\"100\"/>", false},
        {"absolute.svg",
         "<image xlink:href=\"" + QUrl::fromLocalFile(red).toEncoded() + "\" width=\"60\" height=\"100\"/>", false},
        {"nested.svg", "<g><g><image xlink:href=\"" + red.toUtf8() + "\" width=\"60\" height=\"100\"/></g></g>", false},
        {"inline.svg", "<image xlink:href=\"" + inline_ + "\" width=\"60\" height=\"100\"/>", true},
    };
    for (const Case& c : cases) {
        const QString path = dir.filePath(QString::fromLatin1(c.name));
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(svg(c.image));
        file.close();
        // The same picture compressed, as .svgz.
        const QString compressed = path + "z";
        gzFile gz = gzopen(compressed.toLocal8Bit().constData(), "wb");
        ASSERT_NE(gz, nullptr);
        const QByteArray text = svg(c.image);
        gzwrite(gz, text.constData(), unsigned(text.size()));
        // Closing writes out what zlib still buffers, so it has to come before the file is read.
        gzclose(gz);
        for (const QString& picture : {path, compressed}) {
            const PictureForColours read = ReadPictureForColours(picture);
            ASSERT_TRUE(read.fault.isEmpty()) << read.fault.toStdString();
            const PictureColours found = QuantisePicture(read.pixels);
            // These flags hide the outer `red`, which is the path of the neighbouring file.
            bool red = false, green = false, blue = false;
            for (const PictureColour& f : found.colours) {
                red = red || DeltaE(f.colour, {230, 10, 20}) < 10;
                // The margin of 10 is wide on purpose: even a red altered by scaling or blending
                // counts as found.
                green = green || DeltaE(f.colour, {20, 200, 40}) < 10;
                blue = blue || DeltaE(f.colour, {30, 60, 140}) < 2;
            }
            EXPECT_FALSE(red) << picture.toStdString() << ": the file beside it was read";
            EXPECT_EQ(green, c.green) << picture.toStdString();
            // Without this check an SVG that was not drawn properly could pass, since it would
            // show no red either.
            EXPECT_TRUE(blue) << picture.toStdString();
        }
    }
}

} // namespace
