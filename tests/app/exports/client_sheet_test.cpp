// SPDX-License-Identifier: GPL-3.0-or-later
// "Exporter la fiche client…" through its menu entries and its key, read back from the PDF
// as a person and a program would: poppler's words, fonts and pixels.
#include "support/app_fixture.h"
#include "support/deadline.h"
#include "support/save_answers.h"
#include "support/run_tool.h"

#include "app/exports/client_names.h"
#include "app/exports/client_sheet_export.h"
#include "model/client_sheet_rows.h"
#include "model/colour_notations.h"
#include "model/dark_variant.h"
#include "pictures/client_sheet.h"
#include "pictures/mockup_contrast.h"
#include "pictures/mockup_templates.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <algorithm>
#include <map>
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
    void SetUp() override
    {
        SavingTest::SetUp();
        // The names are kept in a settings file of this test's own.
        ASSERT_TRUE(settings.isValid());
        feature<ClientSheetExport>().setSettingsFile(settingsFile());
    }

    QString settingsFile() const { return settings.filePath("quillane.conf"); }

    // The dialog's two names, as the user finds them and types them.
    static QLineEdit* nameEdit(QFileDialog* dialog, const char* name)
    {
        auto* edit = dialog->findChild<QLineEdit*>(QString::fromLatin1(name));
        EXPECT_NE(edit, nullptr) << name;
        return edit;
    }
    // Answers the next dialogs by typing `project` and `client` over what they show (noting
    // first what that was) before giving `answer`.
    void typeNames(const QString& project, const QString& client)
    {
        w().userQuestions().chooseFile = [this, project, client](QFileDialog* dialog) {
            ++dialogs;
            for (auto [name, typed, shown] :
                 {std::tuple{"projet", project, &shownProject}, std::tuple{"client", client, &shownClient}}) {
                QLineEdit* edit = nameEdit(dialog, name);
                if (!edit) return QString();
                EXPECT_TRUE(edit->isVisibleTo(dialog)) << name;
                *shown = edit->text();
                edit->selectAll();
                QTest::keyClick(edit, Qt::Key_Delete);
                // Typed as a keyboard would enter it, accents included.
                edit->insert(typed);
            }
            // QUILLANE_SHEET_DIALOG_SHOT=/path/shot.png keeps a picture of the first dialog as filled.
            if (const QString shot = qEnvironmentVariable("QUILLANE_SHEET_DIALOG_SHOT");
                !shot.isEmpty() && dialogs == 1) {
                dialog->show();
                EXPECT_TRUE(QTest::qWaitForWindowExposed(dialog, WaitDeadline));
                EXPECT_TRUE(dialog->grab().save(shot));
                dialog->hide();
            }
            return answer;
        };
    }

    QTemporaryDir settings;
    QString shownProject, shownClient;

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

    // Every pixel of `picture`, drawn on page `pageNumber` enlarged `scale` times at the sheet's resolution with
    // its corner at `box`'s, is seen in its colour at the middle of its square.
    void expectPicture(const QString& pdf, int pageNumber, const MmRect& box, const QImage& picture, int scale,
                       const char* what)
    {
        // Twice the sheet's resolution: the middle of each square is well inside it.
        constexpr int factor = 2;
        const double left = qRound(box.left * SheetResolution / 25.4), top = qRound(box.top * SheetResolution / 25.4);
        const MmRect exact{left * 25.4 / SheetResolution, top * 25.4 / SheetResolution, box.width, box.height};
        const QImage page = rendered(pdf, pageNumber, SheetResolution * factor, exact);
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
    const std::vector<SheetColourRow> palette = PaletteSheetRows(Palette, 200), roles = RoleSheetRows(RoleColour);
    for (const auto& rows : {palette, roles})
        for (const SheetColourRow& row : rows) {
            expected << QString::fromStdString(row.name);
            for (const std::string& code : row.codes) expected << QString::fromStdString(code);
        }
    for (const SheetContrastRow& row : ContrastSheetRows(MockupContrastPairs(RoleColour, w().PreviewTemplates())))
        expected << QString::fromStdString(row.ratio);
    expected << QString::fromStdString(ContrastThresholds());
    // The contrasts in words on the first page, up to where the sentence may wrap.
    const std::string summary =
        ContrastSummary(ContrastSheetRows(MockupContrastPairs(RoleColour, w().PreviewTemplates())));
    expected << QString::fromStdString(summary.substr(0, summary.find(" bien") + 5));
    // pdftotext gives the no-break spaces of French punctuation back as plain ones.
    for (QString& words : expected) words.replace(QChar(0x00A0), u' ');
    // A long line may wrap: the words are looked for with every run of blanks as one space.
    const QString flowing = text.simplified();
    for (const QString& words : expected) EXPECT_TRUE(flowing.contains(words.simplified())) << words.toStdString();
    EXPECT_TRUE(text.contains("#336699")) << "the role colour as set";
    // Each code as "Copier comme" writes it, each role by one name in every table.
    EXPECT_TRUE(text.contains("hsl(120 100% 88.2%)")) << "the third colour's, #C3FFC3: a whole hue";
    EXPECT_FALSE(text.contains("Typographie"));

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
    // The codes, the mock-up with its contrasts, the dark variant: three pages.
    EXPECT_NE(RunTool("pdfinfo", {pdf}).indexOf(QRegularExpression(R"(Pages:\s+3\n)")), -1);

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
    // the roles' first colour 76 mm from the top, under the names, the palette's first 132 mm.
    for (const auto& [firstRowTop, rows] : {std::pair{76.0, RoleSheetRows(RoleColour)},
                                            std::pair{132.0, PaletteSheetRows(Palette, w().Tteinte->position())}})
        for (int r = 0; r < int(rows.size()); ++r)
            expectSwatch(first, MmRect{41, firstRowTop + 7 * r, 14, 7}, rows[r].colour, rows[r].name);
    const QImage second = rendered(pdf, 2, 100, {0, 0, layout.pageWidth, layout.pageHeight});
    const std::vector<SheetColourRow> roles = RoleSheetRows(RoleColour);
    for (int k = 0; k < RoleCount; ++k)
        expectSwatch(second, layout.light.legendSwatches[k], roles[k].colour, roles[k].name);

    // The mock-up and its views, each of their pixels a square of whole device pixels.
    const QImage mockup = expectedPreview();
    expectPicture(pdf, 2, layout.light.mockup, mockup, SheetMockupScale, "mock-up");
    for (int k = 0; k < SheetVisionCount; ++k) {
        QImage seen;
        SimulateColourVision(mockup, ColourVisionNames[k].vision, seen);
        expectPicture(pdf, 2, layout.visions[k], seen, SheetVisionScale, ColourVisionNames[k].name);
    }

    // The third page: the dark variant's colours beside its mock-up, whose buttons take the
    // variant's grey and whose other fixed elements keep their own colours. On A4 the mock-up's
    // corner lies 15 mm from the left edge and 42 mm from the top, under a paragraph; the
    // swatches, 12 mm by 5, start 8 mm to its right, the first 53 mm from the top, one every 7 mm.
    const double side = 185 * 5 * 25.4 / 300;
    const ContrastColours dark = DarkVariant(RoleColour, MockupTextPairs(w().PreviewTemplates()));
    const QImage third = rendered(pdf, 3, 100, {0, 0, layout.pageWidth, layout.pageHeight});
    const std::vector<SheetColourRow> darkRoles = RoleSheetRows(dark.roles);
    for (int k = 0; k < RoleCount; ++k)
        expectSwatch(third, MmRect{15 + side + 8, 53.0 + 7 * k, 12, 5}, darkRoles[k].colour,
                     "dark " + darkRoles[k].name);
    MockupTemplates templates = w().PreviewTemplates();
    QImage fix = templates.fix.copy();
    const TPaletteEntry grey = EntryFromColourValue(dark.buttonGrey);
    int faces = 0;
    for (int y = 0; y < fix.height(); ++y)
        for (int x = 0; x < fix.width(); ++x)
            if (PixelAt(fix, x, y) == MockupButtonFace) {
                SetPixel(fix, x, y, {std::uint8_t(grey.R), std::uint8_t(grey.G), std::uint8_t(grey.B)});
                ++faces;
            }
    ASSERT_GT(faces, 0) << "the mock-up has buttons";
    QImage darkMockup;
    RenderMockup(darkMockup, dark.roles, templates, fix);
    expectPicture(pdf, 3, MmRect{15, 42, side, side}, darkMockup, SheetMockupScale, "dark mock-up");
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
    std::vector<Edge> edges = {
        Edge{"left", left - 0.2, top + side / 2}, Edge{"right", left + side + 0.2, top + side / 2},
        Edge{"top", left + side / 2, top - 0.2}, Edge{"bottom", left + side / 2, top + side + 0.2}};
    // Its views with each colour-vision deficiency wear the same frame.
    const ClientSheetLayout layout =
        ClientSheetLayoutFor(QPageSize(QPageSize::A4),
                             int(ContrastSheetRows(MockupContrastPairs(RoleColour, w().PreviewTemplates())).size()));
    for (const MmRect& view : layout.visions) {
        edges.push_back({"a view's left", view.left - 0.2, view.top + view.height / 2});
        edges.push_back({"a view's top", view.left + view.width / 2, view.top - 0.2});
        edges.push_back({"a view's bottom", view.left + view.width / 2, view.bottom() + 0.2});
    }
    for (const Edge& edge : edges) {
        // A square of 1 mm centred on the frame's middle, at 600 dpi.
        const QImage around = rendered(pdf, 2, 600, {edge.x - 0.5, edge.y - 0.5, 1, 1});
        ASSERT_FALSE(around.isNull()) << edge.name;
        const Rgb24 seen = PixelAt(around, around.width() / 2, around.height() / 2);
        for (int channel : {seen.r, seen.g, seen.b}) EXPECT_NEAR(channel, 0x40, 12) << edge.name;
    }
}

TEST_F(ClientSheetExports, TheProjectAndTheClientAreAskedPrintedFirstAndRemembered)
{
    ScopedVariable paper("LC_ALL", "fr_FR.UTF-8");
    WriteClientNames(settingsFile(), {});
    typeNames(QString::fromUtf8("Refonte du site"), QString::fromUtf8("Atelier Lévêque"));
    const QString pdf = exportSheet(menus().preview);
    EXPECT_EQ(dialogs, 1);
    EXPECT_TRUE(messages.empty());
    EXPECT_EQ(shownProject, "") << "nothing given yet";
    // On page 1, under the title, before any colour.
    const QString first = RunTool("pdftotext", {"-f", "1", "-l", "1", "-layout", pdf, "-"}).simplified();
    const qsizetype project = first.indexOf(QString::fromUtf8("Projet : Refonte du site"));
    const qsizetype client = first.indexOf(QString::fromUtf8("Client : Atelier Lévêque"));
    EXPECT_NE(project, -1) << first.toStdString();
    EXPECT_NE(client, -1) << first.toStdString();
    EXPECT_LT(project, first.indexOf(QString::fromUtf8("Couleurs des rôles")));
    EXPECT_LT(client, first.indexOf(QString::fromUtf8("Couleurs des rôles")));
    EXPECT_TRUE(RunTool("pdfinfo", {pdf}).contains(QString::fromUtf8("Fiche client – Refonte du site")));

    // The next export shows them again, and so does a window of another run.
    typeNames(QString::fromUtf8("Refonte du site, deuxième version"), QString::fromUtf8("Atelier Lévêque"));
    answer = dir.filePath("fiche2");
    entry(menus().codeGrid)->trigger();
    EXPECT_EQ(shownProject, QString::fromUtf8("Refonte du site"));
    EXPECT_EQ(shownClient, QString::fromUtf8("Atelier Lévêque"));
    window.reset();
    window = std::make_unique<TDepart>();
    window->show();
    feature<ClientSheetExport>().setSettingsFile(settingsFile());
    typeNames({}, {});
    answer.clear(); // then cancelled
    entry(menus().preview)->trigger();
    EXPECT_EQ(shownProject, QString::fromUtf8("Refonte du site, deuxième version"));
    EXPECT_EQ(shownClient, QString::fromUtf8("Atelier Lévêque"));
}

TEST_F(ClientSheetExports, AnEmptyNameLeavesALineToWriteItByHand)
{
    ScopedVariable paper("LC_ALL", "fr_FR.UTF-8");
    // On A4 the project's name sits 33 mm from the left edge and 27 mm from the top, the
    // client's 7 mm lower, in boxes of 100 mm by 7; an empty one gets a grey line 1 mm above
    // its box's bottom: 33 mm down for the project, 40 mm for the client.
    struct Spot {
        const char* what;
        double x, y;
    };
    const Spot projectLine{"project's line", 120, 33}, clientLine{"client's line", 120, 40};
    const auto greyAt = [&](const QString& pdf, const Spot& spot) {
        const QImage around = rendered(pdf, 1, 600, {spot.x - 0.5, spot.y - 0.5, 1, 1});
        const Rgb24 seen = PixelAt(around, around.width() / 2, around.height() / 2);
        return (seen.r + seen.g + seen.b) / 3;
    };
    WriteClientNames(settingsFile(), {});
    typeNames(QString::fromUtf8("Site de la boulangerie"), QString());
    const QString pdf = exportSheet(menus().preview);
    const QString text = RunTool("pdftotext", {"-f", "1", "-l", "1", "-layout", pdf, "-"});
    EXPECT_TRUE(text.contains(QRegularExpression(R"(Client :\s*\n)"))) << text.toStdString();
    EXPECT_NEAR(greyAt(pdf, clientLine), 0x5C, 12) << "a line for the client";
    EXPECT_NEAR(greyAt(pdf, projectLine), 0xFF, 12) << "a name given, no line";

    typeNames(QString(), QString::fromUtf8("Boulangerie Martin"));
    answer = dir.filePath("fiche2");
    entry(menus().preview)->trigger();
    const QString other = dir.filePath("fiche2.pdf");
    EXPECT_NEAR(greyAt(other, projectLine), 0x5C, 12) << "a line for the project";
    EXPECT_NEAR(greyAt(other, clientLine), 0xFF, 12) << "a name given, no line";
    EXPECT_EQ(ReadClientNames(settingsFile()), (ClientNames{QString(), QString::fromUtf8("Boulangerie Martin")}));
}

TEST_F(ClientSheetExports, ANameOfUpTo120CharactersIsPrintedWholeInItsBox)
{
    ScopedVariable paper("LC_ALL", "fr_FR.UTF-8");
    const QString project = QString::fromUtf8("Refonte complète du site ").repeated(5).left(120).trimmed();
    const QString client = QString::fromUtf8("WÉMÉW ").repeated(20).left(120).trimmed(); // wide letters
    const QString shortName = QString::fromUtf8("Atelier Lévêque");
    struct Case {
        QString project, client;
    };
    const ClientSheetLayout layout =
        ClientSheetLayoutFor(QPageSize(QPageSize::A4),
                             int(ContrastSheetRows(MockupContrastPairs(RoleColour, w().PreviewTemplates())).size()));
    int exported = 0;
    for (const Case& c : {Case{project, client}, Case{shortName, project}}) {
        typeNames(c.project, c.client);
        answer = dir.filePath(QStringLiteral("fiche%1").arg(++exported));
        entry(menus().preview)->trigger();
        const QString pdf = answer + ".pdf";
        // The words poppler reads inside each name's box, in points, in reading order.
        const QString words = RunTool("pdftotext", {"-f", "1", "-l", "1", "-bbox", pdf, "-"});
        const QRegularExpression word(
            R"re(<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">([^<]*)</word>)re");
        const auto inBox = [&](const MmRect& box) {
            const auto pt = [](double mm) { return mm * 72 / 25.4; };
            QStringList found;
            for (auto it = word.globalMatch(words); it.hasNext();) {
                const QRegularExpressionMatch m = it.next();
                const double x = (m.captured(1).toDouble() + m.captured(3).toDouble()) / 2;
                const double y = (m.captured(2).toDouble() + m.captured(4).toDouble()) / 2;
                if (x < pt(box.left) || x > pt(box.right()) || y < pt(box.top) || y > pt(box.bottom())) continue;
                EXPECT_GE(m.captured(1).toDouble(), pt(box.left) - 0.5) << m.captured(5).toStdString();
                EXPECT_LE(m.captured(3).toDouble(), pt(box.right()) + 0.5) << m.captured(5).toStdString();
                EXPECT_GE(m.captured(2).toDouble(), pt(box.top) - 0.5) << m.captured(5).toStdString();
                EXPECT_LE(m.captured(4).toDouble(), pt(box.bottom()) + 0.5) << m.captured(5).toStdString();
                found << m.captured(5);
            }
            return found.join(u' ');
        };
        EXPECT_EQ(inBox(layout.project), c.project.toHtmlEscaped());
        EXPECT_EQ(inBox(layout.client), c.client.toHtmlEscaped());
        const QString date = QLocale(QLocale::French).toString(QDate::currentDate(), "d MMMM yyyy");
        EXPECT_EQ(inBox(layout.date), date) << "the date keeps its place, clear of the name";
        EXPECT_FALSE(words.contains(QString::fromUtf8("…")));
    }
}

TEST_F(ClientSheetExports, TheHintsInTheEmptyNamesReadAtFourAndAHalfToOneInEveryTheme)
{
    // The style's own light colours, and a dark desktop's light text on a dark field.
    QPalette dark(QColor(230, 230, 230), QColor(45, 45, 45));
    dark.setColor(QPalette::Base, QColor(30, 30, 30));
    dark.setColor(QPalette::Text, QColor(230, 230, 230));
    const QPalette desktop = QApplication::palette();
    for (const auto& [name, theme] : {std::pair{"light", desktop}, std::pair{"dark", dark}}) {
        QApplication::setPalette(theme);
        std::vector<double> contrasts;
        w().userQuestions().chooseFile = [&](QFileDialog* dialog) {
            dialog->show();
            EXPECT_TRUE(QTest::qWaitForWindowExposed(dialog, WaitDeadline));
            // The file's name has the focus: no text cursor in the fields measured.
            if (auto* fileName = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))) fileName->setFocus();
            for (const char* name : {"projet", "client"}) {
                QLineEdit* edit = nameEdit(dialog, name);
                if (!edit) continue;
                edit->clear();
                const QImage field = edit->grab().toImage().copy(edit->rect().adjusted(4, 4, -4, -4));
                // The ground is the commonest colour, the hint the one that stands out most from it.
                std::map<QRgb, int> counts;
                for (int y = 0; y < field.height(); ++y)
                    for (int x = 0; x < field.width(); ++x) ++counts[field.pixel(x, y)];
                const QRgb ground = std::max_element(counts.begin(), counts.end(), [](auto a, auto b) {
                                        return a.second < b.second;
                                    })->first;
                const auto entry = [](QRgb c) { return TPaletteEntry{qRed(c), qGreen(c), qBlue(c)}; };
                double most = 1;
                for (const auto& [colour, count] : counts)
                    most = std::max(most, ContrastRatio(entry(colour), entry(ground)));
                contrasts.push_back(most);
            }
            dialog->hide();
            return QString();
        };
        entry(menus().preview)->trigger();
        ASSERT_EQ(contrasts.size(), 2u);
        for (double ratio : contrasts) EXPECT_GE(ratio, 4.5) << name;
    }
    QApplication::setPalette(desktop);
}

TEST_F(ClientSheetExports, TheSummaryCountsTheTextsOfThePageTwoTable)
{
    ScopedVariable paper("LC_ALL", "fr_FR.UTF-8");
    // A pale grey typo on white and a tonique near the dominante: some texts fail, some pass.
    w().SetRoleColour(roTypo, 0x00AAAAAA);
    w().SetRoleColour(roFond, 0x00FFFFFF);
    w().SetRoleColour(roDominante, 0x00302010);
    w().SetRoleColour(roTonique, 0x00403020);
    const QString pdf = exportSheet(menus().preview);
    const QString first = RunTool("pdftotext", {"-f", "1", "-l", "1", pdf, "-"}).simplified();
    const QRegularExpressionMatch counted =
        QRegularExpression(R"((\d+|Aucun) textes? sur (\d+) (?:ne )?se (?:lit|lisent) bien)").match(first);
    ASSERT_TRUE(counted.hasMatch()) << first.toStdString();
    const int passing = counted.captured(1) == "Aucun" ? 0 : counted.captured(1).toInt();
    const int total = counted.captured(2).toInt();

    // Page 2's table, as read: one line a text on a ground, starting with the text's name.
    const QStringList second =
        RunTool("pdftotext", {"-f", "2", "-l", "2", "-layout", pdf, "-"}).split('\n', Qt::SkipEmptyParts);
    int rows = 0, failing = 0;
    QString worst;
    const QRegularExpression row(R"(^\s*(Typo|Tonique)\s{2,}(\S.*?)\s{2,}(\d+,\d:1)\s)");
    for (const QString& line : second) {
        const QRegularExpressionMatch m = row.match(line);
        if (!m.hasMatch()) continue;
        ++rows;
        if (line.contains("insuffisant")) ++failing;
    }
    ASSERT_GT(failing, 0) << "the composition fails somewhere";
    ASSERT_LT(failing, rows) << "and passes somewhere";
    EXPECT_EQ(total, rows) << first.toStdString();
    EXPECT_EQ(passing, rows - failing) << first.toStdString();
    // The least readable text the summary names is a failing row of the table, with its ratio.
    const QRegularExpressionMatch named =
        QRegularExpression(R"(le moins lisible : (Typo|Tonique) sur (.+?), contraste (\d+,\d:1), insuffisant)")
            .match(first);
    ASSERT_TRUE(named.hasMatch()) << first.toStdString();
    bool found = false;
    for (const QString& line : second) {
        const QRegularExpressionMatch m = row.match(line);
        if (m.hasMatch() && m.captured(1) == named.captured(1) && m.captured(2) == named.captured(2)) {
            found = true;
            EXPECT_EQ(m.captured(3), named.captured(3));
            EXPECT_TRUE(line.contains("insuffisant")) << line.toStdString();
        }
    }
    EXPECT_TRUE(found) << named.captured(0).toStdString();
}

TEST_F(ClientSheetExports, TheThirdPageShowsTheDarkVariantWithItsVerdicts)
{
    ScopedVariable paper("LC_ALL", "fr_FR.UTF-8");
    const QString pdf = exportSheet(menus().preview);
    const QString third = RunTool("pdftotext", {"-f", "3", "-l", "3", "-layout", pdf, "-"});
    const ContrastColours dark = DarkVariant(RoleColour, MockupTextPairs(w().PreviewTemplates()));
    EXPECT_TRUE(third.contains("Variante sombre de la page"));
    for (const SheetColourRow& row : RoleSheetRows(dark.roles))
        EXPECT_TRUE(third.contains(QString::fromStdString(row.codes[0]))) << row.name;
    const std::vector<SheetContrastRow> rows =
        ContrastSheetRows(JudgeContrastPairs(MockupTextPairs(w().PreviewTemplates()), dark));
    const std::string summary = ContrastSummary(rows);
    EXPECT_TRUE(third.simplified().contains(QString::fromStdString(summary.substr(0, summary.find(" bien") + 5))))
        << summary;
    for (const SheetContrastRow& row : rows)
        EXPECT_TRUE(third.contains(QString::fromStdString(row.ratio))) << row.text << " " << row.ground;
    EXPECT_TRUE(third.contains(QString::fromUtf8("page 3 sur 3")));
}

TEST_F(ClientSheetExports, TheFirstPageEndsWithAPlaceToApprove)
{
    ScopedVariable paper("LC_ALL", "fr_FR.UTF-8");
    const QString pdf = exportSheet(menus().preview);
    const QString text = RunTool("pdftotext", {"-f", "1", "-l", "1", "-layout", pdf, "-"});
    for (const char* words : {"Bon pour accord", "Date :", "Signature :"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(words))) << words;
    // The heading stands right under the summary, leaving the blank of the page above the lines
    // to sign in: over 20 mm on A4.
    const QRegularExpressionMatch heading =
        QRegularExpression(R"re(<word xMin="[\d.]+" yMin="[\d.]+" xMax="[\d.]+" yMax="([\d.]+)">accord</word>)re")
            .match(RunTool("pdftotext", {"-f", "1", "-l", "1", "-bbox", pdf, "-"}));
    ASSERT_TRUE(heading.hasMatch());
    EXPECT_LT(heading.captured(1).toDouble() * 25.4 / 72, 278.0 - 20) << "mm from the top";
    // On A4 both lines run 278 mm from the top, 19 mm above the paper's edge: the date's from
    // 29 to 85 mm, the signature's from 115 to 195 mm; 0.3 mm of grey, blank paper above.
    struct Spot {
        const char* what;
        double x, y;
        int grey;
    };
    for (const Spot& spot :
         {Spot{"date line", 30, 278, 0x5C}, Spot{"date line", 84, 278, 0x5C}, Spot{"signature line", 116, 278, 0x5C},
          Spot{"signature line", 194, 278, 0x5C}, Spot{"above the signature line", 150, 274, 0xFF},
          Spot{"room to sign, 20 mm above the line", 150, 258, 0xFF}}) {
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
