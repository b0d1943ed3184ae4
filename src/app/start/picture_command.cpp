// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/start/picture_command.h"

#include "model/composition_text.h"
#include "model/picture_colours.h"
#include "pictures/picture_pixels.h"

#include <QGuiApplication>
#include <QLoggingCategory>

#include <cstdio>
#include <memory>

#include <fcntl.h>
#include <unistd.h>

namespace {

// The standard error sent to /dev/null for the life of the object: libpng writes its
// failures there itself ("libpng error: Read Error"), past any handler of Qt's.
class SilencedStandardError {
public:
    SilencedStandardError() : kept(::dup(STDERR_FILENO))
    {
        std::fflush(stderr);
        const int nowhere = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
        if (kept >= 0 && nowhere >= 0) ::dup2(nowhere, STDERR_FILENO);
        if (nowhere >= 0) ::close(nowhere);
    }
    ~SilencedStandardError()
    {
        std::fflush(stderr);
        if (kept < 0) return;
        ::dup2(kept, STDERR_FILENO);
        ::close(kept);
    }
    SilencedStandardError(const SilencedStandardError&) = delete;
    SilencedStandardError& operator=(const SilencedStandardError&) = delete;

private:
    int kept;
};

} // namespace

PictureCommandOutput PictureColoursOutput(const QString& picture, bool json)
{
    const PictureForColours read = [&] {
        const SilencedStandardError quiet;
        return ReadPictureForColours(picture);
    }();
    if (!read.fault.isEmpty()) return {1, QStringLiteral("quillane : %1\n").arg(read.fault)};
    const PictureColours colours = QuantisePicture(read.pixels);
    // No window to take a hue from: a grey base colour starts from the hue row's first.
    const RoleProposal proposal = ProposeRoles(colours, 1);
    if (json) return {0, QString::fromStdString(PictureColoursJson(colours, proposal)) + u'\n'};
    return {0, QString::fromStdU16String(CompositionText(proposal.roles)) + u'\n'};
}

int PrintPictureColours(int argc, char* argv[], const QString& picture, bool json)
{
    // Qt's image plugins and the drawing of an SVG want a GUI application; the offscreen
    // platform gives one on a machine without any display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // What Qt and the decoders have to say (a damaged JPEG, no runtime folder) stays
    // unsaid: the fault line is the one line of the standard error.
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
    QLoggingCategory::setFilterRules(QStringLiteral("qt.gui.imageio*=false"));
    const QGuiApplication application(argc, argv);
    const PictureCommandOutput printed = PictureColoursOutput(picture, json);
    std::fputs(printed.output.toUtf8().constData(), printed.exitCode == 0 ? stdout : stderr);
    return printed.exitCode;
}
