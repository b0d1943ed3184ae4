// SPDX-License-Identifier: GPL-3.0-or-later
// The diskette, the folder and the pages above the preview, driven by their
// buttons; the dialogs and message boxes are answered by the test.
#include "support/app_fixture.h"
#include "support/deadline.h"
#include "support/message_boxes.h"

#include "app/exports/colour_export_menus.h"
#include "app/files/composition_files.h"
#include "app/shared/user_questions.h"
#include "pictures/preview.h"
#include "widgets/speed_button.h"

#include <QAbstractItemView>
#include <QClipboard>
#include <QCompleter>
#include <QFile>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QListView>
#include <QTemporaryDir>

#include <optional>
#include <vector>

namespace {

QByteArray Contents(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void Write(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

const QByteArray Header = "Ce mod\xE8le de composition utilise les couleurs suivantes:\r\n";

class CompositionFiles : public MainWindowTest {
protected:
    void SetUp() override
    {
        MainWindowTest::SetUp();
        w().userQuestions().chooseFile = [this](QFileDialog* dialog) {
            shownDialog = dialog;
            suffix = dialog->defaultSuffix();
            filters = dialog->nameFilters();
            directory = dialog->directory().absolutePath() + '/';
            return answer;
        };
        w().userQuestions().confirmReplace = [this](const QString& path) {
            questions.push_back(path);
            return replace;
        };
        w().userQuestions().showMessage = [this](QMessageBox::Icon, const QString& text) { messages.push_back(text); };
    }

    QString at(const QString& name) const { return dir.filePath(name); }

    TDepart& w() const { return *window; }

    QTemporaryDir dir;
    QString answer;
    bool replace = false;
    QFileDialog* shownDialog = nullptr;
    QString suffix, directory;
    QStringList filters;
    std::vector<QString> questions, messages;
};

TEST_F(CompositionFiles, TheInitialCompositionSavesAsTheReferenceFile)
{
    answer = at("compo.cmp");
    QTest::mouseClick(w().bSauveCompo, Qt::LeftButton);
    EXPECT_EQ(shownDialog, w().SD());
    EXPECT_EQ(suffix, "cmp");
    EXPECT_EQ(filters, QStringList{"Fichiers composition (*.cmp)"});
    EXPECT_EQ(directory, ProgramDir);
    QFile reference(QStringLiteral(QUILLANE_FIXTURES_DIR "/initial.cmp"));
    ASSERT_TRUE(reference.open(QIODevice::ReadOnly));
    EXPECT_EQ(Contents(answer), reference.readAll());
    EXPECT_TRUE(messages.empty());
    EXPECT_TRUE(questions.empty());
}

// The window asks about every file that exists, in its own words: the dialog's own question,
// worded otherwise, is turned off.
TEST_F(CompositionFiles, AnExistingFileIsAskedAboutBeforeItIsReplaced)
{
    struct Case {
        const char* chosen;
        const char* saved;
        bool existed;
        bool replace;
        bool asked;
        bool written;
    };
    const Case cases[] = {
        {"a.txt", "a.txt.cmp", false, false, false, true}, {"b.CMP", "b.CMP.cmp", true, false, true, false},
        {"c.txt", "c.txt.cmp", true, true, true, true},    {"d.cmp", "d.cmp", true, false, true, false},
        {"e.cmp", "e.cmp", true, true, true, true},
    };
    for (const Case& c : cases) {
        questions.clear();
        if (c.existed) Write(at(c.saved), "earlier");
        answer = at(c.chosen);
        replace = c.replace;
        QTest::mouseClick(w().bSauveCompo, Qt::LeftButton);
        EXPECT_EQ(questions.size(), c.asked ? 1u : 0u) << c.chosen;
        EXPECT_EQ(Contents(at(c.saved)).size(), c.written ? 173 : 7) << c.chosen;
        EXPECT_FALSE(QFile::exists(at(c.chosen)) && QString(c.chosen) != c.saved) << c.chosen;
    }
    EXPECT_TRUE(w().SD()->testOption(QFileDialog::DontConfirmOverwrite));
}

TEST_F(CompositionFiles, ReadingGivesTheSwatchesAndThePreviewTheFileColours)
{
    // Pick once, so the swatch carries a hint that reading must leave alone.
    QTest::mouseClick(w().Bdominante, Qt::LeftButton);
    QTest::mouseMove(w().IM, {WheelAnchors[0].x, WheelAnchors[0].y});
    QTest::mouseClick(w().IM, Qt::LeftButton, {}, {WheelAnchors[0].x, WheelAnchors[0].y});
    const QString hint = w().bb0->toolTip();

    answer = at("hand.CMP");
    Write(answer, Header + "Fond de page: #102030\r\nxxxxxxxxxxxxxxx80FF00\r\nTonique     : #a0b0c0\r\n"
                           "3\xE8 couleur  : #000001\r\nTypographie : #FFFFFF\r\n");
    QTest::mouseClick(w().BoucrirCompo, Qt::LeftButton);
    EXPECT_EQ(shownDialog, w().OD());
    // Compositions first; then what "Ouvrir" also reads, and any file.
    EXPECT_EQ(filters,
              (QStringList{"Fichiers composition (*.cmp)",
                           "Palettes, thèmes et exports (*.gpl *.ase *.css *.scss *.json *.xml *.html *.htm *.txt)",
                           "Tous les fichiers (*)"}));
    EXPECT_TRUE(messages.empty());
    EXPECT_EQ(RoleColour, (RoleColours{0x00FF80, 0xC0B0A0, 0x010000, 0xFFFFFF, 0x302010}));
    EXPECT_EQ(PixelAt(w().bb0->picture(), 8, 8), (Rgb24{128, 255, 0}));
    EXPECT_EQ(PixelAt(w().bb4->picture(), 8, 8), (Rgb24{16, 32, 48}));
    EXPECT_EQ(w().SIm->picture(), expectedPreview());
    EXPECT_EQ(w().bb0->toolTip(), hint);
    EXPECT_TRUE(w().bb1->toolTip().isEmpty());
}

TEST_F(CompositionFiles, WhatIsNotAReadableCompositionChangesNothing)
{
    Write(at("short.cmp"), Header + "Fond de page: #FFFFFF\r\nDominante   : #C3F");
    Write(at("good.txt"), Contents(QStringLiteral(QUILLANE_FIXTURES_DIR "/initial.cmp")));
    Write(at("typed"), Contents(QStringLiteral(QUILLANE_FIXTURES_DIR "/initial.cmp")));
    // The program's own message is a plain one; a failure of the system shows the error icon.
    struct Case {
        QString path, message;
        QMessageBox::Icon icon;
    };
    const Case cases[] = {
        {at("short.cmp"), NotACompositionText(), QMessageBox::NoIcon},
        {at("good.txt"), NotACompositionText(), QMessageBox::NoIcon},
        // Typed as "typed", which exists: the dialog's ".cmp" is not what the user named.
        {at("typed.cmp"), NotACompositionText(), QMessageBox::NoIcon},
        {at("missing.cmp"), "Fichier introuvable\n" + at("missing.cmp"), QMessageBox::Critical},
    };
    w().userQuestions().showMessage = DesktopQuestions(&w()).showMessage; // the real message boxes
    const RoleColours before = RoleColour;
    const QImage preview = w().SIm->picture();
    const int renders = w().eventCounts().previewRenders;
    for (const Case& c : cases) {
        answer = c.path;
        const std::vector<ShownMessage> shown =
            MessageBoxesShownBy([&] { QTest::mouseClick(w().BoucrirCompo, Qt::LeftButton); });
        ASSERT_EQ(shown.size(), 1u) << c.path.toStdString();
        EXPECT_EQ(shown[0].text, c.message);
        EXPECT_EQ(shown[0].icon, c.icon) << c.path.toStdString();
    }
    EXPECT_EQ(RoleColour, before);
    EXPECT_EQ(w().SIm->picture(), preview);
    EXPECT_EQ(w().eventCounts().previewRenders, renders);
}

TEST_F(CompositionFiles, CancellingADialogDoesNothing)
{
    answer.clear();
    const RoleColours before = RoleColour;
    QTest::mouseClick(w().bSauveCompo, Qt::LeftButton);
    QTest::mouseClick(w().BoucrirCompo, Qt::LeftButton);
    EXPECT_EQ(RoleColour, before);
    EXPECT_TRUE(messages.empty());
    EXPECT_TRUE(QDir(dir.path()).isEmpty());
}

TEST_F(CompositionFiles, TheOpenDialogListsCompositionsWhateverTheirCase)
{
    for (const char* name : {"compo.cmp", "COMPO.CMP", "notes.txt"}) Write(at(name), "x");
    QFileDialog* dialog = w().OD();
    w().userQuestions().chooseFile = [&](QFileDialog* shown) {
        shown->setDirectory(dir.path());
        return QString();
    };
    QTest::mouseClick(w().BoucrirCompo, Qt::LeftButton);
    auto* list = dialog->findChild<QListView*>("listView");
    ASSERT_NE(list, nullptr);
    const auto listed = [&] {
        QStringList names;
        for (int row = 0; row < list->model()->rowCount(list->rootIndex()); ++row)
            names << list->model()->index(row, 0, list->rootIndex()).data().toString();
        names.sort();
        return names;
    };
    QTRY_COMPARE_WITH_TIMEOUT(listed(), (QStringList{"COMPO.CMP", "compo.cmp"}), WaitDeadline);
}

TEST_F(CompositionFiles, EveryFileDialogHidesItsCompletionListWhenItCloses)
{
    // Qt reuses the dialog's completer, whose list, a popup of its own, would otherwise
    // stay on screen and take the next key and click.
    QFileDialog* const dialogs[] = {w().SD(), w().OD(), feature<ColourExportMenus>().dialog()};
    for (QFileDialog* dialog : dialogs)
        for (const bool accepted : {true, false}) {
            dialog->open();
            auto* completer = dialog->findChild<QCompleter*>();
            ASSERT_NE(completer, nullptr);
            completer->popup()->show();
            ASSERT_TRUE(completer->popup()->isVisible());
            static_cast<QDialog*>(dialog)->done(accepted ? QDialog::Accepted : QDialog::Rejected);
            EXPECT_FALSE(completer->popup()->isVisible()) << dialog->acceptMode() << accepted;
            EXPECT_FALSE(dialog->isVisible());
        }
}

TEST_F(CompositionFiles, CopyPutsTheCompositionTextOnTheClipboard)
{
    QTest::mouseClick(w().BcopieCompo, Qt::LeftButton);
    const QString text = QGuiApplication::clipboard()->text();
    EXPECT_EQ(text.size(), 166);
    EXPECT_EQ(text, QString::fromUtf8("Ce modèle de composition utilise les couleurs suivantes:\n"
                                      "Fond de page: #FFFFFF\nDominante   : #C3FFFF\nTonique     : #FF0000\n"
                                      "3ème couleur: #C3FFC3\nTypographie : #000000"));
}

} // namespace
