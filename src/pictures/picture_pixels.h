// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/picture_colours.h"

#include <QImage>
#include <QString>

#include <atomic>
#include <vector>

// A picture brought down to about this many pixels before its colours are counted.
constexpr int PicturePixelTarget = 112 * 112;
// An SVG is drawn with its longer side this long, whatever size it states.
constexpr int DrawnSvgSide = 512;
// The longer side of the picture a dialog shows.
constexpr int ShownSide = 320;

// A picture file or a pasted picture made ready for its colours.
struct PictureForColours {
    std::vector<PicturePixel> pixels; // weighted, transparent parts left out; empty on a fault
    QImage shown;                     // the picture, its longer side ShownSide at most, when asked for
    QString fault;                    // one French line when the picture cannot be used
    bool stopped = false;             // the reading was stopped before its end (with a fault)
};

// The picture scaled down by area averaging, in linear light, to about `target` pixels: each
// pixel of the small picture is the mean colour of the opaque part of its area, weighed by
// that part (alpha counts as cover). Transparent and nearly transparent pixels (alpha under
// FaintestCountedAlpha) give nothing, whatever colour they hide. Once `stop` is set, the rows left are skipped and nothing comes out.
std::vector<PicturePixel> AreaAveragedPixels(const QImage& source, int target = PicturePixelTarget,
                                             const std::atomic<bool>* stop = nullptr);

// Reads a picture file with Qt's image readers (PNG, JPEG, WebP, GIF, BMP, SVG, ...): a large
// JPEG, still WebP or PNG is decoded straight at a reduced size (the WebP by libwebp, the PNG
// by libpng, a row at a time), an SVG drawn at DrawnSvgSide from its own text alone (never
// reading the files it names). A missing, empty, truncated or unreadable file, a picture
// too large ("trop grande"), or one with nothing opaque, gives a fault. Setting `stop` from another thread ends the reading
// soon after: the decoders are fed no more of the file, and the result is `stopped`.
PictureForColours ReadPictureForColours(const QString& path, bool withShown = false,
                                        const std::atomic<bool>* stop = nullptr);

// The same for a picture already in memory (pasted or dropped as an image).
PictureForColours PictureImageForColours(const QImage& image, bool withShown = false,
                                         const std::atomic<bool>* stop = nullptr);
