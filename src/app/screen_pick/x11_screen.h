// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>
#include <QPoint>
#include <QPointF>
#include <QRect>
#include <QWidget>

#include <optional>

// The X server's own view of its screen, in device pixels (the root window's
// coordinates), whatever scale Qt draws at and however many monitors share the
// screen. Every call is a round trip on Qt's own connection, so that it sees
// what every request sent before it has done.
namespace X11Screen {

bool Available(); // Qt runs on X11

std::optional<QPoint> Pointer(); // where the pointer is
void MovePointer(QPoint device);
QRect Root(); // the whole screen
// The pixels of `device`, RGB32; what lies beyond the screen is black.
QImage Read(QRect device);
// Where a window of this program is, frame excluded.
QRect WindowRect(const QWidget& window);

// Who else holds the pointer or the keyboard, found by asking for each and
// giving it back at once.
enum class Holder { Nobody, Pointer, Keyboard };
Holder HeldElsewhere();

// Between the server's pixels and Qt's logical coordinates, through the screen
// (a monitor) that holds the point.
QPointF LogicalFromDevice(QPoint device);
QRect DeviceFromLogical(QRect logical);

} // namespace X11Screen
