// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/screen_pick/screen_picker.h"

#include "app/screen_pick/portal_colour_pick.h"
#include "app/screen_pick/screen_magnifier.h"

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>

const QString ScreenPicker::NoRouteText = QStringLiteral(
    "Ce bureau ne permet pas de prélever une couleur à l'écran : ni X11 ni le portail du bureau ne sont disponibles.");
const QString ScreenPicker::PortalFailedText =
    QStringLiteral("Le portail du bureau n'a pas pu prélever de couleur à l'écran.");
const QString ScreenPicker::PointerHeldText =
    QStringLiteral("Un autre programme tient le pointeur : prélèvement impossible pour l’instant.");
const QString ScreenPicker::KeyboardHeldText =
    QStringLiteral("Un autre programme tient le clavier : prélèvement impossible pour l’instant.");

ScreenPickRoute ChooseScreenPickRoute(const QString& platform, const QString& sessionType, bool waylandDisplay)
{
    const bool wayland = sessionType == QLatin1String("wayland") || waylandDisplay;
    return platform == QLatin1String("xcb") && !wayland ? ScreenPickRoute::X11 : ScreenPickRoute::Portal;
}

ScreenPickRoute ScreenPickRouteHere()
{
    return ChooseScreenPickRoute(QGuiApplication::platformName(), qEnvironmentVariable("XDG_SESSION_TYPE"),
                                 !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"));
}

ScreenPicker::ScreenPicker(QWidget* window) : QObject(window), window(window) {}

ScreenPicker::~ScreenPicker()
{
    delete lens; // a top-level window of its own
}

ScreenMagnifier* ScreenPicker::magnifier() const { return lens; }

bool ScreenPicker::busy() const { return (lens && lens->running()) || (portal && portal->running()); }

void ScreenPicker::start()
{
    if (lens && lens->running()) return;
    if (route == ScreenPickRoute::X11) startOnX11();
    else startWithPortal();
}

void ScreenPicker::startOnX11()
{
    if (!lens) {
        lens = new ScreenMagnifier;
        // The keyboard comes back to the window the pick started from.
        connect(lens, &ScreenMagnifier::picked, this, [this](QColor colour) {
            if (window) window->activateWindow();
            emit picked(colour);
        });
        connect(lens, &ScreenMagnifier::cancelled, this, [this] {
            if (window) window->activateWindow();
            emit cancelled();
        });
        connect(lens, &ScreenMagnifier::refused, this,
                [this](bool keyboard) { emit failed(keyboard ? KeyboardHeldText : PointerHeldText); });
    }
    lens->begin();
}

void ScreenPicker::startWithPortal()
{
    if (!portal) {
        portal = new PortalColourPick(bus ? *bus : QDBusConnection::sessionBus(), this);
        connect(portal, &PortalColourPick::picked, this, &ScreenPicker::picked);
        connect(portal, &PortalColourPick::cancelled, this, &ScreenPicker::cancelled);
        connect(portal, &PortalColourPick::failed, this, [this] { emit failed(PortalFailedText); });
        connect(portal, &PortalColourPick::unavailable, this, [this] { emit failed(NoRouteText); });
        // Escape gives up a request the portal has not answered, wherever the focus is.
        qApp->installEventFilter(this);
    }
    // Under XWayland the portal can still place its dialog over this window.
    const bool x11 = QGuiApplication::platformName() == QLatin1String("xcb");
    // Asked again while a request waits: that one is closed and a new one made.
    portal->start(x11 && window ? QStringLiteral("x11:%1").arg(window->winId(), 0, 16) : QString());
}

bool ScreenPicker::eventFilter(QObject* watched, QEvent* event)
{
    const bool key = event->type() == QEvent::KeyPress || event->type() == QEvent::ShortcutOverride;
    if (key && portal && portal->running() && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
        // Taken before any shortcut of the window: the key press that follows gives up.
        event->accept();
        if (event->type() == QEvent::KeyPress) portal->cancel();
        return true;
    }
    return QObject::eventFilter(watched, event);
}
