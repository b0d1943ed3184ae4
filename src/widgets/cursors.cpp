// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/cursors.h"

#include <QHash>

namespace {
QHash<int, QCursor>& CursorRegistry()
{
    static QHash<int, QCursor> cursors;
    return cursors;
}
} // namespace

void RegisterCursor(int number, const QCursor& cursor) { CursorRegistry().insert(number, cursor); }

QCursor CursorByNumber(int number) { return CursorRegistry().value(number, QCursor(Qt::ArrowCursor)); }
