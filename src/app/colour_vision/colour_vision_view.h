// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "pictures/colour_vision.h"

#include <QImage>
#include <QObject>

class QMenu;
class TDepart;

// The preview as a visitor with a colour-vision deficiency sees it, chosen among checkable
// entries of the preview's right-button menu. Only what the preview shows changes: its
// picture, the role colours and all that is made from them stay as they are.
class ColourVisionView : public QObject {
    Q_OBJECT
public:
    ColourVisionView(TDepart& window, QMenu* previewMenu);

    ColourVision vision() const { return current; }
    void setVision(ColourVision vision);

private:
    void showPreviewAsSeen(); // after each render of the preview

    TDepart& window;
    ColourVision current = ColourVision::Normal;
    // The fixed elements as the chosen vision shows them, made once for each vision.
    QImage simulatedFix;
    ColourVision simulatedFixVision = ColourVision::Normal;
};
