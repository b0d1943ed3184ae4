// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/screen_pick/portal_colour_pick.h"

#include <QDBusArgument>
#include <QDBusError>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDBusVariant>
#include <QRandomGenerator>

#include <algorithm>
#include <cmath>
#include <optional>

namespace {

// Runs one colour request through a chain of D-Bus replies. start asks for the interface's
// version, versionKnown subscribes to the expected request path and then calls PickColor,
// requestMade moves the subscription if the portal named another path, and response turns the
// result into a signal. Two pieces of state say that a request is under way: asking while a method
// call awaits its reply, and requestPath while a Response is listened for. Giving up raises
// generation, and each reply compares it with the value captured when its call was sent, so late
// ones cannot touch a newer request.
const QString PortalService = QStringLiteral("org.freedesktop.portal.Desktop");
const QString PortalPath = QStringLiteral("/org/freedesktop/portal/desktop");
const QString ScreenshotInterface = QStringLiteral("org.freedesktop.portal.Screenshot");
const QString RequestInterface = QStringLiteral("org.freedesktop.portal.Request");
constexpr uint FirstVersionThatPicks = 2;

enum ResponseCode : uint { Answered = 0, CancelledByUser = 1 };

// Errors that mean there is no portal to ask, rather than one that failed.
bool MeansNoPortal(QDBusError::ErrorType error)
{
    // InvalidArgs is in the list because a D-Bus service may give it when asked for a property of
    // an interface it lacks.
    constexpr QDBusError::ErrorType absent[] = {
        QDBusError::ServiceUnknown,  QDBusError::UnknownObject, QDBusError::UnknownInterface, QDBusError::UnknownMethod,
        QDBusError::UnknownProperty, QDBusError::InvalidArgs,   QDBusError::Disconnected};
    return std::find(std::begin(absent), std::end(absent), error) != std::end(absent);
}

// A component of the portal's (ddd) colour, 0 to 1, as the byte it stands for.
std::optional<int> ByteOf(double component)
{
    // Values out of range are rejected, not clamped, and NaN needs its own test since it passes
    // both comparisons. For example 0.5 gives 127.5, rounded to 128.
    if (!std::isfinite(component) || component < 0 || component > 1) return std::nullopt;
    return int(std::lround(component * 255));
}

std::optional<QColor> ColourOf(const QVariantMap& results)
{
    // A missing key yields an invalid variant, which the next test turns away. The signature is
    // checked before extraction, because the reads below report no type mismatch themselves.
    const QVariant value = results.value(QStringLiteral("color"));
    if (!value.canConvert<QDBusArgument>()) return std::nullopt;
    const QDBusArgument argument = value.value<QDBusArgument>();
    if (argument.currentSignature() != QLatin1String("(ddd)")) return std::nullopt;
    double r = 0, g = 0, b = 0;
    argument.beginStructure();
    argument >> r >> g >> b;
    argument.endStructure();
    const auto red = ByteOf(r), green = ByteOf(g), blue = ByteOf(b);
    if (!red || !green || !blue) return std::nullopt;
    return QColor(*red, *green, *blue);
}

} // namespace

PortalColourPick::PortalColourPick(const QDBusConnection& bus, QObject* parent) : QObject(parent), bus(bus) {}

PortalColourPick::~PortalColourPick() { closeRequest(); }

void PortalColourPick::start(const QString& parentWindow)
{
    // The earlier request ends without a signal; only cancel reports one.
    if (running()) abandon();
    parent = parentWindow;
    asking = true;
    if (!bus.isConnected()) {
        asking = false;
        // Emitted before start returns, so listeners must be connected beforehand.
        emit unavailable();
        return;
    }
    // The version tells whether a portal with colour picking is there at all.
    QDBusMessage get = QDBusMessage::createMethodCall(
        PortalService, PortalPath, QStringLiteral("org.freedesktop.DBus.Properties"), QStringLiteral("Get"));
    get << ScreenshotInterface << QStringLiteral("version");
    auto* call = new QDBusPendingCallWatcher(bus.asyncCall(get), this);
    connect(call, &QDBusPendingCallWatcher::finished, this, [this, ask = generation](QDBusPendingCallWatcher* w) {
        w->deleteLater();
        if (ask == generation) versionKnown(w);
    });
}

void PortalColourPick::cancel()
{
    if (!running()) return;
    abandon();
    emit cancelled();
}

// The request given up is closed, and whatever answer was still on its way for it is ignored.
void PortalColourPick::abandon()
{
    ++generation;
    asking = false;
    closeRequest();
}

void PortalColourPick::versionKnown(QDBusPendingCallWatcher* call)
{
    const QDBusPendingReply<QDBusVariant> reply = *call;
    if (reply.isError()) {
        // Cleared before the signal, so that a slot calling start again finds nothing running.
        asking = false;
        if (MeansNoPortal(reply.error().type())) emit unavailable();
        else emit failed();
        return;
    }
    // A value that is not a number converts to 0 and so counts as too old.
    if (reply.value().variant().toUInt() < FirstVersionThatPicks) {
        asking = false;
        emit unavailable();
        return;
    }
    // The request's object is known before the call: listen there first, so that
    // a quick answer is not missed.
    const QString token = QStringLiteral("quillane%1").arg(QRandomGenerator::global()->generate());
    // The path uses the connection's unique name without its colon and with dots replaced: ":1.42"
    // becomes "1_42".
    QString sender = bus.baseService().mid(1);
    sender.replace(QLatin1Char('.'), QLatin1Char('_'));
    listen(QStringLiteral("/org/freedesktop/portal/desktop/request/%1/%2").arg(sender, token));

    QDBusMessage pick =
        QDBusMessage::createMethodCall(PortalService, PortalPath, ScreenshotInterface, QStringLiteral("PickColor"));
    pick << parent << QVariantMap{{QStringLiteral("handle_token"), token}};
    auto* made = new QDBusPendingCallWatcher(bus.asyncCall(pick), this);
    // The path is captured now because requestPath may be empty, or belong to another request, by
    // the time the reply comes.
    connect(made, &QDBusPendingCallWatcher::finished, this,
            [this, ask = generation, asked = requestPath](QDBusPendingCallWatcher* w) {
                w->deleteLater();
                if (ask == generation) {
                    requestMade(w);
                    return;
                }
                // Given up before the portal said where its request is: an older portal's own
                // object is closed as well.
                const QDBusPendingReply<QDBusObjectPath> reply = *w;
                if (!reply.isError() && reply.value().path() != asked) close(reply.value().path());
            });
}

void PortalColourPick::requestMade(QDBusPendingCallWatcher* call)
{
    asking = false;
    const QDBusPendingReply<QDBusObjectPath> reply = *call;
    if (reply.isError()) {
        stopListening();
        if (MeansNoPortal(reply.error().type())) emit unavailable();
        else emit failed();
        return;
    }
    // Older portals choose the request's object themselves.
    const QString handle = reply.value().path();
    // An empty requestPath means the Response arrived before this reply. Listening again would
    // then leave running() true for a request already over.
    if (!requestPath.isEmpty() && handle != requestPath) {
        stopListening();
        listen(handle);
    }
}

void PortalColourPick::listen(const QString& path)
{
    requestPath = path;
    bus.connect(QString(), path, RequestInterface, QStringLiteral("Response"), this, SLOT(response(uint, QVariantMap)));
}

void PortalColourPick::stopListening()
{
    if (requestPath.isEmpty()) return;
    // The arguments must match those given to connect in listen, or the subscription stays in
    // place.
    bus.disconnect(QString(), requestPath, RequestInterface, QStringLiteral("Response"), this,
                   SLOT(response(uint, QVariantMap)));
    requestPath.clear();
}

void PortalColourPick::response(uint code, const QVariantMap& results)
{
    // Done before any signal, so that a slot starting another pick does not send Close to a
    // request already answered.
    stopListening();
    if (code == CancelledByUser) {
        emit cancelled();
        return;
    }
    // Any other code, and an answer whose colour cannot be read, both end in failed.
    const auto colour = code == Answered ? ColourOf(results) : std::nullopt;
    if (colour) emit picked(*colour);
    else emit failed();
}

// Giving up: the portal may still show its own picker, which Close removes.
void PortalColourPick::closeRequest()
{
    if (requestPath.isEmpty()) return;
    // Copied first, since stopListening clears requestPath.
    const QString path = requestPath;
    stopListening();
    close(path);
}

void PortalColourPick::close(const QString& request)
{
    // The reply is not watched, so an error for a request that has already gone passes unnoticed.
    bus.asyncCall(QDBusMessage::createMethodCall(PortalService, request, RequestInterface, QStringLiteral("Close")));
}
