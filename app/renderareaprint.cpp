// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/renderarea.h"

#include "output/pageplan.h"
#include "app/printersink.h"

#include <QDir>
#include <QMessageBox>
#include <QPageLayout>
#include <QPageSize>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>

#include <algorithm>

namespace {

// A page layout of sizeDots without margins, named by the standard paper it matches.
QPageLayout paperLayout(const QSizeF &sizeDots)
{
    const QSizeF mm = sizeDots / PageEngine::dotsPerMm;
    // The size is given with its short side first and the turn is left to the orientation: a 297 x
    // 210 mm sheet becomes 210 x 297 mm, Landscape. A square sheet counts as Portrait.
    const QSizeF portrait(std::min(mm.width(), mm.height()), std::max(mm.width(), mm.height()));
    const auto orientation
            = mm.width() > mm.height() ? QPageLayout::Landscape : QPageLayout::Portrait;
    return QPageLayout(QPageSize(portrait, QPageSize::Millimeter), orientation, QMarginsF());
}

} // namespace

// The printer is prepared before the dialog opens, so the dialog starts from the print settings
// and what the user changes there is what printTo() reads.
void RenderArea::print()
{
    QPrinter printer(QPrinter::HighResolution);
    preparePrinter(printer);
    QPrintDialog dialog(&printer, this);
    dialog.setObjectName(QStringLiteral("printDialog"));
    if (dialog.exec() != QDialog::Accepted)
        return;
    printTo(printer);
}

void RenderArea::printPreview()
{
    // The preview draws through printSheets() and not printTo(), so looking at it emits no saved
    // signal. The pages are laid out again for each paint request, from the printer passed with
    // it.
    QPrinter printer(QPrinter::HighResolution);
    preparePrinter(printer);
    QPrintPreviewDialog dialog(&printer, this);
    dialog.setObjectName(QStringLiteral("printPreviewDialog"));
    connect(&dialog, &QPrintPreviewDialog::paintRequested, this,
            [this](QPrinter *previewPrinter) { printSheets(*previewPrinter); });
    dialog.exec();
}

void RenderArea::preparePrinter(QPrinter &printer) const
{
    printer.setFullPage(true);
    printer.setDocName(tr("Planner pages"));
    const QSizeF pageDots = pageEngine.page().size();
    if (!twoPagesPerSide(printSettings.layout)) {
        printer.setPageLayout(paperLayout(pageDots));
        // With duplex off the printer keeps its own setting, which printSheets() reads later.
        if (printSettings.duplex)
            printer.setDuplex(QPrinter::DuplexLongSide);
        return;
    }
    // When no sheet results, the printer's paper is left as it is; printSheets() lays the pages
    // out for whatever paper the printer ends up with and tells the user if that fails.
    if (const std::optional<SheetGeometry> sheet = twoPageSheet(printSettings, pageDots))
        printer.setPageLayout(paperLayout(sheet->sheet.size()));
    // Landscape sheets printed for cutting or folding turn on their short edge.
    if (printSettings.layout != SheetLayout::TwoUp)
        printer.setDuplex(QPrinter::DuplexShortSide);
}

bool RenderArea::printTo(QPrinter &printer)
{
    // Zero stands for a refusal, a failure or a cancelled run; printSheets() has already shown a
    // box for the first two, so nothing is added here.
    const int sides = printSheets(printer);
    if (sides > 0)
        Q_EMIT saved(tr("Sheet sides printed: %1").arg(sides));
    return sides > 0;
}

int RenderArea::printSheets(QPrinter &printer)
{
    PrintSettings settings = printSettings;
    // Double-sided printing chosen in either place counts. The change is made to a copy, so a
    // choice in the printer's dialog does not alter the stored print settings.
    settings.duplex = settings.duplex || printer.duplex() != QPrinter::DuplexNone;
    const PagePlan plan = PagePlan::forRange(pageEngine);
    QString error;
    const std::optional<SheetPlan> sheets = SheetPlan::forPaper(
            settings, plan, pageEngine.page().size(), PrinterSheetSink::paperDots(printer), &error);
    if (!sheets) {
        QMessageBox::warning(this, tr("Print"), error);
        return 0;
    }
    PrinterSheetSink sink(printer, *sheets);
    const ExportResult result = runWithProgress(plan, sink, tr("Printing"));
    if (result.status == ExportResult::Failed) {
        QMessageBox::warning(
                this, tr("Print"),
                tr("Printing on %1 failed: %2")
                        .arg(QDir::toNativeSeparators(result.failedFile), result.reason));
    }
    // A cancelled run returns 0 without a message box, even if some sides were already drawn.
    return result.status == ExportResult::Complete ? sheets->outputPages(plan) : 0;
}
