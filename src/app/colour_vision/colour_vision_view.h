// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "pictures/colour_vision.h"

#include <QImage>
#include <QObject>

class Image;
class WindowRoutines;

// The preview as a visitor with a colour-vision deficiency sees it, chosen among the checkable
// entries of "Vision" (in the preview's right-button menu and the main menu). Only what the preview shows changes: its
// picture, the role colours and all that is made from them stay as they are.
class ColourVisionView : public QObject {
    Q_OBJECT
public:
    ColourVisionView(WindowRoutines& routines, Image* preview);

    ColourVision vision() const { return current; }
    void setVision(ColourVision vision);
    // "Variante sombre": the preview in the composition's dark variant, as normal vision sees it.
    bool showsDarkVariant() const { return dark; }
    void showDarkVariant();

private:
    void showPreviewAsSeen(); // after each render of the preview

    WindowRoutines& routines;
    Image* const preview; // the window's preview, shown as seen
    ColourVision current = ColourVision::Normal;
    bool dark = false;
    // The fixed elements as the chosen vision shows them, made once for each vision.
    QImage simulatedFix;
    ColourVision simulatedFixVision = ColourVision::Normal;
};
