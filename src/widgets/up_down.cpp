// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/up_down.h"

#include "widgets/edit.h"

#include <QKeyEvent>
#include <QToolButton>
#include <QWheelEvent>

#include <algorithm>
#include <cstdlib>

namespace {

QToolButton* ArrowButton(Qt::ArrowType arrow, QWidget* parent)
{
    auto* button = new QToolButton(parent);
    button->setArrowType(arrow);
    button->setAutoRepeat(true);
    button->setFocusPolicy(Qt::NoFocus);
    button->setIconSize(QSize(5, 5));
    return button;
}

} // namespace

UpDown::UpDown(int maximum, int position, QWidget* parent)
    : QWidget(parent), highest(maximum), current(position), up(ArrowButton(Qt::UpArrow, this)),
      down(ArrowButton(Qt::DownArrow, this))
{
    connect(up, &QToolButton::clicked, this, [this] { step(+1); });
    connect(down, &QToolButton::clicked, this, [this] { step(-1); });
}

void UpDown::setBuddy(Edit* edit)
{
    buddyEdit = edit;
    edit->installEventFilter(this);
}

void UpDown::setPosition(int position)
{
    position = std::clamp(position, 0, highest);
    if (position == current) return;
    emit changing();
    current = position;
    if (buddyEdit) buddyEdit->writeText(QString::number(current));
}

bool UpDown::stepByWheel(QWheelEvent* event)
{
    if (!buddyEdit || !buddyEdit->hasFocus()) return false;
    const int steps = notches.take(event);
    for (int i = 0; i < std::abs(steps); ++i) step(steps > 0 ? +1 : -1);
    return true;
}

void UpDown::wheelEvent(QWheelEvent* event) { event->setAccepted(stepByWheel(event)); }

bool UpDown::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == buddyEdit && event->type() == QEvent::Wheel && stepByWheel(static_cast<QWheelEvent*>(event))) {
        event->accept();
        return true;
    }
    if (watched == buddyEdit && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Up || key == Qt::Key_Down) {
            step(key == Qt::Key_Up ? +1 : -1);
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void UpDown::resizeEvent(QResizeEvent*)
{
    const int half = height() / 2;
    up->setGeometry(0, 0, width(), half);
    down->setGeometry(0, half, width(), height() - half);
}
