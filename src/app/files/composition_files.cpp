// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/files/composition_files.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>

#include <array>
#include <cerrno>

#include <fcntl.h>
#include <unistd.h>

namespace {

struct ErrorText {
    int code;
    const char* text;
};

// Linux codes with the run time's French texts; any other code is "Erreur E/S <code>".
constexpr std::array<ErrorText, 8> ErrorTexts = {{
    {ENOENT, "Fichier introuvable"},
    {ENOTDIR, "Fichier introuvable"},
    {EACCES, "Accès au fichier refusé"},
    {EPERM, "Accès au fichier refusé"},
    {EROFS, "Accès au fichier refusé"},
    {EISDIR, "Accès au fichier refusé"},
    {ENOSPC, "Disque plein"},
    {EDQUOT, "Disque plein"},
}};

// The system's code of a failed QSaveFile step. Qt leaves errno as the failing call set
// it; when it does not, its own error class still tells a full disk.
int FailureCode(int savedErrno, const QFileDevice& file)
{
    if (savedErrno != 0) return savedErrno;
    return file.error() == QFileDevice::ResourceError ? ENOSPC : EIO;
}

// A folder that is there but takes no new file (/proc and the like) answers "no such file":
// for a file being written, that is a refusal.
int WritingFailureCode(int code, const QString& path)
{
    const bool folderThere = QFileInfo(QFileInfo(path).absolutePath()).isDir();
    return (code == ENOENT || code == ENOTDIR) && folderThere ? EACCES : code;
}

} // namespace

QString FileErrorText(int systemCode, const QString& path)
{
    QString text = QStringLiteral("Erreur E/S %1").arg(systemCode);
    for (const ErrorText& known : ErrorTexts)
        if (known.code == systemCode) text = QString::fromUtf8(known.text);
    return text + u'\n' + QDir::toNativeSeparators(path);
}

std::optional<QString> SaveFileAtomically(const QString& path, const QByteArray& bytes)
{
    // QSaveFile refuses a folder or a read-only file without leaving a system code.
    const QFileInfo target(path);
    if (target.exists() && (!target.isFile() || !target.isWritable()))
        return FileErrorText(target.isDir() ? EISDIR : EACCES, path);

    QSaveFile file(path);
    // A file the user may write in a folder the user may not (a shared folder) has no
    // room beside it for the temporary file: it is rewritten in place instead. That is
    // the one save that is not atomic; a failure partway leaves the file incomplete.
    file.setDirectWriteFallback(true);
    const auto failure = [&] { return FileErrorText(WritingFailureCode(FailureCode(errno, file), path), path); };
    errno = 0;
    if (!file.open(QIODevice::WriteOnly)) return failure();
    errno = 0;
    if (file.write(bytes) != bytes.size() || !file.flush()) return failure();
    errno = 0;
    if (!file.commit()) return failure();
    return std::nullopt; // an uncommitted QSaveFile removes its temporary file
}

FilePrefix ReadFilePrefix(const QString& path, qint64 maxBytes)
{
    // Opened without blocking, which QFile cannot do: a pipe with no writer must not
    // hang the window, and a device must not feed it without end.
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) return {{}, FileErrorText(errno, path)};
    QByteArray bytes(qMax<qint64>(maxBytes, 0), Qt::Uninitialized);
    qint64 filled = 0;
    while (filled < maxBytes) {
        const ssize_t got = ::read(fd, bytes.data() + filled, size_t(maxBytes - filled));
        if (got > 0) {
            filled += got;
        } else if (got == 0 || errno == EAGAIN || errno == EWOULDBLOCK) {
            break;
        } else if (errno != EINTR) {
            const int code = errno;
            ::close(fd);
            return {{}, FileErrorText(code, path)};
        }
    }
    ::close(fd);
    bytes.truncate(filled);
    return {bytes, std::nullopt};
}

QString NotACompositionText() { return QStringLiteral("Ce fichier ne contient aucune information de composition"); }

QString CompositionSaveName(const QString& chosen)
{
    return chosen.endsWith(QLatin1String(".cmp")) ? chosen : chosen + QLatin1String(".cmp");
}

QString CompositionOpenName(const QString& chosen)
{
    const QString suffix = QStringLiteral(".cmp");
    if (!chosen.endsWith(suffix) || QFileInfo::exists(chosen)) return chosen;
    const QString typed = chosen.chopped(suffix.size());
    const QFileInfo typedFile(typed);
    const bool dialogAppended = !typedFile.fileName().isEmpty() && !typedFile.fileName().contains(u'.');
    return dialogAppended && typedFile.exists() && !typedFile.isDir() ? typed : chosen;
}

bool HasCompositionExtension(const QString& path)
{
    return QFileInfo(path).suffix().compare(QLatin1String("cmp"), Qt::CaseInsensitive) == 0;
}

std::optional<QString> SaveCompositionFile(const QString& path, const RoleColours& colours)
{
    return SaveFileAtomically(path, QByteArray::fromStdString(EncodeCompositionFile(colours)));
}

CompositionFileRead ReadCompositionFile(const QString& path)
{
    // The whole prefix is in hand before decoding, so a failure partway changes nothing.
    const FilePrefix prefix = ReadFilePrefix(path, qint64(CompositionFileReadLimit));
    if (prefix.error) return {std::nullopt, *prefix.error};
    const auto colours = DecodeCompositionFile(std::string_view(prefix.bytes.constData(), size_t(prefix.bytes.size())));
    if (!colours) return {std::nullopt, NotACompositionText()};
    return {colours, QString()};
}
