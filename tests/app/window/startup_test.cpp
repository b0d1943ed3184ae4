// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/app_fixture.h"
#include "support/deadline.h"

#include "widgets/bevel.h"
#include "widgets/scroll_box.h"

#include "app/style/fonts.h"
#include "app/window/harmony_rows.h"
#include "widgets/cursors.h"
#include "widgets/speed_button.h"

#include <QDir>
#include <QFontInfo>
#include <QRawFont>
#include <QLabel>
#include <QTemporaryDir>

namespace {

using StartUp = MainWindowTest;

TEST_F(StartUp, FixedWindowTitledQuillane)
{
    EXPECT_EQ(w().windowTitle(), "Quillane");
    EXPECT_EQ(w().size(), QSize(632, 471));
    EXPECT_EQ(w().minimumSize(), w().maximumSize());
    EXPECT_FALSE(w().windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_FALSE(w().windowFlags() & Qt::WindowMinimizeButtonHint);
}

TEST_F(StartUp, ControlsStandAtTheirPlaces)
{
    // clang-format off
    const std::pair<QWidget*, QRect> places[] = {
        {w().Label8, {8, 2, 97, 23}},          {w().SpeedButton8, {8, 32, 17, 17}},
        {w().SpeedButton2, {48, 32, 17, 17}},  {w().SpeedButton4, {80, 32, 17, 17}},
        {w().SpeedButton5, {128, 32, 17, 17}}, {w().SpeedButton7, {160, 32, 17, 17}},
        {w().Image1, {104, 24, 123, 28}},      {w().Shape1, {5, 53, 217, 217}},
        {w().IM, {8, 56, 211, 211}},           {w().Bevel3, {6, 264, 219, 17}},
        {w().Label1, {232, 16, 137, 25}},      {w().Image2, {344, 16, 153, 16}},
        {w().Tteinte, {224, 34, 217, 33}},     {w().Eteinte, {440, 34, 33, 21}},
        {w().UDteinte, {473, 34, 15, 21}},     {w().Tsaturation, {224, 82, 217, 33}},
        {w().Esat, {440, 82, 33, 21}},         {w().UDsat, {473, 82, 15, 21}},
        {w().TLum, {224, 130, 217, 33}},       {w().Elum, {440, 130, 33, 21}},
        {w().UDlum, {473, 130, 15, 21}},       {w().Bevel1, {232, 152, 265, 17}},
        {w().Label4, {232, 168, 97, 17}},      {w().CB, {232, 184, 169, 24}},
        {w().SpeedButton1, {408, 184, 25, 25}}, {w().SpeedButton9, {440, 184, 25, 25}},
        {w().SpeedButton10, {472, 184, 25, 25}}, {w().Bevel2, {232, 200, 393, 17}},
        {w().Label6, {520, 0, 57, 17}},        {w().C0, {504, 16, 17, 17}},
        {w().C11, {504, 192, 17, 17}},         {w().Tcode, {520, 15, 57, 195}},
        {w().Label9, {576, 10, 25, 33}},       {w().bcopy, {600, 10, 25, 25}},
        {w().Label5, {8, 284, 97, 17}},        {w().LB, {8, 304, 217, 153}},
        {w().SB, {232, 224, 191, 241}},        {w().Bevel4, {416, 216, 17, 249}},
        {w().Label7, {440, 218, 97, 17}},      {w().bSauveCompo, {554, 216, 18, 18}},
        {w().BoucrirCompo, {572, 216, 18, 18}}, {w().BcopieCompo, {590, 216, 18, 18}},
        {w().BimprimeCompo, {608, 216, 18, 18}}, {w().bb0, {440, 240, 17, 17}},
        {w().Bdominante, {457, 240, 62, 17}},  {w().bb2, {528, 240, 17, 17}},
        {w().btrois, {545, 240, 73, 17}},      {w().bb1, {440, 256, 17, 17}},
        {w().Btonique, {457, 256, 49, 17}},    {w().bb3, {512, 256, 17, 17}},
        {w().Btypo, {529, 256, 34, 17}},       {w().bb4, {568, 256, 17, 17}},
        {w().Bfond, {585, 256, 40, 17}},       {w().SIm, {440, 280, 185, 185}},
        {w().Bdom, {192, -8, 17, 25}},         {w().Btyp, {288, -8, 17, 25}},
    };
    // clang-format on
    for (const auto& [control, place] : places) {
        EXPECT_EQ(control->geometry(), place)
            << control->metaObject()->className() << " at " << place.x() << "," << place.y();
        EXPECT_EQ(control->parentWidget(), &w());
    }
    for (QWidget* holder : {w().Bdom, w().Bton, w().Btro, w().Bfix, w().Btyp}) {
        EXPECT_FALSE(holder->isVisible());
        EXPECT_EQ(static_cast<Image*>(holder)->picture().size(), QSize(185, 185));
    }
}

TEST_F(StartUp, CaptionsAndHints)
{
    // clang-format off
    const std::pair<QLabel*, const char*> labels[] = {
        {w().Label8, "Palette"},        {w().Label1, "Teinte de base: "}, {w().Label2, "Saturation: "},
        {w().Label3, "Luminosité: "},   {w().Label4, "Présélections:"},   {w().Label6, "HTML"},
        {w().Label5, "Nuanciers: "},    {w().Label7, "Composition:"},     {w().Label9, "⇨"},
    };
    // clang-format on
    for (const auto& [label, text] : labels) {
        EXPECT_EQ(label->text(), QString::fromUtf8(text));
        EXPECT_EQ(label->palette().color(QPalette::WindowText), QColor(0, 0, 255));
    }
    const std::pair<QWidget*, const char*> hints[] = {
        {w().SpeedButton8, "Couleurs complémentaires"},
        {w().SpeedButton2, "Sélectionner une couleur fondamentale comme teinte de base"},
        {w().SpeedButton7, "Sélectionner une couleur fondamentale comme teinte de base"},
        {w().SpeedButton1, "Tirage aléatoire"},
        {w().SpeedButton9, "Imprimer la palette"},
        {w().SpeedButton10, "Afficher l'aide"},
        {w().bcopy, "Copier le code HTML dans le presse-papier"},
        {w().bSauveCompo, "Enregistrer la composition"},
        {w().BoucrirCompo, "Charger une composition"},
        {w().BcopieCompo, "Copier la composition dans le presse-papier"},
        {w().BimprimeCompo, "Imprimer la composition"},
        {w().Bdominante, "Cliquez pour changer la couleur"},
        {w().Bfond, "Cliquez pour changer la couleur"},
    };
    for (const auto& [control, hint] : hints) EXPECT_EQ(control->toolTip(), QString::fromUtf8(hint));
    const std::pair<SpeedButton*, const char*> captions[] = {
        {w().Bdominante, "Dominante"}, {w().btrois, "3ème couleur"}, {w().Btonique, "Tonique"},
        {w().Btypo, "Typo"},           {w().Bfond, "Fond "},         {w().SpeedButton10, "?"},
    };
    for (const auto& [button, caption] : captions) EXPECT_EQ(button->text(), QString::fromUtf8(caption));
    EXPECT_EQ(w().SpeedButton10->font().pixelSize(), 19);
    EXPECT_TRUE(w().SpeedButton10->font().italic());
}

TEST_F(StartUp, ListsWithoutSelection)
{
    const QStringList presets = {"Couleurs pures",         "Pastels clairs", "Pastels foncés",
                                 "Couleurs fluorescentes", "Surlignage",     "Couleurs ternes"};
    ASSERT_EQ(w().CB->count(), presets.size());
    for (int i = 0; i < presets.size(); ++i) EXPECT_EQ(w().CB->itemText(i), presets[i]);
    EXPECT_EQ(w().CB->currentIndex(), -1);
    EXPECT_EQ(w().LB->count(), 9);
    EXPECT_EQ(w().LB->item(6)->text(), "dominante + tonique + 2 couleurs");
    EXPECT_EQ(w().LB->currentRow(), -1);
    EXPECT_EQ(w().LB->selectedRow(), -1);
    for (const THarmonyRow& row : HarmonyRows) {
        EXPECT_FALSE(row.WhiteBar->isVisible());
        for (Shape* swatch : row.Swatches) EXPECT_FALSE(swatch->isVisible());
    }
}

TEST_F(StartUp, BaseColourControlsAndFirstPalette)
{
    EXPECT_EQ(computations(), 1);
    EXPECT_EQ(w().Tteinte->position(), 180);
    EXPECT_EQ(w().Tsaturation->position(), 75);
    EXPECT_EQ(w().TLum->position(), 75);
    EXPECT_EQ(w().Tteinte->maximum(), 359);
    EXPECT_EQ(w().Tteinte->pageStep(), 30);
    EXPECT_EQ(w().TLum->tickInterval(), 10);
    EXPECT_EQ(w().Eteinte->maxLength(), 3);
    expectRowsAgree();
    EXPECT_EQ(w().Tcode->cell(0), "#30C0C0");
    EXPECT_EQ(w().Tcode->cell(11), "#30C078");
    // Activating the window later does not compute the palette again.
    QApplication::setActiveWindow(&w());
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w(), WaitDeadline));
    QCoreApplication::processEvents();
    EXPECT_EQ(computations(), 1);
}

TEST_F(StartUp, RoleSwatchesShowTheirInitialColoursWithoutHints)
{
    const std::pair<Image*, Rgb24> swatches[] = {
        {w().bb0, {195, 255, 255}}, {w().bb1, {255, 0, 0}},     {w().bb2, {195, 255, 195}},
        {w().bb3, {0, 0, 0}},       {w().bb4, {255, 255, 255}},
    };
    for (int r = 0; r < RoleCount; ++r) {
        const auto& [swatch, colour] = swatches[r];
        EXPECT_EQ(BitmapTable[r], &swatch->picture());
        EXPECT_EQ(PixelAt(swatch->picture(), 1, 1), colour);
        EXPECT_EQ(PixelAt(swatch->picture(), 15, 15), colour);
        EXPECT_EQ(PixelAt(swatch->picture(), 0, 0), (Rgb24{255, 255, 255})) << "frame kept";
        EXPECT_EQ(PixelAt(swatch->picture(), 16, 16), (Rgb24{0, 0, 0})) << "frame kept";
        EXPECT_TRUE(swatch->toolTip().isEmpty());
    }
    EXPECT_EQ(PickTarget, -1);
    EXPECT_EQ(BitmapTable[6], &w().Bdom->picture());
    EXPECT_EQ(BitmapTable[7], &w().Bfix->picture());
    EXPECT_EQ(BitmapTable[10], &w().Btyp->picture());
}

TEST_F(StartUp, PipetteCursorIsRegistered)
{
    const QCursor pipette = CursorByNumber(crPipette);
    EXPECT_EQ(pipette.shape(), Qt::BitmapCursor);
    EXPECT_EQ(pipette.hotSpot(), QPoint(4, 27));
    EXPECT_EQ(pipette.pixmap().size(), QSize(32, 32));
}

// The code grid takes the focus too now, but only after every stop of the window's own order
// (the keyboard tests walk the whole order).
TEST_F(StartUp, TabOrderStartsWithTheSlidersAndLeavesTheGridForLater)
{
    const auto nextByTab = [](QWidget* from) {
        QWidget* next = from->nextInFocusChain();
        while (!(next->focusPolicy() & Qt::TabFocus) || !next->isVisible()) next = next->nextInFocusChain();
        return next;
    };
    const QList<QWidget*> expected = {w().Tteinte, w().Tsaturation, w().TLum, w().Eteinte, w().Esat, w().Elum, w().CB};
    for (int i = 0; i + 1 < expected.size(); ++i) EXPECT_EQ(nextByTab(expected[i]), expected[i + 1]) << i;
    for (QWidget* stop : expected) EXPECT_NE(nextByTab(stop), w().Tcode);
}

// The faces the set-up installs are the ones the window draws with, each
// holding the characters asked of it.
TEST(Fonts, EveryTextComesFromAnInstalledFaceThatHoldsIt)
{
    struct Case {
        QFont font;
        QString family;
        bool bold, italic;
        QChar character;
    };
    const Case cases[] = {
        {SansFont(13), "Liberation Sans", false, false, QChar(0xE9)},
        {HeavyItalicFont(19), "Liberation Sans", true, true, QChar('?')},
        {ArrowSymbolFont(27), "DejaVu Sans", true, false, QChar(0x21E8)},
    };
    for (const Case& c : cases) {
        const QFontInfo face(c.font);
        EXPECT_EQ(face.family(), c.family);
        EXPECT_EQ(face.bold(), c.bold) << c.family.toStdString();
        EXPECT_EQ(face.italic(), c.italic) << c.family.toStdString();
        EXPECT_TRUE(QRawFont::fromFont(c.font).supportsCharacter(c.character)) << c.family.toStdString();
    }
}

TEST(MainWindow, LeavesNoGlobalPointingAtItsControls)
{
    auto window = std::make_unique<TDepart>();
    ASSERT_NE(PaletteShapes[0], nullptr);
    window.reset();
    for (Shape* shape : PaletteShapes) EXPECT_EQ(shape, nullptr);
    for (QImage* picture : BitmapTable) EXPECT_EQ(picture, nullptr);
    for (const THarmonyRow& row : HarmonyRows) {
        EXPECT_EQ(row.WhiteBar, nullptr);
        EXPECT_EQ(row.BlackBar, nullptr);
        for (Shape* swatch : row.Swatches) EXPECT_EQ(swatch, nullptr);
    }
}

TEST(ProgramDirectory, EndsWithExactlyOneSeparator)
{
    const QString saved = QDir::currentPath();
    QTemporaryDir sub;
    for (const QString& dir : {sub.path(), QString("/")}) {
        QDir::setCurrent(dir);
        TDepart window;
        EXPECT_EQ(ProgramDir, dir.endsWith('/') ? dir : dir + '/');
    }
    QDir::setCurrent(saved);
}

} // namespace
