// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/shape.h"

#include "widgets/accessibility.h"
#include "widgets/pointer_moves.h"

#include <QMouseEvent>
#include <QPainter>

Shape::Shape(QWidget* parent) : QWidget(parent) { KeepPointerMovesToSelf(this); }

void Shape::setBrushColour(const QColor& colour)
{
    brush = colour;
    filled = true;
    update();
    AnnounceAccessibleChange(this);
}

void Shape::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    const int inset = penWidth / 2;
    const QRect outline = rect().adjusted(inset, inset, -(penWidth - inset), -(penWidth - inset));
    if (filled) p.fillRect(rect().adjusted(penWidth, penWidth, -penWidth, -penWidth), brush);
    QPen pen(Qt::black);
    pen.setWidth(penWidth);
    pen.setJoinStyle(Qt::MiterJoin);
    p.setPen(pen);
    p.setBrush(Qt::NoBrush);
    p.drawRect(penWidth == 1 ? rect().adjusted(0, 0, -1, -1) : outline);
}

void Shape::mouseMoveEvent(QMouseEvent* event)
{
    emit pointerMoved(event->position().toPoint(), event->buttons());
    event->accept();
}

void Shape::mouseReleaseEvent(QMouseEvent* event)
{
    emit released(event->position().toPoint(), event->button());
    event->accept();
}
