// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/base_colour.h"
#include "model/palette.h"
#include "model/roles.h"

#include <QString>
#include <QWidget>

#include <array>
#include <functional>
#include <vector>

class Image;
class Shape;
class StringGrid;
struct EventCounts;
struct MockupTemplates;
struct UserQuestions;

// What a feature may do with the main window, and all it may read of it. The window's
// features (exports, paste, the screen eyedropper, the views of the preview...) are given
// this, never the window's controls: the one place that makes them
// (app/window/window_features.cpp) hands each one the routines and, where a feature
// decorates a control (a menu, the preview), that control alone.
//
//     MyExport::MyExport(WindowRoutines& routines) : QObject(routines.window()), routines(routines) {}
//     ... routines.roleColours() ... routines.takeBaseColour(colour) ...
class WindowRoutines {
public:
    // The window, as the parent of a feature's objects, actions and dialogs.
    virtual QWidget* window() const = 0;

    // What the window shows.
    virtual const PaletteEntries& palette() const = 0;    // the wheel's colours, as the code grid lists them
    virtual BaseColour baseColour() const = 0;            // the hue, saturation and lightness sliders
    virtual const RoleColours& roleColours() const = 0;   // the colour each role's swatch shows
    virtual const MockupTemplates& templates() const = 0; // the mock-up's templates, drawn once
    virtual bool picking() const = 0;                     // a role button is down: a colour goes to it
    virtual const EventCounts& eventCounts() const = 0;   // how often the window's event chains ran
    virtual UserQuestions& questions() const = 0;         // what the window's commands ask of the user
    virtual int harmonyScheme() const = 0;                // the scheme the harmony list shows, -1 for none

    // What a feature may change.
    // A colour that comes in becomes the nearest base colour, as a pasted code does.
    virtual void takeBaseColour(const TPaletteEntry& colour) = 0;
    // The base colour becomes `base` through the up-downs, each change as an arrow click runs it.
    virtual void setBaseColour(const BaseColour& base) = 0;
    // The base colour becomes `base` exactly, as undo brings it back: a hue of 0, which the
    // up-downs raise to 1 and only the hue slider holds, stays 0.
    virtual void restoreBaseColour(const BaseColour& base) = 0;
    // A role shows `colour` as a pick does: swatch, hint, preview.
    virtual void setRoleColour(TRole role, unsigned colour) = 0;
    // Each role of `roles`, in this order, shows its colour of `colours` in its swatch and
    // hint; then the preview renders once. Nothing at all for no role.
    virtual void showRoleColours(const RoleColours& colours, const std::vector<TRole>& roles) = 0;
    // The role being picked shows `colour`, and the picking ends as a pick from the wheel ends it.
    virtual void finishPick(unsigned colour) = 0;
    // While a role is picked: it shows `colour` as the pointer over a palette square shows
    // one (swatch, hint, preview); the pick goes on.
    virtual void showPickedColour(unsigned colour) = 0;
    // The pick ends as a click on the wheel ends it: the role keeps what it shows.
    virtual void endPick() = 0;
    // The pick ends as the pointer leaving for the window's background, then a click, ends
    // it: the role shows again the colour it had before (swatch, hint, preview).
    virtual void cancelPick() = 0;
    // What "Annuler" does to a pick left half-way: the role's swatch gets back the colour it
    // had before the pick, the picking ends and the preview renders.
    virtual void undoPick() = 0;
    // `routine` runs after each render of the preview, for as long as `receiver` lives.
    virtual void afterPreviewRender(QObject* receiver, const std::function<void()>& routine) = 0;
    // Opens the composition file at `path` as "Ouvrir" does once a file is chosen.
    virtual void openComposition(const QString& path) = 0;
    // The harmony list shows scheme `scheme` (0..8) and its rows, or none for -1.
    virtual void showHarmonyScheme(int scheme) = 0;
    // Runs `change` as one step that "Annuler" names `text` and undoes at once.
    virtual void recordStep(const QString& text, const std::function<void()>& change) = 0;

protected:
    WindowRoutines() = default;
    ~WindowRoutines() = default;
    WindowRoutines(const WindowRoutines&) = delete;
    WindowRoutines& operator=(const WindowRoutines&) = delete;
};

// The controls of the window that show a colour, for the features that let the user take
// one from them (drags, "Copier comme").
struct ColourControls {
    std::array<Shape*, PaletteSize> paletteShapes; // the palette's squares, C0 to C11
    StringGrid* codeGrid;                          // the code grid, a row a palette colour
    std::array<Image*, RoleCount> roleSwatches;    // the swatch of each role
};
