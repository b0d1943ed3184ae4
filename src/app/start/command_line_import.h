// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// "quillane --import SOURCE [--output OUT.cmp]" and "quillane --share SOURCE": the
// composition a palette, a theme, a folder or a code gives, written with no window and no
// display. A fault prints one French line on standard error and writes nothing; the
// return value is the exit code, 0 or 1.

// The composition file's bytes, to `output` (saved whole or not at all) or standard output.
int RunCommandLineImport(const QString& source, const QString& output);

// The composition's code ("quillane:1-…") on a line of standard output.
int RunCommandLineShare(const QString& source);
