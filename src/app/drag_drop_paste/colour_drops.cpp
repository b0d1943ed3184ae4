// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/drag_drop_paste/colour_drops.h"

#include "model/colour_code.h"

#include <QColor>
#include <QDropEvent>
#include <QMimeData>
#include <QWidget>

#include <algorithm>

ColourDrops::ColourDrops(QWidget* wheel, const std::array<QWidget*, RoleCount>& swatches, SetBase setBase,
                         SetRole setRole, QObject* parent)
    : QObject(parent), wheel(wheel), swatches(swatches), setBase(std::move(setBase)), setRole(std::move(setRole))
{
    wheel->setAcceptDrops(true);
    wheel->installEventFilter(this);
    for (QWidget* swatch : swatches) {
        swatch->setAcceptDrops(true);
        swatch->installEventFilter(this);
    }
}

std::optional<TPaletteEntry> ColourDrops::DroppedColour(const QMimeData* data)
{
    // Files are the window's to open, whatever their names say.
    if (!data || data->hasUrls()) return std::nullopt;
    if (data->hasColor()) {
        const QColor colour = qvariant_cast<QColor>(data->colorData()).toRgb();
        if (colour.isValid()) return TPaletteEntry{colour.red(), colour.green(), colour.blue()};
    }
    if (data->hasText()) return ParseColourCode(data->text().toStdString());
    return std::nullopt;
}

bool ColourDrops::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    if (type != QEvent::DragEnter && type != QEvent::DragMove && type != QEvent::Drop) return false;
    auto* drop = static_cast<QDropEvent*>(event);
    const auto colour = DroppedColour(drop->mimeData());
    // Not taken: the event goes on to the window, which may want the files.
    if (!colour) return false;
    // The colour is copied: the source keeps it.
    if (drop->possibleActions() & Qt::CopyAction) drop->setDropAction(Qt::CopyAction);
    drop->accept();
    if (type != QEvent::Drop) return true;
    if (watched == wheel) {
        setBase(*colour);
    } else {
        const auto role = std::ranges::find(swatches, watched) - swatches.begin();
        setRole(TRole(role), *colour);
    }
    return true;
}
