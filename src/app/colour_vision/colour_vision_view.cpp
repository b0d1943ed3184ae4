// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/colour_vision/colour_vision_view.h"

#include "app/window/depart.h"
#include "app/shared/globals.h"
#include "model/dark_variant.h"
#include "pictures/mockup_as_seen.h"
#include "pictures/mockup_contrast.h"
#include "widgets/image.h"

#include <QAction>
#include <QActionGroup>
#include <QMenu>

ColourVisionView::ColourVisionView(TDepart& window, QMenu* previewMenu) : QObject(&window), window(window)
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
    previewMenu->addActions(group->actions());
    connect(&window, &TDepart::previewRendered, this, &ColourVisionView::showPreviewAsSeen);
}

void ColourVisionView::setVision(ColourVision vision)
{
    current = vision;
    dark = false;
    showPreviewAsSeen();
}

void ColourVisionView::showDarkVariant()
{
    current = ColourVision::Normal;
    dark = true;
    showPreviewAsSeen();
}

void ColourVisionView::showPreviewAsSeen()
{
    if (dark) {
        const MockupTemplates& templates = window.PreviewTemplates();
        const ContrastColours variant = DarkVariant(RoleColour, MockupTextPairs(templates));
        RenderMockupAsSeen(window.SIm->displayPicture(), variant.roles, templates, templates.fix, ColourVision::Normal);
        window.SIm->setShowsDisplayPicture(true);
        return;
    }
    const bool simulated = current != ColourVision::Normal;
    if (simulated) {
        if (simulatedFixVision != current) {
            SimulateColourVision(window.PreviewTemplates().fix, current, simulatedFix);
            simulatedFixVision = current;
        }
        RenderMockupAsSeen(window.SIm->displayPicture(), RoleColour, window.PreviewTemplates(), simulatedFix, current);
    }
    window.SIm->setShowsDisplayPicture(simulated);
}
