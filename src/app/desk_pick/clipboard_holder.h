// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// On X11 the clipboard is a promise of its owner, and it goes when its owner ends. A code
// copied by a program that ends at once is kept by a small process of its own, this program
// started again in a hidden mode (`--hold-clipboard CODE`): it owns the clipboard, answers
// whoever pastes, and ends as soon as another program copies, or after ClipboardHoldMinutes.

constexpr int ClipboardHoldMinutes = 10;

// Starts the holder of `text`, out of this process's session and off its standard streams
// (a shell that reads this program's output does not wait for it), and returns once it owns
// the clipboard: true, or false when it could not within a few seconds.
bool HandClipboardToHolder(const QString& text);

// The hidden mode itself, in a running QGuiApplication; returns the exit code.
int HoldClipboard(const QString& text);
