#include "app/about_box.h"
#include "app/depart.h"
#include "app/identity.h"
#include "pictures/icon_cursor.h"

#include <QApplication>
#include <QIcon>
#include <QLibraryInfo>
#include <QLocale>
#include <QPixmap>
#include <QScreen>
#include <QStyle>
#include <QTranslator>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(AppName);
    QApplication::setApplicationVersion(AppVersion);
    QApplication::setOrganizationName(AppName);
    // The desktop groups the window under its entry and icon by this name.
    QGuiApplication::setDesktopFileName(AppDesktopId);
    QApplication::setWindowIcon(QIcon(QPixmap::fromImage(DrawAppIcon())));

    // Qt's own dialogs and message boxes speak French.
    QLocale::setDefault(QLocale(QLocale::French, QLocale::France));
    QTranslator qtFrench;
    if (qtFrench.load(QLocale(QLocale::French), "qtbase", "_", QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(&qtFrench);

    TDepart window;
    window.setGeometry(QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, window.size(),
                                           QGuiApplication::primaryScreen()->availableGeometry()));
    new TAboutBox(&window); // hidden until "?" shows it; the window owns it
    window.show();
    return QApplication::exec();
}
