// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>

class QMenu;
class TDepart;

// The right-button menus of the controls that have no right-button use of their own: the
// code grid and the preview; the wheel's left button and moves are the eyedropper's, its
// right button is free for a menu. Each menu is a child of its control; the features add
// their entries.
class ContextMenus : public QObject {
    Q_OBJECT
public:
    explicit ContextMenus(TDepart& window);

    QMenu* const codeGrid; // Tcode's
    QMenu* const preview;  // SIm's
    QMenu* const wheel;    // IM's
};
