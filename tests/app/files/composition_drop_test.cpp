// SPDX-License-Identifier: GPL-3.0-or-later
// A file dropped on the window opens as "Ouvrir" opens it.
#include "support/app_fixture.h"

#include "app/files/composition_files.h"

#include <QDropEvent>
#include <QFile>
#include <QMimeData>
#include <QTemporaryDir>
#include <QUrl>

#include <algorithm>
#include <vector>

namespace {

class CompositionDropTest : public MainWindowTest {
protected:
    void SetUp() override
    {
        MainWindowTest::SetUp();
        w().userQuestions().showMessage = [this](QMessageBox::Icon, const QString& text) { messages.push_back(text); };
    }

    // Drags `urls` over `target` (the window itself by default) and drops them; whether the
    // window took the drag.
    bool drop(const QList<QUrl>& urls, QWidget* target = nullptr)
    {
        if (!target) target = window.get();
        QMimeData data;
        data.setUrls(urls);
        const QPointF at(target->width() / 2, target->height() / 2);
        QDragEnterEvent enter(at.toPoint(), Qt::CopyAction | Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(target, &enter);
        if (!enter.isAccepted()) return false;
        QDropEvent dropped(at, Qt::CopyAction | Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(target, &dropped);
        QApplication::processEvents();
        return dropped.isAccepted();
    }

    QString write(const QString& name, const QByteArray& bytes)
    {
        QFile file(dir.filePath(name));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return file.fileName();
    }

    QTemporaryDir dir;
    std::vector<QString> messages;
};

const QByteArray Composition = "Ce mod\xE8le de composition utilise les couleurs suivantes:\r\n"
                               "Fond de page: #102030\r\nDominante   : #80FF00\r\nTonique     : #A0B0C0\r\n"
                               "3\xE8 couleur  : #000001\r\nTypographie : #FFFFFF\r\n";

TEST_F(CompositionDropTest, ADroppedCompositionOpens)
{
    const QString path = write("déposée.CMP", Composition);
    const int renders = w().eventCounts().previewRenders;
    EXPECT_TRUE(drop({QUrl::fromLocalFile(path)}));
    EXPECT_TRUE(messages.empty());
    EXPECT_EQ(RoleColour, (RoleColours{0x00FF80, 0xC0B0A0, 0x010000, 0xFFFFFF, 0x302010}));
    EXPECT_EQ(w().SIm->picture(), expectedPreview());
    EXPECT_EQ(w().eventCounts().previewRenders, renders + 1);
}

// The wheel and the role swatches take dropped colours; a file dropped over them is still the
// window's to open.
TEST_F(CompositionDropTest, ACompositionDroppedOverAColourDropTargetOpens)
{
    const QString path = write("sur-la-roue.cmp", Composition);
    for (QWidget* target : {static_cast<QWidget*>(w().IM), static_cast<QWidget*>(w().bb2)}) {
        std::ranges::fill(RoleColour, 0u);
        EXPECT_TRUE(drop({QUrl::fromLocalFile(path)}, target));
        EXPECT_TRUE(messages.empty());
        EXPECT_EQ(RoleColour, (RoleColours{0x00FF80, 0xC0B0A0, 0x010000, 0xFFFFFF, 0x302010}));
    }
}

TEST_F(CompositionDropTest, ADroppedFileThatIsNoCompositionIsRefusedAsOuvrirRefusesIt)
{
    const std::pair<QString, QString> cases[] = {
        {write("notes.txt", Composition), NotACompositionText()},
        {write("vide.cmp", ""), NotACompositionText()},
        {dir.filePath("absente.cmp"), "Fichier introuvable\n" + dir.filePath("absente.cmp")},
    };
    const RoleColours before = RoleColour;
    for (const auto& [path, message] : cases) {
        messages.clear();
        EXPECT_TRUE(drop({QUrl::fromLocalFile(path)}));
        ASSERT_EQ(messages.size(), 1u) << path.toStdString();
        EXPECT_EQ(messages[0], message);
    }
    EXPECT_EQ(RoleColour, before);
}

TEST_F(CompositionDropTest, OnlyASingleLocalFileIsTaken)
{
    const QString path = write("a.cmp", Composition);
    const RoleColours before = RoleColour;
    EXPECT_FALSE(drop({QUrl::fromLocalFile(path), QUrl::fromLocalFile(path)}));
    EXPECT_FALSE(drop({QUrl("https://example.org/a.cmp")}));
    EXPECT_FALSE(drop({}));
    EXPECT_EQ(RoleColour, before);
    EXPECT_TRUE(messages.empty());
}

} // namespace
