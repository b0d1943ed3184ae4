// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/desk_pick/desk_pick.h"

#include "app/desk_pick/clipboard_holder.h"
#include "app/picked_colours/picked_colours_file.h"
#include "app/screen_pick/screen_picker.h"
#include "model/colour_notations.h"

#include <QApplication>
#include <QTimer>

#include <chrono>
#include <cstdio>

namespace {

const QString PortalSilentText =
    QStringLiteral("Le portail du bureau n'a pas répondu\u00a0: aucune couleur n'a été prélevée.");
const QString ClipboardNotKeptText =
    QStringLiteral("Le code n'a pas pu être gardé dans le presse-papiers après la fin du programme.");

void PrintLine(const QString& text, FILE* stream)
{
    std::fputs((text + u'\n').toLocal8Bit().constData(), stream);
    std::fflush(stream);
}

// As the command line's other faults are said.
void PrintFault(const QString& text) { PrintLine(QStringLiteral("quillane : ") + text, stderr); }

} // namespace

int PickFromTheDesk(const QString& format)
{
    const ColourNotation* notation = NotationNamed(format.toStdString());
    if (!notation) return 1; // the command line admits only the notations' keywords
    ScreenPicker picker(nullptr);
    QTimer silence;
    silence.setSingleShot(true);
    QObject::connect(&picker, &ScreenPicker::picked, qApp, [notation](QColor colour) {
        const TPaletteEntry entry{colour.red(), colour.green(), colour.blue()};
        const QString code = QString::fromStdString(notation->write(entry));
        PrintLine(code, stdout);
        if (!HandClipboardToHolder(code)) PrintFault(ClipboardNotKeptText);
        PickedColoursFile::Remember(entry);
        QCoreApplication::exit(0);
    });
    QObject::connect(&picker, &ScreenPicker::cancelled, qApp, [] { QCoreApplication::exit(1); });
    QObject::connect(&picker, &ScreenPicker::failed, qApp, [](const QString& message) {
        PrintFault(message);
        QCoreApplication::exit(1);
    });
    // The portal's own picker may wait for the user a while, but not for ever.
    QObject::connect(&silence, &QTimer::timeout, qApp, [] {
        PrintFault(PortalSilentText);
        QCoreApplication::exit(1);
    });
    QTimer::singleShot(0, &picker, [&picker, &silence] {
        picker.start();
        if (picker.route == ScreenPickRoute::Portal) silence.start(std::chrono::seconds(PortalSilenceSeconds));
    });
    return QApplication::exec();
}
