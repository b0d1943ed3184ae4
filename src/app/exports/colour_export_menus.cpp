// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/exports/colour_export_menus.h"

#include "app/commands/command_list.h"
#include "app/files/composition_files.h"
#include "app/shared/file_dialog.h"
#include "app/shared/globals.h"
#include "app/shared/user_questions.h"
#include "app/shared/window_routines.h"
#include "model/colour_exports.h"
#include "model/developer_formats.h"
#include "pictures/mockup_contrast.h"

#include <QAction>
#include <QClipboard>
#include <QFileDialog>
#include <QGuiApplication>
#include <QFileInfo>

#include <functional>

namespace {

struct ExportFormat {
    const char* saveText;
    const char* copyText; // none for a binary file
    const char* filter;
    const char* suffix; // with its dot; appended to a chosen name that lacks it
    std::string (*write)(const std::string& title, const std::vector<NamedColour>& colours);
    // Where a composition's file holds more than its five colours: its design tokens carry each
    // role's scale and the dark variant, as "--export tokens" writes them. None: `write`.
    std::string (*writeComposition)(const std::vector<RoleShades>& roles);
};

const ExportFormat ExportFormats[] = {
    {"Exporter en CSS…", "Copier comme CSS", "Feuilles de style CSS (*.css)", ".css",
     [](const std::string&, const std::vector<NamedColour>& c) { return CssCustomProperties(c); }, nullptr},
    {"Exporter en palette GIMP…", "Copier comme palette GIMP", "Palettes GIMP (*.gpl)", ".gpl", &GimpPalette, nullptr},
    {"Exporter en jetons de design…", "Copier comme jetons de design", "Jetons de design (*.tokens.json)",
     ".tokens.json", [](const std::string&, const std::vector<NamedColour>& c) { return DesignTokens(c); },
     &DesignTokensWithShades},
    {"Exporter en nuancier Adobe (ASE)…", nullptr, "Nuanciers Adobe Swatch Exchange (*.ase)", ".ase",
     &AdobeSwatchExchange, nullptr},
};

QString ExportSaveName(const QString& chosen, const QString& suffix)
{
    return chosen.endsWith(suffix, Qt::CaseInsensitive) ? chosen : chosen + suffix;
}

} // namespace

ColourExportMenus::ColourExportMenus(WindowRoutines& routines) : QObject(routines.window()), routines(routines)
{
    struct Source {
        const char* submenu; // in the main menu and the right-button menu `menu`
        CommandMenu menu;
        const char* fileName; // the name the dialog suggests, before its suffix
        std::function<std::string()> title;
        std::function<std::vector<NamedColour>()> colours;
        std::function<std::vector<RoleShades>()> shades; // the composition's roles with their dark
                                                         // colours and scales; none for the palette
    };
    const Source sources[] = {
        {"Exporter la palette",
         CodeGridMenu,
         "palette",
         [r = &routines] {
             const BaseColour base = r->baseColour();
             return PaletteExportTitle(base.hue, base.saturation, base.luminosity);
         },
         [r = &routines] { return PaletteNamedColours(r->palette()); },
         {}},
        {"Exporter la composition", PreviewMenu, "composition",
         [r = &routines] { return CompositionExportTitle(r->roleColours()); },
         [r = &routines] { return CompositionNamedColours(r->roleColours()); },
         [r = &routines] {
             return CompositionShades(r->roleColours(), MockupDarkVariant(r->roleColours(), r->templates()));
         }},
    };
    const auto textOf = [](const ExportFormat& format, const Source& source) {
        return [&format, source] {
            return format.writeComposition && source.shades ? format.writeComposition(source.shades())
                                                            : format.write(source.title(), source.colours());
        };
    };
    for (const Source& source : sources) {
        const auto add = [&source, window = routines.window()](const char* text) {
            return AddCommand(window, {QString::fromUtf8(text),
                                       {},
                                       CommandGroup::File,
                                       QStringLiteral("exporter fichier couleurs ") + QLatin1String(source.fileName),
                                       QString::fromUtf8(source.submenu),
                                       source.menu});
        };
        for (const ExportFormat& format : ExportFormats) {
            const auto text = textOf(format, source);
            connect(add(format.saveText), &QAction::triggered, this, [this, text, &format, name = source.fileName] {
                // Titled and named as the web page's export is: the entry without its dots.
                QString title = QString::fromUtf8(format.saveText);
                title.chop(1);
                dialog()->setWindowTitle(title);
                dialog()->selectFile(QLatin1String(name) + QLatin1String(format.suffix));
                exportFile(format.filter, format.suffix, [&text] { return QByteArray::fromStdString(text()); });
            });
        }
        for (const ExportFormat& format : ExportFormats) {
            if (!format.copyText) continue;
            const auto text = textOf(format, source);
            connect(add(format.copyText), &QAction::triggered, this,
                    [text] { QGuiApplication::clipboard()->setText(QString::fromStdString(text())); });
        }
    }
}

QFileDialog* ColourExportMenus::dialog()
{
    if (!saveDialog) {
        saveDialog = NewFileDialog(routines.window(), QFileDialog::AcceptSave);
        saveDialog->setDirectory(ProgramDir);
    }
    return saveDialog;
}

void ColourExportMenus::exportFile(const QString& filter, const QString& suffix,
                                   const std::function<QByteArray()>& write, QFileDialog* own)
{
    UserQuestions& questions = routines.questions();
    QFileDialog* asking = own ? own : dialog();
    asking->setNameFilter(filter);
    const QString chosen = questions.chooseFile(asking);
    if (chosen.isEmpty()) return;
    const QString path = ExportSaveName(chosen, suffix);
    // A file that exists is asked about here, whether the dialog saw its name or not.
    if (QFileInfo::exists(path) && !questions.confirmReplace(path)) return;
    if (const std::optional<QString> failure = SaveFileAtomically(path, write()))
        questions.showMessage(QMessageBox::Critical, *failure);
}
