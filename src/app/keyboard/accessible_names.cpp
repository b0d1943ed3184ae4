// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/keyboard/accessible_names.h"

#include "app/about/about_box.h"
#include "app/shared/globals.h"
#include "app/window/depart.h"
#include "app/window/harmony_rows.h"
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

void NameBaseColourRows(TDepart& w)
{
    TrackBar* tracks[] = {w.Tteinte, w.Tsaturation, w.TLum};
    Edit* edits[] = {w.Eteinte, w.Esat, w.Elum};
    UpDown* upDowns[] = {w.UDteinte, w.UDsat, w.UDlum};
    for (int i = 0; i < 3; ++i) {
        const BaseRowNames& names = BaseRows[i];
        tracks[i]->setAccessibleName(Utf8(names.row));
        edits[i]->setAccessibleName(Utf8(names.row));
        upDowns[i]->setAccessibleName(Utf8(names.row));
        upDowns[i]->upArrow()->setAccessibleName(Utf8(names.increase));
        upDowns[i]->downArrow()->setAccessibleName(Utf8(names.decrease));
    }
}

void NameButtons(TDepart& w)
{
    const FixedName buttons[] = {
        {w.SpeedButton8, "Couleurs complémentaires"},
        {w.SpeedButton1, "Tirage aléatoire"},
        {w.SpeedButton9, "Imprimer la palette"},
        {w.SpeedButton10, "Afficher l'aide"},
        {w.bcopy, "Copier le code HTML dans le presse-papier"},
        {w.bSauveCompo, "Enregistrer la composition"},
        {w.BoucrirCompo, "Charger une composition"},
        {w.BcopieCompo, "Copier la composition dans le presse-papier"},
        {w.BimprimeCompo, "Imprimer la composition"},
    };
    for (const FixedName& button : buttons) button.control->setAccessibleName(Utf8(button.name));
    SpeedButton* hues[] = {w.SpeedButton2, w.SpeedButton3, w.SpeedButton4,
                           w.SpeedButton5, w.SpeedButton6, w.SpeedButton7};
    for (SpeedButton* hue : hues) hue->setAccessibleName(Utf8("Teinte de base : ") + Utf8(FundamentalHues[hue->tag()]));
    SpeedButton* roleButtons[] = {w.Bdominante, w.Btonique, w.btrois, w.Btypo, w.Bfond};
    for (SpeedButton* button : roleButtons) button->setAccessibleName(Utf8(Roles[button->tag()].button));
}

void NamePalette(TDepart& w)
{
    Shape* const shapes[] = {w.C0, w.C1, w.C2, w.C3, w.C4, w.C5, w.C6, w.C7, w.C8, w.C9, w.C10, w.C11};
    for (int k = 0; k < PaletteSize; ++k) {
        Shape* shape = shapes[k];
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
    StringGrid* grid = w.Tcode;
    grid->setAccessibleName(Utf8("Codes HTML de la palette"));
    SetAccessibleItemNames(
        grid, [grid](int row) { return QStringLiteral("Code %1 : %2").arg(row + 1).arg(grid->cell(row)); });
    w.Label9->setAccessibleName(Utf8("Flèche du code à copier"));
    SetAccessibleName(w.IM, QAccessible::Graphic, [] { return Utf8("Roue des couleurs de la palette"); });
    SetAccessibleName(w.Image1, QAccessible::Graphic,
                      [] { return Utf8("Flèche : la teinte de base est en haut de la roue"); });
    SetAccessibleName(w.Image2, QAccessible::Graphic,
                      [] { return Utf8("Flèche : la teinte de base est la première couleur des codes HTML"); });
    SetAccessibleName(w.Shape1, QAccessible::Border, {});
}

void NameHarmonies(TDepart& w)
{
    w.CB->setAccessibleName(Utf8("Présélections"));
    w.LB->setAccessibleName(Utf8("Nuanciers"));
    w.LB->verticalScrollBar()->setAccessibleName(Utf8("Défilement des nuanciers"));
    w.SB->setAccessibleName(Utf8("Rangées du nuancier"));
    w.SB->verticalScrollBar()->setAccessibleName(Utf8("Défilement des rangées"));
    ListBox* schemes = w.LB;
    for (THarmonyRow& row : HarmonyRows) {
        // The bars are grounds for the eye: the swatches on them are what is read.
        HideFromAccessibility(row.WhiteBar);
        HideFromAccessibility(row.BlackBar);
        for (int i = 0; i < HarmonyMaxSwatches; ++i) {
            Shape* swatch = row.Swatches[i];
            SetAccessibleName(swatch, QAccessible::Graphic, [schemes, swatch, r = row.Row, i] {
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

void NameComposition(TDepart& w)
{
    for (int r = 0; r < RoleCount; ++r) {
        Image* swatch = w.RoleSwatch(TRole(r));
        SetAccessibleName(swatch, QAccessible::Graphic, [swatch, r] {
            return Utf8(Roles[r].role) + QStringLiteral(" : ") + CodeOf(SwatchColour(swatch));
        });
    }
    // Its description stays the contrast report that its hint shows.
    SetAccessibleName(w.SIm, QAccessible::Graphic, [] { return Utf8("Aperçu de la composition"); });
}

} // namespace

void NameControlsForAccessibility(TDepart& w)
{
    SetAccessibleName(&w, QAccessible::Window, [&w] { return w.windowTitle(); });
    NameBaseColourRows(w);
    NameButtons(w);
    NamePalette(w);
    NameHarmonies(w);
    NameComposition(w);
}

void NameControlsForAccessibility(TAboutBox& box)
{
    // The product name is painted in two halves around the wheel; it is read whole.
    box.ProductName->setAccessibleName(QStringLiteral("Quillane"));
    HideFromAccessibility(box.Label1);
    SetAccessibleName(box.ProgramIcon, QAccessible::Graphic, [] { return Utf8("Logo de Quillane"); });
    SetAccessibleName(box.Shape1, QAccessible::Border, {});
    SetAccessibleName(box.Label3, QAccessible::Link, [label = box.Label3] { return label->text(); });
    box.Button1->setAccessibleName(Utf8("Aide : ouvrir la page d'aide"));
}
