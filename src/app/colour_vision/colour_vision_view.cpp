// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/colour_vision/colour_vision_view.h"

#include "app/window/depart.h"
#include "app/shared/globals.h"
#include "pictures/mockup_as_seen.h"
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
    previewMenu->addActions(group->actions());
    connect(&window, &TDepart::previewRendered, this, &ColourVisionView::showPreviewAsSeen);
}

void ColourVisionView::setVision(ColourVision vision)
{
    current = vision;
    showPreviewAsSeen();
}

void ColourVisionView::showPreviewAsSeen()
{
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
