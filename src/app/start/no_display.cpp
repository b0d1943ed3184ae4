// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/start/no_display.h"

#include <QtGlobal>

#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

bool French = false;
QtMessageHandler PreviousHandler = nullptr;

struct HeldMessage {
    QtMsgType type;
    QByteArray category;
    QString text;
};
std::vector<HeldMessage> Held;

void HoldOrExit(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    if (type == QtFatalMsg) {
        std::fputs(UnreachableDisplayLine(French).toLocal8Bit().constData(), stderr);
        std::fflush(stderr);
        std::_Exit(1);
    }
    Held.push_back({type, QByteArray(context.category ? context.category : ""), text});
}

QString Named(const char* variable) { return qEnvironmentVariable(variable); }

} // namespace

QString NoDisplayLine(const QString& platformOption, bool french)
{
    if (!platformOption.isEmpty() || !Named("DISPLAY").isEmpty() || !Named("WAYLAND_DISPLAY").isEmpty() ||
        !Named("QT_QPA_PLATFORM").isEmpty())
        return {};
    return french ? QStringLiteral("quillane : aucun affichage graphique (ni X11 ni Wayland) ; "
                                   "lancez Quillane depuis une session graphique.\n")
                  : QStringLiteral("quillane: no graphical display (neither X11 nor Wayland); "
                                   "start Quillane from a graphical session.\n");
}

QString UnreachableDisplayLine(bool french)
{
    QString display = Named("WAYLAND_DISPLAY");
    for (const char* other : {"DISPLAY", "QT_QPA_PLATFORM"})
        if (display.isEmpty()) display = Named(other);
    return french ? QStringLiteral("quillane : l'affichage graphique « %1 » ne répond pas ; "
                                   "lancez Quillane depuis une session graphique.\n")
                        .arg(display)
                  : QStringLiteral("quillane: the graphical display \"%1\" does not answer; "
                                   "start Quillane from a graphical session.\n")
                        .arg(display);
}

DisplayStartGuard::DisplayStartGuard(bool french)
{
    French = french;
    PreviousHandler = qInstallMessageHandler(HoldOrExit);
}

DisplayStartGuard::~DisplayStartGuard()
{
    qInstallMessageHandler(PreviousHandler);
    std::vector<HeldMessage> held;
    held.swap(Held);
    for (const HeldMessage& message : held) {
        const QMessageLogContext context(nullptr, 0, nullptr, message.category.constData());
        if (PreviousHandler) PreviousHandler(message.type, context, message.text);
        else qt_message_output(message.type, context, message.text);
    }
}
