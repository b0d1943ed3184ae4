// SPDX-License-Identifier: GPL-3.0-or-later
// A base colour from a code copied elsewhere: Ctrl+V in the window (the edits keep
// their own paste) and the code grid's menu.
#include "app/depart.h"

#include "model/base_colour.h"
#include "model/colour_code.h"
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
        ++counters.refusedPastes;
        QApplication::beep();
        return;
    }
    SetBaseColour(NearestBaseColour(*colour, UDteinte->position()));
}

// Through the up-downs, so that each change runs the chain of an arrow click.
void TDepart::SetBaseColour(const BaseColour& base)
{
    UDteinte->setPosition(base.hue);
    UDsat->setPosition(base.saturation);
    UDlum->setPosition(base.luminosity);
}
