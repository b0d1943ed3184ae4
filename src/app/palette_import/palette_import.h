// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "app/files/palette_files.h"

#include <QObject>
#include <QString>

class QAction;
class PictureColoursDialog;
class WindowRoutines;

// Colours that come back from outside: a palette, a theme, an export or a composition's code
// opened ("Ouvrir", a drop, the command line, a link), the colours of the clipboard's text
// ("Coller des couleurs", Ctrl+Maj+V), and the composition's own code copied ("Copier le lien
// de la composition"). A palette that names its roles, and a code, give the composition at
// once, as one step; any other shows the proposal of "Extraire d'une image" first, applied as
// one step by "Appliquer".
class PaletteImport : public QObject {
    Q_OBJECT
public:
    explicit PaletteImport(WindowRoutines& routines);

    // A file, a folder or a code, as "Ouvrir" takes what is not a .cmp file.
    void openSource(const QString& source);
    // Every colour of a text (pasted, dropped).
    void openText(const QString& text);
    // Opens `source` when it is something "Ouvrir" reads beyond composition files: a code,
    // a folder, a file whose suffix names a palette, a theme or an export. Says whether it did.
    bool takeSource(const QString& source);
    // Opens the composition's code a text holds (Ctrl+V, a drop); says whether there was one.
    bool takeCode(const QString& text);

    QAction* pasteColours() const { return paste; }
    QAction* copyShareLink() const { return share; }

    // The proposal shown, if any (for tests).
    PictureColoursDialog* dialog() const { return current; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void take(const CompositionSource& source, const QString& step);
    void apply(const ImportedComposition& composition, const QString& step);

    WindowRoutines& routines;
    QAction* paste;
    QAction* share;
    PictureColoursDialog* current = nullptr;
};
