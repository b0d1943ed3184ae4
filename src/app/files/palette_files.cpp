// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/files/palette_files.h"

#include "app/files/composition_files.h"
#include "model/palette_import.h"
#include "model/share_code.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>

#include <algorithm>

namespace {

// An asset catalog nests its colour sets a folder or two down; Android resources sit in
// "values". Deeper folders and other files are not read.
constexpr int FolderDepthCap = 3;
constexpr int FolderFileCap = 4096;

// The match is case-sensitive and on the end of the path, so "values/night_colors.xml" is taken as
// well as "values/colors.xml".
bool WantedInFolder(const QString& relative)
{
    return relative.endsWith(QLatin1String(".colorset/Contents.json")) ||
           relative.endsWith(QLatin1String("colors.xml"));
}

// Turns each palette result into the composition or its fault, never both; greyHue matters only
// when there is a palette.
CompositionSource FromRead(const PaletteRead& read, int greyHue)
{
    if (!read.palette) return {std::nullopt, QString::fromStdString(read.fault)};
    return {CompositionOfPalette(*read.palette, greyHue), {}};
}

// The size cap covers the wanted files together, and one that cannot be read fails the whole
// folder rather than giving a partial palette.
CompositionSource ReadFolder(const QString& path, int greyHue)
{
    const QDir root(path);
    std::vector<PaletteFolderFile> files;
    qint64 total = 0;
    int seen = 0;
    QDirIterator it(path, QDir::Files | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString file = it.next();
        const QString relative = root.relativeFilePath(file);
        // Slashes count the folders below the root: "res/values/colors.xml" has two and passes,
        // "a/b/c/colors.xml" has three and is skipped. Depth is tested first, so deeper files
        // don't use up the file cap, while unwanted shallow ones do.
        if (relative.count(u'/') >= FolderDepthCap || ++seen > FolderFileCap) continue;
        if (!WantedInFolder(relative)) continue;
        total += QFileInfo(file).size();
        if (total > qint64(PaletteFileCap)) return FromRead(TooLargePalette(), greyHue);
        const FilePrefix read = ReadFilePrefix(file, qint64(PaletteFileCap) + 1);
        // FileErrorText puts the path on a second line; a fault must fit on one, so the break
        // becomes " : ".
        if (read.error) return {std::nullopt, QString(*read.error).replace(u'\n', QStringLiteral(" : "))};
        files.push_back({relative.toStdString(), read.bytes.toStdString()});
    }
    // The catalog's sets in the order of their names, whatever order the folder lists them in.
    std::ranges::sort(files, {}, &PaletteFolderFile::path);
    return FromRead(ReadPaletteFolder(files), greyHue);
}

} // namespace

bool IsShareCodeText(const QString& text)
{
    return text.trimmed().startsWith(QString::fromLatin1(ShareCodeScheme.data(), qsizetype(ShareCodeScheme.size())),
                                     Qt::CaseInsensitive);
}

CompositionSource CompositionOfBytes(const QByteArray& bytes, int greyHue)
{
    return FromRead(ReadPaletteBytes(std::string_view(bytes.constData(), std::size_t(bytes.size()))), greyHue);
}

// The code test comes first, so text starting with the scheme is never looked up as a path.
CompositionSource ReadCompositionSource(const QString& source, int greyHue)
{
    if (IsShareCodeText(source)) {
        const std::string code = source.trimmed().toStdString();
        const ShareCodeRead read = DecodeShareCode(code);
        if (!read.composition) return {std::nullopt, QString::fromStdString(ShareCodeFaultText(read.fault))};
        // Wrapped as a palette so that a code ends in the same conversion as a file.
        ImportedPalette palette;
        palette.shared = read.composition;
        return FromRead(Finished(palette), greyHue);
    }
    const QFileInfo info(source);
    if (info.isDir()) return ReadFolder(source, greyHue);
    // A regular file says its size: one too large is refused before a byte of it is read.
    if (info.isFile() && info.size() > qint64(PaletteFileCap)) return FromRead(TooLargePalette(), greyHue);
    // A missing path, a pipe or a device also gets here, so the read itself is bounded. The extra
    // byte keeps content over the cap distinguishable from content that exactly fills it.
    const FilePrefix read = ReadFilePrefix(source, qint64(PaletteFileCap) + 1);
    if (read.error) return {std::nullopt, QString(*read.error).replace(u'\n', QStringLiteral(" : "))};
    return CompositionOfBytes(read.bytes, greyHue);
}

QStringList PaletteFileSuffixes()
{
    return {QStringLiteral("cmp"),  QStringLiteral("gpl"),  QStringLiteral("ase"), QStringLiteral("css"),
            QStringLiteral("scss"), QStringLiteral("json"), QStringLiteral("xml"), QStringLiteral("html"),
            QStringLiteral("htm"),  QStringLiteral("txt")};
}
