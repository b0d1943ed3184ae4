// SPDX-License-Identifier: GPL-3.0-or-later
// Both printed pages go through the real handlers to PDF files (the print dialog
// answered by the test), which poppler turns back into pixels and words.
#include "app_fixture.h"

#include "model/print_layout.h"
#include "pictures/print_pages.h"
#include "pictures/wheel.h"
#include "widgets/speed_button.h"

#include <QDir>
#include <QFile>
#include <QFontMetrics>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdlib>

namespace {

// Clicks the main window's two print buttons and checks what lands on paper. SetUp replaces the
// printer question with a handler that sends the job to a PDF in a temporary folder, and the
// failure message with one that records it. PrintedPage::read then turns the PDF into pixels,
// words and a title. The tests compute the layout again from the printer's width and text height,
// and the fixture's helpers convert its printer pixels into rendered pixels or points to compare
// the two. The handlers read the fixture's fields when they are called, so a test sets
// acceptDialog or pdf before it clicks.
constexpr int RenderDpi = 150;

// A word that pdftotext found on the page, in points from the page's top-left corner.
struct PdfWord {
    QString text;
    // The y values grow downwards from the top of the page, as printer pixels do, so no axis has
    // to be flipped.
    double xMin, yMin, xMax, yMax;
};

// Returns the tool's standard output. A tool that cannot start, runs over 60 seconds or exits with
// an error adds a non-fatal failure and gives an empty string, so the caller goes on with no words
// or a null image.
QString run(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(60000) || process.exitCode() != 0) {
        ADD_FAILURE() << program.toStdString() << " failed: " << process.readAllStandardError().toStdString();
        return {};
    }
    return QString::fromUtf8(process.readAllStandardOutput());
}

// One printed PDF page, read back as a person would see it.
struct PrintedPage {
    QImage pixels;        // rendered at RenderDpi
    QString text;         // pdftotext -layout
    QList<PdfWord> words; // with their boxes
    QString title;

    static PrintedPage read(const QString& pdf, const QString& workDir)
    {
        PrintedPage page;
        // With -singlefile pdftoppm adds only ".png" to this stem, without a page number, so the
        // name loaded below is known in advance.
        const QString stem = workDir + "/render";
        // The resolution must be the one rendered() uses, or each sample would be taken at the
        // wrong place.
        run("pdftoppm", {"-r", QString::number(RenderDpi), "-png", "-singlefile", pdf, stem});
        page.pixels = QImage(stem + ".png").convertToFormat(QImage::Format_RGB888);
        page.text = run("pdftotext", {"-layout", pdf, "-"});
        const QString html = run("pdftotext", {"-bbox", pdf, "-"});
        static const QRegularExpression word(
            R"re(<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">([^<]*)</word>)re");
        for (auto m = word.globalMatch(html); m.hasNext();) {
            const auto w = m.next();
            page.words.append({w.captured(5), w.captured(1).toDouble(), w.captured(2).toDouble(),
                               w.captured(3).toDouble(), w.captured(4).toDouble()});
        }
        // MultilineOption lets ^ and $ match at each line of pdfinfo's output. Without a title
        // line the capture is empty.
        static const QRegularExpression title(R"(^Title:\s*(.*)$)", QRegularExpression::MultilineOption);
        page.title = title.match(run("pdfinfo", {pdf})).captured(1).trimmed();
        return page;
    }
};

class Printing : public MainWindowTest {
protected:
    void SetUp() override
    {
        MainWindowTest::SetUp();
        // A fatal failure in SetUp keeps the test body from running, so no test prints into a
        // folder that was not created.
        ASSERT_TRUE(work.isValid());
        pdf = work.filePath("page.pdf");
        // Sets the PDF output before it answers, even when the answer is a refusal. A cancelled
        // job therefore has a file name it could have written to.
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
        const QRectF area = printer.pageLayout().paintRectPoints();
        // At 1200 printer pixels to the inch this is 150 / 1200 = 0.125, so x = 800 lies 100
        // rendered pixels right of the margin. A margin of 36 points adds 36 * 150 / 72 = 75.
        const double perPrinterPixel = double(RenderDpi) / printer.resolution();
        return {area.left() * RenderDpi / 72.0 + x * perPrinterPixel,
                area.top() * RenderDpi / 72.0 + y * perPrinterPixel};
    }
    // Goes back to points, the unit of the word boxes: 75 rendered pixels are 36 points.
    QPointF points(double x, double y) { return rendered(x, y) * 72.0 / RenderDpi; }

    // Measured on the printer, not the screen, so that the height is in the printer pixels the
    // layout works in.
    int textHeight() { return QFontMetrics(PageFont(), w().PD()).height(); }

    static bool near(Rgb24 a, Rgb24 b, int tolerance)
    {
        return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance && std::abs(a.b - b.b) <= tolerance;
    }

    // The rendered pixel at the centre of pixel `at` of a picture of side `side` stretched into `square`.
    Rgb24 pictureSample(const PrintedPage& page, const TPrintRect& square, int side, QPoint at)
    {
        // Printer pixels for one picture pixel. A side of 200 in a square 1000 wide gives 5, and
        // picture pixel 10 is sampled at 10.5 * 5 = 52.5 from the square's left edge.
        const double scale = double(square.right - square.left) / side;
        const QPointF p = rendered(square.left + (at.x() + 0.5) * scale, square.top + (at.y() + 0.5) * scale);
        return PixelAt(page.pixels, int(p.x()), int(p.y()));
    }

    // The picture fills the square: sampled wherever it is even around the sample,
    // so that the renderer's smoothing of edges does not count. Returns the colours seen.
    QSet<QRgb> expectPicture(const PrintedPage& page, const TPrintRect& square, const QImage& picture)
    {
        const int side = picture.width();
        QSet<QRgb> seen;
        int sampled = 0;
        // The two-pixel border keeps the 5 by 5 neighbourhood inside the picture. A side of 200
        // gives 66 positions on each axis, from 2 to 197.
        for (int y = 2; y < side - 2; y += 3)
            for (int x = 2; x < side - 2; x += 3) {
                const Rgb24 want = PixelAt(picture, x, y);
                bool even = true;
                for (int dy = -2; dy <= 2 && even; ++dy)
                    for (int dx = -2; dx <= 2 && even; ++dx) even = PixelAt(picture, x + dx, y + dy) == want;
                if (!even) continue;
                ++sampled;
                // Collects the expected colour, not the printed one, so callers can look up exact
                // values despite the tolerance.
                seen.insert(qRgb(want.r, want.g, want.b));
                const Rgb24 got = pictureSample(page, square, side, {x, y});
                EXPECT_TRUE(near(got, want, 2))
                    << "picture pixel " << x << "," << y << ": printed " << int(got.r) << "," << int(got.g) << ","
                    << int(got.b) << " for " << int(want.r) << "," << int(want.g) << "," << int(want.b);
            }
        // Without a minimum, a picture with hardly any even areas would pass almost unchecked.
        EXPECT_GT(sampled, 400);
        return seen;
    }

    // A word stands with the top-left corner of its text cell at the layout's point.
    void expectWordAt(const PdfWord& word, TPrintPoint at)
    {
        // Only the left and top edges are compared, to within one point, about two rendered
        // pixels.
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

    const TPalettePageLayout layout = PalettePageLayout(w().PD()->width(), textHeight());
    expectPicture(page, layout.picture, PrintedWheel(w().IM->picture()));
    // These four points lie outside the wheel's disc. They must be white on paper but still black
    // in the window, which shows that printing did not alter the window's picture.
    for (const QPoint corner : {QPoint(9, 9), QPoint(201, 9), QPoint(201, 201), QPoint(9, 201)}) {
        EXPECT_TRUE(near(pictureSample(page, layout.picture, WheelSize, corner), {255, 255, 255}, 4))
            << "printed corner";
        EXPECT_EQ(PixelAt(w().IM->picture(), corner.x(), corner.y()), (Rgb24{0, 0, 0})) << "window's corner";
    }
    for (int row = 0; row < PaletteSize; ++row) {
        const TPrintRect r = layout.swatches[row];
        const TPaletteEntry e = Palette[row];
        const Rgb24 want{std::uint8_t(e.R), std::uint8_t(e.G), std::uint8_t(e.B)};
        const QPointF centre = rendered((r.left + r.right) / 2.0, (r.top + r.bottom) / 2.0);
        EXPECT_TRUE(near(PixelAt(page.pixels, int(centre.x()), int(centre.y())), want, 2)) << "swatch " << row;
    }
    // The loop below indexes the words by row, so the count must match first. It also proves that
    // the page holds no other word.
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
    // The move alone chooses the colour. No click follows, so the pick is still open when the page
    // is printed.
    QTest::mouseMove(w().IM, {WheelAnchors[5].x, WheelAnchors[5].y});
    ASSERT_EQ(PickTarget, roTroisieme);
    const QString picked = QString::fromStdString(CodeText(Palette[5]));

    QTest::mouseClick(w().BimprimeCompo, Qt::LeftButton);
    ASSERT_EQ(dialogsShown, 1);
    ASSERT_TRUE(failures.isEmpty()) << failures.join('\n').toStdString();
    const PrintedPage page = PrintedPage::read(pdf, work.path());
    ASSERT_FALSE(page.pixels.isNull());
    EXPECT_EQ(page.title, "Quillane – composition");

    const TCompositionPageLayout layout = CompositionPageLayout(w().PD()->width(), textHeight());
    const QSet<QRgb> seen = expectPicture(page, layout.picture, w().SIm->picture());
    const TPaletteEntry p = Palette[5];
    // expectPicture only compares the print with the window's preview. This check shows that the
    // preview itself held the picked colour.
    EXPECT_TRUE(seen.contains(qRgb(p.R, p.G, p.B))) << "the picked colour is not in the printed preview";
    // Role names are padded to 12 characters so that the colons line up. The comparison below is
    // for whole lines, so the printed spacing must match too.
    const QString lines[] = {"Ce modèle de composition utilise les couleurs suivantes:",
                             "Fond de page: #FFFFFF",
                             "Dominante   : #C3FFFF",
                             "Tonique     : #FF0000",
                             "3ème couleur: " + picked,
                             "Typographie : #000000"};
    const TPrintPoint at[] = {layout.header,       layout.roleLines[0], layout.roleLines[1],
                              layout.roleLines[2], layout.roleLines[3], layout.roleLines[4]};
    const QStringList printed = page.text.split('\n');
    for (int k = 0; k < 6; ++k) {
        EXPECT_TRUE(printed.contains(lines[k])) << lines[k].toStdString() << " not in\n" << page.text.toStdString();
        // The six first words differ, so each one is enough to find its own line among the boxes.
        const QString first = lines[k].section(' ', 0, 0);
        const auto word =
            std::find_if(page.words.begin(), page.words.end(), [&](const PdfWord& w) { return w.text == first; });
        ASSERT_NE(word, page.words.end()) << first.toStdString();
        expectWordAt(*word, at[k]);
    }
}

TEST_F(Printing, CancellingTheDialogPrintsNothingAndCopiesNoWheel)
{
    acceptDialog = false;
    for (SpeedButton* button : {w().SpeedButton9, w().BimprimeCompo}) {
        // Read anew for each button, so the comparison covers that click alone.
        const int copies = w().eventCounts().wheelCopies;
        QTest::mouseClick(button, Qt::LeftButton);
        EXPECT_EQ(w().eventCounts().wheelCopies, copies);
        EXPECT_FALSE(QFile::exists(pdf));
    }
    EXPECT_EQ(dialogsShown, 2);
    EXPECT_TRUE(failures.isEmpty());
}

TEST_F(Printing, AnUnwritableFileIsReportedInFrenchAndTheNextJobStillPrints)
{
    // The parent folder is never created, so the file cannot be opened for writing.
    const QString unwritable = work.filePath("no-such-folder/page.pdf");
    const QString writable = pdf;
    pdf = unwritable;
    QTest::mouseClick(w().SpeedButton9, Qt::LeftButton);
    ASSERT_EQ(failures.size(), 1);
    EXPECT_TRUE(failures[0].contains("Impossible de commencer l'impression")) << failures[0].toStdString();
    EXPECT_TRUE(failures[0].contains(unwritable)) << failures[0].toStdString();
    EXPECT_FALSE(QFile::exists(unwritable));

    pdf = writable;
    QTest::mouseClick(w().SpeedButton9, Qt::LeftButton);
    // Still one message: the second job added none, and the same window printed after a failed
    // job.
    EXPECT_EQ(failures.size(), 1);
    EXPECT_TRUE(QFile::exists(writable));
}

} // namespace
