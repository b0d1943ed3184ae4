// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QDBusConnection>
#include <QObject>
#include <QVariantMap>

class QDBusPendingCallWatcher;

// Asks the desktop portal for a colour of the screen (Screenshot.PickColor) and
// waits for its answer without holding the window: every call is asynchronous and
// the answer comes as a Response signal on the request's own object. Ends with
// exactly one of picked, cancelled, failed and unavailable.
class PortalColourPick : public QObject {
    Q_OBJECT
public:
    PortalColourPick(const QDBusConnection& bus, QObject* parent = nullptr);
    ~PortalColourPick() override;

    // `parentWindow` as the portal names windows ("x11:<hex id>", or empty). A
    // request still unanswered is closed first: a portal may never answer.
    void start(const QString& parentWindow);
    // Closes the request still unanswered, and ends with cancelled.
    void cancel();
    bool running() const { return !requestPath.isEmpty() || asking; }

signals:
    void picked(QColor colour);
    void cancelled();
    void failed();      // the portal answered, but with no colour
    void unavailable(); // no portal, or one without colour picking

private slots:
    void response(uint code, const QVariantMap& results);

private:
    void versionKnown(QDBusPendingCallWatcher* call);
    void requestMade(QDBusPendingCallWatcher* call);
    void listen(const QString& path);
    void stopListening();
    void closeRequest();
    void close(const QString& request);
    void abandon();

    QDBusConnection bus;
    QString parent;
    QString requestPath;
    bool asking = false;
    unsigned generation = 0; // which request the answers on their way belong to
};
