// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/keyboard/keyboard_routes.h"

#include "app/about/about_box.h"
#include "app/window/depart.h"
#include "app/shared/globals.h"
#include "app/shared/window_action.h"
#include "widgets/focus_frame.h"
#include "widgets/image.h"
#include "widgets/list_box.h"
#include "widgets/scroll_box.h"
#include "widgets/shape.h"
#include "widgets/speed_button.h"
#include "widgets/string_grid.h"
#include "widgets/track_bar.h"

#include <QAction>
#include <QApplication>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QToolTip>

#include <algorithm>

namespace {

struct ButtonKeys {
    SpeedButton* TDepart::*button;
    QKeySequence keys; // empty where the window binds the key already
    const char* text;  // as the hint writes it
};

const char* const PickKeys =
    ", puis les flèches parcourent les couleurs de la palette, Entrée garde la couleur, Échap rend l'ancienne";

const ButtonKeys ButtonKeyTable[] = {
    {&TDepart::SpeedButton8, QKeySequence(Qt::CTRL | Qt::Key_I), "Ctrl+I"},
    {&TDepart::SpeedButton2, QKeySequence(Qt::ALT | Qt::Key_1), "Alt+1"},
    {&TDepart::SpeedButton3, QKeySequence(Qt::ALT | Qt::Key_2), "Alt+2"},
    {&TDepart::SpeedButton4, QKeySequence(Qt::ALT | Qt::Key_3), "Alt+3"},
    {&TDepart::SpeedButton5, QKeySequence(Qt::ALT | Qt::Key_4), "Alt+4"},
    {&TDepart::SpeedButton6, QKeySequence(Qt::ALT | Qt::Key_5), "Alt+5"},
    {&TDepart::SpeedButton7, QKeySequence(Qt::ALT | Qt::Key_6), "Alt+6"},
    {&TDepart::SpeedButton1, QKeySequence(Qt::CTRL | Qt::Key_R), "Ctrl+R"},
    {&TDepart::SpeedButton9, QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_P), "Ctrl+Maj+P"},
    {&TDepart::SpeedButton10, QKeySequence(Qt::CTRL | Qt::Key_F1), "Ctrl+F1 (F1 ouvre directement l'aide)"},
    {&TDepart::bcopy, QKeySequence(Qt::CTRL | Qt::Key_C), "Ctrl+C ; Ctrl+↑ et Ctrl+↓ choisissent le code"},
    {&TDepart::bSauveCompo, {}, "Ctrl+S"},
    {&TDepart::BoucrirCompo, {}, "Ctrl+O"},
    {&TDepart::BcopieCompo, {}, "Ctrl+Maj+C"},
    {&TDepart::BimprimeCompo, {}, "Ctrl+P"},
};

// The role buttons: each also starts a pick, whose keys their hint adds.
const ButtonKeys RoleKeyTable[] = {
    {&TDepart::Bdominante, QKeySequence(Qt::CTRL | Qt::Key_1), "Ctrl+1"},
    {&TDepart::Btonique, QKeySequence(Qt::CTRL | Qt::Key_2), "Ctrl+2"},
    {&TDepart::btrois, QKeySequence(Qt::CTRL | Qt::Key_3), "Ctrl+3"},
    {&TDepart::Btypo, QKeySequence(Qt::CTRL | Qt::Key_4), "Ctrl+4"},
    {&TDepart::Bfond, QKeySequence(Qt::CTRL | Qt::Key_5), "Ctrl+5"},
};

// The buttons reached by Tab after the window's other controls, area by area.
SpeedButton* TDepart::*const TabButtons[] = {
    &TDepart::SpeedButton8, &TDepart::SpeedButton2,  &TDepart::SpeedButton3,  &TDepart::SpeedButton4,
    &TDepart::SpeedButton5, &TDepart::SpeedButton6,  &TDepart::SpeedButton7,  &TDepart::SpeedButton1,
    &TDepart::SpeedButton9, &TDepart::SpeedButton10, &TDepart::bcopy,         &TDepart::bSauveCompo,
    &TDepart::BoucrirCompo, &TDepart::BcopieCompo,   &TDepart::BimprimeCompo, &TDepart::Bdominante,
    &TDepart::btrois,       &TDepart::Btonique,      &TDepart::Btypo,         &TDepart::Bfond,
};

void AddShortcut(QWidget* window, const QKeySequence& keys, std::function<void()> run)
{
    QObject::connect(AddWindowAction(window, keys), &QAction::triggered, window, std::move(run));
}

} // namespace

KeyboardRoutes::KeyboardRoutes(TDepart& window) : QObject(&window), w(window)
{
    bindButtonKeys();
    bindCodeRowKeys();
    addButtonsToTabOrder();
    // The focus shows from the start, on the hue slider, and wherever it goes.
    KeepFocusShown(&w);
    ShowFocusFrame(w.SB);
    ShowFocusFrame(w.LB); // its own focus is a faint frame round one item
    w.Tteinte->setFocus(Qt::TabFocusReason);
    qApp->installEventFilter(this);
}

void KeyboardRoutes::addRoute(QWidget* control, const QString& keys)
{
    keysByControl.insert(control, keys);
    control->setAccessibleDescription(shownHint(control));
}

QString KeyboardRoutes::shownHint(const QWidget* control) const
{
    const QString keys = keysByControl.value(control);
    if (keys.isEmpty()) return control->toolTip();
    return control->toolTip() + QStringLiteral("\nClavier : ") + keys;
}

void KeyboardRoutes::bindButtonKeys()
{
    for (const ButtonKeys& entry : ButtonKeyTable) {
        SpeedButton* button = w.*entry.button;
        if (!entry.keys.isEmpty()) AddShortcut(&w, entry.keys, [button] { button->click(); });
        addRoute(button, QString::fromUtf8(entry.text));
    }
    for (const ButtonKeys& entry : RoleKeyTable) {
        SpeedButton* button = w.*entry.button;
        AddShortcut(&w, entry.keys, [button] { button->click(); });
        addRoute(button, QString::fromUtf8(entry.text) + QString::fromUtf8(PickKeys));
        // Each pick starts its steps afresh.
        connect(button, &SpeedButton::clicked, this, [this] {
            step = -1;
            focusBeforeSteps = nullptr;
        });
    }
}

void KeyboardRoutes::bindCodeRowKeys()
{
    // The code that bcopy copies moves as a click on its row moves it.
    for (const auto& [key, delta] : {std::pair{Qt::Key_Up, -1}, std::pair{Qt::Key_Down, +1}}) {
        AddShortcut(&w, QKeySequence(Qt::CTRL | key), [this, delta = delta] {
            w.Tcode->setRow(w.Tcode->row() + delta);
            w.TcodeMouseDown(w.Tcode);
        });
    }
}

void KeyboardRoutes::addButtonsToTabOrder()
{
    QWidget* previous = w.LB;
    for (SpeedButton* TDepart::*member : TabButtons) {
        SpeedButton* button = w.*member;
        button->setFocusPolicy(Qt::TabFocus); // a click leaves the focus where it was
        ShowFocusFrame(button);
        QWidget::setTabOrder(previous, button);
        previous = button;
    }
}

bool KeyboardRoutes::pickKey(const QKeyEvent* key)
{
    if (PickTarget < 0 || key->modifiers() & ~Qt::KeypadModifier) return false;
    switch (key->key()) {
    case Qt::Key_Right:
    case Qt::Key_Down:
        step = (step + 1) % PaletteSize; // the first colour first
        showStep();
        return true;
    case Qt::Key_Left:
    case Qt::Key_Up:
        step = (step < 0 ? 0 : step) + PaletteSize - 1; // the last colour first
        step %= PaletteSize;
        showStep();
        return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        w.IMClick(w.IM);
        giveFocusBack();
        return true;
    case Qt::Key_Escape:
        // As the pointer leaving for the window's background, then a click that ends the pick.
        w.FormMouseMove(&w);
        w.IMClick(w.IM);
        giveFocusBack();
        return true;
    default: return false;
    }
}

void KeyboardRoutes::showStep()
{
    w.C0MouseMove(PaletteShapes[step]);
    // The focus walks the palette squares with the arrows, and a screen reader speaks each
    // square as the focus comes to it; its name reads the armed role and the code. A
    // change of name on an object that keeps the focus is not enough: Qt 6.4's bridge to
    // AT-SPI sends it without the new name, and screen readers leave it unspoken.
    QWidget* focus = QApplication::focusWidget();
    if (std::find(PaletteShapes.begin(), PaletteShapes.end(), focus) == PaletteShapes.end()) focusBeforeSteps = focus;
    PaletteShapes[step]->setFocus(Qt::OtherFocusReason);
}

void KeyboardRoutes::giveFocusBack()
{
    if (focusBeforeSteps) focusBeforeSteps->setFocus(Qt::OtherFocusReason);
    focusBeforeSteps = nullptr;
}

bool KeyboardRoutes::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress && PickTarget >= 0) {
        auto* target = qobject_cast<QWidget*>(watched);
        if (target && target->window() == &w && pickKey(static_cast<QKeyEvent*>(event))) return true;
    }
    if (event->type() == QEvent::ToolTip) {
        auto* control = qobject_cast<QWidget*>(watched);
        if (control && keysByControl.contains(control)) {
            QToolTip::showText(static_cast<QHelpEvent*>(event)->globalPos(), shownHint(control), control);
            return true;
        }
    }
    return QObject::eventFilter(watched, event);
}

void AddAboutBoxKeyboardRoutes(TAboutBox& box)
{
    KeepFocusShown(&box);
    // The contact link comes after the two buttons; Enter or Space opens it.
    box.Label3->setFocusPolicy(Qt::TabFocus);
    ShowFocusFrame(box.Label3);
    QWidget::setTabOrder(box.Button1, box.Label3);
    box.Label3->setToolTip(QString::fromUtf8("Ecrire à l'auteur\nClavier : Tab jusqu'au lien, puis Entrée"));
}
