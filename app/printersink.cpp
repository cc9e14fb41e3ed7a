// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/printersink.h"

#include <QPrinter>

// Prints every sheet side through one painter that stays open for the whole job. openSheets starts
// it and sets the mapping from sheet dots to printer pixels, addSide draws a side on each page,
// and finish ends the job. discard aborts a job still open, and the destructor calls it, so a sink
// dropped halfway does not complete its print.
PrinterSheetSink::PrinterSheetSink(QPrinter &printer, SheetPlan sheets)
    : SheetSink(std::move(sheets))
    , printer(printer)
{
}

PrinterSheetSink::~PrinterSheetSink()
{
    discard();
}

QSizeF PrinterSheetSink::paperDots(const QPrinter &printer)
{
    const int resolution = printer.resolution();
    return QSizeF(printer.pageLayout().fullRectPixels(resolution).size()) * dotsPerInch
            / resolution;
}

bool PrinterSheetSink::openSheets(const PageEngine &, const PagePlan &)
{
    if (!painter.begin(&printer))
        return failed(tr("the printer could not start"));
    const int resolution = printer.resolution();
    // The painter starts at the corner of the printable area; sheets start at the paper's.
    painter.translate(-QPointF(printer.pageLayout().paintRectPixels(resolution).topLeft()));
    painter.scale(resolution / dotsPerInch, resolution / dotsPerInch);
    const QSizeF paper = paperDots(printer);
    const QRectF &sheet = sheetPlan().sheet;
    // A square counts as portrait. The turn takes (x, y) to (paper width - y, x): on 600 x 800
    // paper the corner (800, 600) of a landscape sheet lands at (0, 800).
    if ((sheet.width() > sheet.height()) != (paper.width() > paper.height())) {
        painter.translate(paper.width(), 0);
        painter.rotate(90);
    }
    return true;
}

bool PrinterSheetSink::addSide(int number, const QString &,
                               const std::function<void(QPainter &)> &draw)
{
    // Starting the painter already opened the first page, so side 0 asks for none.
    if (number > 0 && !printer.newPage())
        return failed(tr("the printer could not start a new page"));
    painter.save();
    draw(painter);
    painter.restore();
    if (!painter.isActive())
        return failed(tr("the printer stopped"));
    return true;
}

bool PrinterSheetSink::finish()
{
    if (!painter.end())
        return failed(tr("the printer could not finish the job"));
    return true;
}

void PrinterSheetSink::discard()
{
    // After finish the painter is inactive, and the destructor aborts nothing.
    if (!painter.isActive())
        return;
    // Abort comes first, since ending the painter would complete the job.
    printer.abort();
    painter.end();
}

bool PrinterSheetSink::failed(const QString &reason)
{
    const QString target
            = printer.outputFileName().isEmpty() ? printer.printerName() : printer.outputFileName();
    return fail(target, reason);
}
