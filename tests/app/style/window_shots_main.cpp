// SPDX-License-Identifier: GPL-3.0-or-later
// Starts both windows as a user sees them and writes what they show into the folder
// named as the only argument: main.png and about.png, the grabs of the main window and
// the About box, and colours.txt, the window colour of the desktop, of a right-button
// menu and of a file dialog the window opens, one "name #rrggbb" a line. The desktop is
// whatever the environment makes it (platform theme, GTK theme).
#include "app/about/about_box.h"
#include "app/window/depart.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QMenu>
#include <QTest>

#include <cstdio>

namespace {

bool Grab(QWidget& window, const QString& path)
{
    window.show();
    if (!QTest::qWaitForWindowExposed(&window, 60000)) return false;
    QApplication::processEvents();
    return window.grab().toImage().save(path);
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    if (argc != 2) {
        std::fputs("usage: window_shots FOLDER\n", stderr);
        return 2;
    }
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    TDepart window;
    if (!Grab(window, folder.filePath("main.png"))) return 1;
    TAboutBox box(&window);
    if (!Grab(box, folder.filePath("about.png"))) return 1;

    const auto* menu = window.findChild<QMenu*>();
    QFile colours(folder.filePath("colours.txt"));
    if (!menu || !colours.open(QIODevice::WriteOnly)) return 1;
    const auto line = [&colours](const char* name, const QPalette& palette) {
        colours.write(QByteArray(name) + ' ' + palette.color(QPalette::Window).name().toLatin1() + '\n');
    };
    line("desktop", QApplication::palette());
    line("menu", menu->palette());
    line("dialog", window.SD()->palette());
    return 0;
}
