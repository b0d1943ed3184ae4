// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/composition_text.h"

#include <QByteArray>
#include <QString>

#include <optional>

// Files of compositions: safe saving, bounded reading and the French texts of their
// failures, ready for a message box. Nothing here shows anything itself.

// The text of a failed file operation: the French text of the system's error code,
// then the file's name on a line of its own.
QString FileErrorText(int systemCode, const QString& path);

// Writes `bytes` to a temporary file beside `path` and puts it in the target's place only
// once everything is written and flushed, so that on any failure the previous file stays
// byte for byte as it was. The one exception is a writable file in a folder that refuses
// new files: it is rewritten in place. Returns the failure's text, or nothing when saved.
std::optional<QString> SaveFileAtomically(const QString& path, const QByteArray& bytes);

// At most `maxBytes` from the start of a file, read without ever waiting for data that is
// not there yet: a pipe or a device yields at once whatever it holds.
struct FilePrefix {
    QByteArray bytes;
    std::optional<QString> error; // the failure's text instead of the bytes
};
FilePrefix ReadFilePrefix(const QString& path, qint64 maxBytes);

// What the composition reader shows for a file that holds no composition.
QString NotACompositionText();

// The name a composition is saved under: the chosen one, with ".cmp" appended unless it
// already ends in exactly ".cmp" (letter case included).
QString CompositionSaveName(const QString& chosen);

// The file the open dialog's answer names. The dialog appends ".cmp" to any typed name
// without a dot; a name that exists as typed (and not with ".cmp") is taken as typed.
QString CompositionOpenName(const QString& chosen);

// Whether the reader takes the file at all: its extension is "cmp" in any letter case.
bool HasCompositionExtension(const QString& path);

std::optional<QString> SaveCompositionFile(const QString& path, const RoleColours& colours);

// The five colours of a composition file, or the text to show: an input/output failure,
// or NotACompositionText() for a file that is not one.
struct CompositionFileRead {
    std::optional<RoleColours> colours;
    QString message;
};
CompositionFileRead ReadCompositionFile(const QString& path);
