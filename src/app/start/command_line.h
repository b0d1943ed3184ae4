// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/scale_choice.h"

#include <QString>
#include <QStringList>

#include <optional>

// What the command line asks of Quillane. It is read before any window exists, so that
// --help and --version answer on a machine without a display.
struct CommandLine {
    QString composition;         // the file, folder or code to open once the window is up; empty: none
    QString fromImage;           // --from-image: the picture whose colours to print, no window
    bool json = false;           // --json: print them as JSON rather than as the clipboard's text
    std::optional<int> exitCode; // set when the program stops here: help, version, a fault
    QString output;              // what to print before stopping
    bool toStandardError = false;
    bool exporting = false; // --export: write the composition in a format, no window
    QString exportFormat;
    QString exportOutput; // --output; empty: standard output
    // --projet and --client: the names the client sheet (--export pdf) is for; empty: a line
    // is left to write each by hand.
    QString sheetProject, sheetClient;
    // --pin ROLE=STEP (as often as there are roles) and --scales lightness|contrast: how the
    // scales of the developer formats are cut.
    ScaleChoice scales;
    bool pick = false;                          // --pick: a colour of the screen printed and copied, no window
    QString pickFormat = QStringLiteral("hex"); // --format: hex, rgb, hsl or oklch
    // The hidden mode a pick leaves behind: the code kept on the clipboard once the pick has
    // ended; set (possibly empty) only in that mode.
    std::optional<QString> clipboardToHold;
    // --import: the palette, theme, folder or code whose composition to write as a .cmp file
    // (to --output, or standard output), no window.
    bool importing = false;
    QString importSource;
    // --share: the composition whose code to print, no window.
    bool sharing = false;
    QString shareSource;
};

// Reads `arguments` (the program's name first). The texts are French when `french`, the
// parser's own words ("Utilisation", "Option inconnue") too, with French spacing, whether
// Qt's translation is installed or not. Options that Qt takes itself (-platform, -style,
// ...) are let through to it.
CommandLine ReadCommandLine(const QStringList& arguments, bool french);

// Whether the user's language is French, as the environment says (LANGUAGE, LC_ALL,
// LC_MESSAGES, LANG).
bool UserSpeaksFrench();

// The arguments with those that Qt's GUI start-up takes itself removed.
QStringList WithoutToolkitOptions(const QStringList& arguments);

// The platform a -platform option names, or nothing.
QString PlatformOption(const QStringList& arguments);
// The X display a -display option names, or nothing.
QString DisplayOption(const QStringList& arguments);
