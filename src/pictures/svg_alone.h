// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>

#include <optional>

// The text of an SVG picture (or a compressed .svgz) made to stand alone: every element
// that would bring in another file (an <image> whose href is no "data:" address) is left
// out, so that drawing it reads nothing else from the disk or the network. Nothing where
// the text is no well-formed XML or the compressed file does not inflate.
std::optional<QByteArray> SvgStandingAlone(const QByteArray& file);
