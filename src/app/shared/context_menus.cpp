// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/shared/context_menus.h"

#include <QMenu>
#include <QWidget>

namespace {

QMenu* MenuOn(QWidget* control)
{
    auto* menu = new QMenu(control);
    control->setContextMenuPolicy(Qt::CustomContextMenu);
    QObject::connect(control, &QWidget::customContextMenuRequested, menu,
                     [control, menu](QPoint at) { menu->popup(control->mapToGlobal(at)); });
    return menu;
}

} // namespace

ContextMenus::ContextMenus(QWidget* window, QWidget* codeGridControl, QWidget* previewControl, QWidget* wheelControl)
    : QObject(window), codeGrid(MenuOn(codeGridControl)), preview(MenuOn(previewControl)), wheel(MenuOn(wheelControl))
{}
