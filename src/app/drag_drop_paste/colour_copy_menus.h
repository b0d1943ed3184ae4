// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/roles.h"

#include <QObject>

#include <array>

class QMenu;
class WindowRoutines;
struct ColourControls;

// "Copier comme": one colour copied in each notation of the web (#RRGGBB, rgb(), hsl(),
// oklch()), from the code grid's menu for the palette colour of its current row, and from a
// right-button menu on each role swatch for that role's colour. The entries show what they
// copy, written afresh each time the submenu opens.
class ColourCopyMenus : public QObject {
    Q_OBJECT
public:
    ColourCopyMenus(WindowRoutines& routines, const ColourControls& controls, QMenu* codeGridMenu);

    QMenu* roleMenu(TRole role) const { return roleMenus[role]; }

private:
    std::array<QMenu*, RoleCount> roleMenus{};
};
