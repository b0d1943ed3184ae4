// SPDX-License-Identifier: GPL-3.0-or-later
// The preview's menu shows the composition as a visitor with a colour-vision
// deficiency sees it; nothing made from the composition changes.
#include "support/app_fixture.h"

#include "app/files/composition_files.h"
#include "model/dark_variant.h"
#include "pictures/mockup_contrast.h"
#include "pictures/colour_vision.h"
#include "pictures/preview.h"
#include "widgets/speed_button.h"

#include <QAction>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QFile>
#include <QFileDialog>
#include <QMenu>
#include <QPrinter>
#include <QProcess>
#include <QTemporaryDir>

namespace {

// A point of the header band, which only the dominant colour paints.
constexpr QPoint HeaderBand{3, 20};

class ColourVisionMenu : public MainWindowTest {
protected:
    QAction* entry(const char* text) const
    {
        QAction* found = MenuEntry(menus().preview, QString::fromUtf8(text));
        if (!found) ADD_FAILURE() << "no entry " << text;
        return found;
    }
    QStringList checkedEntries() const
    {
        QStringList checked;
        for (QAction* action : MenuEntries(menus().preview))
            if (action->isChecked()) checked << action->text();
        return checked;
    }
    Rgb24 shownAt(QPoint at) const
    {
        const QColor c = window->SIm->grab().toImage().pixelColor(at);
        return {std::uint8_t(c.red()), std::uint8_t(c.green()), std::uint8_t(c.blue())};
    }
    QByteArray savedComposition()
    {
        const QString path = dir.filePath("compo.cmp");
        QFile::remove(path);
        w().userQuestions().chooseFile = [path](QFileDialog*) { return path; };
        QTest::mouseClick(w().bSauveCompo, Qt::LeftButton);
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    QImage printedComposition()
    {
        const QString pdf = dir.filePath("page.pdf");
        w().userQuestions().choosePrinter = [pdf](QPrinter& printer) {
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(pdf);
            return true;
        };
        QTest::mouseClick(w().BimprimeCompo, Qt::LeftButton);
        QProcess render;
        render.start("pdftoppm", {"-r", "72", "-png", "-singlefile", pdf, dir.filePath("page")});
        EXPECT_TRUE(render.waitForFinished(60000) && render.exitCode() == 0);
        return QImage(dir.filePath("page.png"));
    }
    TDepart& w() const { return *window; }

    QTemporaryDir dir;
};

TEST_F(ColourVisionMenu, OneEntryOfSixIsChecked)
{
    QStringList texts;
    for (QAction* action : MenuEntries(menus().preview))
        if (action->isCheckable()) texts << action->text();
    EXPECT_EQ(texts, QStringList({"Vision normale", "Protanopie", QString::fromUtf8("Deutéranopie"), "Tritanopie",
                                  "Achromatopsie", "Variante sombre"}));
    EXPECT_EQ(checkedEntries(), QStringList{"Vision normale"});
    entry("Variante sombre")->trigger();
    EXPECT_EQ(checkedEntries(), QStringList{"Variante sombre"});
    entry("Tritanopie")->trigger();
    EXPECT_EQ(checkedEntries(), QStringList{"Tritanopie"});
    entry("Vision normale")->trigger();
    EXPECT_EQ(checkedEntries(), QStringList{"Vision normale"});
}

TEST_F(ColourVisionMenu, ChangesWhatThePreviewShowsAndNothingElse)
{
    const QByteArray savedBefore = savedComposition();
    const QImage printedBefore = printedComposition();
    ASSERT_FALSE(printedBefore.isNull());
    const auto rolesBefore = RoleColour;
    const Rgb24 header = PixelAt(w().SIm->picture(), HeaderBand.x(), HeaderBand.y());

    entry("Protanopie")->trigger();
    EXPECT_EQ(shownAt(HeaderBand), SimulatedColour(header, ColourVision::Protanopia));
    EXPECT_NE(shownAt(HeaderBand), header);
    EXPECT_EQ(w().SIm->picture(), expectedPreview());
    EXPECT_EQ(RoleColour, rolesBefore);
    EXPECT_EQ(savedComposition(), savedBefore);
    EXPECT_EQ(printedComposition(), printedBefore);
    QTest::mouseClick(w().BcopieCompo, Qt::LeftButton);
    EXPECT_EQ(QGuiApplication::clipboard()->text().toStdU16String(), CompositionText(RoleColour));

    entry("Vision normale")->trigger();
    EXPECT_EQ(shownAt(HeaderBand), header);
}

TEST_F(ColourVisionMenu, TheSimulationFollowsEveryRender)
{
    entry("Achromatopsie")->trigger();
    QTest::mouseClick(w().Bdominante, Qt::LeftButton);
    QTest::mouseMove(w().C4, {5, 5}); // a pick renders the preview again
    const Rgb24 header = PixelAt(w().SIm->picture(), HeaderBand.x(), HeaderBand.y());
    const QColor fill = w().C4->brushColour();
    EXPECT_EQ(header, (Rgb24{std::uint8_t(fill.red()), std::uint8_t(fill.green()), std::uint8_t(fill.blue())}));
    const Rgb24 shown = shownAt(HeaderBand);
    EXPECT_EQ(shown, SimulatedColour(header, ColourVision::Achromatopsia));
    EXPECT_TRUE(shown.r == shown.g && shown.g == shown.b);
}

TEST_F(ColourVisionMenu, RightButtonOnThePreviewOpensItsMenu)
{
    QContextMenuEvent menuRequest(QContextMenuEvent::Mouse, {90, 90}, w().SIm->mapToGlobal(QPoint(90, 90)));
    QApplication::sendEvent(w().SIm, &menuRequest);
    EXPECT_TRUE(menus().preview->isVisible());
    menus().preview->hide();
}

TEST_F(ColourVisionMenu, TheDarkVariantPaintsThePreviewInItsColoursAndChangesNothingElse)
{
    const QByteArray savedBefore = savedComposition();
    const auto rolesBefore = RoleColour;
    const Rgb24 header = PixelAt(w().SIm->picture(), HeaderBand.x(), HeaderBand.y());
    const ContrastColours dark = DarkVariant(RoleColour, MockupTextPairs(w().PreviewTemplates()));
    const TPaletteEntry dominante = EntryFromColourValue(dark.roles[roDominante]);

    entry("Variante sombre")->trigger();
    EXPECT_EQ(shownAt(HeaderBand),
              (Rgb24{std::uint8_t(dominante.R), std::uint8_t(dominante.G), std::uint8_t(dominante.B)}));
    EXPECT_NE(shownAt(HeaderBand), header);
    EXPECT_EQ(w().SIm->picture(), expectedPreview());
    EXPECT_EQ(RoleColour, rolesBefore);
    EXPECT_EQ(savedComposition(), savedBefore);

    entry("Vision normale")->trigger();
    EXPECT_EQ(shownAt(HeaderBand), header);
}

} // namespace
