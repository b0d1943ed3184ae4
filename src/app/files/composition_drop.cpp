// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/files/composition_drop.h"

#include "app/window/depart.h"

#include <QDropEvent>
#include <QMimeData>
#include <QTimer>
#include <QUrl>

namespace {

// The one local file a drag carries, or nothing.
QString DroppedFile(const QMimeData* data)
{
    if (!data || !data->hasUrls()) return {};
    const QList<QUrl> urls = data->urls();
    return urls.size() == 1 && urls.first().isLocalFile() ? urls.first().toLocalFile() : QString();
}

} // namespace

CompositionDrop::CompositionDrop(TDepart* window) : QObject(window), window(window)
{
    window->setAcceptDrops(true);
    window->installEventFilter(this);
}

bool CompositionDrop::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != window) return false;
    switch (event->type()) {
    case QEvent::DragEnter:
    case QEvent::DragMove: {
        auto* drag = static_cast<QDropEvent*>(event);
        if (DroppedFile(drag->mimeData()).isEmpty()) return false;
        drag->setDropAction(Qt::CopyAction);
        drag->accept();
        return true;
    }
    case QEvent::Drop: {
        auto* drop = static_cast<QDropEvent*>(event);
        const QString path = DroppedFile(drop->mimeData());
        if (path.isEmpty()) return false;
        drop->setDropAction(Qt::CopyAction);
        drop->accept();
        // The drag source waits for the drop to end; a refusal's message box must not hold it.
        QTimer::singleShot(0, window, [target = window, path] { target->OpenComposition(path); });
        return true;
    }
    default: return false;
    }
}
