// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/image.h"

#include "widgets/accessibility.h"
#include "widgets/pointer_moves.h"

#include <QBitmap>
#include <QHelpEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QToolTip>

Image::Image(QWidget* parent) : QWidget(parent)
{
    KeepPointerMovesToSelf(this);
    setMouseTracking(true);
}

void Image::setPicture(const QImage& picture)
{
    image = picture;
    update();
}

void Image::pictureChanged()
{
    update();
    AnnounceAccessibleChange(this);
}

void Image::setTransparentColour(const QColor& colour)
{
    transparent = colour;
    update();
}

void Image::paintEvent(QPaintEvent*)
{
    const QImage& image = showsDisplay ? display : this->image;
    if (image.isNull()) return;
    QPainter p(this);
    const QRect target = stretch ? rect() : QRect(QPoint(0, 0), image.size());
    if (!transparent) {
        p.drawImage(target, image);
        return;
    }
    QPixmap pixmap = QPixmap::fromImage(image);
    pixmap.setMask(QBitmap::fromImage(image.createMaskFromColor(transparent->rgb(), Qt::MaskInColor)));
    p.drawPixmap(target, pixmap);
}

void Image::mouseMoveEvent(QMouseEvent* event)
{
    emit pointerMoved(event->position().toPoint(), event->buttons());
    event->accept();
}

void Image::mousePressEvent(QMouseEvent* event) { emit pressed(event->position().toPoint(), event->button()); }

void Image::mouseReleaseEvent(QMouseEvent* event)
{
    emit released(event->position().toPoint(), event->button());
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) emit clicked();
}

bool Image::event(QEvent* event)
{
    // A hint shows only once one is set, and follows it when it changes.
    if (event->type() == QEvent::ToolTip && toolTip().isEmpty()) {
        QToolTip::hideText();
        event->ignore();
        return true;
    }
    return QWidget::event(event);
}
