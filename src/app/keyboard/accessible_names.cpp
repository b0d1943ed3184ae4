// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/keyboard/accessible_names.h"

#include "app/shared/globals.h"

#include "model/harmony.h"
#include "model/palette.h"
#include "widgets/accessibility.h"
#include "widgets/image.h"
#include "widgets/list_box.h"
#include "widgets/scroll_box.h"
#include "widgets/shape.h"
#include "widgets/speed_button.h"
#include "widgets/string_grid.h"
#include "widgets/edit.h"
#include "widgets/track_bar.h"
#include "widgets/up_down.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QToolButton>

namespace {

QString Utf8(const char* text) { return QString::fromUtf8(text); }

// "#RRGGBB", as the code grid writes it.
QString CodeOf(const QColor& colour) { return colour.name(QColor::HexRgb).toUpper(); }

// The colour a role swatch shows: the middle of its painted interior.
QColor SwatchColour(const Image* swatch)
{
    const QImage& picture = swatch->picture();
    return picture.pixelColor(picture.width() / 2, picture.height() / 2);
}

struct FixedName {
    QWidget* control;
    const char* name;
};

struct BaseRowNames {
    const char* row;      // the row's caption, which names the track bar and the edit
    const char* increase; // the up-down's arrows
    const char* decrease;
};

const BaseRowNames BaseRows[] = {
    {"Teinte de base", "Augmenter la teinte de base", "Diminuer la teinte de base"},
    {"Saturation", "Augmenter la saturation", "Diminuer la saturation"},
    {"Luminosité", "Augmenter la luminosité", "Diminuer la luminosité"},
};

struct RoleNames {
    const char* role;
    const char* button;
};

// By TRole.
const RoleNames Roles[RoleCount] = {
    {"Dominante", "Dominante : choisir sa couleur"},
    {"Tonique", "Tonique : choisir sa couleur"},
    {"3ème couleur", "3ème couleur : choisir sa couleur"},
    {"Typo", "Typo : choisir sa couleur"},
    {"Fond", "Fond : choisir sa couleur"},
};

const char* const FundamentalHues[] = {"rouge", "jaune", "vert", "cyan", "bleu", "magenta"};

void NameBaseColourRows(const AccessibleControls& w)
{
    for (int i = 0; i < 3; ++i) {
        const BaseRowNames& names = BaseRows[i];
        w.tracks[i]->setAccessibleName(Utf8(names.row));
        w.edits[i]->setAccessibleName(Utf8(names.row));
        w.upDowns[i]->setAccessibleName(Utf8(names.row));
        w.upDowns[i]->upArrow()->setAccessibleName(Utf8(names.increase));
        w.upDowns[i]->downArrow()->setAccessibleName(Utf8(names.decrease));
    }
}

void NameButtons(const AccessibleControls& w)
{
    const FixedName buttons[] = {
        {w.complement, "Couleurs complémentaires"},
        {w.random, "Tirage aléatoire"},
        {w.printPalette, "Imprimer la palette"},
        {w.about, "Afficher l'aide"},
        {w.copyCode, "Copier le code HTML dans le presse-papier"},
        {w.save, "Enregistrer la composition"},
        {w.open, "Charger une composition"},
        {w.copyComposition, "Copier la composition dans le presse-papier"},
        {w.printComposition, "Imprimer la composition"},
    };
    for (const FixedName& button : buttons) button.control->setAccessibleName(Utf8(button.name));
    for (SpeedButton* hue : w.hues)
        hue->setAccessibleName(Utf8("Teinte de base : ") + Utf8(FundamentalHues[hue->tag()]));
    for (SpeedButton* button : w.roleButtons) button->setAccessibleName(Utf8(Roles[button->tag()].button));
}

void NamePalette(const AccessibleControls& w)
{
    for (int k = 0; k < PaletteSize; ++k) {
        Shape* shape = w.paletteShapes[k];
        SetAccessibleName(shape, QAccessible::Graphic, [shape, k] {
            const QString code = CodeOf(shape->brushColour());
            // While a role's eyedropper is armed the arrows bring the focus here: the name
            // says first what the role becomes.
            if (PickTarget >= 0 && PickTarget < RoleCount)
                return QStringLiteral("%1 : %2, couleur %3 de la palette")
                    .arg(Utf8(Roles[PickTarget].role), code)
                    .arg(k + 1);
            return QStringLiteral("Couleur %1 de la palette : %2").arg(k + 1).arg(code);
        });
    }
    StringGrid* grid = w.codeGrid;
    grid->setAccessibleName(Utf8("Codes HTML de la palette"));
    SetAccessibleItemNames(
        grid, [grid](int row) { return QStringLiteral("Code %1 : %2").arg(row + 1).arg(grid->cell(row)); });
    w.codeArrow->setAccessibleName(Utf8("Flèche du code à copier"));
    SetAccessibleName(w.wheel, QAccessible::Graphic, [] { return Utf8("Roue des couleurs de la palette"); });
    SetAccessibleName(w.wheelArrow, QAccessible::Graphic,
                      [] { return Utf8("Flèche : la teinte de base est en haut de la roue"); });
    SetAccessibleName(w.codesArrow, QAccessible::Graphic,
                      [] { return Utf8("Flèche : la teinte de base est la première couleur des codes HTML"); });
    SetAccessibleName(w.wheelFrame, QAccessible::Border, {});
}

void NameHarmonies(const AccessibleControls& w)
{
    w.presets->setAccessibleName(Utf8("Présélections"));
    w.schemes->setAccessibleName(Utf8("Nuanciers"));
    w.schemes->verticalScrollBar()->setAccessibleName(Utf8("Défilement des nuanciers"));
    w.schemeRows->setAccessibleName(Utf8("Rangées du nuancier"));
    w.schemeRows->verticalScrollBar()->setAccessibleName(Utf8("Défilement des rangées"));
    ListBox* schemes = w.schemes;
    for (const HarmonyRowShapes& row : w.harmonyRows) {
        // The bars are grounds for the eye: the swatches on them are what is read.
        HideFromAccessibility(row.whiteBar);
        HideFromAccessibility(row.blackBar);
        for (int i = 0; i < HarmonyMaxSwatches; ++i) {
            Shape* swatch = row.swatches[i];
            SetAccessibleName(swatch, QAccessible::Graphic, [schemes, swatch, r = row.row, i] {
                const int s = schemes->selectedRow();
                const QString scheme = s >= 0 && s < HarmonySchemeCount ? Utf8(HarmonySchemes[s].name) : QString();
                return QStringLiteral("%1, rangée %2, couleur %3 : %4")
                    .arg(scheme)
                    .arg(r + 1)
                    .arg(i + 1)
                    .arg(CodeOf(swatch->brushColour()));
            });
        }
    }
}

void NameComposition(const AccessibleControls& w)
{
    for (int r = 0; r < RoleCount; ++r) {
        Image* swatch = w.roleSwatches[r];
        SetAccessibleName(swatch, QAccessible::Graphic, [swatch, r] {
            return Utf8(Roles[r].role) + QStringLiteral(" : ") + CodeOf(SwatchColour(swatch));
        });
    }
    // The preview is named by the view that shows it (app/colour_vision), as it shows it.
}

} // namespace

void NameControlsForAccessibility(const AccessibleControls& controls)
{
    SetAccessibleName(controls.window, QAccessible::Window,
                      [window = controls.window] { return window->windowTitle(); });
    NameBaseColourRows(controls);
    NameButtons(controls);
    NamePalette(controls);
    NameHarmonies(controls);
    NameComposition(controls);
}
