// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/keyboard/keyboard_routes.h"

#include "app/commands/command_list.h"
#include "app/shared/globals.h"
#include "app/shared/window_routines.h"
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
    SpeedButton* button;
    QKeySequence keys; // empty where the window binds the key already
    const char* text;  // as the hint writes it
    // The command the key runs, as the menus and the search name it; none where the window
    // has it already.
    const char* command = nullptr;
    CommandGroup group = CommandGroup::Colours;
    const char* helpWords = "";
    const char* submenu = "";
};

const char* const PickKeys =
    ", puis les flèches parcourent les couleurs de la palette, Entrée garde la couleur, Échap rend l'ancienne";

// What the "?" button's hint adds for a newcomer: where every command is found.
const char* const AboutKeys = "Ctrl+F1 (F1 ouvre directement l'aide).\n"
                              "Toutes les commandes\u00a0: F10 ou un clic droit sur le fond de la fenêtre "
                              "ouvre le menu principal, Ctrl+Maj+P cherche une commande par son nom, "
                              "Ctrl+? liste les raccourcis\u00a0; le clic droit sur une zone ouvre son menu";

} // namespace

KeyboardRoutes::KeyboardRoutes(WindowRoutines& routines, const KeyboardControls& controls)
    : QObject(routines.window()), routines(routines), w(*routines.window()), c(controls)
{
    bindButtonKeys();
    bindCodeRowKeys();
    addButtonsToTabOrder();
    // The focus shows from the start, on the hue slider, and wherever it goes.
    KeepFocusShown(&w);
    ShowFocusFrame(c.schemeRows);
    ShowFocusFrame(c.schemes); // its own focus is a faint frame round one item
    c.hue->setFocus(Qt::TabFocusReason);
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
    const char* const hue = "teinte de base fondamentale";
    const char* const hues = "Couleur fondamentale";
    const char* const role = "pipette rôle composition maquette";
    const char* const roles = "Choisir la couleur d'un rôle";
    // clang-format off
    const ButtonKeys buttonKeys[] = {
        {c.complement, QKeySequence(Qt::CTRL | Qt::Key_I), "Ctrl+I", "Couleurs complémentaires", CommandGroup::Colours, "complément opposée inverse"},
        {c.hues[0], QKeySequence(Qt::ALT | Qt::Key_1), "Alt+1", "Rouge", CommandGroup::Colours, hue, hues},
        {c.hues[1], QKeySequence(Qt::ALT | Qt::Key_2), "Alt+2", "Jaune", CommandGroup::Colours, hue, hues},
        {c.hues[2], QKeySequence(Qt::ALT | Qt::Key_3), "Alt+3", "Vert", CommandGroup::Colours, hue, hues},
        {c.hues[3], QKeySequence(Qt::ALT | Qt::Key_4), "Alt+4", "Cyan", CommandGroup::Colours, hue, hues},
        {c.hues[4], QKeySequence(Qt::ALT | Qt::Key_5), "Alt+5", "Bleu", CommandGroup::Colours, hue, hues},
        {c.hues[5], QKeySequence(Qt::ALT | Qt::Key_6), "Alt+6", "Magenta", CommandGroup::Colours, hue, hues},
        {c.random, QKeySequence(Qt::CTRL | Qt::Key_R), "Ctrl+R", "Tirage aléatoire", CommandGroup::Colours, "couleur au hasard dé"},
        {c.printPalette, QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_P), "Ctrl+Alt+P", "Imprimer la palette…", CommandGroup::File, "imprimante papier roue codes"},
        {c.about, QKeySequence(Qt::CTRL | Qt::Key_F1), AboutKeys, "À propos de Quillane", CommandGroup::Help, "auteur licence version écrire"},
        {c.copyCode, QKeySequence(Qt::CTRL | Qt::Key_C), "Ctrl+C ; Ctrl+↑ et Ctrl+↓ choisissent le code", "Copier le code HTML", CommandGroup::Edit, "presse-papier hexadécimal ligne palette"},
        {c.save, {}, "Ctrl+S"},
        {c.open, {}, "Ctrl+O"},
        {c.copyComposition, {}, "Ctrl+Maj+C"},
        {c.printComposition, {}, "Ctrl+P"},
    };
    // The role buttons: each also starts a pick, whose keys their hint adds.
    const ButtonKeys roleKeys[] = {
        {c.roleButtons[roDominante], QKeySequence(Qt::CTRL | Qt::Key_1), "Ctrl+1", "Dominante", CommandGroup::Colours, role, roles},
        {c.roleButtons[roTonique], QKeySequence(Qt::CTRL | Qt::Key_2), "Ctrl+2", "Tonique", CommandGroup::Colours, role, roles},
        {c.roleButtons[roTroisieme], QKeySequence(Qt::CTRL | Qt::Key_3), "Ctrl+3", "3ème couleur", CommandGroup::Colours, role, roles},
        {c.roleButtons[roTypo], QKeySequence(Qt::CTRL | Qt::Key_4), "Ctrl+4", "Typo", CommandGroup::Colours, role, roles},
        {c.roleButtons[roFond], QKeySequence(Qt::CTRL | Qt::Key_5), "Ctrl+5", "Fond", CommandGroup::Colours, role, roles},
    };
    // clang-format on
    const auto bind = [this](const ButtonKeys& entry) {
        if (entry.keys.isEmpty()) return;
        SpeedButton* button = entry.button;
        connect(AddCommand(&w, {QString::fromUtf8(entry.command), entry.keys, entry.group,
                                QString::fromUtf8(entry.helpWords), QString::fromUtf8(entry.submenu)}),
                &QAction::triggered, button, [button] { button->click(); });
    };
    for (const ButtonKeys& entry : buttonKeys) {
        bind(entry);
        addRoute(entry.button, QString::fromUtf8(entry.text));
    }
    for (const ButtonKeys& entry : roleKeys) {
        SpeedButton* button = entry.button;
        bind(entry);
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
    struct CodeRowKey {
        Qt::Key key;
        int delta;
        const char* command;
    };
    for (const CodeRowKey& row :
         {CodeRowKey{Qt::Key_Up, -1, "Code HTML précédent"}, CodeRowKey{Qt::Key_Down, +1, "Code HTML suivant"}}) {
        const NewCommand command{QString::fromUtf8(row.command), QKeySequence(Qt::CTRL | row.key), CommandGroup::Edit,
                                 QStringLiteral("ligne code palette choisir")};
        connect(AddCommand(&w, command), &QAction::triggered, this, [this, delta = row.delta] {
            c.codeGrid->setRow(c.codeGrid->row() + delta);
            c.codeRowChosen();
        });
    }
}

void KeyboardRoutes::addButtonsToTabOrder()
{
    // The buttons reached by Tab after the window's other controls, area by area.
    SpeedButton* const tabButtons[] = {
        c.complement,
        c.hues[0],
        c.hues[1],
        c.hues[2],
        c.hues[3],
        c.hues[4],
        c.hues[5],
        c.random,
        c.printPalette,
        c.about,
        c.copyCode,
        c.save,
        c.open,
        c.copyComposition,
        c.printComposition,
        c.roleButtons[roDominante],
        c.roleButtons[roTroisieme],
        c.roleButtons[roTonique],
        c.roleButtons[roTypo],
        c.roleButtons[roFond],
    };
    QWidget* previous = c.schemes;
    for (SpeedButton* button : tabButtons) {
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
        routines.endPick();
        giveFocusBack();
        return true;
    case Qt::Key_Escape:
        routines.cancelPick();
        giveFocusBack();
        return true;
    default: return false;
    }
}

void KeyboardRoutes::showStep()
{
    routines.showPickedColour(ColourValue(routines.palette()[step]));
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
