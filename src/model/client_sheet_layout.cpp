// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/client_sheet_layout.h"

#include <algorithm>

namespace {

constexpr double ColumnWidth = 180; // the text column, centred on the page
constexpr double TopMargin = 15;
constexpr double BottomFooter = 10; // from the page's bottom edge to the footer's baseline box
constexpr double HeadingHeight = 7;
constexpr double HeadingGap = 1;   // between a heading and what it heads
constexpr double SectionGap = 8;   // between sections
constexpr double FirstPageGap = 6; // between the sections of the first page, which holds more
constexpr double ColourRowHeight = 7;
constexpr double ContrastRowHeight = 6.5;
constexpr double CaptionHeight = 5;

// Column widths, left to right; each table fills the text column.
constexpr double ColourColumns[] = {26, 14, 19, 29, 40, 52};
constexpr double ContrastColumns[] = {32, 40, 30, 39, 39};

template <std::size_t N>
SheetTable Table(double left, double top, const double (&widths)[N], double rowHeight, int rows)
{
    SheetTable table;
    table.heading = {left, top, ColumnWidth, HeadingHeight};
    table.top = top + HeadingHeight + HeadingGap;
    table.rowHeight = rowHeight;
    table.rows = rows;
    double x = left;
    for (double width : widths) {
        table.columns.push_back({x, 0, width, 0});
        x += width;
    }
    return table;
}

// A mock-up of side `side` at the column's left, `top` mm down, its note and legend beside it.
SheetMockup MockupWithLegend(double left, double top, double side, double noteHeight)
{
    SheetMockup m;
    m.mockup = {left, top, side, side};
    m.note = {m.mockup.right() + 8, top, ColumnWidth - side - 8, noteHeight};
    for (int k = 0; k < RoleCount; ++k) {
        m.legendSwatches[k] = {m.note.left, m.note.bottom() + 4 + k * ColourRowHeight + 1, 12, ColourRowHeight - 2};
        m.legendTexts[k] = {m.legendSwatches[k].right() + 3, m.legendSwatches[k].top - 1,
                            m.note.right() - m.legendSwatches[k].right() - 3, ColourRowHeight};
    }
    return m;
}

} // namespace

MmRect SheetTable::cell(int row, int column) const
{
    const MmRect& c = columns[std::size_t(column)];
    return {c.left, top + (row + 1) * rowHeight, c.width, rowHeight};
}

ClientSheetLayout LayOutClientSheet(double pageWidth, double pageHeight, double mockupSide, double visionSide,
                                    int contrastRows, int darkContrastRows)
{
    ClientSheetLayout l;
    l.pageWidth = pageWidth;
    l.pageHeight = pageHeight;
    const double left = (pageWidth - ColumnWidth) / 2;

    // The project and the client under the title, where the client looks first; the date at
    // the right of the project's line. Each name has the width up to the date or the column's
    // edge, room for a long name on two lines.
    constexpr double NameRow = 7, NameLabelWidth = 18, DateWidth = 50, DateGap = 2;
    l.title = {left, TopMargin, ColumnWidth, 10};
    l.projectLabel = {left, l.title.bottom() + 2, NameLabelWidth, NameRow};
    l.date = {left + ColumnWidth - DateWidth, l.projectLabel.top, DateWidth, NameRow};
    l.project = {l.projectLabel.right(), l.projectLabel.top, l.date.left - DateGap - l.projectLabel.right(), NameRow};
    l.clientLabel = {left, l.projectLabel.bottom(), NameLabelWidth, NameRow};
    l.client = {l.clientLabel.right(), l.clientLabel.top, ColumnWidth - NameLabelWidth, NameRow};
    l.baseSwatch = {left, l.client.bottom() + 4, 10, 10};
    l.baseLine = {l.baseSwatch.right() + 4, l.baseSwatch.top, ColumnWidth - 14, l.baseSwatch.height};
    // The roles the client approves come first, the palette they were drawn from after.
    l.roles = Table(left, l.baseSwatch.bottom() + FirstPageGap, ColourColumns, ColourRowHeight, RoleCount);
    l.palette = Table(left, l.roles.bottom() + FirstPageGap, ColourColumns, ColourRowHeight, 12);
    l.summaryHeading = {left, l.palette.bottom() + FirstPageGap, ColumnWidth, HeadingHeight};
    l.summary = {left, l.summaryHeading.bottom() + HeadingGap, ColumnWidth, 11};

    l.footer = {left, pageHeight - BottomFooter - 5, ColumnWidth, 5};
    // The approval ends just above the footer, whatever the paper's height: a heading under the
    // summary, then all the room left to sign in, at least a row of MinSigningRow, its lines
    // along its bottom.
    constexpr double MinSigningRow = 10, LabelHeight = 6, DateLineWidth = 70, DateLabelWidth = 14,
                     SignatureLabelWidth = 20;
    const double lineY = l.footer.top - 4;
    const double lowestHeading = lineY - MinSigningRow - HeadingGap - HeadingHeight;
    l.approvalHeading = {left, std::min(l.summary.bottom() + FirstPageGap, lowestHeading), ColumnWidth, HeadingHeight};
    l.dateLabel = {left, lineY - LabelHeight, DateLabelWidth, LabelHeight};
    l.dateLine = {l.dateLabel.right(), lineY, DateLineWidth - DateLabelWidth, 0};
    l.signatureLabel = {left + DateLineWidth + 10, lineY - LabelHeight, SignatureLabelWidth, LabelHeight};
    l.signatureLine = {l.signatureLabel.right(), lineY, ColumnWidth - (l.signatureLabel.right() - left), 0};

    l.mockupHeading = {left, TopMargin, ColumnWidth, HeadingHeight};
    l.light = MockupWithLegend(left, l.mockupHeading.bottom() + HeadingGap + 1, mockupSide, 12);
    l.visionHeading = {left, l.light.mockup.bottom() + SectionGap, ColumnWidth, HeadingHeight};
    const double visionGap = (ColumnWidth - SheetVisionCount * visionSide) / (SheetVisionCount - 1);
    for (int k = 0; k < SheetVisionCount; ++k) {
        const double x = left + k * (visionSide + visionGap);
        l.visions[k] = {x, l.visionHeading.bottom() + HeadingGap + 1, visionSide, visionSide};
        l.visionCaptions[k] = {x, l.visions[k].bottom() + 1, visionSide, CaptionHeight};
    }
    l.contrast =
        Table(left, l.visionCaptions[0].bottom() + SectionGap, ContrastColumns, ContrastRowHeight, contrastRows);
    l.thresholds = {left, l.contrast.bottom() + 2, ColumnWidth, 9};

    l.darkHeading = {left, TopMargin, ColumnWidth, HeadingHeight};
    l.darkIntro = {left, l.darkHeading.bottom() + HeadingGap, ColumnWidth, 16};
    l.dark = MockupWithLegend(left, l.darkIntro.bottom() + 3, mockupSide, 6);
    l.darkSummary = {left, l.dark.mockup.bottom() + SectionGap, ColumnWidth, 11};
    l.darkContrast = Table(left, l.darkSummary.bottom() + 3, ContrastColumns, ContrastRowHeight, darkContrastRows);
    l.darkThresholds = {left, l.darkContrast.bottom() + 2, ColumnWidth, 9};
    return l;
}
