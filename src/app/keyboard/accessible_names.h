// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/harmony.h"
#include "model/palette.h"
#include "model/roles.h"

#include <array>

class Edit;
class Image;
class ListBox;
class QComboBox;
class QLabel;
class QWidget;
class ScrollBox;
class Shape;
class SpeedButton;
class StringGrid;
class TrackBar;
class UpDown;

// The shapes of one row of harmony swatches.
struct HarmonyRowShapes {
    int row;
    Shape *whiteBar, *blackBar; // grounds for the eye, hidden from assistive technologies
    std::array<Shape*, HarmonyMaxSwatches> swatches;
};

// The controls of the main window that screen readers name.
struct AccessibleControls {
    QWidget* window;
    // The base colour's rows: hue, saturation, luminosity.
    std::array<TrackBar*, 3> tracks;
    std::array<Edit*, 3> edits;
    std::array<UpDown*, 3> upDowns;
    // The buttons; the hues' and the roles' by their tag.
    SpeedButton *complement, *random, *printPalette, *about, *copyCode;
    SpeedButton *save, *open, *copyComposition, *printComposition;
    std::array<SpeedButton*, 6> hues;
    std::array<SpeedButton*, RoleCount> roleButtons;
    // The palette: its squares, the code grid and its arrow, the wheel and its two arrows, the wheel's frame.
    std::array<Shape*, PaletteSize> paletteShapes;
    StringGrid* codeGrid;
    QLabel* codeArrow;
    Image *wheel, *wheelArrow, *codesArrow;
    Shape* wheelFrame;
    // The harmonies: the presets, the schemes, the rows of swatches in their scroll box.
    QComboBox* presets;
    ListBox* schemes;
    ScrollBox* schemeRows;
    std::array<HarmonyRowShapes, HarmonyRowCount> harmonyRows;
    // The composition: the swatch of each role (by TRole) and the preview.
    std::array<Image*, RoleCount> roleSwatches;
    Image* preview;
};

// The French names that screen readers read for every control of the main window.
// The names that carry a colour code are made when read, from what the control
// shows at that moment (a square's fill, a grid row's text, a swatch's pixels).
void NameControlsForAccessibility(const AccessibleControls& controls);
