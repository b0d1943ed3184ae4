// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>

class ColourExportMenus;
class QAction;
class QMenu;
class QLocale;
class TDepart;

// "Exporter la fiche client…" (Ctrl+Maj+F, and in the menus of the code grid and the
// preview): the palette, the roles, the mock-up, its views with each colour-vision
// deficiency and its contrasts, as a PDF for the client, on the paper of the user's locale.
class ClientSheetExport : public QObject {
    Q_OBJECT
public:
    // Written through the export dialog of `exports`; listed in `menus`.
    ClientSheetExport(TDepart* window, ColourExportMenus& exports, const QList<QMenu*>& menus);

    QAction* action() const { return exportAction; }

    // The locale that names the user's paper: LC_ALL, else LC_PAPER, else LANG, as the C
    // library reads them; the system's locale where none is set.
    static QLocale PaperLocale();

private:
    QAction* exportAction;
};
