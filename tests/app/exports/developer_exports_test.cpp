// SPDX-License-Identifier: GPL-3.0-or-later
// The composition exported from the preview's menu for front-end and app builds: files and
// folders hold the window's colours, their dark variant and their steps.
#include "support/app_fixture.h"

#include "app/exports/developer_exports.h"
#include "model/dark_variant.h"
#include "pictures/mockup_contrast.h"

#include <QAction>
#include <QFile>
#include <QFileDialog>
#include <QMenu>
#include <QTemporaryDir>

namespace {

QByteArray Contents(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

class DeveloperExportMenus : public MainWindowTest {
protected:
    void SetUp() override
    {
        MainWindowTest::SetUp();
        window->userQuestions().chooseFile = [this](QFileDialog* dialog) {
            filters = dialog->nameFilters();
            folders = dialog->fileMode() == QFileDialog::Directory;
            return answer;
        };
        window->userQuestions().showMessage = [this](QMessageBox::Icon, const QString& text) { messages << text; };
        // A composition of the user's own: each role given a colour of the palette.
        for (int role = 0; role < RoleCount; ++role)
            window->SetRoleColour(TRole(role), ColourValue(PaletteEntryAt(200, 60, 55, 2 * role)));
    }

    void run(const char* text)
    {
        if (QAction* action = MenuEntry(menus().preview, QString::fromUtf8(text))) return action->trigger();
        ADD_FAILURE() << "no entry " << text;
    }

    std::vector<RoleShades> expected() const
    {
        return CompositionShades(RoleColour, DarkVariant(RoleColour, MockupTextPairs(window->PreviewTemplates())));
    }

    QTemporaryDir dir;
    QString answer;
    QStringList filters, messages;
    bool folders = false;
};

TEST_F(DeveloperExportMenus, TextFormatsHoldTheWindowsCompositionWithItsDarkVariantAndSteps)
{
    struct Case {
        const char* entry;
        const char* chosen;
        const char* saved;
        const char* filter;
        std::string (*write)(const std::vector<RoleShades>&);
    };
    const Case cases[] = {
        {"Exporter en CSS clair et sombre avec nuances…", "clair-sombre", "clair-sombre.css",
         "Feuilles de style CSS (*.css)", &CssLightDark},
        {"Exporter en thème Tailwind CSS…", "theme.css", "theme.css", "Feuilles de style CSS (*.css)", &TailwindTheme},
        {"Exporter en partiel Sass…", "_couleurs", "_couleurs.scss", "Partiels Sass (*.scss)", &SassPartial},
    };
    for (const Case& c : cases) {
        answer = dir.filePath(c.chosen);
        run(c.entry);
        EXPECT_EQ(filters, QStringList{c.filter}) << c.entry;
        EXPECT_EQ(Contents(dir.filePath(c.saved)).toStdString(), c.write(expected())) << c.entry;
    }
    EXPECT_TRUE(messages.isEmpty()) << messages.join('\n').toStdString();
}

TEST_F(DeveloperExportMenus, FolderFormatsFillTheChosenFolder)
{
    answer = dir.filePath("res");
    run("Exporter en ressources Android…");
    EXPECT_TRUE(folders);
    for (const FolderFile& file : AndroidResources(expected()))
        EXPECT_EQ(Contents(dir.filePath("res/" + QString::fromStdString(file.path))).toStdString(), file.text);

    answer = dir.filePath("Couleurs.xcassets");
    run("Exporter en catalogue de couleurs iOS…");
    const std::vector<FolderFile> catalog = AssetCatalog(expected());
    ASSERT_EQ(catalog.size(), 6U);
    for (const FolderFile& file : catalog)
        EXPECT_EQ(Contents(dir.filePath("Couleurs.xcassets/" + QString::fromStdString(file.path))).toStdString(),
                  file.text);
    EXPECT_TRUE(messages.isEmpty()) << messages.join('\n').toStdString();
}

TEST_F(DeveloperExportMenus, AFolderThatCannotBeMadeIsReportedAndACancelWritesNothing)
{
    QFile blocker(dir.filePath("occupe"));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    answer = dir.filePath("occupe/res");
    run("Exporter en ressources Android…");
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages[0].contains(dir.filePath("occupe"))) << messages[0].toStdString();

    answer.clear();
    run("Exporter en catalogue de couleurs iOS…");
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries), QStringList{"occupe"});
}

} // namespace
