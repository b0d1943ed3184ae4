// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/window_features.h"

#include "app/accessible_names.h"
#include "app/client_sheet_export.h"
#include "app/colour_copy_menus.h"
#include "app/colour_drags.h"
#include "app/colour_drops.h"
#include "app/colour_export_menus.h"
#include "app/colour_paste_command.h"
#include "app/colour_vision_view.h"
#include "app/composition_drop.h"
#include "app/context_menus.h"
#include "app/depart.h"
#include "app/exports/developer_exports.h"
#include "app/keyboard_routes.h"
#include "app/mockup_page_export.h"
#include "app/screen_pick_command.h"
#include "app/shortcuts.h"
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
    new DeveloperExports(window, *exports, questions, menus->preview);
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
