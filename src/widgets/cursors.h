// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QCursor>

// Cursors registered by number, as controls refer to them.
void RegisterCursor(int number, const QCursor& cursor);
QCursor CursorByNumber(int number); // the arrow when none is registered
