// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/exports/client_sheet_export.h"

#include "app/exports/colour_export_menus.h"
#include "app/window/depart.h"
#include "app/shared/globals.h"
#include "app/shared/window_action.h"
#include "pictures/client_sheet.h"
#include "widgets/track_bar.h"

#include <QAction>
#include <QLocale>
#include <QMenu>

ClientSheetExport::ClientSheetExport(TDepart* window, ColourExportMenus& exports, const QList<QMenu*>& menus)
    : QObject(window)
{
    exportAction = AddWindowAction(window, QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_F),
                                   QStringLiteral("Exporter la fiche client…"));
    AppendAfterSeparator(exportAction, menus);

    connect(exportAction, &QAction::triggered, this, [window, exports = &exports] {
        exports->exportFile(QStringLiteral("Documents PDF (*.pdf)"), QStringLiteral(".pdf"), [window] {
            ClientSheet sheet;
            sheet.date = QDate::currentDate();
            sheet.hue = window->Tteinte->position();
            sheet.saturation = window->Tsaturation->position();
            sheet.luminosity = window->TLum->position();
            sheet.palette = Palette;
            sheet.roleColours = RoleColour;
            sheet.templates = window->PreviewTemplates();
            return ClientSheetPdf(sheet, ClientSheetPageSize(PaperLocale()));
        });
    });
}

QLocale ClientSheetExport::PaperLocale()
{
    for (const char* variable : {"LC_ALL", "LC_PAPER", "LANG"}) {
        const QString name = qEnvironmentVariable(variable);
        if (!name.isEmpty()) return QLocale(name);
    }
    return QLocale::system();
}
