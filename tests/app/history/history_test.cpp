// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/app_fixture.h"

#include "app/announcements/screen_reader_announcement.h"
#include "app/history/history.h"
#include "model/base_colour.h"
#include "model/composition_text.h"
#include "widgets/speed_button.h"

#include <QAccessible>
#include <QAction>
#include <QFile>
#include <QMenu>
#include <QRegularExpression>
#include <QStyleOptionSlider>
#include <QTemporaryDir>

#include <random>

namespace {

class History_ : public MainWindowTest {
protected:
    History& history() { return feature<History>(); }

    // What undo must bring back byte for byte: the composition file and the twelve codes.
    std::string shown() const
    {
        std::string text = EncodeCompositionFile(RoleColour);
        for (int k = 0; k < PaletteSize; ++k) text += ' ' + window->Tcode->cell(k).toStdString();
        return text;
    }

    void settle() { QApplication::processEvents(); }

    // A role picked from palette shape `shape` with the pointer, as a user does.
    void pickRole(SpeedButton* role, Shape* shape)
    {
        QTest::mouseClick(role, Qt::LeftButton);
        QTest::mouseMove(shape, {8, 8});
        QTest::mouseClick(shape, Qt::LeftButton, {}, {8, 8});
        settle();
    }

    void pressKeys(QWidget* on, QKeyCombination keys)
    {
        QTest::keyClick(on, keys.key(), keys.keyboardModifiers());
        settle();
    }
};

QPoint HandleCentre(TrackBar* slider)
{
    QStyleOptionSlider option;
    option.initFrom(slider);
    option.orientation = slider->orientation();
    option.minimum = slider->minimum();
    option.maximum = slider->maximum();
    option.sliderPosition = slider->sliderPosition();
    option.sliderValue = slider->value();
    option.upsideDown =
        slider->orientation() == Qt::Horizontal ? slider->invertedAppearance() : !slider->invertedAppearance();
    return slider->style()->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderHandle, slider).center();
}

TEST_F(History_, ASliderDragIsOneStep)
{
    const int luminosity = w().UDlum->position();
    const int before = history().stack().count();
    QPoint at = HandleCentre(w().TLum);
    QTest::mousePress(w().TLum, Qt::LeftButton, {}, at);
    for (int i = 0; i < 10; ++i) {
        at += w().TLum->orientation() == Qt::Horizontal ? QPoint(6, 0) : QPoint(0, 6);
        QTest::mouseMove(w().TLum, at);
        settle();
    }
    QTest::mouseRelease(w().TLum, Qt::LeftButton, {}, at);
    settle();
    ASSERT_NE(w().UDlum->position(), luminosity) << "the drag moved the slider";
    EXPECT_EQ(history().stack().count(), before + 1);
    EXPECT_EQ(history().undoAction()->text(), QStringLiteral("Annuler : couleur de base"));
    pressKeys(&w(), Qt::CTRL | Qt::Key_Z);
    EXPECT_EQ(w().UDlum->position(), luminosity);
    EXPECT_EQ(w().TLum->position(), luminosity);
}

TEST_F(History_, MenusNameWhatUndoAndRedoBringBack)
{
    QAction* undo = history().undoAction();
    QAction* redo = history().redoAction();
    EXPECT_EQ(undo->text(), QStringLiteral("Annuler"));
    EXPECT_FALSE(undo->isEnabled());
    for (QMenu* menu : {menus().preview, menus().codeGrid, menus().wheel}) {
        EXPECT_TRUE(menu->actions().contains(undo));
        EXPECT_TRUE(menu->actions().contains(redo));
    }
    const unsigned tonique = RoleColour[roTonique];
    pickRole(w().Btonique, w().C7);
    ASSERT_NE(RoleColour[roTonique], tonique);
    const unsigned picked = RoleColour[roTonique];
    EXPECT_EQ(undo->text(), QStringLiteral("Annuler : couleur Tonique"));
    undo->trigger();
    EXPECT_EQ(RoleColour[roTonique], tonique);
    EXPECT_EQ(w().SIm->picture(), expectedPreview());
    EXPECT_EQ(redo->text(), QStringLiteral("Rétablir : couleur Tonique"));
    EXPECT_EQ(undo->text(), QStringLiteral("Annuler"));
    // Both redo keys.
    pressKeys(&w(), Qt::CTRL | Qt::SHIFT | Qt::Key_Z);
    EXPECT_EQ(RoleColour[roTonique], picked);
    undo->trigger();
    pressKeys(&w(), Qt::CTRL | Qt::Key_Y);
    EXPECT_EQ(RoleColour[roTonique], picked);
    EXPECT_EQ(w().bb1->toolTip(), QString::fromStdString(CodeText(EntryFromColourValue(picked))));
}

TEST_F(History_, ARunOfArrowKeysIsOneStepAndAnEditKeepsItsOwnUndo)
{
    pickRole(w().Bfond, w().C3);
    const int before = history().stack().count();
    const int hue = w().UDteinte->position();
    w().Tteinte->setFocus();
    for (int i = 0; i < 5; ++i) pressKeys(w().Tteinte, Qt::Key_Right);
    EXPECT_EQ(history().stack().count(), before + 1);
    EXPECT_NE(w().UDteinte->position(), hue);
    pressKeys(w().Tteinte, Qt::CTRL | Qt::Key_Z);
    EXPECT_EQ(w().UDteinte->position(), hue);

    // Typing in the saturation box, Ctrl+Z is the box's own: the text comes back, and the
    // fond's pick, the window's step before, stays.
    const unsigned fond = RoleColour[roFond];
    w().Esat->setFocus();
    w().Esat->selectAll();
    const QString text = w().Esat->text();
    QTest::keyClicks(w().Esat, "7");
    settle();
    ASSERT_EQ(w().Esat->text(), QStringLiteral("7"));
    pressKeys(w().Esat, Qt::CTRL | Qt::Key_Z);
    EXPECT_EQ(w().Esat->text(), text);
    EXPECT_EQ(RoleColour[roFond], fond);
}

// A screen reader is told what an undo or a redo moved, through a notification and the
// description of the control that keeps the focus, which gets its own back once the focus leaves.
TEST_F(History_, UndoAndRedoTellScreenReadersWhatMoved)
{
    const QString tonique = QString::fromStdString(CodeText(EntryFromColourValue(RoleColour[roTonique])));
    pickRole(w().Btonique, w().C7);
    const QString picked = QString::fromStdString(CodeText(EntryFromColourValue(RoleColour[roTonique])));
    ASSERT_NE(picked, tonique);
    w().Tsaturation->setFocus();
    const QString ownDescription = w().Tsaturation->accessibleDescription();
    const auto told = [&](const QString& said) {
        const QString last = LastAnnouncement(&w());
        EXPECT_TRUE(last.startsWith(said)) << last.toStdString();
        // The ratio the tonique's text now has at its weakest, written as the report writes it.
        EXPECT_TRUE(QRegularExpression(QStringLiteral(", contraste \\d+,\\d:1 \\(Tonique sur ")).match(last).hasMatch())
            << last.toStdString();
        QAccessibleInterface* focused = QAccessible::queryAccessibleInterface(w().Tsaturation);
        EXPECT_TRUE(focused->text(QAccessible::Description).startsWith(last));
        auto* notification = w().findChild<QWidget*>(QStringLiteral("annonce"));
        ASSERT_TRUE(notification);
        EXPECT_TRUE(notification->isVisible());
        QAccessibleInterface* node = QAccessible::queryAccessibleInterface(notification);
        EXPECT_EQ(node->role(), QAccessible::Notification);
        EXPECT_EQ(node->text(QAccessible::Name), last);
    };
    pressKeys(w().Tsaturation, Qt::CTRL | Qt::Key_Z);
    told(QStringLiteral("Annulé : Tonique passe de %1 à %2").arg(picked, tonique));
    pressKeys(w().Tsaturation, Qt::CTRL | Qt::Key_Y);
    told(QStringLiteral("Rétabli : Tonique passe de %1 à %2").arg(tonique, picked));
    w().TLum->setFocus();
    settle();
    EXPECT_EQ(w().Tsaturation->accessibleDescription(), ownDescription);
}

// A command key pressed on the slider soon after its arrows, the time a run of arrows lasts:
// its release reaches the slider as an arrow's does, yet its change is a step of its own.
TEST_F(History_, ACommandKeyRightAfterArrowsIsAStepOfItsOwn)
{
    const QKeyCombination commands[] = {Qt::CTRL | Qt::Key_I, Qt::ALT | Qt::Key_1, Qt::ALT | Qt::Key_2,
                                        Qt::ALT | Qt::Key_3,  Qt::ALT | Qt::Key_4, Qt::ALT | Qt::Key_5,
                                        Qt::ALT | Qt::Key_6,  Qt::CTRL | Qt::Key_R};
    for (const QKeyCombination keys : commands) {
        SCOPED_TRACE(QKeySequence(keys).toString().toStdString());
        // Away from the hues the commands give, so that each changes something.
        history().Record(QStringLiteral("essai"), [&] { w().SetBaseColour({100, 60, 70}); });
        const std::string start = shown();
        const int before = history().stack().count();
        w().Tteinte->setFocus();
        for (int i = 0; i < 3; ++i) pressKeys(w().Tteinte, Qt::Key_Right);
        const std::string arrowed = shown();
        ASSERT_NE(arrowed, start);
        pressKeys(w().Tteinte, keys);
        ASSERT_NE(shown(), arrowed) << "the command changes the base colour";
        EXPECT_EQ(history().stack().count(), before + 2);
        pressKeys(w().Tteinte, Qt::CTRL | Qt::Key_Z);
        EXPECT_EQ(shown(), arrowed);
        pressKeys(w().Tteinte, Qt::CTRL | Qt::Key_Z);
        EXPECT_EQ(shown(), start);
        // Arrows after the command are a run of their own too.
        pressKeys(w().Tteinte, Qt::CTRL | Qt::Key_Y);
        pressKeys(w().Tteinte, Qt::CTRL | Qt::Key_Y);
        pressKeys(w().Tteinte, Qt::Key_Left);
        pressKeys(w().Tteinte, Qt::CTRL | Qt::Key_Z);
        EXPECT_NE(shown(), arrowed) << "the arrow after the command did not join the arrows before it";
    }
}

// Only the hue slider reaches hue 0 (the up-downs raise it to 1): undo and redo bring it back as 0,
// with its palette.
TEST_F(History_, UndoAndRedoBringHueZeroBackAsZero)
{
    w().Tteinte->setFocus();
    pressKeys(w().Tteinte, Qt::Key_Home);
    ASSERT_EQ(w().Tteinte->position(), 0);
    const std::string atZero = shown();
    QTest::mouseClick(w().UDsat->downArrow(), Qt::LeftButton);
    settle();
    ASSERT_NE(shown(), atZero);
    pressKeys(&w(), Qt::CTRL | Qt::Key_Z);
    EXPECT_EQ(shown(), atZero);
    expectRowsAgree();
    EXPECT_EQ(w().UDteinte->position(), 0);
    pressKeys(&w(), Qt::CTRL | Qt::Key_Z); // back to the start, hue 180
    ASSERT_NE(w().Tteinte->position(), 0);
    pressKeys(&w(), Qt::CTRL | Qt::Key_Y);
    EXPECT_EQ(shown(), atZero);
    expectRowsAgree();
}

TEST_F(History_, AnOpenedFileIsOneStep)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("essai.cmp"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(QByteArray::fromStdString(EncodeCompositionFile({0x102030, 0x405060, 0x708090, 0xA0B0C0, 0xD0E0F0})));
    file.close();
    const std::string start = shown();
    w().OpenComposition(path);
    EXPECT_EQ(RoleColour, (RoleColours{0x102030, 0x405060, 0x708090, 0xA0B0C0, 0xD0E0F0}));
    EXPECT_EQ(history().undoAction()->text(), QStringLiteral("Annuler : ouverture de essai.cmp"));
    history().Undo();
    EXPECT_EQ(shown(), start);
}

// Ten thousand edits of every kind, some undone on the way: undoing every step comes back
// to the start byte for byte, redoing them all to the end.
TEST_F(History_, UndoingEverythingComesBackToTheStartByteForByte)
{
    std::mt19937 random(20261217);
    const auto below = [&](int n) { return int(random() % unsigned(n)); };
    SpeedButton* const roles[] = {w().Bdominante, w().Btonique, w().btrois, w().Btypo, w().Bfond};
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("hasard.cmp"));
    const std::string start = shown();
    for (int edit = 0; edit < 10000; ++edit) {
        switch (below(edit == 9999 ? 7 : 8)) {
        case 0: pickRole(roles[below(RoleCount)], PaletteShapes[below(PaletteSize)]); break;
        case 1:
            QTest::mouseClick(w().SpeedButton1, Qt::LeftButton);
            settle();
            break; // random draw
        case 2:
            QTest::mouseClick(below(2) ? w().UDsat->upArrow() : w().UDlum->downArrow(), Qt::LeftButton);
            settle();
            break;
        case 3:
            w().Tteinte->setFocus();
            pressKeys(w().Tteinte, below(2) ? Qt::Key_Right : Qt::Key_PageDown);
            break;
        case 4:
            history().Record(QStringLiteral("préréglage"), [&] {
                w().CB->setCurrentIndex(below(w().CB->count()));
                emit w().CB->activated(w().CB->currentIndex());
            });
            break;
        case 5:
            history().Record(QStringLiteral("dépôt"),
                             [&] { w().SetRoleColour(TRole(below(RoleCount)), random() & 0xFFFFFF); });
            break;
        case 6: {
            RoleColours colours;
            for (unsigned& colour : colours) colour = random() & 0xFFFFFF;
            QFile file(path);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
            file.write(QByteArray::fromStdString(EncodeCompositionFile(colours)));
            file.close();
            w().OpenComposition(path);
            break;
        }
        case 7: pressKeys(&w(), Qt::CTRL | Qt::Key_Z); break;
        }
    }
    const std::string end = shown();
    ASSERT_NE(end, start);
    ASSERT_GT(history().stack().count(), 1000);
    while (history().stack().canUndo()) history().Undo();
    EXPECT_EQ(shown(), start);
    while (history().stack().canRedo()) history().Redo();
    EXPECT_EQ(shown(), end);
}

} // namespace
