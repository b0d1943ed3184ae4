// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/colour_vision/colour_vision_view.h"

#include "app/commands/command_list.h"
#include "app/shared/window_routines.h"
#include "pictures/dark_mockup.h"
#include "pictures/mockup_as_seen.h"
#include "pictures/preview.h"
#include "pictures/mockup_contrast.h"
#include "widgets/accessibility.h"
#include "widgets/image.h"

#include <QAction>
#include <QActionGroup>

// Lets the user choose how the preview is seen, and swaps the picture it displays without touching
// the role colours. The exclusive menu entries lead to setVision or showDarkVariant, which set
// `current` and `dark` together, redraw through showPreviewAsSeen, then announce the preview's new
// name. The same redraw is registered to follow each render of the preview, so that the picture as
// seen keeps up with the colours.
ColourVisionView::ColourVisionView(WindowRoutines& routines, Image* preview)
    : QObject(routines.window()), routines(routines), preview(preview)
{
    auto* group = new QActionGroup(this);
    for (const ColourVisionName& entry : ColourVisionNames) {
        QAction* action = group->addAction(QString::fromUtf8(entry.name));
        action->setCheckable(true);
        action->setChecked(entry.vision == current);
        connect(action, &QAction::triggered, this, [this, vision = entry.vision] { setVision(vision); });
    }
    QAction* darkAction = group->addAction(QStringLiteral("Variante sombre"));
    darkAction->setCheckable(true);
    connect(darkAction, &QAction::triggered, this, &ColourVisionView::showDarkVariant);
    CommandList& commands = CommandListOf(*routines.window());
    for (QAction* action : group->actions())
        commands.add({action, CommandGroup::View,
                      QStringLiteral("vision des couleurs daltonisme simulation aperçu accessibilité thème sombre"),
                      QStringLiteral("Vision"), PreviewMenu});
    routines.afterPreviewRender(this, [this] { showPreviewAsSeen(); });
    // Its name says how it is shown; its description stays the contrast report its hint shows.
    SetAccessibleName(preview, QAccessible::Graphic, [this] { return previewName(); });
}

QString ColourVisionView::previewName() const
{
    QString name = QStringLiteral("Aperçu de la composition");
    // Tested before the vision: the dark variant sets `current` to Normal, so the next line would
    // return the bare name.
    if (dark) return name + QStringLiteral(", variante sombre");
    if (current == ColourVision::Normal) return name;
    for (const ColourVisionName& entry : ColourVisionNames) {
        if (entry.vision != current) continue;
        const QString vision = QString::fromUtf8(entry.name).toLower();
        // French elides "de" before a vowel or an h: "achromatopsie" would give "simulation
        // d’achromatopsie", "protanopie" "simulation de protanopie". The name is in lower case by
        // now, and must not be empty for front().
        const bool elided = QStringLiteral("aeiouéh").contains(vision.front());
        return name + (elided ? QStringLiteral(", simulation d’") : QStringLiteral(", simulation de ")) + vision;
    }
    return name;
}

void ColourVisionView::setVision(ColourVision vision)
{
    current = vision;
    // A simulation and the dark variant exclude each other; left raised, this would win in
    // showPreviewAsSeen.
    dark = false;
    showPreviewAsSeen();
    // Comes after the state is set, because previewName builds the announced name from it.
    AnnounceAccessibleChange(preview);
}

void ColourVisionView::showDarkVariant()
{
    current = ColourVision::Normal;
    dark = true;
    showPreviewAsSeen();
    AnnounceAccessibleChange(preview);
}

void ColourVisionView::showPreviewAsSeen()
{
    if (dark) {
        // The dark page as the client sheet shows it, its buttons in the dark grey.
        const MockupTemplates& templates = routines.templates();
        preview->displayPicture() = DarkMockup(MockupDarkVariant(routines.roleColours(), templates), templates);
        preview->setShowsDisplayPicture(true);
        return;
    }
    const bool simulated = current != ColourVision::Normal;
    if (simulated) {
        // The simulated fixed elements are kept until another simulated vision is chosen; going
        // back to Normal and then to the same vision reuses them. The stored vision starts as
        // Normal, which never gets here, so the first simulation does fill the image.
        if (simulatedFixVision != current) {
            SimulateColourVision(routines.templates().fix, current, simulatedFix);
            simulatedFixVision = current;
        }
        RenderMockupAsSeen(preview->displayPicture(), routines.roleColours(), routines.templates(), simulatedFix,
                           current);
    }
    // For normal vision nothing is drawn: the preview just stops showing its display picture.
    preview->setShowsDisplayPicture(simulated);
}
