// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/keyboard/shortcuts.h"

#include "app/about/about_box.h"
#include "app/window/depart.h"
#include "app/shared/window_action.h"
#include "widgets/speed_button.h"

#include <QAction>

namespace {

struct Shortcut {
    QKeySequence keys;
    void (TDepart::*handler)(QObject* Sender);
    SpeedButton* TDepart::*sender; // the button whose click the key stands for
};

} // namespace

CommandShortcuts::CommandShortcuts(TDepart& window) : QObject(&window)
{
    const Shortcut shortcuts[] = {
        {QKeySequence::Save, &TDepart::bSauveCompoClick, &TDepart::bSauveCompo},
        {QKeySequence::Open, &TDepart::BoucrirCompoClick, &TDepart::BoucrirCompo},
        {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C), &TDepart::BcopieCompoClick, &TDepart::BcopieCompo},
        {QKeySequence::Print, &TDepart::BimprimeCompoClick, &TDepart::BimprimeCompo},
    };
    for (const Shortcut& shortcut : shortcuts) {
        QObject* sender = window.*shortcut.sender;
        connect(AddWindowAction(&window, shortcut.keys), &QAction::triggered, this,
                [w = &window, handler = shortcut.handler, sender] { (w->*handler)(sender); });
    }
    // The help page opens as the About box's "Aide" button opens it, through the same opener.
    connect(AddWindowAction(&window, QKeySequence::HelpContents), &QAction::triggered, this, [] {
        if (AboutBox) AboutBox->OpenHelp();
    });
}
