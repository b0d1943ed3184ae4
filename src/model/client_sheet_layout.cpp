// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/client_sheet_layout.h"

namespace {

constexpr double ColumnWidth = 180; // the text column, centred on the page
constexpr double TopMargin = 15;
constexpr double BottomFooter = 10; // from the page's bottom edge to the footer's baseline box
constexpr double HeadingHeight = 7;
constexpr double HeadingGap = 1; // between a heading and what it heads
constexpr double SectionGap = 8; // between sections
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

} // namespace

MmRect SheetTable::cell(int row, int column) const
{
    const MmRect& c = columns[std::size_t(column)];
    return {c.left, top + (row + 1) * rowHeight, c.width, rowHeight};
}

ClientSheetLayout LayOutClientSheet(double pageWidth, double pageHeight, double mockupSide, double visionSide,
                                    int contrastRows)
{
    ClientSheetLayout l;
    l.pageWidth = pageWidth;
    l.pageHeight = pageHeight;
    const double left = (pageWidth - ColumnWidth) / 2;

    l.title = {left, TopMargin, ColumnWidth, 10};
    l.date = {left, l.title.bottom() + 1, ColumnWidth, 6};
    l.baseSwatch = {left, l.date.bottom() + 4, 12, 12};
    l.baseLine = {l.baseSwatch.right() + 4, l.baseSwatch.top, ColumnWidth - 16, l.baseSwatch.height};
    // The roles the client approves come first, the palette they were drawn from after.
    l.roles = Table(left, l.baseSwatch.bottom() + SectionGap, ColourColumns, ColourRowHeight, RoleCount);
    l.palette = Table(left, l.roles.bottom() + SectionGap, ColourColumns, ColourRowHeight, 12);
    l.summaryHeading = {left, l.palette.bottom() + SectionGap, ColumnWidth, HeadingHeight};
    l.summary = {left, l.summaryHeading.bottom() + HeadingGap, ColumnWidth, 11};

    l.footer = {left, pageHeight - BottomFooter - 5, ColumnWidth, 5};
    // The approval sits just above the footer, whatever the paper's height: a heading, then a row
    // tall enough to sign in, its lines along its bottom.
    constexpr double SigningRow = 12, LabelHeight = 6, DateWidth = 70, DateLabelWidth = 14, SignatureLabelWidth = 20;
    l.approvalHeading = {left, l.footer.top - 4 - SigningRow - HeadingGap - HeadingHeight, ColumnWidth, HeadingHeight};
    const double lineY = l.approvalHeading.bottom() + HeadingGap + SigningRow;
    l.dateLabel = {left, lineY - LabelHeight, DateLabelWidth, LabelHeight};
    l.dateLine = {l.dateLabel.right(), lineY, DateWidth - DateLabelWidth, 0};
    l.signatureLabel = {left + DateWidth + 10, lineY - LabelHeight, SignatureLabelWidth, LabelHeight};
    l.signatureLine = {l.signatureLabel.right(), lineY, ColumnWidth - (l.signatureLabel.right() - left), 0};

    l.mockupHeading = {left, TopMargin, ColumnWidth, HeadingHeight};
    l.mockup = {left, l.mockupHeading.bottom() + HeadingGap + 1, mockupSide, mockupSide};
    l.mockupNote = {l.mockup.right() + 8, l.mockup.top, ColumnWidth - mockupSide - 8, 12};
    for (int k = 0; k < RoleCount; ++k) {
        l.legendSwatches[k] = {l.mockupNote.left, l.mockupNote.bottom() + 4 + k * ColourRowHeight + 1, 12,
                               ColourRowHeight - 2};
        l.legendTexts[k] = {l.legendSwatches[k].right() + 3, l.legendSwatches[k].top - 1,
                            l.mockupNote.right() - l.legendSwatches[k].right() - 3, ColourRowHeight};
    }
    l.visionHeading = {left, l.mockup.bottom() + SectionGap, ColumnWidth, HeadingHeight};
    const double visionGap = (ColumnWidth - SheetVisionCount * visionSide) / (SheetVisionCount - 1);
    for (int k = 0; k < SheetVisionCount; ++k) {
        const double x = left + k * (visionSide + visionGap);
        l.visions[k] = {x, l.visionHeading.bottom() + HeadingGap + 1, visionSide, visionSide};
        l.visionCaptions[k] = {x, l.visions[k].bottom() + 1, visionSide, CaptionHeight};
    }
    l.contrast =
        Table(left, l.visionCaptions[0].bottom() + SectionGap, ContrastColumns, ContrastRowHeight, contrastRows);
    l.thresholds = {left, l.contrast.bottom() + 2, ColumnWidth, 6};
    return l;
}
