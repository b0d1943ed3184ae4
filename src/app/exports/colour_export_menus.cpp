// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/exports/colour_export_menus.h"

#include "app/files/composition_files.h"
#include "app/window/depart.h"
#include "app/shared/file_dialog.h"
#include "app/shared/globals.h"
#include "model/colour_exports.h"
#include "widgets/track_bar.h"

#include <QAction>
#include <QClipboard>
#include <QFileDialog>
#include <QGuiApplication>
#include <QFileInfo>
#include <QMenu>

#include <functional>

namespace {

struct ExportFormat {
    const char* saveText;
    const char* copyText; // none for a binary file
    const char* filter;
    const char* suffix; // with its dot; appended to a chosen name that lacks it
    std::string (*write)(const std::string& title, const std::vector<NamedColour>& colours);
};

const ExportFormat ExportFormats[] = {
    {"Exporter en CSS…", "Copier comme CSS", "Feuilles de style CSS (*.css)", ".css",
     [](const std::string&, const std::vector<NamedColour>& c) { return CssCustomProperties(c); }},
    {"Exporter en palette GIMP…", "Copier comme palette GIMP", "Palettes GIMP (*.gpl)", ".gpl", &GimpPalette},
    {"Exporter en jetons de design…", "Copier comme jetons de design", "Jetons de design (*.tokens.json)",
     ".tokens.json", [](const std::string&, const std::vector<NamedColour>& c) { return DesignTokens(c); }},
    {"Exporter en nuancier Adobe (ASE)…", nullptr, "Nuanciers Adobe Swatch Exchange (*.ase)", ".ase",
     &AdobeSwatchExchange},
};

QString ExportSaveName(const QString& chosen, const QString& suffix)
{
    return chosen.endsWith(suffix, Qt::CaseInsensitive) ? chosen : chosen + suffix;
}

} // namespace

ColourExportMenus::ColourExportMenus(TDepart& window, UserQuestions& questions, QMenu* paletteMenu,
                                     QMenu* compositionMenu)
    : QObject(&window), window(window), questions(questions)
{
    struct Source {
        QMenu* menu;
        std::function<std::string()> title;
        std::vector<NamedColour> (*colours)();
    };
    const Source sources[] = {
        {paletteMenu,
         [w = &window] {
             return PaletteExportTitle(w->Tteinte->position(), w->Tsaturation->position(), w->TLum->position());
         },
         [] { return PaletteNamedColours(Palette); }},
        {compositionMenu, [] { return CompositionExportTitle(RoleColour); },
         [] { return CompositionNamedColours(RoleColour); }},
    };
    for (const Source& source : sources) {
        source.menu->addSeparator();
        for (const ExportFormat& format : ExportFormats) {
            const auto text = [&format, source] { return format.write(source.title(), source.colours()); };
            connect(source.menu->addAction(QString::fromUtf8(format.saveText)), &QAction::triggered, this,
                    [this, text, &format] {
                        exportFile(format.filter, format.suffix, [&text] { return QByteArray::fromStdString(text()); });
                    });
        }
        for (const ExportFormat& format : ExportFormats) {
            if (!format.copyText) continue;
            const auto text = [&format, source] { return format.write(source.title(), source.colours()); };
            connect(source.menu->addAction(QString::fromUtf8(format.copyText)), &QAction::triggered, this,
                    [text] { QGuiApplication::clipboard()->setText(QString::fromStdString(text())); });
        }
    }
}

QFileDialog* ColourExportMenus::dialog()
{
    if (!saveDialog) {
        saveDialog = NewFileDialog(&window, QFileDialog::AcceptSave);
        saveDialog->setDirectory(ProgramDir);
    }
    return saveDialog;
}

void ColourExportMenus::exportFile(const QString& filter, const QString& suffix,
                                   const std::function<QByteArray()>& write)
{
    dialog()->setNameFilter(filter);
    const QString chosen = questions.chooseFile(dialog());
    if (chosen.isEmpty()) return;
    const QString path = ExportSaveName(chosen, suffix);
    // The dialog asked about the name it was given; a name it never saw is asked about here.
    if (path != chosen && QFileInfo::exists(path) && !questions.confirmReplace(path)) return;
    if (const std::optional<QString> failure = SaveFileAtomically(path, write()))
        questions.showMessage(QMessageBox::Critical, *failure);
}
