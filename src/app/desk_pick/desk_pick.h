// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// `quillane --pick [--format hex|rgb|hsl|oklch]`: a colour picked from anywhere on the screen
// with no window of this program built. On X11 the magnifier shows at once, as Ctrl+E
// shows it; elsewhere the desktop's portal picks. A click, Return or Space prints the code in
// the notation named (as "Copier comme" writes it) on the standard output, copies it to the
// clipboard, which keeps it after the program has ended, and adds it to the colours picked;
// exit code 0. Escape or a right click: nothing printed, exit code 1. A pick the desktop
// refuses (another program holds the pointer, no portal, a portal that fails or never
// answers): one French line on the standard error, exit code 1.
//
// Runs in a QApplication just made; returns the exit code.
int PickFromTheDesk(const QString& format);

// How long a portal may keep silent before the pick is given up.
constexpr int PortalSilenceSeconds = 120;
