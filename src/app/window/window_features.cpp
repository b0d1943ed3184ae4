// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/window/window_features.h"

#include "app/commands/command_menus.h"
#include "app/commands/command_search.h"
#include "app/commands/main_menu.h"
#include "app/commands/shortcuts_window.h"
#include "app/keyboard/accessible_names.h"
#include "app/keyboard/area_focus.h"
#include "app/keyboard/window_keys_in_edits.h"
#include "app/exports/client_sheet_export.h"
#include "app/drag_drop_paste/colour_copy_menus.h"
#include "app/drag_drop_paste/colour_drags.h"
#include "app/drag_drop_paste/colour_drops.h"
#include "app/exports/colour_export_menus.h"
#include "app/drag_drop_paste/colour_paste_command.h"
#include "app/colour_vision/colour_vision_view.h"
#include "app/drag_drop_paste/composition_drop.h"
#include "app/shared/context_menus.h"
#include "app/window/depart.h"
#include "app/window/harmony_rows.h"
#include "app/about/about_box.h"
#include "app/contrast/contrast_correction.h"
#include "app/history/history.h"
#include "app/recent/recent_compositions.h"
#include "app/keyboard/keyboard_routes.h"
#include "app/exports/mockup_page_export.h"
#include "app/exports/shades_view.h"
#include "app/screen_pick/screen_pick_command.h"
#include "app/picked_colours/picked_colours_menu.h"
#include "app/desk_pick/desk_pick_shortcut.h"
#include "app/keyboard/shortcuts.h"
#include "app/shared/globals.h"
#include "app/shared/window_routines.h"
#include "app/extraction/picture_extraction.h"
#include "app/palette_import/palette_import.h"
#include "app/exports/developer_exports.h"
#include "pictures/entry_colours.h"
#include "widgets/image.h"
#include "widgets/list_box.h"
#include "widgets/speed_button.h"
#include "widgets/string_grid.h"
#include "widgets/track_bar.h"

namespace {

// The routines the window offers its features, as its handlers and its state give them.
class DepartRoutines final : public QObject, public WindowRoutines {
public:
    // Passing the window as QObject parent makes it the owner, so this object, made with new in
    // AddWindowFeatures, is deleted with the window. It keeps no state beyond the reference: the
    // getters read the controls and globals at the moment of the call, and the commands go on to
    // the window's own routines.
    explicit DepartRoutines(TDepart& depart) : QObject(&depart), depart(depart) {}

    QWidget* window() const override { return &depart; }
    const PaletteEntries& palette() const override { return Palette; }
    BaseColour baseColour() const override
    {
        // Read from the sliders in the order hue, saturation, luminosity, the same three positions
        // that ComputePalette works from.
        return {depart.Tteinte->position(), depart.Tsaturation->position(), depart.TLum->position()};
    }
    const RoleColours& roleColours() const override { return RoleColour; }
    const MockupTemplates& templates() const override { return depart.PreviewTemplates(); }
    bool picking() const override { return PickTarget >= 0; }
    const EventCounts& eventCounts() const override { return depart.eventCounts(); }
    UserQuestions& questions() const override { return depart.userQuestions(); }
    int harmonyScheme() const override { return depart.LB->selectedRow(); }

    void takeBaseColour(const TPaletteEntry& colour) override { depart.TakeBaseColour(colour); }
    void setBaseColour(const BaseColour& base) override { depart.SetBaseColour(base); }
    void restoreBaseColour(const BaseColour& base) override
    {
        depart.SetBaseColour(base);
        // The hue slider moved to 0 runs the chain a drag to its end runs.
        if (depart.Tteinte->position() != base.hue) depart.Tteinte->setPosition(base.hue);
    }
    void setRoleColour(TRole role, unsigned colour) override { depart.SetRoleColour(role, colour); }
    // Takes over the colours of the listed roles and ignores the other values in `colours`. The
    // preview is drawn once at the end however many roles changed, and an empty list draws
    // nothing, so no previewRendered follows.
    void showRoleColours(const RoleColours& colours, const std::vector<TRole>& roles) override
    {
        if (roles.empty()) return;
        for (const TRole role : roles) {
            depart.FillRoleSwatch(role, colours[role]);
            depart.RoleSwatch(role)->setToolTip(CodeString(EntryFromColourValue(colours[role])));
        }
        depart.RenderPreview();
    }
    void finishPick(unsigned colour) override
    {
        // The colour goes to the role being picked, so it must be shown before EndPicking puts the
        // pick away.
        depart.ShowPickedColour(colour);
        depart.EndPicking();
    }
    void showPickedColour(unsigned colour) override { depart.ShowPickedColour(colour); }
    // Goes through the wheel's click handler, so that a pick ended from elsewhere takes the same
    // path as one ended with the mouse.
    void endPick() override { depart.IMClick(depart.IM); }
    void cancelPick() override
    {
        // Plays the pointer leaving for the bare window and then a click, using the handlers that
        // real mouse events reach.
        depart.FormMouseMove(&depart);
        depart.IMClick(depart.IM);
    }
    void undoPick() override
    {
        // Needs a running pick, because PickTarget is turned into a role without a check. It is
        // read before EndPicking, and the preview is drawn last so that it shows the restored
        // colour.
        depart.FillRoleSwatch(TRole(PickTarget), SavedRoleColour);
        depart.EndPicking();
        depart.RenderPreview();
    }
    void afterPreviewRender(QObject* receiver, const std::function<void()>& routine) override
    {
        // `receiver` is the connection's context: when it is destroyed the routine is no longer
        // called, so the routine may safely use what the receiver owns.
        connect(&depart, &TDepart::previewRendered, receiver, routine);
    }
    void openComposition(const QString& path) override { depart.OpenComposition(path); }
    void showHarmonyScheme(int scheme) override
    {
        // A negative number stands for no scheme, matching the test that LBClick and
        // ComputePalette make on the selected row.
        if (scheme < 0) depart.LB->clearSelection();
        else depart.LB->setCurrentRow(scheme);
    }
    void recordStep(const QString& text, const std::function<void()>& change) override
    {
        RecordStep(depart, text, change);
    }

private:
    TDepart& depart;
};

// The role buttons, by TRole.
std::array<SpeedButton*, RoleCount> RoleButtons(const TDepart& w)
{
    // Btonique comes before btrois here, unlike in the layout's table, which follows the screen.
    return {w.Bdominante, w.Btonique, w.btrois, w.Btypo, w.Bfond};
}

// Gathers the controls that get names for screen readers. The values are matched to the fields by
// position, and many neighbours have the same type, so two swapped buttons would still compile and
// carry each other's names.
AccessibleControls AccessibleControlsOf(TDepart& w)
{
    AccessibleControls c{
        &w,
        {w.Tteinte, w.Tsaturation, w.TLum},
        {w.Eteinte, w.Esat, w.Elum},
        {w.UDteinte, w.UDsat, w.UDlum},
        w.SpeedButton8,
        w.SpeedButton1,
        w.SpeedButton9,
        w.SpeedButton10,
        w.bcopy,
        w.bSauveCompo,
        w.BoucrirCompo,
        w.BcopieCompo,
        w.BimprimeCompo,
        {w.SpeedButton2, w.SpeedButton3, w.SpeedButton4, w.SpeedButton5, w.SpeedButton6, w.SpeedButton7},
        RoleButtons(w),
        {w.C0, w.C1, w.C2, w.C3, w.C4, w.C5, w.C6, w.C7, w.C8, w.C9, w.C10, w.C11},
        w.Tcode,
        w.Label9,
        w.IM,
        w.Image1,
        w.Image2,
        w.Shape1,
        w.CB,
        w.LB,
        w.SB,
        {},
        {w.bb0, w.bb1, w.bb2, w.bb3, w.bb4},
        w.SIm};
    // Fills the field left as {} above. It copies the shape pointers, so CreateHarmonyRow must
    // have run for the rows before; otherwise the copies would be null.
    for (int r = 0; r < HarmonyRowCount; ++r) {
        const THarmonyRow& row = HarmonyRows[r];
        c.harmonyRows[r] = {row.Row, row.WhiteBar, row.BlackBar, row.Swatches};
    }
    return c;
}

} // namespace

// Creates the features and connects those that depend on one another. It expects a finished
// window: controls laid out, events bound and globals filled by FormCreate. Features reach the
// window mostly through the one DepartRoutines object, while a few take the window or single
// controls directly. Moving a line can change the order of menu entries or which feature sees a
// drop first, so keep the sequence unless that is wanted.
void AddWindowFeatures(TDepart& window)
{
    // Shared by the features below and owned by the window through its QObject parent, which is
    // why nothing here deletes it.
    auto& routines = *new DepartRoutines(window);
    // The palette shapes stand in palette order and the swatches in TRole order, so an index in
    // either list is also the index of its colour.
    const ColourControls controls{{window.C0, window.C1, window.C2, window.C3, window.C4, window.C5, window.C6,
                                   window.C7, window.C8, window.C9, window.C10, window.C11},
                                  window.Tcode,
                                  {window.RoleSwatch(TRole(0)), window.RoleSwatch(TRole(1)),
                                   window.RoleSwatch(TRole(2)), window.RoleSwatch(TRole(3)),
                                   window.RoleSwatch(TRole(4))}};
    // The functions are positional: save, open, copy, print, help. The first four call the
    // handlers that the buttons call, so a key and a click do the same work.
    new CommandShortcuts(&window, {[w = &window] { w->bSauveCompoClick(w->bSauveCompo); },
                                   [w = &window] { w->BoucrirCompoClick(w->BoucrirCompo); },
                                   [w = &window] { w->BcopieCompoClick(w->BcopieCompo); },
                                   [w = &window] { w->BimprimeCompoClick(w->BimprimeCompo); },
                                   [] {
                                       // AboutBox is a global pointer that may be null; the help
                                       // key then does nothing.
                                       if (AboutBox) AboutBox->OpenHelp();
                                   }});
    new CommandSearch(window);
    new ShortcutsWindow(window);
    // The order of the features is the order of their commands in each group of the menus.
    const auto* menus = new ContextMenus(&window, window.Tcode, window.SIm, window.IM);
    // Made here for its place in the menus, although its two callbacks can be set only further
    // down, once the objects that answer them exist.
    auto* paste = new ColourPasteCommand(routines);
    // A colour dropped on the wheel becomes the base colour; one dropped on a role swatch goes to
    // that role alone, turned from a palette entry into the number that SetRoleColour takes.
    new ColourDrops(
        window.IM, {window.bb0, window.bb1, window.bb2, window.bb3, window.bb4},
        [w = &window](const TPaletteEntry& colour) { w->TakeBaseColour(colour); },
        [w = &window](TRole role, const TPaletteEntry& colour) { w->SetRoleColour(role, ColourValue(colour)); },
        &window);
    new ColourVisionView(routines, window.SIm);
    // Kept in a variable because DeveloperExports and ClientSheetExport take it too, so it has to
    // be made before them.
    auto* exports = new ColourExportMenus(routines);
    new DeveloperExports(routines, *exports, routines.questions());
    // Kept because the desktop shortcut below triggers this command's own action.
    auto* screenPick = new ScreenPickCommand(routines);
    new PickedColoursMenu(routines);
    // Where the desktop offers keys of its own, "Prélever à l'écran" gets one.
    new DeskPickShortcut(screenPick->action());
    new ColourCopyMenus(routines, controls, menus->codeGrid);
    new ColourDrags(routines, controls);
    new ClientSheetExport(routines, *exports);
    new MockupPageExport(routines);
    new ShadesView(routines);
    new CompositionDrop(routines);
    new ContrastCorrectionCommand(routines, menus->preview);
    new RecentCompositions(routines, window.BoucrirCompo);
    new History(routines);
    // After the composition's drop, so that a picture file dropped is taken here first.
    auto* pictures = new PictureExtraction(routines, routines.questions());
    // A pasted picture goes to the same object that handles pictures for extraction, so pasting
    // needs no second implementation.
    paste->imagePasted = [pictures](const QImage& image) { pictures->openImage(image); };
    auto* palettes = new PaletteImport(routines);
    // The result passes back to the paste command and tells it whether the text was taken as a
    // palette.
    paste->textPasted = [palettes](const QString& text) { return palettes->takeCode(text); };
    // From here on OpenComposition has somewhere to send a source that is no composition file;
    // before this line it refuses such a source.
    window.openOtherSource = [palettes](const QString& source) { return palettes->takeSource(source); };
    // Names for screen readers, and a key for every command.
    NameControlsForAccessibility(AccessibleControlsOf(window));
    // The fields are matched by position here too. The grid is passed with a function that runs
    // TcodeMouseDown, so the keyboard can do there what a press of the mouse does.
    new KeyboardRoutes(routines, {window.SpeedButton8,
                                  {window.SpeedButton2, window.SpeedButton3, window.SpeedButton4, window.SpeedButton5,
                                   window.SpeedButton6, window.SpeedButton7},
                                  window.SpeedButton1,
                                  window.SpeedButton9,
                                  window.SpeedButton10,
                                  window.Tcode,
                                  window.bcopy,
                                  [w = &window] { w->TcodeMouseDown(w->Tcode); },
                                  window.bSauveCompo,
                                  window.BoucrirCompo,
                                  window.BcopieCompo,
                                  window.BimprimeCompo,
                                  RoleButtons(window),
                                  controls.roleSwatches,
                                  window.Tteinte,
                                  window.LB,
                                  window.SB});
    // After the last role button, in reading order; the swatches as their buttons go.
    new AreaFocus(window, window.Bfond,
                  {window.Tcode, window.IM, window.bb0, window.bb2, window.bb1, window.bb3, window.bb4, window.SIm},
                  window.Tcode);
    new WindowKeysInEdits(window);
    // The menus made from the list of commands: after a control's own entries, its sections
    // in the order that puts what the control is about first.
    CommandList& commands = CommandListOf(window);
    using enum CommandGroup;
    // The braces give the order of the sections, not just their choice: the preview's menu starts
    // with View, the code grid's with Edit.
    new CommandMenuFill(menus->preview, commands, PreviewMenu, {View, Colours, File, Edit});
    new CommandMenuFill(menus->codeGrid, commands, CodeGridMenu, {Edit, Colours, File, View});
    // The wheel lists two groups only, so its menu gets no File or View section from here.
    new CommandMenuFill(menus->wheel, commands, WheelMenu, {Colours, Edit});
    new MainMenu(window);
}
