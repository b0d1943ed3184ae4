// SPDX-License-Identifier: GPL-3.0-or-later
// The keys a desktop user expects: each runs the handler of the button that does the same.
#include "app/depart.h"

#include "app/about_box.h"
#include "widgets/speed_button.h"

#include <QAction>

namespace {

struct Shortcut {
    QKeySequence keys;
    void (TDepart::*handler)(QObject* Sender);
    SpeedButton* TDepart::*sender; // the button whose click the key stands for, if any
};

} // namespace

void TDepart::bindShortcuts()
{
    const Shortcut shortcuts[] = {
        {QKeySequence::Save, &TDepart::bSauveCompoClick, &TDepart::bSauveCompo},
        {QKeySequence::Open, &TDepart::BoucrirCompoClick, &TDepart::BoucrirCompo},
        {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C), &TDepart::BcopieCompoClick, &TDepart::BcopieCompo},
        {QKeySequence::Print, &TDepart::BimprimeCompoClick, &TDepart::BimprimeCompo},
        {QKeySequence::HelpContents, &TDepart::OpenHelp, nullptr},
    };
    for (const Shortcut& shortcut : shortcuts) {
        auto* action = new QAction(this);
        action->setShortcut(shortcut.keys);
        action->setShortcutContext(Qt::WindowShortcut);
        QObject* sender = shortcut.sender ? static_cast<QObject*>(this->*shortcut.sender) : this;
        connect(action, &QAction::triggered, this,
                [this, handler = shortcut.handler, sender] { (this->*handler)(sender); });
        addAction(action);
    }
}

void TDepart::OpenHelp(QObject*)
{
    // The help page opens as the About box's "Aide" button opens it, through the same opener.
    if (AboutBox) AboutBox->OpenHelp();
}
