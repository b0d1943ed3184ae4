// SPDX-License-Identifier: GPL-3.0-or-later
// "Exporter la fiche client…" through its menu entries and its key, read back from the PDF
// as a person and a program would: poppler's words, fonts and pixels.
#include "support/app_fixture.h"
#include "support/deadline.h"
#include "support/save_answers.h"
#include "support/run_tool.h"

#include "app/exports/client_sheet_export.h"
#include "model/client_sheet_rows.h"
#include "model/colour_notations.h"
#include "pictures/client_sheet.h"
#include "pictures/mockup_contrast.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLocale>
#include <QMenu>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <vector>

namespace {

// Sets an environment variable for the life of the object.
class ScopedVariable {
public:
    ScopedVariable(const char* name, const QByteArray& value)
        : name(name), old(qgetenv(name)), had(qEnvironmentVariableIsSet(name))
    {
        value.isNull() ? qunsetenv(name) : qputenv(name, value);
    }
    ~ScopedVariable() { had ? qputenv(name, old) : qunsetenv(name); }

private:
    const char* name;
    QByteArray old;
    bool had;
};

class ClientSheetExports : public SavingTest {
protected:
    QAction* entry(QMenu* menu)
    {
        for (QAction* action : menu->actions())
            if (action->text() == QString::fromUtf8("Exporter la fiche client…")) return action;
        ADD_FAILURE() << "no entry in the menu";
        return nullptr;
    }

    // The page `page` rendered at `dpi`, cut to `box` (in mm).
    QImage rendered(const QString& pdf, int page, int dpi, const MmRect& box)
    {
        const auto px = [dpi](double mm) { return QString::number(qRound(mm * dpi / 25.4)); };
        const QString stem = dir.filePath(QStringLiteral("render%1").arg(page));
        RunTool("pdftoppm", {"-r", QString::number(dpi), "-f", QString::number(page), "-l", QString::number(page), "-x",
                             px(box.left), "-y", px(box.top), "-W", px(box.width), "-H", px(box.height), "-png",
                             "-singlefile", pdf, stem});
        return QImage(stem + ".png").convertToFormat(QImage::Format_RGB888);
    }

    // Every pixel of `picture`, drawn enlarged `scale` times at the sheet's resolution with
    // its corner at `box`'s, is seen in its colour at the middle of its square.
    void expectPicture(const QString& pdf, const MmRect& box, const QImage& picture, int scale, const char* what)
    {
        // Twice the sheet's resolution: the middle of each square is well inside it.
        constexpr int factor = 2;
        const double left = qRound(box.left * SheetResolution / 25.4), top = qRound(box.top * SheetResolution / 25.4);
        const MmRect exact{left * 25.4 / SheetResolution, top * 25.4 / SheetResolution, box.width, box.height};
        const QImage page = rendered(pdf, 2, SheetResolution * factor, exact);
        int wrong = 0;
        for (int y = 0; y < picture.height(); ++y)
            for (int x = 0; x < picture.width(); ++x) {
                const int half = scale * factor / 2;
                if (PixelAt(page, x * scale * factor + half, y * scale * factor + half) != PixelAt(picture, x, y))
                    ++wrong;
            }
        EXPECT_EQ(wrong, 0) << what << ": pixels not as drawn";
    }

    QString exportSheet(QMenu* menu)
    {
        answer = dir.filePath("fiche");
        entry(menu)->trigger();
        return dir.filePath("fiche.pdf");
    }
};

TEST_F(ClientSheetExports, EveryCodeIsTextAndEveryFontIsEmbedded)
{
    ScopedVariable paper("LC_ALL", "fr_FR.UTF-8");
    w().Tteinte->setPosition(200);
    w().SetRoleColour(roDominante, 0x00996633); // #336699: red in the lowest byte
    const QString pdf = exportSheet(menus().codeGrid);
    EXPECT_EQ(filters, QStringList{"Documents PDF (*.pdf)"});
    ASSERT_TRUE(QFile::exists(pdf));
    EXPECT_TRUE(messages.empty());

    const QString text = RunTool("pdftotext", {"-layout", pdf, "-"});
    QStringList expected = {
        QString::fromUtf8("Fiche client – couleurs de la page"),
        QLocale(QLocale::French).toString(QDate::currentDate(), "d MMMM yyyy"),
        QString::fromStdString(BaseColourLine(200, w().Tsaturation->position(), w().TLum->position(), Palette[0]))};
    for (const auto& rows : {PaletteSheetRows(Palette, 200), RoleSheetRows(RoleColour)})
        for (const SheetColourRow& row : rows) {
            expected << QString::fromStdString(row.name);
            for (const std::string& code : row.codes) expected << QString::fromStdString(code);
        }
    for (const SheetContrastRow& row : ContrastSheetRows(MockupContrastPairs(RoleColour, w().PreviewTemplates())))
        expected << QString::fromStdString(row.ratio);
    expected << QString::fromStdString(ContrastThresholds());
    // The contrasts in words on the first page, up to where the sentence may wrap.
    const std::string summary = ContrastSummary(MockupContrastPairs(RoleColour, w().PreviewTemplates()));
    expected << QString::fromStdString(summary.substr(0, summary.find(" bien") + 5));
    // pdftotext gives the no-break spaces of French punctuation back as plain ones.
    for (QString& words : expected) words.replace(QChar(0x00A0), u' ');
    // A long line may wrap: the words are looked for with every run of blanks as one space.
    const QString flowing = text.simplified();
    for (const QString& words : expected) EXPECT_TRUE(flowing.contains(words.simplified())) << words.toStdString();
    EXPECT_TRUE(text.contains("#336699")) << "the role colour as set";

    // Columns: name, type, encoding, then "emb" — the fourth column, yes for every font.
    const QStringList fonts = RunTool("pdffonts", {pdf}).split('\n', Qt::SkipEmptyParts).mid(2);
    EXPECT_FALSE(fonts.isEmpty());
    for (const QString& font : fonts) {
        const QStringList columns = font.split(' ', Qt::SkipEmptyParts);
        ASSERT_GE(columns.size(), 7);
        EXPECT_EQ(columns[columns.size() - 5], "yes") << font.toStdString();
    }
}

TEST_F(ClientSheetExports, EverySwatchAndPictureHasItsExactColours)
{
    ScopedVariable paper("LC_ALL", "fr_FR.UTF-8");
    w().TLum->setPosition(40);
    w().SetRoleColour(roTonique, 0x00010203);
    const QString pdf = exportSheet(menus().preview);
    const QPageSize a4(QPageSize::A4);
    const ClientSheetLayout layout = ClientSheetLayoutFor(
        a4, int(ContrastSheetRows(MockupContrastPairs(RoleColour, w().PreviewTemplates())).size()));
    EXPECT_NE(RunTool("pdfinfo", {pdf}).indexOf(QRegularExpression(R"(Pages:\s+2\n)")), -1);

    // The first page at 100 dpi: each swatch's middle.
    const QImage first = rendered(pdf, 1, 100, {0, 0, layout.pageWidth, layout.pageHeight});
    const auto middle = [](const MmRect& r) {
        return QPoint(int((r.left + r.width / 2) * 100 / 25.4), int((r.top + r.height / 2) * 100 / 25.4));
    };
    const auto expectSwatch = [&](const QImage& page, const MmRect& box, const TPaletteEntry& c,
                                  const std::string& what) {
        const QPoint at = middle(box);
        EXPECT_EQ(PixelAt(page, at.x(), at.y()), (Rgb24{std::uint8_t(c.R), std::uint8_t(c.G), std::uint8_t(c.B)}))
            << what;
    };
    expectSwatch(first, layout.baseSwatch, Palette[0], "base colour");
    // Where a reader of an A4 sheet finds them: the text column 15 mm from the page's left
    // edge, the swatches 26 mm into it and 14 mm wide, rows of 7 mm under a row of titles;
    // the roles' first colour 71 mm from the top, the palette's first 129 mm.
    for (const auto& [firstRowTop, rows] : {std::pair{71.0, RoleSheetRows(RoleColour)},
                                            std::pair{129.0, PaletteSheetRows(Palette, w().Tteinte->position())}})
        for (int r = 0; r < int(rows.size()); ++r)
            expectSwatch(first, MmRect{41, firstRowTop + 7 * r, 14, 7}, rows[r].colour, rows[r].name);
    const QImage second = rendered(pdf, 2, 100, {0, 0, layout.pageWidth, layout.pageHeight});
    const std::vector<SheetColourRow> roles = RoleSheetRows(RoleColour);
    for (int k = 0; k < RoleCount; ++k) expectSwatch(second, layout.legendSwatches[k], roles[k].colour, roles[k].name);

    // The mock-up and its views, each of their pixels a square of whole device pixels.
    const QImage mockup = expectedPreview();
    expectPicture(pdf, layout.mockup, mockup, SheetMockupScale, "mock-up");
    for (int k = 0; k < SheetVisionCount; ++k) {
        QImage seen;
        SimulateColourVision(mockup, ColourVisionNames[k].vision, seen);
        expectPicture(pdf, layout.visions[k], seen, SheetVisionScale, ColourVisionNames[k].name);
    }
}

TEST_F(ClientSheetExports, TheMockUpIsFramedSoAWhiteGroundKeepsItsEdges)
{
    ScopedVariable paper("LC_ALL", "fr_FR.UTF-8");
    w().SetRoleColour(roFond, 0x00FFFFFF);
    w().SetRoleColour(roDominante, 0x00FFFFFF);
    const QString pdf = exportSheet(menus().preview);
    // On an A4 sheet the mock-up's corner lies 15 mm from the left edge and 24 mm from the top;
    // it is 185 pixels of 300 dpi enlarged 5 times. The frame, 0.4 mm of dark grey, runs just
    // outside it: its middle is 0.2 mm beyond each edge.
    const double left = 15, top = 24, side = 185 * 5 * 25.4 / 300;
    struct Edge {
        const char* name;
        double x, y;
    };
    for (const Edge& edge :
         {Edge{"left", left - 0.2, top + side / 2}, Edge{"right", left + side + 0.2, top + side / 2},
          Edge{"top", left + side / 2, top - 0.2}, Edge{"bottom", left + side / 2, top + side + 0.2}}) {
        // A square of 1 mm centred on the frame's middle, at 600 dpi.
        const QImage around = rendered(pdf, 2, 600, {edge.x - 0.5, edge.y - 0.5, 1, 1});
        ASSERT_FALSE(around.isNull()) << edge.name;
        const Rgb24 seen = PixelAt(around, around.width() / 2, around.height() / 2);
        for (int channel : {seen.r, seen.g, seen.b}) EXPECT_NEAR(channel, 0x40, 12) << edge.name;
    }
}

TEST_F(ClientSheetExports, TheFirstPageEndsWithAPlaceToApprove)
{
    ScopedVariable paper("LC_ALL", "fr_FR.UTF-8");
    const QString pdf = exportSheet(menus().preview);
    const QString text = RunTool("pdftotext", {"-f", "1", "-l", "1", "-layout", pdf, "-"});
    for (const char* words : {"Bon pour accord", "Date :", "Signature :"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(words))) << words;
    // On A4 both lines run 278 mm from the top, 19 mm above the paper's edge: the date's from
    // 29 to 85 mm, the signature's from 115 to 195 mm; 0.3 mm of grey, blank paper above.
    struct Spot {
        const char* what;
        double x, y;
        int grey;
    };
    for (const Spot& spot :
         {Spot{"date line", 30, 278, 0x5C}, Spot{"date line", 84, 278, 0x5C}, Spot{"signature line", 116, 278, 0x5C},
          Spot{"signature line", 194, 278, 0x5C}, Spot{"above the signature line", 150, 274, 0xFF}}) {
        const QImage around = rendered(pdf, 1, 600, {spot.x - 0.5, spot.y - 0.5, 1, 1});
        ASSERT_FALSE(around.isNull()) << spot.what;
        const Rgb24 seen = PixelAt(around, around.width() / 2, around.height() / 2);
        for (int channel : {seen.r, seen.g, seen.b}) EXPECT_NEAR(channel, spot.grey, 12) << spot.what << " " << spot.x;
    }
}

TEST_F(ClientSheetExports, KeyWritesOnThePaperOfTheLocale)
{
    struct Case {
        const char* lcAll;
        const char* lcPaper;
        const char* lang;
        const char* pageSize; // as pdfinfo names it
    };
    const Case cases[] = {
        {"fr_FR.UTF-8", "en_US.UTF-8", "en_US.UTF-8", "(A4)"},
        {nullptr, "en_US.UTF-8", "fr_FR.UTF-8", "(letter)"},
        {nullptr, nullptr, "fr_CA.UTF-8", "(letter)"},
        {nullptr, nullptr, "de_DE.UTF-8", "(A4)"},
    };
    w().activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get(), WaitDeadline));
    for (const Case& c : cases) {
        ScopedVariable all("LC_ALL", c.lcAll), paper("LC_PAPER", c.lcPaper), lang("LANG", c.lang);
        answer = dir.filePath("clavier.pdf");
        QFile::remove(answer);
        QTest::keyClick(&w(), Qt::Key_F, Qt::ControlModifier | Qt::ShiftModifier);
        EXPECT_TRUE(RunTool("pdfinfo", {answer}).contains(c.pageSize)) << c.lcAll << " " << c.lcPaper << " " << c.lang;
    }
}

TEST_F(ClientSheetExports, CancelWritesNothingAndFailuresAreSaidInFrench)
{
    answer.clear();
    entry(menus().preview)->trigger();
    EXPECT_TRUE(QDir(dir.path()).isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden));
    EXPECT_TRUE(messages.empty());

    answer = dir.filePath("absent/fiche.pdf");
    entry(menus().codeGrid)->trigger();
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0], QString::fromUtf8("Fichier introuvable\n") + QDir::toNativeSeparators(answer));
    EXPECT_FALSE(QFile::exists(answer));
}

} // namespace
