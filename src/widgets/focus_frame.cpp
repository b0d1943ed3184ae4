// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/focus_frame.h"

#include <QApplication>
#include <QEvent>
#include <QPainter>
#include <QWidget>

namespace {

class FocusFramePainter : public QObject {
public:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        auto* control = static_cast<QWidget*>(watched);
        switch (event->type()) {
        case QEvent::FocusIn:
        case QEvent::FocusOut: control->update(); break;
        case QEvent::Paint: {
            if (!control->hasFocus()) break;
            // The control paints itself first; the frame goes over its edge.
            static_cast<QObject*>(control)->event(event);
            QPainter painter(control);
            painter.setPen(control->palette().color(QPalette::Highlight));
            painter.drawRect(control->rect().adjusted(0, 0, -1, -1));
            return true;
        }
        default: break;
        }
        return false;
    }
};

} // namespace

void ShowFocusFrame(QWidget* control)
{
    static auto* const painter = new FocusFramePainter; // for the whole run
    control->installEventFilter(painter);
}

void KeepFocusShown(QWidget* window)
{
    window->setAttribute(Qt::WA_KeyboardFocusChange);
    QObject::connect(qApp, &QApplication::focusChanged, window, [window](QWidget*, QWidget* now) {
        if (!now || now->window() != window || window->testAttribute(Qt::WA_KeyboardFocusChange)) return;
        window->setAttribute(Qt::WA_KeyboardFocusChange);
        now->update();
    });
}
