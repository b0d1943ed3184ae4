// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/developer_formats.h"

#include <QObject>
#include <QString>

#include <optional>
#include <vector>

class ColourExportMenus;
class QFileDialog;
class WindowRoutines;
struct UserQuestions;

// The composition for front-end and app builds, in "Exporter la composition": CSS with light and
// dark colours and the steps, a Tailwind CSS theme, a Sass partial and design tokens with the
// steps and the dark variant, each to a file; Android resources and an asset catalog, each
// into a folder chosen in a dialog of its own.
class DeveloperExports : public QObject {
    Q_OBJECT
public:
    DeveloperExports(WindowRoutines& routines, ColourExportMenus& exports, UserQuestions& questions);

    QFileDialog* folderDialog(); // made on first use

private:
    void exportFolder(const std::vector<FolderFile>& files);

    WindowRoutines& routines;
    UserQuestions& questions;
    QFileDialog* folderChooser = nullptr;
};

// The window's composition with its dark variant for the pairs the preview's report judges,
// and each role's scale.
std::vector<RoleShades> WindowCompositionShades(const WindowRoutines& routines);

// Writes `files` into `folder` (made, with the folders the paths name, where missing), each
// safely; the first failure's French text, or nothing when all are written.
std::optional<QString> WriteFolderFiles(const QString& folder, const std::vector<FolderFile>& files);
