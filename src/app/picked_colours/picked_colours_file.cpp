// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/picked_colours/picked_colours_file.h"

#include "app/files/composition_files.h"
#include "model/picked_colours.h"

#include <QDir>
#include <QFileInfo>
#include <QLockFile>
#include <QStandardPaths>

namespace {

// Far more than twenty codes: a longer file is no list of ours.
constexpr qint64 ReadLimit = 4096;
// Another program adds one line and leaves: a lock held longer is someone stuck, and the
// pick is not kept rather than waited on. (A lock left by a program that died is taken over
// at once: QLockFile knows its owner is gone.)
constexpr int LockWaitMs = 3000;

} // namespace

namespace PickedColoursFile {

QString Path()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) +
           QStringLiteral("/couleurs-prelevees.txt");
}

std::vector<TPaletteEntry> Read()
{
    if (!QFileInfo::exists(Path())) return {};
    const FilePrefix read = ReadFilePrefix(Path(), ReadLimit + 1);
    if (read.error || read.bytes.size() > ReadLimit) return {};
    return DecodePickedColours(read.bytes.toStdString()).value_or(std::vector<TPaletteEntry>{});
}

bool Remember(const TPaletteEntry& colour)
{
    QDir().mkpath(QFileInfo(Path()).path());
    QLockFile lock(Path() + QStringLiteral(".verrou"));
    if (!lock.tryLock(LockWaitMs)) {
        qWarning("La liste des couleurs prélevées est occupée par un autre programme.");
        return false;
    }
    std::vector<TPaletteEntry> list = Read();
    RememberPickedColour(list, colour);
    if (const std::optional<QString> failure =
            SaveFileAtomically(Path(), QByteArray::fromStdString(EncodePickedColours(list)))) {
        qWarning("%s", qPrintable(*failure));
        return false;
    }
    return true;
}

} // namespace PickedColoursFile
