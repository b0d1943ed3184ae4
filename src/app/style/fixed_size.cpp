// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/style/fixed_size.h"

#include <QEvent>
#include <QTimer>
#include <QWidget>
#include <QWindow>

namespace {

class FixedSizeKeeper : public QObject {
public:
    explicit FixedSizeKeeper(QWidget* window) : QObject(window), window(window) { window->installEventFilter(this); }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == window && ScaleMayHaveChanged(event->type()))
            // Once the toolkit has finished its own handling of the move.
            QTimer::singleShot(0, this, &FixedSizeKeeper::giveSizeAgain);
        return false;
    }

private:
    static bool ScaleMayHaveChanged(QEvent::Type type)
    {
#if QT_VERSION >= QT_VERSION_CHECK(6, 6, 0)
        if (type == QEvent::DevicePixelRatioChange) return true;
#endif
        return type == QEvent::ScreenChangeInternal;
    }

    void giveSizeAgain()
    {
        QWindow* handle = window->windowHandle();
        const QSize fixed = window->minimumSize();
        if (!handle || fixed != window->maximumSize()) return;
        // The widget may have been told the old monitor's pixels as its size, the platform
        // window may have kept them: each takes the size anew, in the pixels of the monitor it
        // is on now, and so do the limits told to the window manager.
        window->resize(fixed);
        handle->resize(fixed);
    }

    QWidget* window;
};

} // namespace

void KeepFixedSizeOnEveryScreen(QWidget* window) { new FixedSizeKeeper(window); }
