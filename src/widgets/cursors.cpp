// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/cursors.h"

#include <QHash>

namespace {
QHash<int, QCursor>& registry()
{
    static QHash<int, QCursor> cursors;
    return cursors;
}
} // namespace

void RegisterCursor(int number, const QCursor& cursor) { registry().insert(number, cursor); }

QCursor CursorByNumber(int number) { return registry().value(number, QCursor(Qt::ArrowCursor)); }
