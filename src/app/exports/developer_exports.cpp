// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/exports/developer_exports.h"

#include "app/commands/command_list.h"
#include "app/exports/colour_export_menus.h"
#include "app/files/composition_files.h"
#include "app/shared/file_dialog.h"
#include "app/shared/globals.h"
#include "app/shared/user_questions.h"
#include "app/shared/window_routines.h"
#include "model/dark_variant.h"
#include "pictures/mockup_contrast.h"

#include <QAction>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>

#include <cerrno>

namespace {

// Offers the window's composition in formats for developers, some as one text file, others as a
// set of files in a folder. Two tables drive it, pairing a menu text with the function that writes
// the format, and the constructor turns each row into a command. A triggered command takes the
// composition's shades afresh through WindowCompositionShades. Text formats then go through
// ColourExportMenus, which is given the filter, the suffix and a function making the content;
// folder formats go through exportFolder, which asks for the place and hands the files to
// WriteFolderFiles.
struct TextFormat {
    const char* saveText;
    const char* filter;
    const char* suffix;
    std::string (*write)(const std::vector<RoleShades>& roles);
};

// The commands keep references to these rows, so the table has to last as long as they do. A new
// row is enough to get a new command.
const TextFormat TextFormats[] = {
    {"Exporter en CSS clair et sombre avec nuances…", "Feuilles de style CSS (*.css)", ".css", &CssLightDark},
    {"Exporter en thème Tailwind CSS…", "Feuilles de style CSS (*.css)", ".css", &TailwindTheme},
    {"Exporter en partiel Sass…", "Partiels Sass (*.scss)", ".scss", &SassPartial},
};

struct FolderFormat {
    const char* saveText;
    std::vector<FolderFile> (*write)(const std::vector<RoleShades>& roles);
};

const FolderFormat FolderFormats[] = {
    {"Exporter en ressources Android…", &AndroidResources},
    {"Exporter en catalogue de couleurs iOS…", &AssetCatalog},
};

} // namespace

std::vector<RoleShades> WindowCompositionShades(const WindowRoutines& routines)
{
    const RoleColours& colours = routines.roleColours();
    return CompositionShades(colours, DarkVariant(colours, MockupTextPairs(routines.templates())));
}

std::optional<QString> WriteFolderFiles(const QString& folder, const std::vector<FolderFile>& files)
{
    const QDir root(folder);
    for (const FolderFile& file : files) {
        // The file's path is taken from the chosen folder: "a/b.xml" in "/tmp/out" gives
        // "/tmp/out/a/b.xml", whose parent "/tmp/out/a" is made first.
        const QString path = root.filePath(QString::fromStdString(file.path));
        const QString parent = QFileInfo(path).absolutePath();
        // mkpath also succeeds on a folder that exists, so files sharing a parent can each ask for
        // it. It gives no cause when it fails, hence the fixed error code.
        if (!QDir().mkpath(parent)) return FileErrorText(EACCES, parent);
        // The first failure ends the loop; files written before it stay in the folder.
        if (auto failure = SaveFileAtomically(path, QByteArray::fromStdString(file.text))) return failure;
    }
    return std::nullopt;
}

DeveloperExports::DeveloperExports(WindowRoutines& routines, ColourExportMenus& exports, UserQuestions& questions)
    : QObject(routines.window()), routines(routines), questions(questions)
{
    const auto add = [window = routines.window()](const char* text) {
        return AddCommand(window, {QString::fromUtf8(text),
                                   {},
                                   CommandGroup::File,
                                   QStringLiteral("exporter fichier développeur code composition sombre nuances"),
                                   QStringLiteral("Exporter la composition"),
                                   PreviewMenu});
    };
    for (const TextFormat& format : TextFormats)
        connect(add(format.saveText), &QAction::triggered, this, [this, &format, exports = &exports] {
            // The content is passed as a function, so the shades are read when exportFile calls
            // it, not when the menu is built.
            exports->exportFile(format.filter, format.suffix, [this, &format] {
                return QByteArray::fromStdString(format.write(WindowCompositionShades(this->routines)));
            });
        });
    for (const FolderFormat& format : FolderFormats)
        connect(add(format.saveText), &QAction::triggered, this,
                [this, &format] { exportFolder(format.write(WindowCompositionShades(this->routines))); });
}

QFileDialog* DeveloperExports::folderDialog()
{
    if (!folderChooser) {
        folderChooser = NewFileDialog(routines.window(), QFileDialog::AcceptSave);
        folderChooser->setFileMode(QFileDialog::Directory);
        folderChooser->setOption(QFileDialog::ShowDirsOnly);
        folderChooser->setDirectory(ProgramDir);
    }
    return folderChooser;
}

void DeveloperExports::exportFolder(const std::vector<FolderFile>& files)
{
    const QString chosen = questions.chooseFile(folderDialog());
    // An empty name means that no folder was chosen.
    if (chosen.isEmpty()) return;
    if (const std::optional<QString> failure = WriteFolderFiles(chosen, files))
        questions.showMessage(QMessageBox::Critical, *failure);
}
