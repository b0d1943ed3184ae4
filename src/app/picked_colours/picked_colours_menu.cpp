// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/picked_colours/picked_colours_menu.h"

#include "app/commands/command_list.h"
#include "app/picked_colours/picked_colours_file.h"
#include "app/shared/window_routines.h"

#include <QMenu>
#include <QPainter>
#include <QPixmap>

namespace {

QIcon Swatch(const TPaletteEntry& colour)
{
    QPixmap picture(12, 12);
    QPainter painter(&picture);
    painter.fillRect(0, 0, 12, 12, QColor(colour.R, colour.G, colour.B));
    painter.setPen(Qt::gray);
    painter.drawRect(0, 0, 11, 11);
    return QIcon(picture);
}

} // namespace

void TakePickedColour(WindowRoutines& routines, const TPaletteEntry& colour)
{
    // A pick may end long after any input: it is a step of its own.
    routines.recordStep(QStringLiteral("couleur prise à l’écran"), [&] {
        if (!routines.picking()) {
            routines.takeBaseColour(colour);
            return;
        }
        routines.finishPick(ColourValue(colour));
    });
}

PickedColoursMenu::PickedColoursMenu(WindowRoutines& routines)
    : QObject(routines.window()), routines(routines),
      picked(new QMenu(QStringLiteral("Couleurs prélevées"), routines.window()))
{
    CommandListOf(*routines.window())
        .add({picked->menuAction(),
              CommandGroup::Colours,
              QStringLiteral("pipette écran historique codes"),
              {},
              CodeGridMenu});
    connect(picked, &QMenu::aboutToShow, this, &PickedColoursMenu::fill);
    fill();
}

void PickedColoursMenu::fill()
{
    picked->clear();
    const std::vector<TPaletteEntry> list = PickedColoursFile::Read();
    for (const TPaletteEntry& colour : list)
        connect(picked->addAction(Swatch(colour), QString::fromStdString(CodeText(colour))), &QAction::triggered, this,
                [this, colour] { TakePickedColour(routines, colour); });
    if (list.empty()) picked->addAction(QStringLiteral("Aucune couleur prélevée"))->setEnabled(false);
}
