// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/files/composition_files.h"

#include "support/deadline.h"

#include <QDir>
#include <QFile>
#include <QStorageInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <chrono>
#include <cstring>
#include <iostream>
#include <functional>
#include <future>

#include <fcntl.h>
#include <grp.h>
#include <pwd.h>
#include <sys/mount.h>
#include <sys/wait.h>
#include <sys/stat.h>
#include <unistd.h>

// Failure texts read as text in test output.
void PrintTo(const QString& text, std::ostream* out) { *out << '"' << text.toStdString() << '"'; }

namespace {

QByteArray Fixture(const QString& name)
{
    QFile file(QStringLiteral(QUILLANE_FIXTURES_DIR "/") + name);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

RoleColours InitialColours()
{
    RoleColours colours{};
    for (const InitialRole& initial : InitialRoleColours) colours[initial.role] = initial.colour;
    return colours;
}

QByteArray Contents(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

void Write(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_EQ(file.write(bytes), bytes.size());
}

QStringList Entries(const QString& dir)
{
    return QDir(dir).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
}

QString Expected(const char* text, const QString& path) { return QString::fromUtf8(text) + u'\n' + path; }

// A small tmpfs mounted over a temporary folder for the test's lifetime; needs root and a
// machine that lets it mount.
class Tmpfs {
public:
    explicit Tmpfs(int kibibytes)
    {
        if (geteuid() != 0) {
            why_ = "needs root to mount a tmpfs";
            return;
        }
        const QByteArray options = "size=" + QByteArray::number(kibibytes) + "k";
        if (::mount("tmpfs", QFile::encodeName(dir_.path()).constData(), "tmpfs", 0, options.constData()) != 0)
            why_ = std::string("mounting a tmpfs failed: ") + strerror(errno);
        else mounted_ = true;
    }
    ~Tmpfs()
    {
        if (mounted_) ::umount2(QFile::encodeName(dir_.path()).constData(), MNT_DETACH);
    }
    bool mounted() const { return mounted_; }
    const std::string& why() const { return why_; }
    QString path() const { return dir_.path(); }
    bool makeReadOnly()
    {
        return ::mount("tmpfs", QFile::encodeName(dir_.path()).constData(), "tmpfs", MS_REMOUNT | MS_RDONLY, nullptr) ==
               0;
    }

private:
    QTemporaryDir dir_;
    bool mounted_ = false;
    std::string why_;
};

// Writes a filler file until the file system has at most `leave` bytes free (0: full).
void Fill(const QString& dir, qint64 leave)
{
    const QByteArray page(4096, 'f');
    QFile filler(dir + "/filler");
    ASSERT_TRUE(filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered));
    for (QStorageInfo storage(dir); leave == 0 || storage.bytesAvailable() > leave; storage.refresh())
        if (filler.write(page) != page.size()) return;
}

// Runs a read that must not wait for a writer; a reader stuck on a pipe is released by
// opening the pipe for writing once the deadline has passed, so that a fault fails the
// test instead of hanging it.
template <typename Result>
std::optional<Result> WithinDeadline(std::function<Result()> read, const QString& fifoToRelease = {})
{
    auto future = std::async(std::launch::async, std::move(read));
    if (future.wait_for(std::chrono::milliseconds(WaitDeadline)) == std::future_status::ready) return future.get();
    if (!fifoToRelease.isEmpty()) ::close(::open(QFile::encodeName(fifoToRelease).constData(), O_WRONLY | O_NONBLOCK));
    future.wait();
    return std::nullopt;
}

// Runs `check` with an ordinary user's rights, which root lacks: as it is for a user; for
// root in a child process that drops to "nobody" first. Returns the check's exit status,
// or nothing, with `why` set, where root cannot drop its rights or nobody cannot reach
// the folder `reach`. The child does nothing but the check, so that nothing else runs after fork.
std::optional<int> AsOrdinaryUser(const std::function<int()>& check, const QString& reach, std::string* why)
{
    if (geteuid() != 0) return check();
    const passwd* nobody = ::getpwnam("nobody");
    if (!nobody) {
        *why = "there is no user nobody to drop to";
        return std::nullopt;
    }
    const uid_t uid = nobody->pw_uid;
    const gid_t gid = nobody->pw_gid;
    const QByteArray reachable = QFile::encodeName(reach);
    constexpr int CannotDrop = 125, CannotReach = 124;
    const pid_t child = ::fork();
    if (child == 0) {
        if (::setgroups(0, nullptr) != 0 || ::setgid(gid) != 0 || ::setuid(uid) != 0) ::_exit(CannotDrop);
        if (::access(reachable.constData(), R_OK | X_OK) != 0) ::_exit(CannotReach);
        ::_exit(check());
    }
    int status = 0;
    if (child < 0 || ::waitpid(child, &status, 0) != child) {
        *why = "no child process to drop rights in";
        return std::nullopt;
    }
    if (!WIFEXITED(status)) return 128 + WTERMSIG(status);
    if (WEXITSTATUS(status) == CannotDrop) *why = "root cannot drop its rights here";
    if (WEXITSTATUS(status) == CannotReach) *why = "nobody cannot reach " + reach.toStdString();
    if (!why->empty()) return std::nullopt;
    return WEXITSTATUS(status);
}

class SaveFileAtomicallyTest : public testing::Test {
protected:
    QTemporaryDir dir;
    QString path(const char* name) const { return dir.filePath(QString::fromUtf8(name)); }
};

TEST_F(SaveFileAtomicallyTest, WritesTheBytesInPlaceOfThePreviousFile)
{
    const QString target = path("compo.cmp");
    Write(target, QByteArray(5000, 'o'));
    EXPECT_EQ(SaveFileAtomically(target, Fixture("initial.cmp")), std::nullopt);
    EXPECT_EQ(Contents(target), Fixture("initial.cmp"));
    EXPECT_EQ(Entries(dir.path()), QStringList{"compo.cmp"});
}

TEST_F(SaveFileAtomicallyTest, FailuresNameTheFileAndLeaveNothingBehind)
{
    struct Case {
        QString target;
        const char* text;
    };
    ASSERT_TRUE(QDir(dir.path()).mkdir("folder.cmp"));
    const Case cases[] = {
        {path("missing/compo.cmp"), "Fichier introuvable"},
        {path("folder.cmp"), "Accès au fichier refusé"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(SaveFileAtomically(c.target, Fixture("initial.cmp")), Expected(c.text, c.target));
        EXPECT_EQ(Entries(dir.path()), QStringList{"folder.cmp"}) << c.text;
    }
}

TEST_F(SaveFileAtomicallyTest, ReadOnlyPlaceKeepsThePreviousFile)
{
    const QByteArray previous = "Ce fichier reste tel quel\r\n";
    Tmpfs tmpfs(64);
    QString folder;
    if (tmpfs.mounted()) {
        folder = tmpfs.path();
        Write(folder + "/compo.cmp", previous);
        ASSERT_TRUE(tmpfs.makeReadOnly());
    } else if (geteuid() != 0) {
        // Without a mount, a folder without write permission refuses a non-root user.
        std::cout << "[   NOTE   ] " << tmpfs.why() << "; using a read-only folder\n";
        folder = path("ro");
        ASSERT_TRUE(QDir(dir.path()).mkdir("ro"));
        Write(folder + "/compo.cmp", previous);
        ASSERT_EQ(::chmod(QFile::encodeName(folder).constData(), 0555), 0);
    } else {
        GTEST_SKIP() << tmpfs.why() << ", and root writes into any read-only folder";
    }
    const QString target = folder + "/compo.cmp";
    EXPECT_EQ(SaveFileAtomically(target, Fixture("initial.cmp")), Expected("Accès au fichier refusé", target));
    EXPECT_EQ(Contents(target), previous);
    EXPECT_EQ(Entries(folder), QStringList{"compo.cmp"});
    ::chmod(QFile::encodeName(folder).constData(), 0755);
}

TEST_F(SaveFileAtomicallyTest, ReadOnlyFileIsNotReplaced)
{
    const QString target = path("compo.cmp");
    Write(target, "previous");
    ASSERT_EQ(::chmod(QFile::encodeName(target).constData(), 0444), 0);
    ASSERT_EQ(::chmod(QFile::encodeName(dir.path()).constData(), 0777), 0);
    const QByteArray bytes = Fixture("initial.cmp");
    std::string why;
    const std::optional<int> refused = AsOrdinaryUser(
        [&] { return SaveFileAtomically(target, bytes) == Expected("Accès au fichier refusé", target) ? 0 : 1; },
        dir.path(), &why);
    if (!refused) GTEST_SKIP() << why;
    EXPECT_EQ(*refused, 0);
    EXPECT_EQ(Contents(target), "previous");
    EXPECT_EQ(Entries(dir.path()), QStringList{"compo.cmp"});
}

TEST_F(SaveFileAtomicallyTest, FilesOfAFolderThatRefusesNewFilesAreRewrittenInPlaceIfWritable)
{
    // A shared folder: its files may be written, but nothing may be made beside them.
    struct Case {
        const char* name;
        mode_t mode;
        bool saved;
    };
    const Case cases[] = {{"shared.cmp", 0666, true}, {"locked.cmp", 0444, false}};
    const QString folder = path("shared");
    ASSERT_TRUE(QDir(dir.path()).mkdir("shared"));
    const QByteArray bytes = Fixture("initial.cmp");
    ASSERT_EQ(bytes.size(), 173);
    for (const Case& c : cases) {
        Write(folder + '/' + c.name, QByteArray(5000, 'o'));
        ASSERT_EQ(::chmod(QFile::encodeName(folder + '/' + c.name).constData(), c.mode), 0);
    }
    ASSERT_EQ(::chmod(QFile::encodeName(dir.path()).constData(), 0755), 0);
    ASSERT_EQ(::chmod(QFile::encodeName(folder).constData(), 0555), 0);
    for (const Case& c : cases) {
        const QString target = folder + '/' + c.name;
        std::string why;
        const std::optional<int> failed = AsOrdinaryUser(
            [&] {
                const std::optional<QString> failure = SaveFileAtomically(target, bytes);
                if (!failure) return 0;
                return *failure == Expected("Accès au fichier refusé", target) ? 1 : 2;
            },
            folder, &why);
        if (!failed) {
            ::chmod(QFile::encodeName(folder).constData(), 0755);
            GTEST_SKIP() << why;
        }
        EXPECT_EQ(*failed, c.saved ? 0 : 1) << c.name;
        EXPECT_EQ(Contents(target), c.saved ? bytes : QByteArray(5000, 'o')) << c.name;
    }
    EXPECT_EQ(Entries(folder), (QStringList{"locked.cmp", "shared.cmp"}));
    ::chmod(QFile::encodeName(folder).constData(), 0755);
}

TEST_F(SaveFileAtomicallyTest, FullDiskKeepsThePreviousFileByteForByte)
{
    struct Case {
        const char* what;
        qint64 leaveFree;
        QByteArray bytes;
    };
    const Case cases[] = {
        {"no room at all", 0, Fixture("initial.cmp")},
        {"the write fails midway", 16 * 1024, QByteArray(256 * 1024, 'x')},
    };
    for (const Case& c : cases) {
        Tmpfs tmpfs(512);
        if (!tmpfs.mounted()) GTEST_SKIP() << tmpfs.why() << ": no full file system to write into";
        const QString target = tmpfs.path() + "/compo.cmp";
        const QByteArray previous = Fixture("initial.cmp").replace("FF0000", "123456");
        Write(target, previous);
        Fill(tmpfs.path(), c.leaveFree);
        EXPECT_EQ(SaveFileAtomically(target, c.bytes), Expected("Disque plein", target)) << c.what;
        EXPECT_EQ(Contents(target), previous) << c.what;
        EXPECT_EQ(Entries(tmpfs.path()), (QStringList{"compo.cmp", "filler"})) << c.what;
        // Once there is room again, the same save goes through.
        ASSERT_TRUE(QFile::remove(tmpfs.path() + "/filler"));
        EXPECT_EQ(SaveFileAtomically(target, c.bytes), std::nullopt) << c.what;
        EXPECT_EQ(Contents(target), c.bytes) << c.what;
    }
}

class ReadFilePrefixTest : public testing::Test {
protected:
    QTemporaryDir dir;
    QString path(const char* name) const { return dir.filePath(QString::fromUtf8(name)); }
    QString fifo(const char* name) const
    {
        const QString fifoPath = path(name);
        EXPECT_EQ(::mkfifo(QFile::encodeName(fifoPath).constData(), 0600), 0);
        return fifoPath;
    }
};

TEST_F(ReadFilePrefixTest, ReadsNoMoreThanAsked)
{
    const QString file = path("compo.cmp");
    Write(file, Fixture("initial.cmp"));
    EXPECT_EQ(ReadFilePrefix(file, 10000).bytes, Fixture("initial.cmp"));
    EXPECT_EQ(ReadFilePrefix(file, 20).bytes, Fixture("initial.cmp").left(20));

    const QString huge = path("huge.cmp");
    QFile sparse(huge);
    ASSERT_TRUE(sparse.open(QIODevice::WriteOnly) && sparse.resize(qint64(1) << 30));
    sparse.close();
    const FilePrefix prefix = ReadFilePrefix(huge, 1347);
    EXPECT_EQ(prefix.bytes, QByteArray(1347, '\0'));
    EXPECT_EQ(prefix.error, std::nullopt);
}

TEST_F(ReadFilePrefixTest, PipesAndDevicesAnswerAtOnce)
{
    const QString silent = fifo("silent.cmp");
    // A writer that keeps the pipe open and says nothing.
    const int writer = ::open(QFile::encodeName(silent).constData(), O_RDWR | O_NONBLOCK);
    ASSERT_GE(writer, 0);
    const QString noWriter = fifo("nowriter.cmp");
    struct Case {
        QString path;
        QByteArray bytes;
    };
    const Case cases[] = {{"/dev/zero", QByteArray(1347, '\0')}, {"/dev/null", {}}, {noWriter, {}}, {silent, {}}};
    for (const Case& c : cases) {
        const auto prefix = WithinDeadline<FilePrefix>([&] { return ReadFilePrefix(c.path, 1347); }, c.path);
        ASSERT_TRUE(prefix.has_value()) << "hangs on " << c.path.toStdString();
        EXPECT_EQ(prefix->bytes, c.bytes) << c.path.toStdString();
        EXPECT_EQ(prefix->error, std::nullopt) << c.path.toStdString();
    }
    ::close(writer);
}

TEST_F(ReadFilePrefixTest, FailuresNameTheFile)
{
    struct Case {
        QString path;
        const char* text;
    };
    const Case cases[] = {
        {path("missing.cmp"), "Fichier introuvable"},
        {path("missing/compo.cmp"), "Fichier introuvable"},
        {dir.path(), "Accès au fichier refusé"},
    };
    for (const Case& c : cases) {
        const FilePrefix prefix = ReadFilePrefix(c.path, 1347);
        EXPECT_EQ(prefix.error, Expected(c.text, c.path));
        EXPECT_TRUE(prefix.bytes.isEmpty());
    }
}

TEST_F(ReadFilePrefixTest, UnreadableFileIsRefused)
{
    if (geteuid() == 0) GTEST_SKIP() << "root reads any file";
    const QString file = path("compo.cmp");
    Write(file, Fixture("initial.cmp"));
    ASSERT_EQ(::chmod(QFile::encodeName(file).constData(), 0), 0);
    EXPECT_EQ(ReadFilePrefix(file, 1347).error, Expected("Accès au fichier refusé", file));
}

class ReadCompositionFileTest : public ReadFilePrefixTest {};

TEST_F(ReadCompositionFileTest, SavedCompositionReadsBack)
{
    const QString file = path("compo.cmp");
    ASSERT_EQ(SaveCompositionFile(file, InitialColours()), std::nullopt);
    EXPECT_EQ(Contents(file), Fixture("initial.cmp"));
    const CompositionFileRead read = ReadCompositionFile(file);
    EXPECT_EQ(read.colours, InitialColours());
    EXPECT_EQ(read.message, QString());

    // Only the first lines count, however large the file behind them.
    QFile grown(file);
    ASSERT_TRUE(grown.open(QIODevice::ReadWrite) && grown.resize(qint64(1) << 30));
    grown.close();
    EXPECT_EQ(ReadCompositionFile(file).colours, InitialColours());
}

TEST_F(ReadCompositionFileTest, FilesWithoutAComposition)
{
    const QString empty = path("empty.cmp");
    Write(empty, {});
    const QString junk = path("junk.cmp");
    QByteArray junkBytes;
    for (int i = 0; i < 100000; ++i) junkBytes += char((i * 7919) % 251);
    Write(junk, junkBytes);
    const QString huge = path("huge.cmp");
    QFile sparse(huge);
    ASSERT_TRUE(sparse.open(QIODevice::WriteOnly) && sparse.resize(qint64(1) << 30));
    sparse.close();
    const QString noWriter = fifo("nowriter.cmp");

    for (const QString& file : {empty, junk, huge, QStringLiteral("/dev/zero"), noWriter}) {
        const auto read = WithinDeadline<CompositionFileRead>([&] { return ReadCompositionFile(file); }, file);
        ASSERT_TRUE(read.has_value()) << "hangs on " << file.toStdString();
        EXPECT_EQ(read->colours, std::nullopt) << file.toStdString();
        EXPECT_EQ(read->message, QStringLiteral("Ce fichier ne contient aucune information de composition"))
            << file.toStdString();
    }
    const QString missing = path("missing.cmp");
    EXPECT_EQ(ReadCompositionFile(missing).message, Expected("Fichier introuvable", missing));
}

TEST(CompositionFileNames, SaveNameGetsTheExtensionUnlessExactlyCmp)
{
    const std::pair<QString, QString> cases[] = {
        {"/d/compo.cmp", "/d/compo.cmp"},     {"/d/compo.CMP", "/d/compo.CMP.cmp"},
        {"/d/compo.txt", "/d/compo.txt.cmp"}, {"/d/compo", "/d/compo.cmp"},
        {"/d.cmp/compo", "/d.cmp/compo.cmp"}, {"/d/compo.cmp.bak", "/d/compo.cmp.bak.cmp"},
    };
    for (const auto& [chosen, saved] : cases) EXPECT_EQ(CompositionSaveName(chosen), saved) << chosen.toStdString();
}

TEST(CompositionFileNames, OpenDialogAnswerIsTakenAsTypedWhenOnlyThatExists)
{
    // The dialog answers name.cmp for a typed name without a dot.
    QTemporaryDir dir;
    for (const char* name : {"zero", "both", "both.cmp", "a.b"}) Write(dir.filePath(name), "x");
    ASSERT_TRUE(QDir(dir.path()).mkdir("folder"));
    const std::pair<const char*, const char*> cases[] = {
        {"zero.cmp", "zero"},         {"both.cmp", "both.cmp"}, {"none.cmp", "none.cmp"},
        {"folder.cmp", "folder.cmp"}, {"a.b.cmp", "a.b.cmp"},   {"zero.CMP", "zero.CMP"},
    };
    for (const auto& [answer, opened] : cases)
        EXPECT_EQ(CompositionOpenName(dir.filePath(answer)), dir.filePath(opened)) << answer;
}

TEST(CompositionFileNames, ReaderTakesTheExtensionInAnyCase)
{
    const std::pair<QString, bool> cases[] = {
        {"/d/compo.cmp", true},  {"/d/COMPO.CMP", true},  {"/d/compo.Cmp", true},
        {"/d/compo.txt", false}, {"/d.cmp/compo", false}, {"/d/compo.cmp.txt", false},
    };
    for (const auto& [file, taken] : cases) EXPECT_EQ(HasCompositionExtension(file), taken) << file.toStdString();
}

} // namespace
