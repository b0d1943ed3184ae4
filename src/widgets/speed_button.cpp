// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/speed_button.h"

#include <QBitmap>
#include <QImage>
#include <QPixmap>

SpeedButton::SpeedButton(QWidget* parent) : QToolButton(parent)
{
    setAutoRaise(true);
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::NoFocus);
    setToolButtonStyle(Qt::ToolButtonIconOnly);
}

void SpeedButton::setGlyph(const QImage& glyph)
{
    QPixmap pixmap = QPixmap::fromImage(glyph);
    const QColor transparent = glyph.pixelColor(0, glyph.height() - 1);
    pixmap.setMask(QBitmap::fromImage(glyph.createMaskFromColor(transparent.rgb(), Qt::MaskInColor)));
    setIcon(QIcon(pixmap));
    setIconSize(glyph.size());
}

void SpeedButtonGroup::add(SpeedButton* button)
{
    buttons.append(button);
    button->setCheckable(true);
    connect(button, &QToolButton::toggled, this, [this, button](bool down) {
        if (!down) return;
        for (SpeedButton* other : buttons)
            if (other != button) other->setChecked(false);
    });
}

SpeedButton* SpeedButtonGroup::downButton() const
{
    for (SpeedButton* button : buttons)
        if (button->isChecked()) return button;
    return nullptr;
}

void SpeedButtonGroup::setDown(SpeedButton* button, bool down) { button->setChecked(down); }
