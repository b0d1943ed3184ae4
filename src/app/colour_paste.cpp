// SPDX-License-Identifier: GPL-3.0-or-later
// Colours from elsewhere: a code copied elsewhere becomes the base colour with Ctrl+V in
// the window (the edits keep their own paste) and the code grid's menu; colours dropped on
// the wheel and the role swatches.
#include "app/depart.h"

#include "app/colour_drops.h"
#include "model/base_colour.h"
#include "model/colour_code.h"
#include "widgets/image.h"
#include "widgets/up_down.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QMenu>

void TDepart::bindColourPaste()
{
    auto* paste = new QAction(QStringLiteral("Coller une couleur de base"), this);
    paste->setShortcut(QKeySequence::Paste);
    paste->setShortcutContext(Qt::WindowShortcut);
    connect(paste, &QAction::triggered, this, [this] { PasteBaseColour(this); });
    addAction(paste);
    TcodeMenu->addAction(paste);
}

void TDepart::PasteBaseColour(QObject*)
{
    const auto colour = ParseColourCode(Clipboard->text().toStdString());
    if (!colour) {
        ++counts.refusedPastes;
        QApplication::beep();
        return;
    }
    TakeBaseColour(*colour);
}

void TDepart::TakeBaseColour(const TPaletteEntry& colour)
{
    SetBaseColour(NearestBaseColour(colour, UDteinte->position()));
}

void TDepart::bindColourDrops()
{
    new ColourDrops(
        IM, {bb0, bb1, bb2, bb3, bb4}, [this](const TPaletteEntry& colour) { TakeBaseColour(colour); },
        [this](TRole role, const TPaletteEntry& colour) { SetRoleColour(role, ColourValue(colour)); }, this);
}

// Through the up-downs, so that each change runs the chain of an arrow click.
void TDepart::SetBaseColour(const BaseColour& base)
{
    UDteinte->setPosition(base.hue);
    UDsat->setPosition(base.saturation);
    UDlum->setPosition(base.luminosity);
}
