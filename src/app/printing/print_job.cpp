// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/printing/print_job.h"

#include <QPainter>
#include <QPrinter>

namespace {

// Where the page was going, as the messages name it.
QString DestinationOf(const QPrinter& printer)
{
    if (!printer.outputFileName().isEmpty()) return QStringLiteral("le fichier « %1 »").arg(printer.outputFileName());
    if (!printer.printerName().isEmpty()) return QStringLiteral("l'imprimante « %1 »").arg(printer.printerName());
    return QStringLiteral("l'imprimante");
}

} // namespace

std::optional<QString> PrintOnePage(QPrinter& printer, const QString& title,
                                    const std::function<void(QPainter&, int pageWidth)>& paint)
{
    printer.setDocName(title);
    QPainter painter;
    if (!painter.begin(&printer))
        return QStringLiteral("Impossible de commencer l'impression sur %1.\n"
                              "Vérifiez l'imprimante choisie ou le dossier et les droits du fichier.")
            .arg(DestinationOf(printer));
    paint(painter, printer.width());
    if (printer.printerState() == QPrinter::Error) {
        printer.abort();
        painter.end();
        return QStringLiteral("L'impression sur %1 a échoué ; le travail a été annulé.").arg(DestinationOf(printer));
    }
    painter.end();
    if (printer.printerState() == QPrinter::Error)
        return QStringLiteral("Le travail d'impression a été refusé par %1.").arg(DestinationOf(printer));
    return std::nullopt;
}
