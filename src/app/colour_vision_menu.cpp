// SPDX-License-Identifier: GPL-3.0-or-later
// The preview as a visitor with a colour-vision deficiency sees it. Only what the
// preview shows changes: its picture, the role colours and all that is made from
// them stay as they are.
#include "app/depart.h"

#include "app/globals.h"
#include "pictures/mockup_as_seen.h"

#include "widgets/image.h"

#include <QAction>
#include <QActionGroup>
#include <QMenu>

void TDepart::bindColourVisionMenu()
{
    auto* group = new QActionGroup(this);
    for (const ColourVisionName& entry : ColourVisionNames) {
        QAction* action = group->addAction(QString::fromUtf8(entry.name));
        action->setCheckable(true);
        action->setChecked(entry.vision == colourVision);
        connect(action, &QAction::triggered, this, [this, vision = entry.vision] { SetColourVision(vision); });
    }
    SImMenu->addActions(group->actions());
}

void TDepart::SetColourVision(ColourVision vision)
{
    colourVision = vision;
    ShowPreviewAsSeen();
}

void TDepart::ShowPreviewAsSeen()
{
    const bool simulated = colourVision != ColourVision::Normal;
    if (simulated) {
        if (simulatedFixVision != colourVision) {
            SimulateColourVision(previewTemplates.fix, colourVision, simulatedFix);
            simulatedFixVision = colourVision;
        }
        RenderMockupAsSeen(SIm->displayPicture(), RoleColour, previewTemplates, simulatedFix, colourVision);
    }
    SIm->setShowsDisplayPicture(simulated);
}
