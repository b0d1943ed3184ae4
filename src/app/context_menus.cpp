// SPDX-License-Identifier: GPL-3.0-or-later
// The right-button menus of the controls that have no right-button use of their own:
// the code grid and the preview; the wheel's left button and moves are the
// eyedropper's, its right button is free for a menu. Each area adds its entries.
#include "app/depart.h"

#include "widgets/image.h"
#include "widgets/string_grid.h"

#include <QMenu>

void TDepart::buildContextMenus()
{
    const auto withMenu = [this](QWidget* control) {
        auto* menu = new QMenu(control);
        control->setContextMenuPolicy(Qt::CustomContextMenu);
        connect(control, &QWidget::customContextMenuRequested, menu,
                [control, menu](QPoint at) { menu->popup(control->mapToGlobal(at)); });
        return menu;
    };
    TcodeMenu = withMenu(Tcode);
    SImMenu = withMenu(SIm);
    IMMenu = withMenu(IM);
}
