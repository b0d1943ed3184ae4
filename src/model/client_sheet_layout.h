// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/roles.h"

#include <array>
#include <vector>

// Where each piece of the client sheet lies on its three pages, in millimetres from the
// page's top-left corner. The same column of 180 mm fits A4 and Letter alike, centred
// across the page; the first page holds the project, the client and the codes, the second
// the mock-up, its views with each colour-vision deficiency and the contrast table, the
// third the mock-up's dark variant with its colours and contrasts.

struct MmRect {
    double left = 0, top = 0, width = 0, height = 0;
    double right() const { return left + width; }
    double bottom() const { return top + height; }
};

// A table under its heading: a row of column titles, then the rows, all of one height.
struct SheetTable {
    MmRect heading;
    double top = 0; // of the titles' row
    double rowHeight = 0;
    std::vector<MmRect> columns; // left and width of each; top and height unused
    int rows = 0;                // besides the titles' row

    // Row -1 is the titles' row.
    MmRect cell(int row, int column) const;
    double bottom() const { return top + (rows + 1) * rowHeight; }
};

constexpr int SheetVisionCount = 5; // normal vision, then the four deficiencies

// A mock-up, a note beside it and a legend of the five roles under the note.
struct SheetMockup {
    MmRect mockup, note;
    std::array<MmRect, RoleCount> legendSwatches, legendTexts; // one a role
};

struct ClientSheetLayout {
    double pageWidth = 0, pageHeight = 0;
    // First page: the title, then the project and the client, each a label and the box of its
    // name (a name is written in it, on two lines when long; the line along its bottom is to
    // write one by hand), the date beside the project.
    MmRect title, projectLabel, project, clientLabel, client, date, baseSwatch, baseLine;
    SheetTable palette, roles;      // columns: name, swatch, then the four codes
    MmRect summaryHeading, summary; // the contrasts in words, under the tables
    // At the foot of the page, where the client approves: a heading, then a date and a
    // signature, each a label and a line to write on (a box of no height at the line), with the
    // blank between the summary and the footer above the lines to sign in.
    MmRect approvalHeading, dateLabel, dateLine, signatureLabel, signatureLine;
    // Second page.
    MmRect mockupHeading;
    SheetMockup light;
    MmRect visionHeading;
    std::array<MmRect, SheetVisionCount> visions, visionCaptions;
    SheetTable contrast; // columns: text, ground, ratio, normal text, large text
    MmRect thresholds;
    // Third page: the dark variant, a note across the column, its mock-up, its contrasts in
    // words and in a table like the second page's.
    MmRect darkHeading, darkIntro;
    SheetMockup dark;
    MmRect darkSummary;
    SheetTable darkContrast;
    MmRect darkThresholds;
    // Both pages.
    MmRect footer;
};

// The colour tables' column of swatches, where a swatch is drawn inset by SwatchInset.
constexpr int SwatchColumn = 1;
constexpr double SwatchInset = 1.0;

constexpr int ClientSheetPages = 3;

// The layout for a page of `pageWidth` × `pageHeight` mm, a mock-up of side `mockupSide`
// mm, its views of side `visionSide` mm, `contrastRows` rows of contrasts and
// `darkContrastRows` rows of the dark variant's.
ClientSheetLayout LayOutClientSheet(double pageWidth, double pageHeight, double mockupSide, double visionSide,
                                    int contrastRows, int darkContrastRows);
