// SPDX-License-Identifier: GPL-3.0-or-later
// "Exporter la maquette en HTML…" from the menus and its key: the page of the role colours
// shown, written through the save dialog, and nothing written when cancelled or refused.
#include "support/app_fixture.h"
#include "support/save_answers.h"

#include "model/dark_variant.h"
#include "model/mockup_page.h"
#include "pictures/mockup_contrast.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QMenu>
#include <QTemporaryDir>

#include <vector>

namespace {

QByteArray Contents(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QAction* PageEntry(QMenu* menu)
{
    for (QAction* action : menu->actions())
        if (action->text() == QStringLiteral("Exporter la maquette en HTML…")) return action;
    return nullptr;
}

class MockupPageExportTest : public SavingTest {
protected:
    // The page of the colours shown, with the dark variant made for the mock-up's text.
    std::string page()
    {
        return MockupPage(RoleColour, DarkVariant(RoleColour, MockupTextPairs(w().PreviewTemplates())));
    }
};

TEST_F(MockupPageExportTest, BothMenusAndTheKeyWriteThePageOfTheColoursShown)
{
    w().SetRoleColour(roTonique, 0x00336699);
    struct Route {
        const char* name;
        std::function<void()> run;
        const char *chosen, *written;
    };
    const Route routes[] = {
        {"preview's menu", [this] { PageEntry(menus().preview)->trigger(); }, "page", "page.html"},
        {"code grid's menu", [this] { PageEntry(menus().codeGrid)->trigger(); }, "page.HTM", "page.HTM"},
        {"Ctrl+Maj+H", [this] { QTest::keyClick(&w(), Qt::Key_H, Qt::ControlModifier | Qt::ShiftModifier); },
         "clavier.html", "clavier.html"},
    };
    for (const Route& route : routes) {
        answer = dir.filePath(route.chosen);
        const int before = dialogs;
        route.run();
        EXPECT_EQ(dialogs, before + 1) << route.name;
        EXPECT_EQ(filters, QStringList{"Pages web (*.html *.htm)"}) << route.name;
        EXPECT_EQ(Contents(dir.filePath(route.written)).toStdString(), page()) << route.name;
    }
    EXPECT_NE(page().find("--tonique: #996633;"), std::string::npos);
    // The page follows the reader's dark mode with the dark variant of the colours shown.
    EXPECT_NE(page().find("@media (prefers-color-scheme: dark)"), std::string::npos);
    EXPECT_TRUE(messages.empty());
    EXPECT_TRUE(questions.empty());
}

TEST_F(MockupPageExportTest, CancelledRefusedOrFailedWritesNothing)
{
    QFile existing(dir.filePath("garde.html"));
    ASSERT_TRUE(existing.open(QIODevice::WriteOnly));
    existing.write("ancien");
    existing.close();
    QAction* entry = PageEntry(menus().preview);
    ASSERT_TRUE(entry);

    answer.clear(); // the dialog cancelled
    entry->trigger();
    answer = dir.filePath("garde"); // ".html" added: asked about, and refused
    entry->trigger();
    EXPECT_EQ(questions, std::vector<QString>{dir.filePath("garde.html")});
    EXPECT_EQ(Contents(dir.filePath("garde.html")), "ancien");
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"garde.html"});
    EXPECT_TRUE(messages.empty());

    answer = dir.filePath("absent/page.html");
    entry->trigger();
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_TRUE(messages[0].contains("page.html")) << messages[0].toStdString();
    EXPECT_FALSE(QFile::exists(answer));
}

} // namespace
