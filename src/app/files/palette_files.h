// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/palette_roles.h"

#include <QString>

#include <optional>

// Colours from outside, read from where the user names them: a composition file, any
// palette file or theme Quillane reads (model/palette_import.h), a folder (an asset catalog,
// Android resources) or a composition's code. Nothing here shows anything; the command line
// and the window share it.

// Whether `text` is a composition's code ("quillane:…", any letter case) rather than a path.
bool IsShareCodeText(const QString& text);

// The composition the source gives, or one French line saying why there is none. A file
// larger than the palettes' cap is refused by its size, before it is read.
struct CompositionSource {
    std::optional<ImportedComposition> composition;
    QString fault;
};
CompositionSource ReadCompositionSource(const QString& source, int greyHue);

// The composition of bytes already in hand (dropped, pasted): the same readers.
CompositionSource CompositionOfBytes(const QByteArray& bytes, int greyHue);

// The suffixes of the files "Ouvrir" lists, for its filters.
QStringList PaletteFileSuffixes();
