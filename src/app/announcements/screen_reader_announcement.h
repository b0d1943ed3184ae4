// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

class QWidget;

// Tells screen readers, in one French sentence, of a change the focus did not move to: a
// correction, an undo, a proposal that arrives in a dialog. The sentence is the name of a
// notification that shows on `near`'s window (screen readers speak a notification as it
// shows, whatever has the focus), and the focused object's description begins with it
// until the focus leaves that object (read again on demand); in a window not active yet, the
// description of the control the window will give the focus to. The latest sentence is kept
// on the window for tests: LastAnnouncement.
void AnnounceToScreenReaders(QWidget* near, const QString& text);

// The sentence last announced on `window`, or nothing.
QString LastAnnouncement(const QWidget* window);
