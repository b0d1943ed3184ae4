// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>
#include <QSize>

#include <atomic>

class QIODevice;

// A pixel fainter than this (alpha under a tenth of 255) counts as transparent: its colour
// is barely seen, and often not the one its picture meant.
constexpr int FaintestCountedAlpha = 26;

// The size of a PNG picture whose rows come one after the other (not interlaced), as
// ReadScaledPng needs, from the first bytes of its file; an invalid size for any other.
QSize InOrderPngSize(const QByteArray& head);

// A PNG picture decoded by libpng a row at a time and brought down to `scaled` as it goes:
// each pixel of the result is the mean, in linear light and weighed by alpha, of the
// pixels of its area (those fainter than FaintestCountedAlpha left out), so the whole picture is never held (a 64-megapixel picture would
// take 256 MB). Interlaced pictures are left out (their rows come in seven passes). The
// reading ends before the next row once `stop` is set. ARGB32; a null image for a file
// cut short or damaged, an interlaced one, or a reading stopped.
QImage ReadScaledPng(QIODevice& file, QSize scaled, const std::atomic<bool>* stop = nullptr);
