// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/exports/client_sheet_export.h"

#include "app/commands/command_list.h"
#include "app/exports/client_names.h"
#include "app/exports/colour_export_menus.h"
#include "app/shared/file_dialog.h"
#include "app/shared/window_routines.h"
#include "pictures/client_sheet.h"

#include <QAction>
#include <QFileDialog>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>

ClientSheetExport::ClientSheetExport(WindowRoutines& routines, ColourExportMenus& exports)
    : QObject(routines.window()), routines(routines), exports(exports), settingsFile(ClientNamesSettingsFile())
{
    exportAction = AddCommand(routines.window(), {QStringLiteral("Exporter la fiche client…"),
                                                  QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_F),
                                                  CommandGroup::File,
                                                  QStringLiteral("pdf client document présentation"),
                                                  {},
                                                  PreviewMenu | CodeGridMenu});
    connect(exportAction, &QAction::triggered, this, &ClientSheetExport::exportSheet);
}

QFileDialog* ClientSheetExport::dialog()
{
    if (sheetDialog) return sheetDialog;
    sheetDialog = NewFileDialog(routines.window(), QFileDialog::AcceptSave);
    sheetDialog->setWindowTitle(QStringLiteral("Exporter la fiche client"));
    // The names go into the dialog's own rows, which a desktop's dialog would not have.
    sheetDialog->setOption(QFileDialog::DontUseNativeDialog);
    auto* grid = qobject_cast<QGridLayout*>(sheetDialog->layout());
    const auto addRow = [this, grid](const QString& label, const QString& name, const QString& hint) {
        auto* edit = new QLineEdit(sheetDialog);
        edit->setObjectName(name);
        edit->setPlaceholderText(hint);
        edit->setClearButtonEnabled(true);
        auto* caption = new QLabel(label, sheetDialog);
        caption->setBuddy(edit);
        if (grid) {
            const int row = grid->rowCount();
            grid->addWidget(caption, row, 0);
            grid->addWidget(edit, row, 1);
        }
        return edit;
    };
    const QString hint = QStringLiteral("en tête de la fiche\u00a0; vide, une ligne à remplir à la main");
    projectEdit = addRow(QStringLiteral("Projet\u00a0:"), QStringLiteral("projet"), hint);
    clientEdit = addRow(QStringLiteral("Client\u00a0:"), QStringLiteral("client"), hint);
    return sheetDialog;
}

void ClientSheetExport::exportSheet()
{
    QFileDialog* files = dialog();
    const ClientNames remembered = ReadClientNames(settingsFile);
    projectEdit->setText(remembered.project);
    clientEdit->setText(remembered.client);
    // The folder of the other exports, and theirs after this one.
    files->setDirectory(exports.dialog()->directory());
    exports.exportFile(
        QStringLiteral("Documents PDF (*.pdf)"), QStringLiteral(".pdf"),
        [this] {
            const ClientNames names{projectEdit->text().simplified(), clientEdit->text().simplified()};
            WriteClientNames(settingsFile, names);
            ClientSheet sheet;
            sheet.project = names.project;
            sheet.client = names.client;
            sheet.date = QDate::currentDate();
            const BaseColour base = routines.baseColour();
            sheet.hue = base.hue;
            sheet.saturation = base.saturation;
            sheet.luminosity = base.luminosity;
            sheet.palette = routines.palette();
            sheet.roleColours = routines.roleColours();
            sheet.templates = routines.templates();
            return ClientSheetPdf(sheet, ClientSheetPageSize(PaperLocale()));
        },
        files);
    exports.dialog()->setDirectory(files->directory());
}

QLocale ClientSheetExport::PaperLocale()
{
    for (const char* variable : {"LC_ALL", "LC_PAPER", "LANG"}) {
        const QString name = qEnvironmentVariable(variable);
        if (!name.isEmpty()) return QLocale(name);
    }
    return QLocale::system();
}
