// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/drag_drop_paste/colour_drags.h"

#include "app/shared/window_routines.h"
#include "pictures/entry_colours.h"
#include "widgets/image.h"
#include "widgets/shape.h"
#include "widgets/string_grid.h"

#include <QApplication>
#include <QDrag>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>

namespace {

// What the pointer carries: a swatch of the colour.
QPixmap DragSwatch(const QColor& colour)
{
    QPixmap swatch(24, 24);
    swatch.fill(colour);
    QPainter p(&swatch);
    p.setPen(Qt::black);
    p.drawRect(swatch.rect().adjusted(0, 0, -1, -1));
    return swatch;
}

} // namespace

void StartColourDrag(QWidget* source, QMimeData* data)
{
    auto* drag = new QDrag(source);
    drag->setPixmap(DragSwatch(data->colorData().value<QColor>()));
    drag->setHotSpot({12, 12});
    drag->setMimeData(data);
    drag->exec(Qt::CopyAction);
}

QMimeData* ColourMimeData(const TPaletteEntry& colour)
{
    auto* data = new QMimeData;
    data->setText(QString::fromStdString(CodeText(colour)));
    data->setColorData(FillColour(colour));
    return data;
}

ColourDrags::ColourDrags(WindowRoutines& routines, const ColourControls& controls)
    : QObject(routines.window()), startDrag(&StartColourDrag), routines(routines)
{
    WindowRoutines* const window = &routines;
    for (int k = 0; k < PaletteSize; ++k)
        addSource(controls.paletteShapes[k], [window, k](QPoint) { return window->palette()[k]; });
    StringGrid* grid = controls.codeGrid;
    addSource(grid, [window, grid](QPoint at) -> std::optional<TPaletteEntry> {
        const int row = grid->rowAt(at);
        if (row < 0) return std::nullopt;
        return window->palette()[row];
    });
    for (int r = 0; r < RoleCount; ++r)
        addSource(controls.roleSwatches[r],
                  [window, r](QPoint) { return EntryFromColourValue(window->roleColours()[r]); });
}

void ColourDrags::addSource(QWidget* source, ColourUnder colourUnder)
{
    sources[source] = std::move(colourUnder);
    source->installEventFilter(this);
}

bool ColourDrags::eventFilter(QObject* watched, QEvent* event)
{
    const auto picking = [this] { return routines.picking(); };
    switch (event->type()) {
    case QEvent::MouseButtonPress: {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        press.reset();
        const QPoint at = mouse->position().toPoint();
        if (mouse->button() != Qt::LeftButton || picking()) break;
        if (const auto colour = sources.at(watched)(at)) press = Press{watched, at, *colour};
        break;
    }
    case QEvent::MouseMove: {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        if (!press || press->source != watched || !(mouse->buttons() & Qt::LeftButton) || picking()) break;
        if ((mouse->position().toPoint() - press->at).manhattanLength() < QApplication::startDragDistance()) break;
        const TPaletteEntry colour = press->colour;
        press.reset();
        startDrag(static_cast<QWidget*>(watched), ColourMimeData(colour));
        break;
    }
    case QEvent::MouseButtonRelease: press.reset(); break;
    default: break;
    }
    // Only watched: every event goes on to the source's own handlers as before.
    return QObject::eventFilter(watched, event);
}
