// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/drag_drop_paste/colour_copy_menus.h"

#include "app/shared/window_routines.h"
#include "model/colour_notations.h"
#include "widgets/image.h"
#include "widgets/string_grid.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QMenu>

#include <functional>

namespace {

// A "Copier comme" submenu put before `before` in `menu` (at its end when null).
void AddCopyAs(QMenu* menu, QAction* before, const std::function<TPaletteEntry()>& colour)
{
    auto* copyAs = new QMenu(QStringLiteral("Copier comme"), menu);
    for (const ColourNotation& notation : ColourNotations) {
        QObject::connect(copyAs->addAction(QString::fromUtf8(notation.name)), &QAction::triggered, copyAs,
                         [colour, write = notation.write] {
                             QGuiApplication::clipboard()->setText(QString::fromStdString(write(colour())));
                         });
    }
    QObject::connect(copyAs, &QMenu::aboutToShow, copyAs, [copyAs, colour] {
        const TPaletteEntry shown = colour();
        const QList<QAction*> actions = copyAs->actions();
        for (std::size_t k = 0; k < ColourNotations.size(); ++k)
            actions[qsizetype(k)]->setText(QString::fromStdString(ColourNotations[k].write(shown)));
    });
    menu->insertMenu(before, copyAs);
}

} // namespace

ColourCopyMenus::ColourCopyMenus(WindowRoutines& routines, const ColourControls& controls, QMenu* codeGridMenu)
    : QObject(routines.window())
{
    WindowRoutines* const window = &routines;
    StringGrid* grid = controls.codeGrid;
    const QList<QAction*> gridEntries = codeGridMenu->actions();
    AddCopyAs(codeGridMenu, gridEntries.value(0), [window, grid] { return window->palette()[grid->row()]; });
    if (!gridEntries.isEmpty()) codeGridMenu->insertSeparator(gridEntries.value(0));

    for (int r = 0; r < RoleCount; ++r) {
        Image* swatch = controls.roleSwatches[r];
        auto* menu = new QMenu(swatch);
        swatch->setContextMenuPolicy(Qt::CustomContextMenu);
        connect(swatch, &QWidget::customContextMenuRequested, menu,
                [swatch, menu](QPoint at) { menu->popup(swatch->mapToGlobal(at)); });
        AddCopyAs(menu, nullptr, [window, r] { return EntryFromColourValue(window->roleColours()[r]); });
        roleMenus[r] = menu;
    }
}
