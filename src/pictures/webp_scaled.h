// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>
#include <QSize>

#include <atomic>

class QIODevice;

// The size of a still WebP picture from the first bytes of its file (a few dozen do), or an
// invalid size where they are no still WebP: an animation, another format, too few bytes.
QSize StillWebpSize(const QByteArray& head);

// A still WebP picture decoded by libwebp straight at `scaled`: the decoder averages the
// pixels of each output pixel's area row by row as it goes, so the whole picture is never
// held (a 16-megapixel photograph would take 64 MB, and its colour conversion most of the
// time). The file is fed to the decoder a chunk at a time, and `stop`, once set, ends the
// decoding before the next chunk. ARGB32, or RGB32 for a picture without alpha; a null image
// for a file that is cut short, damaged or not a still WebP, or a decoding stopped.
QImage ReadScaledWebp(QIODevice& file, QSize scaled, const std::atomic<bool>* stop = nullptr);
