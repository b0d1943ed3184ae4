// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/shared/context_menus.h"

#include "app/window/depart.h"
#include "widgets/image.h"
#include "widgets/string_grid.h"

#include <QMenu>

namespace {

// Gives three controls an empty popup menu each: MenuOn makes the menu a child of its control and
// opens it where the control asks for one, the point mapped from the control to the screen.
QMenu* MenuOn(QWidget* control)
{
    auto* menu = new QMenu(control);
    control->setContextMenuPolicy(Qt::CustomContextMenu);
    QObject::connect(control, &QWidget::customContextMenuRequested, menu,
                     [control, menu](QPoint at) { menu->popup(control->mapToGlobal(at)); });
    return menu;
}

} // namespace

ContextMenus::ContextMenus(TDepart& window)
    : QObject(&window), codeGrid(MenuOn(window.Tcode)), preview(MenuOn(window.SIm)), wheel(MenuOn(window.IM))
{}
