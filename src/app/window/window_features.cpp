// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/window/window_features.h"

#include "app/keyboard/accessible_names.h"
#include "app/exports/client_sheet_export.h"
#include "app/exports/colour_copy_menus.h"
#include "app/drag_drop_paste/colour_drags.h"
#include "app/drag_drop_paste/colour_drops.h"
#include "app/exports/colour_export_menus.h"
#include "app/drag_drop_paste/colour_paste_command.h"
#include "app/colour_vision/colour_vision_view.h"
#include "app/files/composition_drop.h"
#include "app/shared/context_menus.h"
#include "app/window/depart.h"
#include "app/keyboard/keyboard_routes.h"
#include "app/exports/mockup_page_export.h"
#include "app/screen_pick/screen_pick_command.h"
#include "app/keyboard/shortcuts.h"
#include "widgets/image.h"

void AddWindowFeatures(TDepart& window, UserQuestions& questions)
{
    new CommandShortcuts(window);
    // The order of the features is the order of their entries in the menus.
    const auto* menus = new ContextMenus(window);
    new ColourPasteCommand(window, menus->codeGrid);
    new ColourDrops(
        window.IM, {window.bb0, window.bb1, window.bb2, window.bb3, window.bb4},
        [w = &window](const TPaletteEntry& colour) { w->TakeBaseColour(colour); },
        [w = &window](TRole role, const TPaletteEntry& colour) { w->SetRoleColour(role, ColourValue(colour)); },
        &window);
    new ColourVisionView(window, menus->preview);
    auto* exports = new ColourExportMenus(window, questions, menus->codeGrid, menus->preview);
    new ScreenPickCommand(window, questions, {menus->wheel, menus->codeGrid, menus->preview});
    new ColourCopyMenus(&window, menus->codeGrid);
    new ColourDrags(&window);
    new ClientSheetExport(&window, *exports, {menus->codeGrid, menus->preview});
    new MockupPageExport(&window, questions, {menus->preview, menus->codeGrid});
    new CompositionDrop(&window);
    // Names for screen readers, and a key for every command.
    NameControlsForAccessibility(window);
    new KeyboardRoutes(window);
}
