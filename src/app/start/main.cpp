// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/about/about_box.h"
#include "app/desk_pick/clipboard_holder.h"
#include "app/desk_pick/desk_pick.h"
#include "app/start/command_line.h"
#include "app/window/depart.h"
#include "app/start/identity.h"
#include "app/start/no_display.h"
#include "app/start/picture_command.h"
#include "app/start/command_line_export.h"
#include "app/start/command_line_import.h"
#include "pictures/icon_cursor.h"

#include <QApplication>
#include <QIcon>
#include <QLibraryInfo>
#include <QLocale>
#include <QPixmap>
#include <QScreen>
#include <QStyle>
#include <QTimer>
#include <QTranslator>

#include <cstdio>
#include <memory>

namespace {

bool LoadQtFrench(QTranslator& translator)
{
    return translator.load(QLocale(QLocale::French), "qtbase", "_", QLibraryInfo::path(QLibraryInfo::TranslationsPath));
}

struct Arguments {
    CommandLine request;
    QString platform; // what a -platform option names
};

// The command line, read with no window system at all, so that --help and --version
// answer anywhere. Qt's French words of the help come with its translator.
Arguments ReadArguments(int argc, char* argv[], bool french)
{
    QCoreApplication core(argc, argv);
    QTranslator qtFrench;
    if (french && LoadQtFrench(qtFrench)) QCoreApplication::installTranslator(&qtFrench);
    const QStringList arguments = QCoreApplication::arguments();
    // "-display :1" names the X display as DISPLAY does, and the lines below say so.
    if (const QString display = DisplayOption(arguments); !display.isEmpty() && qEnvironmentVariableIsEmpty("DISPLAY"))
        qputenv("DISPLAY", display.toLocal8Bit());
    return {ReadCommandLine(arguments, french), PlatformOption(arguments)};
}

int Print(const QString& text, FILE* stream, int code)
{
    std::fputs(text.toLocal8Bit().constData(), stream);
    return code;
}

} // namespace

int main(int argc, char* argv[])
{
    const bool french = UserSpeaksFrench();
    const Arguments arguments = ReadArguments(argc, argv, french);
    const CommandLine& request = arguments.request;
    if (request.exitCode) return Print(request.output, request.toStandardError ? stderr : stdout, *request.exitCode);
    if (!request.fromImage.isEmpty()) return PrintPictureColours(argc, argv, request.fromImage, request.json);
    if (request.importing) return RunCommandLineImport(request.importSource, request.exportOutput);
    if (request.sharing) return RunCommandLineShare(request.shareSource);
    if (request.exporting)
        return RunCommandLineExport(request.exportFormat, request.exportOutput, request.composition,
                                    request.sheetProject, request.sheetClient, request.scales, argc, argv);
    if (const QString line = NoDisplayLine(arguments.platform, french); !line.isEmpty()) return Print(line, stderr, 1);

    std::unique_ptr<QApplication> made;
    {
        const DisplayStartGuard guard(french);
        made = std::make_unique<QApplication>(argc, argv);
    }
    QApplication::setApplicationName(AppName);
    QApplication::setApplicationVersion(AppVersion);
    QApplication::setOrganizationName(AppName);
    // The desktop groups the window under its entry and icon by this name.
    QGuiApplication::setDesktopFileName(AppDesktopId);
    // A pick from the desk builds no window: the magnifier shows as soon as it can.
    if (request.clipboardToHold) return HoldClipboard(*request.clipboardToHold);
    if (request.pick) return PickFromTheDesk(request.pickFormat);
    QApplication::setWindowIcon(QIcon(QPixmap::fromImage(DrawAppIcon())));

    // Qt's own dialogs and message boxes speak French.
    QLocale::setDefault(QLocale(QLocale::French, QLocale::France));
    QTranslator qtFrench;
    if (LoadQtFrench(qtFrench)) QApplication::installTranslator(&qtFrench);

    TDepart window;
    window.setGeometry(QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, window.size(),
                                           QGuiApplication::primaryScreen()->availableGeometry()));
    new TAboutBox(&window); // hidden until "?" shows it; the window owns it
    window.show();
    // A file named on the command line (a file manager's "open with") opens once the
    // window is up, so that a refusal shows over it.
    if (!request.composition.isEmpty())
        QTimer::singleShot(0, &window, [&window, path = request.composition] { window.OpenComposition(path); });
    return QApplication::exec();
}
