// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// Quillane without a display: one clear line and exit code 1, instead of Qt's advice
// to reinstall and an abort.

// The line to print when nothing names a display: no DISPLAY, no WAYLAND_DISPLAY, no
// QT_QPA_PLATFORM and no -platform option (`platformOption`). Empty when one is named.
QString NoDisplayLine(const QString& platformOption, bool french);

// While alive, a failure of Qt's start-up to reach the named display prints the line
// below and exits with code 1; Qt's own warnings of that start-up are held back and
// passed on only if it succeeds.
class DisplayStartGuard {
public:
    explicit DisplayStartGuard(bool french);
    ~DisplayStartGuard();
    DisplayStartGuard(const DisplayStartGuard&) = delete;
    DisplayStartGuard& operator=(const DisplayStartGuard&) = delete;
};

// The line for a display that is named but cannot be reached.
QString UnreachableDisplayLine(bool french);
