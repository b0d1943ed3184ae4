// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/wheel_turns.h"

#include <QCoreApplication>
#include <QScopedValueRollback>
#include <QWheelEvent>
#include <QWidget>

namespace {

constexpr int NotchAngle = 120; // eighths of a degree

// Sends the turn to `receiver` at `position`; true when the receiver took it.
bool SendWheel(QWidget* receiver, const QWheelEvent& turn, QPointF position)
{
    QWheelEvent copy(position, turn.globalPosition(), turn.pixelDelta(), turn.angleDelta(), turn.buttons(),
                     turn.modifiers(), turn.phase(), turn.inverted(), turn.source(), turn.pointingDevice());
    copy.ignore();
    QCoreApplication::sendEvent(receiver, &copy);
    return copy.isAccepted();
}

// One per control: the control has its own turn first, then its parent.
class UnusedWheelToParent : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::Wheel || ownTurn) return false;
        auto* control = static_cast<QWidget*>(watched);
        auto* turn = static_cast<QWheelEvent*>(event);
        bool taken = false;
        {
            const QScopedValueRollback guard(ownTurn, true);
            taken = SendWheel(control, *turn, turn->position());
        }
        QWidget* parent = control->parentWidget();
        if (!taken && parent && !control->isWindow())
            taken = SendWheel(parent, *turn, turn->position() + control->pos());
        turn->setAccepted(taken);
        return true;
    }

private:
    bool ownTurn = false;
};

class WheelOnlyWithFocus : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::Wheel || static_cast<QWidget*>(watched)->hasFocus()) return false;
        event->ignore();
        return true;
    }
};

// The filters are children of their control, found again by name (they have
// no meta-object of their own to be found by type).
template <typename Filter>
void InstallOnce(QWidget* control, const char* name)
{
    if (control->findChild<QObject*>(name, Qt::FindDirectChildrenOnly)) return;
    auto* filter = new Filter(control);
    filter->setObjectName(name);
    control->installEventFilter(filter);
}

} // namespace

int WheelNotches::take(const QWheelEvent* event)
{
    const QPoint angle = event->angleDelta();
    rest += angle.y() != 0 ? angle.y() : angle.x();
    const int notches = rest / NotchAngle;
    rest -= notches * NotchAngle;
    return notches;
}

void PassUnusedWheelToParent(QWidget* control) { InstallOnce<UnusedWheelToParent>(control, "unusedWheelToParent"); }

void TakeWheelOnlyWithFocus(QWidget* control) { InstallOnce<WheelOnlyWithFocus>(control, "wheelOnlyWithFocus"); }
