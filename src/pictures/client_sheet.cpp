// SPDX-License-Identifier: GPL-3.0-or-later
#include "pictures/client_sheet.h"

#include "model/client_sheet_rows.h"
#include "model/colour_notations.h"
#include "model/dark_variant.h"
#include "pictures/dark_mockup.h"
#include "pictures/entry_colours.h"
#include "pictures/mockup_contrast.h"
#include "pictures/mockup_templates.h"

#include <QBuffer>
#include <QFont>
#include <QFontMetricsF>
#include <QLocale>
#include <QPainter>
#include <QPdfWriter>

#include <algorithm>

namespace {

// The territories whose paper is Letter though they measure in metres.
constexpr QLocale::Territory LetterTerritories[] = {
    QLocale::UnitedStates, QLocale::Canada,
    QLocale::Mexico,       QLocale::Chile,
    QLocale::Colombia,     QLocale::CostaRica,
    QLocale::Guatemala,    QLocale::Nicaragua,
    QLocale::Panama,       QLocale::PuertoRico,
    QLocale::ElSalvador,   QLocale::Venezuela,
    QLocale::Philippines,  QLocale::DominicanRepublic,
    QLocale::Belize,
};

static_assert(ColourVisionNames.size() == SheetVisionCount);

const QString FontFamily = QStringLiteral("Liberation Sans"); // fonts-liberation

constexpr QColor Ink{0x1A, 0x1A, 0x1A};
constexpr QColor Muted{0x5C, 0x5C, 0x5C};
constexpr QColor Rule{0xC8, 0xC8, 0xC8};
constexpr QColor TitlesBand{0xEE, 0xEE, 0xEE};
constexpr QColor Failing{0xA8, 0x10, 0x10};
constexpr QColor PictureFrame{0x40, 0x40, 0x40};
constexpr double PictureFrameWidth = 0.4; // mm
constexpr double WritingLineWidth = 0.3;  // mm
constexpr double CellPadding = 2;         // mm, before a cell's text
// Two lines of a name this size fill a name's row; a longer name, of wide letters, may go below.
constexpr double SmallestNamePoints = 6;

QFont SheetFont(double points, bool bold = false)
{
    QFont font(FontFamily);
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}

// Paints in millimetres on a device of SheetResolution pixels an inch.
class SheetPainter {
public:
    explicit SheetPainter(QPainter& painter) : p(painter) {}

    static double px(double mm) { return mm * SheetResolution / 25.4; }
    static QRectF px(const MmRect& r) { return {px(r.left), px(r.top), px(r.width), px(r.height)}; }

    void text(const MmRect& box, const QString& text, const QFont& font, QColor colour = Ink,
              int flags = Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine)
    {
        p.setFont(font);
        p.setPen(colour);
        p.drawText(px(box), flags, text);
    }

    // A name whole: on one line, or wrapped on two in a smaller size where it is wider than its
    // box, never cut; where there is none, a line along the box's bottom to write it by hand.
    void name(const MmRect& box, const QString& name, const QFont& font)
    {
        if (name.trimmed().isEmpty()) {
            rule(box.left, box.right(), box.bottom() - 1, Muted, WritingLineWidth);
            return;
        }
        const QString shown = name.simplified();
        const QRectF area = px(box);
        QFont fitted = font;
        int flags = Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap;
        const auto fits = [&] {
            const QRectF needed = QFontMetricsF(fitted, p.device()).boundingRect(area, flags, shown);
            return needed.width() <= area.width() && needed.height() <= area.height();
        };
        while (!fits() && fitted.pointSizeF() > SmallestNamePoints) fitted.setPointSizeF(fitted.pointSizeF() - 0.25);
        // A word too long for the box even so is broken where the box ends.
        if (!fits()) flags = (flags & ~Qt::TextWordWrap) | Qt::TextWrapAnywhere;
        text(box, shown, fitted, Ink, flags);
    }

    // A swatch of exactly `colour`, framed so that a white one still shows.
    void swatch(const MmRect& box, QColor colour)
    {
        const QRectF r = px(box);
        p.fillRect(r, colour);
        p.setPen(QPen(Muted, px(0.2)));
        p.setBrush(Qt::NoBrush);
        const double half = px(0.1);
        p.drawRect(r.adjusted(-half, -half, half, half));
    }

    // `picture` enlarged `scale` times by repeating its pixels, one to one device pixel.
    void picture(const MmRect& box, const QImage& picture, int scale)
    {
        const QImage enlarged = picture.scaled(picture.size() * scale, Qt::IgnoreAspectRatio, Qt::FastTransformation);
        p.drawImage(QPoint(qRound(px(box.left)), qRound(px(box.top))), enlarged);
    }

    // A thin rectangle just outside `box`, so that a picture with a white ground keeps its edges.
    void frame(const MmRect& box, QColor colour, double width)
    {
        p.setPen(QPen(colour, px(width), Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
        p.setBrush(Qt::NoBrush);
        const double half = px(width) / 2;
        p.drawRect(px(box).adjusted(-half, -half, half, half));
    }

    void rule(double left, double right, double y, QColor colour = Rule, double width = 0.2)
    {
        p.setPen(QPen(colour, px(width)));
        p.drawLine(QPointF(px(left), px(y)), QPointF(px(right), px(y)));
    }

    // A table's heading, its titles' band and the rules between its rows.
    void tableFrame(const SheetTable& table, const QString& heading, const QStringList& titles)
    {
        text(table.heading, heading, SheetFont(12, true));
        const double left = table.columns.front().left, right = table.columns.back().right();
        p.fillRect(px(MmRect{left, table.top, right - left, table.rowHeight}), TitlesBand);
        for (int c = 0; c < int(titles.size()); ++c)
            text(inset(table.cell(-1, c)), titles[c], SheetFont(8, true), Muted);
        for (int r = 0; r < table.rows; ++r) rule(left, right, table.cell(r, 0).bottom());
    }

    static MmRect inset(const MmRect& cell)
    {
        return {cell.left + CellPadding, cell.top, cell.width - CellPadding, cell.height};
    }

private:
    QPainter& p;
};

void PaintColourTable(SheetPainter& sheet, const SheetTable& table, const QString& heading, const QString& nameTitle,
                      const std::vector<SheetColourRow>& rows)
{
    QStringList titles{nameTitle, QString()};
    for (const ColourNotation& notation : ColourNotations) titles << QString::fromUtf8(notation.name);
    sheet.tableFrame(table, heading, titles);
    const QFont font = SheetFont(8.5);
    for (int r = 0; r < int(rows.size()); ++r) {
        sheet.text(SheetPainter::inset(table.cell(r, 0)), QString::fromStdString(rows[r].name), font);
        const MmRect cell = table.cell(r, SwatchColumn);
        sheet.swatch({cell.left + SwatchInset, cell.top + SwatchInset, cell.width - 2 * SwatchInset,
                      cell.height - 2 * SwatchInset},
                     FillColour(rows[r].colour));
        for (int k = 0; k < int(rows[r].codes.size()); ++k)
            sheet.text(SheetPainter::inset(table.cell(r, SwatchColumn + 1 + k)),
                       QString::fromStdString(rows[r].codes[k]), font);
    }
}

void PaintContrastTable(SheetPainter& sheet, const SheetTable& table, const QString& heading,
                        const std::vector<SheetContrastRow>& rows)
{
    sheet.tableFrame(table, heading,
                     {QStringLiteral("Texte"), QStringLiteral("Sur"), QStringLiteral("Contraste"),
                      QStringLiteral("Texte courant"), QStringLiteral("Grand texte")});
    const QFont font = SheetFont(8.5), bold = SheetFont(8.5, true);
    for (int r = 0; r < int(rows.size()); ++r) {
        const SheetContrastRow& row = rows[r];
        sheet.text(SheetPainter::inset(table.cell(r, 0)), QString::fromStdString(row.text), font);
        sheet.text(SheetPainter::inset(table.cell(r, 1)), QString::fromStdString(row.ground), font);
        sheet.text(SheetPainter::inset(table.cell(r, 2)), QString::fromStdString(row.ratio), font);
        for (int size = 0; size < 2; ++size)
            sheet.text(SheetPainter::inset(table.cell(r, 3 + size)), QString::fromStdString(row.verdicts[size]),
                       row.fails[size] ? bold : font,
                       row.fails[size]  ? Failing
                       : row.used[size] ? Ink
                                        : Muted);
    }
}

// The thresholds under a table of contrasts, and what a dash in it says.
QString ThresholdsNote()
{
    return QString::fromStdString(ContrastThresholds()) +
           QStringLiteral(".\nUn tiret\u00a0: la maquette n’a pas de texte de cette taille sur ce fond.");
}

// A mock-up enlarged and framed, a note beside it and the five role colours under the note.
void PaintMockup(SheetPainter& sheet, const SheetMockup& at, const QImage& mockup, const QString& note,
                 const std::vector<SheetColourRow>& roles)
{
    sheet.picture(at.mockup, mockup, SheetMockupScale);
    sheet.frame(at.mockup, PictureFrame, PictureFrameWidth);
    sheet.text(at.note, note, SheetFont(9), Muted, Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap);
    for (int k = 0; k < RoleCount; ++k) {
        sheet.swatch(at.legendSwatches[k], FillColour(roles[k].colour));
        sheet.text(at.legendTexts[k], QString::fromStdString(roles[k].name + "  " + roles[k].codes[0]), SheetFont(9));
    }
}

QString Footer(const QString& date, int page)
{
    return QStringLiteral("Quillane – fiche client du %1 – page %2 sur %3").arg(date).arg(page).arg(ClientSheetPages);
}

} // namespace

QPageSize ClientSheetPageSize(const QLocale& locale)
{
    const bool letter = locale.measurementSystem() == QLocale::ImperialUSSystem ||
                        std::find(std::begin(LetterTerritories), std::end(LetterTerritories), locale.territory()) !=
                            std::end(LetterTerritories);
    return QPageSize(letter ? QPageSize::Letter : QPageSize::A4);
}

ClientSheetLayout ClientSheetLayoutFor(const QPageSize& pageSize, int contrastRows)
{
    const QSizeF page = pageSize.size(QPageSize::Millimeter);
    const auto side = [](int scale) { return PreviewSize * scale * 25.4 / SheetResolution; };
    return LayOutClientSheet(page.width(), page.height(), side(SheetMockupScale), side(SheetVisionScale), contrastRows,
                             contrastRows);
}

QByteArray ClientSheetPdf(const ClientSheet& sheet, const QPageSize& pageSize)
{
    const std::vector<JudgedPair> judged = MockupContrastPairs(sheet.roleColours, sheet.templates);
    const std::vector<SheetContrastRow> contrasts = ContrastSheetRows(judged);
    const std::vector<ContrastPair>& pairs = MockupReportPairs(sheet.templates);
    const ContrastColours dark = DarkVariant(sheet.roleColours, pairs);
    const std::vector<SheetContrastRow> darkContrasts = ContrastSheetRows(JudgeContrastPairs(pairs, dark));
    const ClientSheetLayout layout = ClientSheetLayoutFor(pageSize, int(contrasts.size()));
    const QString date = QLocale(QLocale::French, QLocale::France).toString(sheet.date, QStringLiteral("d MMMM yyyy"));

    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter writer(&buffer);
    writer.setTitle(sheet.project.trimmed().isEmpty()
                        ? QStringLiteral("Fiche client – Quillane")
                        : QStringLiteral("Fiche client – %1 – Quillane").arg(sheet.project.simplified()));
    writer.setCreator(QStringLiteral("Quillane"));
    writer.setPageSize(pageSize);
    writer.setPageMargins(QMarginsF(0, 0, 0, 0));
    writer.setResolution(SheetResolution);
    QPainter painter(&writer);
    // Images are written losslessly: the default would store them as JPEG, whose colours are near, not exact.
    painter.setRenderHint(QPainter::LosslessImageRendering);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    SheetPainter page(painter);

    // First page: who it is for, the codes, the contrasts in a sentence and the approval.
    page.text(layout.title, QStringLiteral("Fiche client – couleurs de la page"), SheetFont(20, true));
    page.text(layout.projectLabel, QStringLiteral("Projet\u00a0:"), SheetFont(11, true));
    page.name(layout.project, sheet.project, SheetFont(11));
    page.text(layout.clientLabel, QStringLiteral("Client\u00a0:"), SheetFont(11, true));
    page.name(layout.client, sheet.client, SheetFont(11));
    page.text(layout.date, date, SheetFont(10), Muted, Qt::AlignRight | Qt::AlignVCenter | Qt::TextSingleLine);
    page.swatch(layout.baseSwatch, FillColour(sheet.palette[0]));
    page.text(layout.baseLine,
              QString::fromStdString(BaseColourLine(sheet.hue, sheet.saturation, sheet.luminosity, sheet.palette[0])),
              SheetFont(10), Ink, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap);
    const std::vector<SheetColourRow> roles = RoleSheetRows(sheet.roleColours);
    const std::vector<SheetColourRow> palette = PaletteSheetRows(sheet.palette, sheet.hue);
    PaintColourTable(page, layout.roles, QStringLiteral("Couleurs des rôles de la page"), QStringLiteral("Rôle"),
                     roles);
    PaintColourTable(page, layout.palette, QStringLiteral("Palette de douze couleurs, à 30° l’une de l’autre"),
                     QStringLiteral("Couleur"), palette);
    page.text(layout.summaryHeading, QStringLiteral("Lisibilité des textes de la maquette"), SheetFont(12, true));
    page.text(layout.summary,
              QString::fromStdString(ContrastSummary(contrasts)) +
                  QStringLiteral(" Le détail en page 2, la variante sombre en page 3."),
              SheetFont(10), Ink, Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap);
    page.text(layout.approvalHeading, QStringLiteral("Bon pour accord"), SheetFont(12, true));
    const int bottomLeft = Qt::AlignLeft | Qt::AlignBottom | Qt::TextSingleLine;
    page.text(layout.dateLabel, QStringLiteral("Date\u00a0:"), SheetFont(10), Ink, bottomLeft);
    page.text(layout.signatureLabel, QStringLiteral("Signature\u00a0:"), SheetFont(10), Ink, bottomLeft);
    for (const MmRect& line : {layout.dateLine, layout.signatureLine})
        page.rule(line.left, line.right(), line.top, Muted, WritingLineWidth);
    page.text(layout.footer, Footer(date, 1), SheetFont(7.5), Muted);

    // Second page: the mock-up, as each viewer sees it, and its contrasts.
    writer.newPage();
    QImage mockup;
    RenderMockup(mockup, sheet.roleColours, sheet.templates);
    page.text(layout.mockupHeading, QStringLiteral("Maquette de la page"), SheetFont(12, true));
    PaintMockup(page, layout.light, mockup,
                QStringLiteral("La maquette de la composition, agrandie %1 fois, sans adoucir les pixels\u00a0: "
                               "chaque pixel de l’aperçu est un carré de %1 × %1 pixels.")
                    .arg(SheetMockupScale),
                roles);
    page.text(layout.visionHeading, QStringLiteral("La maquette selon la vision des couleurs"), SheetFont(12, true));
    for (int k = 0; k < SheetVisionCount; ++k) {
        QImage seen;
        SimulateColourVision(mockup, ColourVisionNames[k].vision, seen);
        page.picture(layout.visions[k], seen, SheetVisionScale);
        page.frame(layout.visions[k], PictureFrame, PictureFrameWidth);
        page.text(layout.visionCaptions[k], QString::fromUtf8(ColourVisionNames[k].name), SheetFont(8.5), Ink,
                  Qt::AlignHCenter | Qt::AlignTop);
    }
    PaintContrastTable(page, layout.contrast, QStringLiteral("Contrastes des textes de la maquette"), contrasts);
    page.text(layout.thresholds, ThresholdsNote(), SheetFont(8), Muted,
              Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap);
    page.text(layout.footer, Footer(date, 2), SheetFont(7.5), Muted);

    // Third page: the same page for a reader in dark mode.
    writer.newPage();
    page.text(layout.darkHeading, QStringLiteral("Variante sombre de la page"), SheetFont(12, true));
    page.text(layout.darkIntro,
              QStringLiteral("Pour les visiteurs dont l’appareil affiche les pages en mode sombre\u00a0: le fond de "
                             "page devient foncé et la typographie claire\u00a0; la dominante, la tonique et la "
                             "3ème couleur gardent leur teinte et changent de clarté juste assez pour que chaque "
                             "texte reste lisible. Les boutons passent au gris foncé."),
              SheetFont(10), Ink, Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap);
    PaintMockup(page, layout.dark, DarkMockup(dark, sheet.templates), QStringLiteral("Ses cinq couleurs\u00a0:"),
                RoleSheetRows(dark.roles));
    page.text(layout.darkSummary, QString::fromStdString(ContrastSummary(darkContrasts)), SheetFont(10), Ink,
              Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap);
    PaintContrastTable(page, layout.darkContrast, QStringLiteral("Contrastes des textes, variante sombre"),
                       darkContrasts);
    page.text(layout.darkThresholds, ThresholdsNote(), SheetFont(8), Muted,
              Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap);
    page.text(layout.footer, Footer(date, 3), SheetFont(7.5), Muted);
    painter.end();
    return bytes;
}
