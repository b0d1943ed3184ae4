// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/palette.h"

#include <QObject>
#include <QPoint>

#include <functional>
#include <map>
#include <optional>

class QMimeData;
class QWidget;
class WindowRoutines;
struct ColourControls;

// Colours dragged out to other programs: a palette square, a row of the code grid or a role
// swatch gives its colour as text ("#RRGGBB") and as application/x-color, which GTK and KDE
// programs take. The sources keep their own press, move and release handling: this only
// watches, and starts a drag once the left button pressed over a source has moved Qt's drag
// distance, never while a role is being picked.
class ColourDrags : public QObject {
    Q_OBJECT
public:
    ColourDrags(WindowRoutines& routines, const ColourControls& controls);

    // Runs the drag of `data` from `source`. QDrag::exec runs until the drop, so tests put
    // their own here.
    std::function<void(QWidget* source, QMimeData* data)> startDrag;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    using ColourUnder = std::function<std::optional<TPaletteEntry>(QPoint at)>;
    void addSource(QWidget* source, ColourUnder colourUnder);

    WindowRoutines& routines;
    std::map<QObject*, ColourUnder> sources;
    struct Press {
        QObject* source;
        QPoint at;
        TPaletteEntry colour;
    };
    std::optional<Press> press;
};

// Text and colour of a dragged colour.
QMimeData* ColourMimeData(const TPaletteEntry& colour);
// Drags `data` out of `source` with a swatch of its colour under the pointer, until the drop.
void StartColourDrag(QWidget* source, QMimeData* data);
