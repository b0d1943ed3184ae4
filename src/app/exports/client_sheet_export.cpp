// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/exports/client_sheet_export.h"

#include "app/exports/colour_export_menus.h"
#include "app/shared/window_action.h"
#include "app/shared/window_routines.h"
#include "pictures/client_sheet.h"

#include <QAction>
#include <QLocale>
#include <QMenu>

ClientSheetExport::ClientSheetExport(WindowRoutines& routines, ColourExportMenus& exports, const QList<QMenu*>& menus)
    : QObject(routines.window())
{
    exportAction = AddWindowAction(routines.window(), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_F),
                                   QStringLiteral("Exporter la fiche client…"));
    AppendAfterSeparator(exportAction, menus);

    connect(exportAction, &QAction::triggered, this, [r = &routines, exports = &exports] {
        exports->exportFile(QStringLiteral("Documents PDF (*.pdf)"), QStringLiteral(".pdf"), [r] {
            ClientSheet sheet;
            sheet.date = QDate::currentDate();
            const BaseColour base = r->baseColour();
            sheet.hue = base.hue;
            sheet.saturation = base.saturation;
            sheet.luminosity = base.luminosity;
            sheet.palette = r->palette();
            sheet.roleColours = r->roleColours();
            sheet.templates = r->templates();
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
