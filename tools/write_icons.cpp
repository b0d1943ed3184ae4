// SPDX-License-Identifier: GPL-3.0-or-later
// Writes the program icon into an icon-theme tree, at every size the desktop asks
// for, drawn by the same code as the window's icon:
//   quillane_icons FOLDER NAME  ->  FOLDER/<n>x<n>/apps/NAME.png
#include "pictures/icon_cursor.h"

#include <QDir>
#include <QImage>
#include <QString>

#include <cstdio>

namespace {

constexpr int ThemeSizes[] = {16, 32, 48, 64, 128, 256};

} // namespace

int main(int argc, char* argv[])
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s FOLDER NAME\n", argv[0]);
        return 2;
    }
    const QString root = QString::fromLocal8Bit(argv[1]);
    const QString name = QString::fromLocal8Bit(argv[2]);
    for (int size : ThemeSizes) {
        const QString folder = QStringLiteral("%1/%2x%2/apps").arg(root).arg(size);
        const QString file = folder + '/' + name + ".png";
        if (!QDir().mkpath(folder) || !DrawAppIcon(size).save(file, "PNG")) {
            std::fprintf(stderr, "%s: cannot write %s\n", argv[0], qPrintable(file));
            return 1;
        }
    }
    return 0;
}
