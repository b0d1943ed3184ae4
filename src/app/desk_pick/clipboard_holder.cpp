// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/desk_pick/clipboard_holder.h"

#include <QClipboard>
#include <QCoreApplication>
#include <QFile>
#include <QGuiApplication>
#include <QTimer>

#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <unistd.h>

#include <array>
#include <chrono>

extern char** environ;

namespace {

// What the holder writes once the clipboard is its own.
constexpr char HeldWord[] = "held\n";
// Its start-up is a second program's: a few seconds even on a loaded machine.
constexpr int HolderStartMs = 15000;

} // namespace

bool HandClipboardToHolder(const QString& text)
{
    int ready[2];
    if (pipe2(ready, O_CLOEXEC) != 0) return false;
    const QByteArray program = QFile::encodeName(QCoreApplication::applicationFilePath());
    const QByteArray code = text.toLocal8Bit();
    std::array<char*, 4> argv = {const_cast<char*>(program.constData()), const_cast<char*>("--hold-clipboard"),
                                 const_cast<char*>(code.constData()), nullptr};
    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_addopen(&files, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_adddup2(&files, ready[1], STDOUT_FILENO);
    posix_spawn_file_actions_addopen(&files, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    // A session of its own: closing the terminal the pick ran in does not end it.
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSID);
    pid_t holder = 0;
    const int spawned = posix_spawn(&holder, program.constData(), &files, &attributes, argv.data(), environ);
    posix_spawn_file_actions_destroy(&files);
    posix_spawnattr_destroy(&attributes);
    close(ready[1]);
    bool held = false;
    if (spawned == 0) {
        pollfd answer{ready[0], POLLIN, 0};
        char word[sizeof HeldWord] = {};
        if (poll(&answer, 1, HolderStartMs) == 1)
            held = read(ready[0], word, sizeof word - 1) == ssize_t(sizeof HeldWord - 1) &&
                   QByteArrayView(word) == QByteArrayView(HeldWord);
    }
    close(ready[0]);
    return held;
}

int HoldClipboard(const QString& text)
{
    QClipboard* clipboard = QGuiApplication::clipboard();
    clipboard->setText(text, QClipboard::Clipboard);
    if (!clipboard->ownsClipboard()) return 1;
    // Said once, then the stream is let go: whoever waits for the picker's output stops waiting.
    if (write(STDOUT_FILENO, HeldWord, sizeof HeldWord - 1) != ssize_t(sizeof HeldWord - 1)) return 1;
    if (const int nowhere = open("/dev/null", O_WRONLY | O_CLOEXEC); nowhere >= 0) {
        dup2(nowhere, STDOUT_FILENO);
        close(nowhere);
    }
    QObject::connect(clipboard, &QClipboard::changed, qApp, [clipboard](QClipboard::Mode mode) {
        if (mode == QClipboard::Clipboard && !clipboard->ownsClipboard()) QCoreApplication::quit();
    });
    QTimer::singleShot(std::chrono::minutes(ClipboardHoldMinutes), qApp, &QCoreApplication::quit);
    return QCoreApplication::exec();
}
