// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/client_sheet_layout.h"
#include "model/contrast.h"
#include "model/palette.h"
#include "model/roles.h"
#include "pictures/colour_vision.h"
#include "pictures/preview.h"

#include <QByteArray>
#include <QDate>
#include <QPageSize>
#include <QString>

#include <array>

class QLocale;

// The client sheet: a PDF of three pages that hands the chosen colours to a client, with
// text kept as text in embedded fonts and every colour written as its exact bytes.

struct ClientSheet {
    QString project, client; // empty: a line is left to write the name by hand
    QDate date;
    int hue = 0, saturation = 0, luminosity = 0; // the base colour's slider positions
    PaletteEntries palette;
    RoleColours roleColours{}; // indexed by TRole
    MockupTemplates templates;
};

// The PDF's device pixels: images are drawn one of their pixels to one of these.
constexpr int SheetResolution = 300; // per inch
// The mock-up is enlarged by whole factors, without smoothing, so that it stays sharp.
constexpr int SheetMockupScale = 5;
constexpr int SheetVisionScale = 2;

// Letter where the locale's paper is Letter (North America and the countries that follow
// it), A4 elsewhere.
QPageSize ClientSheetPageSize(const QLocale& locale);

// The layout of the sheet on pages of `pageSize` with `contrastRows` rows of contrasts, in the
// light composition's table and in its dark variant's alike (the same texts on the same grounds).
ClientSheetLayout ClientSheetLayoutFor(const QPageSize& pageSize, int contrastRows);

// The sheet as the bytes of a PDF file.
QByteArray ClientSheetPdf(const ClientSheet& sheet, const QPageSize& pageSize);
