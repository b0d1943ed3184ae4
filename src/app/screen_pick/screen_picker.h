// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QDBusConnection>
#include <QObject>
#include <QPointer>

#include <optional>

class PortalColourPick;
class ScreenMagnifier;
class QWidget;

// How this desktop lets a program read a colour from the screen.
enum class ScreenPickRoute {
    X11,    // an X server whose screen the program can read itself
    Portal, // Wayland (also XWayland, whose root shows no Wayland window) and the rest
};
ScreenPickRoute ChooseScreenPickRoute(const QString& platform, const QString& sessionType, bool waylandDisplay);
ScreenPickRoute ScreenPickRouteHere(); // from the platform and the session's environment

// "Prélever à l'écran": one pick at a time, by the route the desktop allows. Each
// pick ends with exactly one of picked, cancelled and failed (a French sentence).
class ScreenPicker : public QObject {
    Q_OBJECT
public:
    // `window`: where the pick starts from, which has the keyboard back after it; null for a
    // pick with no window of this program on screen.
    explicit ScreenPicker(QWidget* window);
    ~ScreenPicker() override;

    void start();
    bool busy() const;

    ScreenPickRoute route = ScreenPickRouteHere();
    // Where the portal is asked: the session bus, unless another is given. Taken only
    // when first needed, so that a desktop without a bus never starts one.
    std::optional<QDBusConnection> bus;
    ScreenMagnifier* magnifier() const; // the X11 route's, once made

    static const QString NoRouteText;
    static const QString PortalFailedText;
    static const QString PointerHeldText;
    static const QString KeyboardHeldText;

signals:
    void picked(QColor colour);
    void cancelled();
    void failed(const QString& message);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void startOnX11();
    void startWithPortal();

    QWidget* window;
    QPointer<ScreenMagnifier> lens;
    QPointer<PortalColourPick> portal;
};
