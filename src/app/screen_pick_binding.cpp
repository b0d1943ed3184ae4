// SPDX-License-Identifier: GPL-3.0-or-later
// "Prélever à l'écran": a colour from anywhere on the screen goes to the role being
// picked, as a pick from the wheel does, or else becomes the base colour, as a
// pasted code does.
#include "app/depart.h"

#include "app/globals.h"
#include "app/screen_picker.h"
#include "model/base_colour.h"
#include "widgets/up_down.h"

#include <QAction>
#include <QMenu>

void TDepart::bindScreenPicker()
{
    screenPicker = new ScreenPicker(this);
    auto* pick = new QAction(QStringLiteral("Prélever à l'écran"), this);
    pick->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_E));
    pick->setShortcutContext(Qt::WindowShortcut);
    connect(pick, &QAction::triggered, screenPicker, &ScreenPicker::start);
    addAction(pick);
    for (QMenu* menu : {IMMenu, TcodeMenu, SImMenu}) menu->addAction(pick);

    connect(screenPicker, &ScreenPicker::picked, this, [this](QColor colour) {
        const TPaletteEntry entry{colour.red(), colour.green(), colour.blue()};
        if (PickTarget >= 0) {
            ShowPickedColour(ColourValue(entry));
            EndPicking();
            return;
        }
        SetBaseColour(NearestBaseColour(entry, UDteinte->position()));
    });
    connect(screenPicker, &ScreenPicker::failed, this,
            [this](const QString& message) { questions.showMessage(QMessageBox::Information, message); });
}
