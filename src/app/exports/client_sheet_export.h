// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QString>

class ColourExportMenus;
class QAction;
class QFileDialog;
class QLineEdit;
class QLocale;
class WindowRoutines;

// "Exporter la fiche client…" (Ctrl+Maj+F, and in the menus of the code grid and the
// preview): the project and the client, the palette, the roles, the mock-up, its views with
// each colour-vision deficiency, its contrasts and its dark variant, as a PDF for the client,
// on the paper of the user's locale. Its save dialog asks for the project's and the client's
// names under the file's, filled with the last ones given.
class ClientSheetExport : public QObject {
    Q_OBJECT
public:
    // Written through `exports`, which asks where and writes safely.
    ClientSheetExport(WindowRoutines& routines, ColourExportMenus& exports);

    QAction* action() const { return exportAction; }

    // The save dialog, made on first use with its two names; in it the line edits
    // "projet" and "client" (their object names).
    QFileDialog* dialog();

    // Where the names are kept between runs; tests give a file of their own.
    void setSettingsFile(const QString& path) { settingsFile = path; }

    // The locale that names the user's paper: LC_ALL, else LC_PAPER, else LANG, as the C
    // library reads them; the system's locale where none is set.
    static QLocale PaperLocale();

private:
    void exportSheet();

    WindowRoutines& routines;
    ColourExportMenus& exports;
    QAction* exportAction;
    QFileDialog* sheetDialog = nullptr;
    QLineEdit* projectEdit = nullptr;
    QLineEdit* clientEdit = nullptr;
    QString settingsFile;
};
