// SPDX-License-Identifier: GPL-3.0-or-later
// Both printed pages go through the real handlers to PDF files (the print dialog
// answered by the test), which poppler turns back into pixels and words.
#include "support/app_fixture.h"
#include "support/run_tool.h"
#include "support/message_boxes.h"

#include "app/printing/print_job.h"
#include "app/shared/user_questions.h"
#include "model/print_layout.h"
#include "pictures/print_pages.h"
#include "pictures/wheel.h"
#include "widgets/speed_button.h"

#include <QDir>
#include <QFile>
#include <QFontMetrics>
#include <QPainter>
#include <QPrintEngine>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdlib>

namespace {

// Prints from the main window into PDF files and reads them back with poppler's tools to compare
// pixels, words and title with the computed layout. The Printing fixture answers the printer
// question and records failure messages, and its handlers read pdf and acceptDialog at the time of
// the click. One further test lays the page out on a separate printer of known resolution, to
// check the units. The last test needs no window: it hands PrintOnePage a printer whose engine
// reports an error once drawing has begun, and expects the job to be aborted.
constexpr int RenderDpi = 150;

// A word that pdftotext found on the page, in points from the page's top-left corner.
struct PdfWord {
    QString text;
    // Left, top, right and bottom edges, with y growing downwards.
    double xMin, yMin, xMax, yMax;
};

// One printed PDF page, read back as a person would see it.
struct PrintedPage {
    QImage pixels;        // rendered at RenderDpi
    QString text;         // pdftotext -layout
    QList<PdfWord> words; // with their boxes
    QString title;

    // Runs the tools one after the other on a finished PDF, with the image written into workDir.
    // If rendering fails, pixels is a null image, which the tests that sample it rule out first.
    static PrintedPage read(const QString& pdf, const QString& workDir)
    {
        PrintedPage page;
        const QString stem = workDir + "/render";
        // Renders at the same RenderDpi that rendered() converts to; the two must stay equal.
        RunTool("pdftoppm", {"-r", QString::number(RenderDpi), "-png", "-singlefile", pdf, stem});
        page.pixels = QImage(stem + ".png").convertToFormat(QImage::Format_RGB888);
        page.text = RunTool("pdftotext", {"-layout", pdf, "-"});
        const QString html = RunTool("pdftotext", {"-bbox", pdf, "-"});
        static const QRegularExpression word(
            R"re(<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">([^<]*)</word>)re");
        // Words are kept in the order pdftotext lists them, which the palette test relies on when
        // it matches word and row by index.
        for (auto m = word.globalMatch(html); m.hasNext();) {
            const auto w = m.next();
            page.words.append({w.captured(5), w.captured(1).toDouble(), w.captured(2).toDouble(),
                               w.captured(3).toDouble(), w.captured(4).toDouble()});
        }
        static const QRegularExpression title(R"(^Title:\s*(.*)$)", QRegularExpression::MultilineOption);
        page.title = title.match(RunTool("pdfinfo", {pdf})).captured(1).trimmed();
        return page;
    }
};

class Printing : public MainWindowTest {
protected:
    void SetUp() override
    {
        MainWindowTest::SetUp();
        ASSERT_TRUE(work.isValid());
        pdf = work.filePath("page.pdf");
        // Stands in for the print dialog. It captures the fixture, not copies of its fields, so a
        // test can change the path between two clicks.
        w().userQuestions().choosePrinter = [this](QPrinter& printer) {
            ++dialogsShown;
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(pdf);
            return acceptDialog;
        };
        w().userQuestions().showPrintFailure = [this](const QString& message) { failures.append(message); };
    }

    // Printer pixels to rendered pixels: the printable area starts at the page's margins.
    QPointF rendered(double x, double y)
    {
        QPrinter& printer = *w().PD();
        // The paintable area in points of 1/72 inch. Layout coordinates start at its corner, while
        // the rendered image starts at the paper's corner, hence the offset added below.
        const QRectF area = printer.pageLayout().paintRectPoints();
        const double perPrinterPixel = double(RenderDpi) / printer.resolution();
        return {area.left() * RenderDpi / 72.0 + x * perPrinterPixel,
                area.top() * RenderDpi / 72.0 + y * perPrinterPixel};
    }
    // The inverse scale, 72 / 150, gives points from the paper's corner, comparable with a
    // PdfWord.
    QPointF points(double x, double y) { return rendered(x, y) * 72.0 / RenderDpi; }

    int textHeight() { return QFontMetrics(PageFont(), w().PD()).height(); }

    static bool near(Rgb24 a, Rgb24 b, int tolerance)
    {
        // Each channel has to be within the tolerance on its own. With 2, a printed 253 passes for
        // 255, but one channel that is 3 off fails.
        return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance && std::abs(a.b - b.b) <= tolerance;
    }

    // The rendered pixel at the centre of pixel `at` of a picture of side `side` stretched into `square`.
    Rgb24 pictureSample(const PrintedPage& page, const PrintRect& square, int side, QPoint at)
    {
        // The half pixel added below aims at the middle of the stretched pixel, as far as possible
        // from its smoothed edges.
        const double scale = double(square.right - square.left) / side;
        const QPointF p = rendered(square.left + (at.x() + 0.5) * scale, square.top + (at.y() + 0.5) * scale);
        return PixelAt(page.pixels, int(p.x()), int(p.y()));
    }

    // The picture fills the square: sampled wherever it is even around the sample,
    // so that the renderer's smoothing of edges does not count. Returns the colours seen.
    QSet<QRgb> expectPicture(const PrintedPage& page, const PrintRect& square, const QImage& picture)
    {
        // The width serves for both axes, so the picture has to be square.
        const int side = picture.width();
        QSet<QRgb> seen;
        int sampled = 0;
        for (int y = 2; y < side - 2; y += 3)
            for (int x = 2; x < side - 2; x += 3) {
                const Rgb24 want = PixelAt(picture, x, y);
                bool even = true;
                for (int dy = -2; dy <= 2 && even; ++dy)
                    for (int dx = -2; dx <= 2 && even; ++dx) even = PixelAt(picture, x + dx, y + dy) == want;
                // A sample counts only if all 25 pixels around it have the same colour. One next
                // to an outline is skipped, since smoothing may mix two colours there.
                if (!even) continue;
                ++sampled;
                seen.insert(qRgb(want.r, want.g, want.b));
                const Rgb24 got = pictureSample(page, square, side, {x, y});
                EXPECT_TRUE(near(got, want, 2))
                    << "picture pixel " << x << "," << y << ": printed " << int(got.r) << "," << int(got.g) << ","
                    << int(got.b) << " for " << int(want.r) << "," << int(want.g) << "," << int(want.b);
            }
        // Guards against a pass on too few samples.
        EXPECT_GT(sampled, 400);
        return seen;
    }

    // A word stands with the top-left corner of its text cell at the layout's point.
    void expectWordAt(const PdfWord& word, PrintPoint at)
    {
        const QPointF p = points(at.x, at.y);
        EXPECT_NEAR(word.xMin, p.x(), 1.0) << word.text.toStdString();
        EXPECT_NEAR(word.yMin, p.y(), 1.0) << word.text.toStdString();
    }

    QTemporaryDir work;
    QString pdf;
    bool acceptDialog = true;
    int dialogsShown = 0;
    QStringList failures;
};

TEST_F(Printing, PalettePageShowsTheWhiteCorneredWheelSwatchesAndCodes)
{
    QTest::mouseClick(w().SpeedButton9, Qt::LeftButton);
    ASSERT_EQ(dialogsShown, 1);
    ASSERT_TRUE(failures.isEmpty()) << failures.join('\n').toStdString();
    const PrintedPage page = PrintedPage::read(pdf, work.path());
    ASSERT_FALSE(page.pixels.isNull());
    EXPECT_EQ(page.title, "Quillane – palette");

    // Laid out again from the same two inputs, so the test checks that the page follows the
    // layout, not that the layout itself is right.
    const PalettePageLayout layout = LayOutPalettePage(w().PD()->width(), textHeight());
    expectPicture(page, layout.picture, PrintedWheel(w().IM->picture()));
    // The corners are black in the window and white on paper, so the whitening has to happen on
    // the printed picture alone.
    for (const QPoint corner : {QPoint(9, 9), QPoint(201, 9), QPoint(201, 201), QPoint(9, 201)}) {
        EXPECT_TRUE(near(pictureSample(page, layout.picture, WheelSize, corner), {255, 255, 255}, 4))
            << "printed corner";
        EXPECT_EQ(PixelAt(w().IM->picture(), corner.x(), corner.y()), (Rgb24{0, 0, 0})) << "window's corner";
    }
    for (int row = 0; row < PaletteSize; ++row) {
        const PrintRect r = layout.swatches[row];
        const TPaletteEntry e = Palette[row];
        const Rgb24 want{std::uint8_t(e.R), std::uint8_t(e.G), std::uint8_t(e.B)};
        // The middle of the swatch is sampled, away from its border.
        const QPointF centre = rendered((r.left + r.right) / 2.0, (r.top + r.bottom) / 2.0);
        EXPECT_TRUE(near(PixelAt(page.pixels, int(centre.x()), int(centre.y())), want, 2)) << "swatch " << row;
    }
    ASSERT_EQ(page.words.size(), PaletteSize) << page.text.toStdString();
    for (int row = 0; row < PaletteSize; ++row) {
        EXPECT_EQ(page.words[row].text, w().Tcode->cell(row));
        expectWordAt(page.words[row], layout.codes[row]);
    }
}

TEST_F(Printing, CompositionPageShowsThePreviewAndTheCompositionTextAsTheyStandDuringAPick)
{
    // "3ème couleur" picked from the sixth wheel segment, the pick still going on.
    QTest::mouseClick(w().btrois, Qt::LeftButton);
    QTest::mouseMove(w().IM, {WheelAnchors[5].x, WheelAnchors[5].y});
    // Makes sure the click opened the pick for the third colour; otherwise the page would show a
    // settled composition and prove less.
    ASSERT_EQ(PickTarget, roTroisieme);
    const QString picked = QString::fromStdString(CodeText(Palette[5]));

    QTest::mouseClick(w().BimprimeCompo, Qt::LeftButton);
    ASSERT_EQ(dialogsShown, 1);
    ASSERT_TRUE(failures.isEmpty()) << failures.join('\n').toStdString();
    const PrintedPage page = PrintedPage::read(pdf, work.path());
    ASSERT_FALSE(page.pixels.isNull());
    EXPECT_EQ(page.title, "Quillane – composition");

    const CompositionPageLayout layout = LayOutCompositionPage(w().PD()->width(), textHeight());
    const QSet<QRgb> seen = expectPicture(page, layout.picture, w().SIm->picture());
    const TPaletteEntry p = Palette[5];
    // Ties the print to the pick: the colour must fill an even area of the preview, not merely
    // match between window and paper.
    EXPECT_TRUE(seen.contains(qRgb(p.R, p.G, p.B))) << "the picked colour is not in the printed preview";
    const QString lines[] = {"Ce modèle de composition utilise les couleurs suivantes:",
                             "Fond de page: #FFFFFF",
                             "Dominante   : #C3FFFF",
                             "Tonique     : #FF0000",
                             "3ème couleur: " + picked,
                             "Typographie : #000000"};
    const PrintPoint at[] = {layout.header,       layout.roleLines[0], layout.roleLines[1],
                             layout.roleLines[2], layout.roleLines[3], layout.roleLines[4]};
    const QStringList printed = page.text.split('\n');
    for (int k = 0; k < 6; ++k) {
        // An exact match of the whole line, so the padding before each colon counts as well as the
        // code.
        EXPECT_TRUE(printed.contains(lines[k])) << lines[k].toStdString() << " not in\n" << page.text.toStdString();
        const QString first = lines[k].section(' ', 0, 0);
        const auto word =
            std::find_if(page.words.begin(), page.words.end(), [&](const PdfWord& w) { return w.text == first; });
        // Stops before the iterator is dereferenced when the word is not on the page.
        ASSERT_NE(word, page.words.end()) << first.toStdString();
        expectWordAt(*word, at[k]);
    }
}

TEST_F(Printing, CancellingTheDialogPrintsNothingAndCopiesNoWheel)
{
    acceptDialog = false;
    for (SpeedButton* button : {w().SpeedButton9, w().BimprimeCompo}) {
        const int copies = w().eventCounts().wheelCopies;
        QTest::mouseClick(button, Qt::LeftButton);
        // A refused job must not even prepare the wheel's picture, and this count would show it.
        EXPECT_EQ(w().eventCounts().wheelCopies, copies);
        EXPECT_FALSE(QFile::exists(pdf));
    }
    EXPECT_EQ(dialogsShown, 2);
    EXPECT_TRUE(failures.isEmpty());
}

TEST_F(Printing, AnUnwritableFileIsReportedInFrenchAndTheNextJobStillPrints)
{
    const QString unwritable = work.filePath("no-such-folder/page.pdf");
    const QString writable = pdf;
    pdf = unwritable;
    // Replaces SetUp's recorder, so failures stays empty here and the text is read from the boxes
    // that MessageBoxesShownBy returns.
    w().userQuestions().showPrintFailure = DesktopQuestions(&w()).showPrintFailure; // the real message box
    const std::vector<ShownMessage> shown =
        MessageBoxesShownBy([&] { QTest::mouseClick(w().SpeedButton9, Qt::LeftButton); });
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].icon, QMessageBox::Critical);
    EXPECT_TRUE(shown[0].text.contains("Impossible de commencer l'impression")) << shown[0].text.toStdString();
    EXPECT_TRUE(shown[0].text.contains(unwritable)) << shown[0].text.toStdString();
    EXPECT_FALSE(QFile::exists(unwritable));

    pdf = writable;
    // The second click is watched in the same way, so a message from the job that succeeds would
    // be noticed.
    const std::vector<ShownMessage> none =
        MessageBoxesShownBy([&] { QTest::mouseClick(w().SpeedButton9, Qt::LeftButton); });
    EXPECT_TRUE(none.empty());
    EXPECT_TRUE(QFile::exists(writable));
}

TEST_F(Printing, ThePageIsLaidOutInThePrintersOwnPixels)
{
    // Qt's PDF writer, printing at its full resolution, has 1200 pixels to the inch: the
    // margin and gaps of a few printer pixels are hairlines on paper, and the codes stand
    // where the layout puts them for a page that many pixels wide.
    QPrinter fullResolution(QPrinter::HighResolution);
    fullResolution.setOutputFormat(QPrinter::PdfFormat);
    // Takes over the window printer's paper and margins, so the two pages can differ only in
    // resolution.
    fullResolution.setPageLayout(w().PD()->pageLayout());
    // Pins the resolution the expected positions rest on.
    ASSERT_EQ(fullResolution.resolution(), 1200);

    QTest::mouseClick(w().SpeedButton9, Qt::LeftButton);
    ASSERT_TRUE(failures.isEmpty()) << failures.join('\n').toStdString();
    const PrintedPage page = PrintedPage::read(pdf, work.path());
    ASSERT_EQ(page.words.size(), PaletteSize) << page.text.toStdString();

    // Uses only the separate printer's width and font metrics. expectWordAt takes its units from
    // the window's printer and would accept a page laid out consistently at another resolution.
    const PalettePageLayout layout =
        LayOutPalettePage(fullResolution.width(), QFontMetrics(PageFont(), &fullResolution).height());
    const QRectF area = fullResolution.pageLayout().paintRectPoints();
    // 72 / 1200 = 0.06 point for a pixel, so a code at x = 2000 stands 120 points right of the
    // margin, and a gap of 10 pixels is 0.6 point.
    const double pointsPerPixel = 72.0 / fullResolution.resolution();
    for (int row = 0; row < PaletteSize; ++row) {
        EXPECT_NEAR(page.words[row].xMin, area.left() + layout.codes[row].x * pointsPerPixel, 1.0) << "code " << row;
        EXPECT_NEAR(page.words[row].yMin, area.top() + layout.codes[row].y * pointsPerPixel, 1.0) << "code " << row;
    }
}

// A printing system that fails while the page goes out. Qt's PDF writer writes the
// document; once drawing has begun the system reports an error; and a job it is told
// to abort is dropped, file and all, as a print queue drops a cancelled job.
class FailingPrintEngine : public QPrintEngine {
public:
    // Inside the initialisers pdf means the parameter. The engine and the file name are taken
    // here, so the printer's format and output file must be set beforehand, and the printer must
    // outlive this object.
    explicit FailingPrintEngine(QPrinter& pdf) : pdf(*pdf.printEngine()), file(pdf.outputFileName()) {}
    bool aborted = false;

    bool newPage() override { return pdf.newPage(); }
    // Deletes the file and reports success. From then on printerState() answers Aborted.
    bool abort() override
    {
        aborted = true;
        QFile::remove(file);
        return true;
    }
    // Width, height and resolution come from the PDF engine, so the page is drawn as on a working
    // printer.
    int metric(QPaintDevice::PaintDeviceMetric metric) const override { return pdf.metric(metric); }
    // Before drawing, the PDF engine's own state passes through and the job can begin. While that
    // engine is Active this one reports Error, and after abort() it reports Aborted whatever the
    // PDF engine says.
    QPrinter::PrinterState printerState() const override
    {
        if (aborted) return QPrinter::Aborted;
        return pdf.printerState() == QPrinter::Active ? QPrinter::Error : pdf.printerState();
    }
    // Settings reach the PDF engine, and property() reads them back from there, so both printers
    // share one set of them.
    void setProperty(PrintEnginePropertyKey key, const QVariant& value) override { pdf.setProperty(key, value); }
    QVariant property(PrintEnginePropertyKey key) const override { return pdf.property(key); }

private:
    // Borrowed from the printer passed to the constructor, not owned.
    QPrintEngine& pdf;
    QString file;
};

// A printer that sends its pages through that printing system.
class FailingPrinter : public QPrinter {
public:
    FailingPrinter(FailingPrintEngine& engine, QPrinter& pdf) : QPrinter(QPrinter::HighResolution)
    {
        // setEngines is protected in QPrinter, hence the subclass. Drawing goes straight to the
        // PDF paint engine, while page, state and abort calls go through the failing one. QPrinter
        // does not take ownership of either.
        setEngines(&engine, pdf.paintEngine());
    }
};

TEST(PrintJob, AJobThatFailsIsAbortedAndLeavesNoHalfPrintedDocument)
{
    QTemporaryDir work;
    ASSERT_TRUE(work.isValid());
    const QString file = work.filePath("page.pdf");
    QPrinter pdf(QPrinter::HighResolution);
    // Format and file name come before the engine below is built, because setting the format can
    // replace the printer's engines, and FailingPrintEngine keeps a reference to one.
    pdf.setOutputFormat(QPrinter::PdfFormat);
    pdf.setOutputFileName(file);
    FailingPrintEngine engine(pdf);
    // Declared last, so it is destroyed before the engines it uses.
    FailingPrinter printer(engine, pdf);

    bool painted = false;
    const std::optional<QString> failure =
        PrintOnePage(printer, QStringLiteral("Quillane – palette"), [&](QPainter& painter, int width) {
            painter.drawText(20, 20, QStringLiteral("#FF0000"));
            painter.fillRect(0, 40, width, 100, Qt::red);
            painted = true;
        });
    // The page was really drawn, so the failure did not come from a job that never started.
    EXPECT_TRUE(painted);
    // Fatal, because the next line reads the message out of the optional.
    ASSERT_TRUE(failure.has_value());
    EXPECT_EQ(*failure, "L'impression sur le fichier « " + file + " » a échoué ; le travail a été annulé.");
    EXPECT_FALSE(QFile::exists(file)) << "a half-printed document was left";
}

} // namespace
