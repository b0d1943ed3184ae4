// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/palette.h"
#include "model/roles.h"

#include <QObject>

#include <array>
#include <functional>
#include <optional>

class QMimeData;
class QWidget;

// Colours dropped from other programs or from Quillane itself: text (any notation
// ParseColourCode reads) or application/x-color. Dropped on the wheel, the colour becomes
// the base colour; dropped on a role swatch, that role's colour. A drag with no colour in
// it, or one that carries files, is not taken: the cursor says so, nothing changes, and the
// window may still take the files.
class ColourDrops : public QObject {
public:
    using SetBase = std::function<void(const TPaletteEntry&)>;
    using SetRole = std::function<void(TRole, const TPaletteEntry&)>;

    ColourDrops(QWidget* wheel, const std::array<QWidget*, RoleCount>& swatches, SetBase setBase, SetRole setRole,
                QObject* parent);

    // The colour a drag carries, if it is one to take.
    static std::optional<TPaletteEntry> DroppedColour(const QMimeData* data);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* wheel;
    std::array<QWidget*, RoleCount> swatches;
    SetBase setBase;
    SetRole setRole;
};
