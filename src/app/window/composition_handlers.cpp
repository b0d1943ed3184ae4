// SPDX-License-Identifier: GPL-3.0-or-later
// The five role colours, the eyedropper that picks them and the preview that
// shows them on the page mock-up.
#include "app/window/depart.h"

#include "app/shared/globals.h"
#include "pictures/mockup_contrast.h"
#include "model/palette.h"
#include "pictures/colour_value_pixels.h"
#include "pictures/entry_colours.h"
#include "pictures/preview.h"
#include "pictures/raster.h"
#include "widgets/cursors.h"
#include "widgets/image.h"
#include "widgets/shape.h"
#include "widgets/speed_button.h"

#include <algorithm>

namespace {

QString CodeOf(unsigned colour) { return CodeString(EntryFromColourValue(colour)); }

} // namespace

Image* TDepart::RoleSwatch(TRole role) const
{
    Image* const swatches[RoleCount] = {bb0, bb1, bb2, bb3, bb4};
    return swatches[role];
}

void TDepart::FillRoleSwatch(TRole role, unsigned colour)
{
    FillRectangle(*BitmapTable[role], 1, 1, 16, 16, PixelOf(colour));
    RoleColour[role] = colour;
    RoleSwatch(role)->pictureChanged();
}

void TDepart::RenderPreview()
{
    ++counts.previewRenders;
    RenderMockup(SIm->picture(), RoleColour, previewTemplates);
    SIm->setToolTip(QString::fromStdString(MockupContrastReport(RoleColour, previewTemplates)));
    emit previewRendered();
    SIm->pictureChanged();
}

void TDepart::ShowPickedColour(unsigned colour)
{
    const TRole role = TRole(PickTarget);
    FillRoleSwatch(role, colour);
    RoleSwatch(role)->setToolTip(CodeOf(colour));
    RenderPreview();
}

void TDepart::SetRoleColour(TRole role, unsigned colour)
{
    FillRoleSwatch(role, colour);
    RoleSwatch(role)->setToolTip(CodeOf(colour));
    // While that role is being picked, leaving the pick sources comes back to this colour.
    if (PickTarget == role) SavedRoleColour = colour;
    RenderPreview();
}

void TDepart::EndPicking()
{
    PickTarget = -1;
    for (SpeedButton* button : {Bdominante, Btonique, btrois, Btypo, Bfond}) RoleButtons->setDown(button, false);
    IM->unsetCursor();
}

void TDepart::BdominanteClick(QObject* Sender)
{
    auto* button = static_cast<SpeedButton*>(Sender);
    if (!button->isChecked()) {
        // Raised by the user: the role keeps what its swatch shows now.
        PickTarget = -1;
        IM->unsetCursor();
        return;
    }
    PickTarget = button->tag();
    IM->setCursor(CursorByNumber(crPipette));
    SavedRoleColour = RoleColour[PickTarget];
}

void TDepart::IMMouseMove(QObject*, QPoint at)
{
    if (PickTarget == -1) return;
    // While the button pressed over the wheel is held, moves outside it are
    // still reported here; they have no pixel and leave the role as it is.
    if (!IM->picture().rect().contains(at)) return;
    ShowPickedColour(ColourValueOf(PixelAt(IM->picture(), at.x(), at.y())));
}

void TDepart::IMClick(QObject*) { EndPicking(); }

// Serves every palette shape: each is a pick source, as the wheel is.
void TDepart::C0MouseMove(QObject* Sender)
{
    if (PickTarget == -1) return;
    // Shape k shows Palette[k].
    const auto shape = std::ranges::find(PaletteShapes, Sender);
    if (shape == PaletteShapes.end()) return;
    ShowPickedColour(ColourValue(Palette[shape - PaletteShapes.begin()]));
}

void TDepart::C0MouseUp(QObject* Sender)
{
    EndPicking();
    static_cast<Shape*>(Sender)->unsetCursor();
}

void TDepart::FormMouseMove(QObject*)
{
    ++counts.formMouseMoves;
    if (PickTarget == -1) return;
    ShowPickedColour(SavedRoleColour);
}
