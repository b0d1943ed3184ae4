// SPDX-License-Identifier: GPL-3.0-or-later
// Colours that come back into the window: exports and palettes opened, colours pasted, and
// the composition's code copied and pasted.
#include "support/app_fixture.h"

#include "app/commands/command_list.h"
#include "app/extraction/picture_extraction.h"
#include "app/history/history.h"
#include "app/palette_import/palette_import.h"
#include "model/colour_exports.h"
#include "model/composition_text.h"
#include "model/share_code.h"

#include <QAction>
#include <QClipboard>
#include <QFile>
#include <QMenu>
#include <QPushButton>
#include <QTemporaryDir>

namespace {

// Brings colours into the window as a file, as pasted text and as a composition code, then
// compares the global RoleColour and the positions of the base colour's three controls with what
// was sent. Colours exported with their roles are applied at once, while a bare list waits in a
// dialog until its apply button is clicked. Messages are collected in `messages` instead of being
// shown, so a test can check that an import was silent or read why it was refused.
class PaletteImport_ : public MainWindowTest {
protected:
    void SetUp() override
    {
        MainWindowTest::SetUp();
        w().userQuestions().showMessage = [this](QMessageBox::Icon, const QString& text) { messages << text; };
        w().activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get(), WaitDeadline));
    }

    PaletteImport& import() { return feature<PaletteImport>(); }

    QString write(const QString& name, const QByteArray& bytes)
    {
        const QString path = dir.filePath(name);
        QFile file(path);
        // EXPECT and not ASSERT, because GoogleTest's ASSERT macros return without a value and
        // this method returns a path. The file is closed when `file` goes out of scope, so the
        // caller can open it straight away.
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return path;
    }

    BaseColour shownBase() const
    {
        return {window->Tteinte->position(), window->Tsaturation->position(), window->TLum->position()};
    }

    QTemporaryDir dir;
    QStringList messages;
};

// The bytes run blue, green, red: 0x534626 is the colour written 264653 in the link pasted further
// down.
const RoleColours Brand = {0x534626, 0x8F9D2A, 0x6AC4E9, 0x1B1B1B, 0xF8FDFF}; // indexed by TRole

TEST_F(PaletteImport_, AnExportOpensAsItsCompositionInOneStep)
{
    const RoleColours before = RoleColour;
    const QString path = write(QStringLiteral("marque.gpl"),
                               QByteArray::fromStdString(GimpPalette("Marque", CompositionNamedColours(Brand))));
    w().OpenComposition(path);
    EXPECT_TRUE(messages.isEmpty()) << messages.join(u'\n').toStdString();
    EXPECT_EQ(RoleColour, Brand);
    EXPECT_EQ(import().dialog(), nullptr);
    // The base colour is the nearest to the dominante, and one "Annuler" takes it all back.
    EXPECT_EQ(shownBase(), NearestBaseColour(EntryFromColourValue(Brand[roDominante]), 180));
    feature<History>().undoAction()->trigger();
    EXPECT_EQ(RoleColour, before);
}

TEST_F(PaletteImport_, APaletteWithoutRolesIsProposedBeforeItIsApplied)
{
    const RoleColours before = RoleColour;
    w().OpenComposition(write(QStringLiteral("couleurs.txt"), "#E63946\n#F1FAEE\n#A8DADC\n#457B9D\n#1D3557\n"));
    PictureColoursDialog* dialog = import().dialog();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Couleurs importées"));
    EXPECT_EQ(RoleColour, before);
    // Copied before the click, so the comparison afterwards does not depend on the dialog still
    // being there.
    const RoleColours proposed = dialog->proposal()->proposal.roles;
    QTest::mouseClick(dialog->applyButton(), Qt::LeftButton);
    EXPECT_EQ(RoleColour, proposed);
    feature<History>().undoAction()->trigger();
    EXPECT_EQ(RoleColour, before);
}

TEST_F(PaletteImport_, PastingColoursOpensTheProposal)
{
    QGuiApplication::clipboard()->setText(
        QStringLiteral("https://exemple.co/palette/264653-2a9d8f-e9c46a-f4a261-e76f51"));
    // With Shift the key pastes colours; Ctrl+V alone is the one used for a composition code in
    // the next test.
    QTest::keyClick(&w(), Qt::Key_V, Qt::ControlModifier | Qt::ShiftModifier);
    ASSERT_NE(import().dialog(), nullptr);
    EXPECT_EQ(import().dialog()->proposal()->colours.colours.size(), 5u);
    QTest::mouseClick(import().dialog()->cancelButton(), Qt::LeftButton);
    EXPECT_EQ(import().pasteColours()->text(), QStringLiteral("Coller des couleurs"));
    // Both commands are in the window's list, so in the main menu; the right-button menus are full.
    for (QAction* action : {import().pasteColours(), import().copyShareLink()}) {
        // find() can give null, hence the ASSERT before the command's group is read.
        const Command* command = CommandListOf(w()).find(action);
        ASSERT_NE(command, nullptr);
        EXPECT_EQ(command->group, CommandGroup::Edit);
    }
}

TEST_F(PaletteImport_, TheCopiedCodeGivesTheCompositionBackByteForByte)
{
    w().OpenComposition(write(QStringLiteral("marque.css"),
                              QByteArray::fromStdString(CssCustomProperties(CompositionNamedColours(Brand)))));
    // A row is chosen and the base colour noted because the code must bring both back along with
    // the role colours.
    w().LB->setCurrentRow(3);
    const BaseColour base = shownBase();
    import().copyShareLink()->trigger();
    const QString code = QGuiApplication::clipboard()->text();
    EXPECT_TRUE(code.startsWith(QStringLiteral("quillane:1-")));
    EXPECT_LE(code.size(), 40);

    // Elsewhere, later: another composition, then the code pasted with Ctrl+V.
    window = std::make_unique<TDepart>();
    // The assignment above destroyed the former window, so pointers taken from it are dead, and
    // the new one must be shown and activated as in SetUp before it can receive keys.
    window->show();
    w().activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get(), WaitDeadline));
    // The code sits at the end of a sentence, so the paste has to find it inside other text.
    QGuiApplication::clipboard()->setText(QStringLiteral("Voici la composition : ") + code);
    QTest::keyClick(&w(), Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(EncodeCompositionFile(RoleColour), EncodeCompositionFile(Brand));
    EXPECT_EQ(shownBase(), base);
    EXPECT_EQ(w().LB->selectedRow(), 3);

    // The command line's and the desktop's way in: the code as the file to open.
    window = std::make_unique<TDepart>();
    window->show();
    // The code itself stands where a path would. No key is sent this time, so there is no wait for
    // the window to be active.
    w().OpenComposition(code);
    EXPECT_EQ(RoleColour, Brand);
}

TEST_F(PaletteImport_, RefusalsAreOneLineAndChangeNothing)
{
    const RoleColours before = RoleColour;
    // The count of preview renders is a second witness: a refusal that drew the preview again
    // would show here even with the colours unchanged.
    const int renders = w().eventCounts().previewRenders;
    // The length 18 is given because the bytes contain zeros; without it QByteArray would stop at
    // the first one, after "ASEF".
    w().OpenComposition(write(QStringLiteral("abime.ase"), QByteArray("ASEF\0\1\0\0\0\0\0\1\0\1\xFF\xFF\xFF\xFF", 18)));
    // A palette header with no colour line after it, which is refused as holding no colour rather
    // than as unreadable.
    w().OpenComposition(write(QStringLiteral("vide.gpl"), "GIMP Palette\nName: vide\n"));
    w().OpenComposition(QStringLiteral("quillane:1-AAAAAAAAAAAAAAAAAAAAAAAAIAAA3"));
    // One message for each of the three openings, in the same order. The parentheses around the
    // list keep the macro from taking its commas as separators between arguments.
    EXPECT_EQ(
        messages,
        (QStringList{QStringLiteral("Palette illisible\u00a0: fichier .ase tronqué\u00a0; rien n'a été changé."),
                     QStringLiteral("Aucune couleur dans ce fichier\u00a0; rien n'a été changé."),
                     QStringLiteral("Ce code de composition est mal recopié\u00a0: un caractère au moins est faux.")}));
    EXPECT_EQ(RoleColour, before);
    EXPECT_EQ(w().eventCounts().previewRenders, renders);
}

} // namespace
