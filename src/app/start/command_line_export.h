// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/scale_choice.h"

#include <QString>
#include <QStringList>

// "quillane --export FORMAT [--output PATH] COMPOSITION.cmp": a composition file written in
// one of the export formats with no window and no display.

// The formats, as the command line names them: css, tailwind, scss, android, ios, tokens,
// gpl, ase, html, pdf.
QStringList CommandLineExportFormats();
// The formats that cannot go to standard output and need --output: ase and pdf (a file),
// android and ios (a folder); or only the folder formats.
QStringList CommandLineFormatsNeedingOutput(bool foldersOnly = false);

// Reads `composition` and writes it as `format`: text formats to standard output when
// `output` is empty, otherwise to the file `output` names; android and ios into the folder
// `output` names; ase and pdf only to a file. A fault prints one French line on standard
// error and writes nothing. Returns the exit code: 0, or 1 on a fault. The PDF, the client
// sheet, names `project` and `client` (empty: a line to fill in by hand). `argc` and `argv`
// start the fonts the PDF needs. The developer formats cut their scales as `scales` says; the
// contrast steps they cannot reach are told on standard error, one French line each.
int RunCommandLineExport(const QString& format, const QString& output, const QString& composition,
                         const QString& project, const QString& client, const ScaleChoice& scales, int& argc,
                         char* argv[]);
