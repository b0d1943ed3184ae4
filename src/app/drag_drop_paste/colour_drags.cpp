// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/drag_drop_paste/colour_drags.h"

#include "app/window/depart.h"
#include "app/shared/globals.h"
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

void ExecDrag(QWidget* source, QMimeData* data)
{
    auto* drag = new QDrag(source);
    drag->setPixmap(DragSwatch(data->colorData().value<QColor>()));
    drag->setHotSpot({12, 12});
    drag->setMimeData(data);
    drag->exec(Qt::CopyAction);
}

} // namespace

QMimeData* ColourMimeData(const TPaletteEntry& colour)
{
    auto* data = new QMimeData;
    data->setText(QString::fromStdString(CodeText(colour)));
    data->setColorData(FillColour(colour));
    return data;
}

ColourDrags::ColourDrags(TDepart* window) : QObject(window), startDrag(&ExecDrag)
{
    Shape* const shapes[PaletteSize] = {window->C0, window->C1, window->C2, window->C3, window->C4,  window->C5,
                                        window->C6, window->C7, window->C8, window->C9, window->C10, window->C11};
    for (int k = 0; k < PaletteSize; ++k) addSource(shapes[k], [k](QPoint) { return Palette[k]; });
    StringGrid* grid = window->Tcode;
    addSource(grid, [grid](QPoint at) -> std::optional<TPaletteEntry> {
        const int row = grid->rowAt(at);
        if (row < 0) return std::nullopt;
        return Palette[row];
    });
    for (int r = 0; r < RoleCount; ++r)
        addSource(window->RoleSwatch(TRole(r)), [r](QPoint) { return EntryFromColourValue(RoleColour[r]); });
}

void ColourDrags::addSource(QWidget* source, ColourUnder colourUnder)
{
    sources[source] = std::move(colourUnder);
    source->installEventFilter(this);
}

bool ColourDrags::eventFilter(QObject* watched, QEvent* event)
{
    const auto picking = [] { return PickTarget != -1; };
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
