// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <functional>
#include <optional>

class QPainter;
class QPrinter;

// Paints one page on the printer as a document called `title`. `paint` gets a
// painter that has begun on the printer and the printable width in printer
// pixels. Returns the French text of what went wrong, or nothing when the page
// went out; a job that fails is aborted, never half-sent.
std::optional<QString> PrintOnePage(QPrinter& printer, const QString& title,
                                    const std::function<void(QPainter&, int pageWidth)>& paint);
