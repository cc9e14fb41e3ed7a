/*
 * Writes the pages of a date range either into one PDF or into one numbered SVG file per step. The
 * two save dialogs hand the chosen name to exportPdf or exportSvg, which probe the file, begin a
 * painter on it and leave the loop over the dates to drawPages. That loop knows nothing of the
 * format: a callback opens the next page, and a painter left inactive tells it that this failed.
 * svgBaseName, svgPageNumber and svgGenerator carry the SVG state between exportSvg and
 * startNextSvgPage.
 */
#include "canvas/renderarea.h"

#include "canvas/templatetable.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QMessageBox>
#include <QPageSize>
#include <QPainter>
#include <QProgressDialog>
#include <QSvgGenerator>

namespace {

using ExportResult = RenderArea::ExportResult;

QString svgFileName(const QString &baseName, int number)
{
    // Three digits are the minimum, padded with zeros: the base name cal gives cal.000.svg for 0
    // and cal.1000.svg for 1000.
    return baseName + QStringLiteral(".%1.svg").arg(number, 3, 10, QChar('0'));
}

std::unique_ptr<QSvgGenerator> newSvgGenerator(const QString &fileName, const QRectF &page)
{
    auto generator = std::make_unique<QSvgGenerator>();
    generator->setResolution(1200);
    // The size takes whole numbers, so a width of 992.4 becomes 992; the view box keeps the exact
    // rectangle the page is drawn in.
    generator->setSize(QSize(qRound(page.width()), qRound(page.height())));
    generator->setViewBox(page);
    generator->setFileName(fileName);
    return generator;
}

// Empty when the file can be created or overwritten, else the system's reason. The painters
// only print a console warning when their file cannot be opened, so the export asks first.
QString writeError(const QString &fileName)
{
    QFile file(fileName);
    // Opening for writing creates a missing file and empties an existing one, so ask only before
    // content goes to that name.
    if (file.open(QIODevice::WriteOnly))
        return QString();
    return file.errorString();
}

ExportResult failure(const QString &fileName, const QString &reason)
{
    ExportResult result;
    result.status = ExportResult::Failed;
    result.failedFile = fileName;
    result.reason = reason;
    return result;
}

// Pages the dispatcher draws for one step: both pages of a spread whose routines exist,
// otherwise one page (the placeholder for a number without a routine).
int pagesPerStep(int number)
{
    const TemplateEntry *entry = findTemplate(number);
    return entry && entry->first && entry->second ? 2 : 1;
}

// A span the chooser never sends steps by one day, so the page loop always ends.
QDate nextStep(const QDate &date, int span)
{
    switch (span) {
    case 1:
        return date.addDays(7);
    case 2:
        // addMonths stays within a shorter month: from 31 January it lands on the last day of
        // February, so no month is skipped.
        return date.addMonths(1);
    case 3:
        return date.addYears(1);
    default:
        return date.addDays(1);
    }
}

// Draws one page (or spread) per step from startDate while the date is not after stopDate,
// at least one. The next page is started just before it is drawn, so a cancelled export
// ends with its last drawn page rather than a blank one.
ExportResult drawPages(RenderArea &canvas, int outputKind, QPainter &painter,
                       const std::function<void()> &startNextPage,
                       const RenderArea::ExportProgress &progress)
{
    ExportResult result;
    const QDate start = canvas.rangeStart();
    const QDate stop = canvas.rangeStop();
    // A stop before the start would give negative days; the maximum is then 0 and one step is
    // still drawn.
    const int maximum = int(qMax<qint64>(0, start.daysTo(stop)));
    const int perStep = pagesPerStep(canvas.currentTemplate());
    QDate date = start;
    do {
        canvas.setDate(date);
        // Asked before the page is opened or drawn, so cancelling at the first call leaves pages
        // at its starting value and the caller removes the file.
        if (progress && !progress(int(start.daysTo(date)), maximum)) {
            result.status = ExportResult::Cancelled;
            return result;
        }
        // The painter's begin has already opened the first page; only later steps need a new one.
        if (result.pages > 0)
            startNextPage();
        if (painter.isActive())
            canvas.templateDispatcher(canvas.currentTemplate(), outputKind, painter);
        // Catches a next page that could not be opened, whose drawing was skipped above, as well
        // as a painter that stopped while drawing.
        if (!painter.isActive()) {
            result.status = ExportResult::Failed;
            return result;
        }
        result.pages += perStep;
        // By weeks from 1 to 31 January the steps fall on 1, 8, 15, 22 and 29; 5 February is past
        // the stop and ends the loop.
        date = nextStep(date, canvas.pageSpanValue());
    } while (date.isValid() && date <= stop);
    // The last step seldom falls on the stop date, so the bar is moved to its end here; a cancel
    // at this point no longer counts.
    if (progress)
        progress(maximum, maximum);
    return result;
}

RenderArea::ExportProgress dialogProgress(QProgressDialog &dialog)
{
    // Holds the dialog by reference, so the dialog must outlive the export that calls this.
    return [&dialog](int value, int maximum) {
        dialog.setRange(0, maximum);
        dialog.setValue(value);
        return !dialog.wasCanceled();
    };
}

void reportFailure(QWidget *parent, const QString &title, const ExportResult &result)
{
    if (result.status != ExportResult::Failed)
        return;
    QMessageBox::warning(parent, title,
                         RenderArea::tr("The file %1 could not be written: %2")
                                 .arg(QDir::toNativeSeparators(result.failedFile), result.reason));
}

} // namespace

void RenderArea::outputPDF()
{
    const QString defaultFile = QDir::cleanPath(QCoreApplication::applicationDirPath()
                                                + QStringLiteral("/Tessaray.pdf"));
    const QString fileName = QFileDialog::getSaveFileName(this, tr("Save PDF File"), defaultFile,
                                                          tr("Images (*.pdf)"));
    if (fileName.isEmpty())
        return;
    QProgressDialog dialog(tr("Making PDF"), tr("Cancel"), 0, 0, this);
    // A modal progress dialog handles events inside setValue; that is how a click on Cancel is
    // noticed while the export keeps this thread busy.
    dialog.setWindowModality(Qt::WindowModal);
    reportFailure(this, tr("Save PDF File"), exportPdf(fileName, dialogProgress(dialog)));
}

void RenderArea::outputSVG()
{
    // The returned path serves as the base name that svgFileName extends, not as a finished file
    // name.
    const QString baseName = QFileDialog::getSaveFileName(
            this, tr("Select or Create a folder to save to"), QString(), tr("Images (*.svg)"),
            nullptr, QFileDialog::ShowDirsOnly);
    if (baseName.isEmpty())
        return;
    QProgressDialog dialog(tr("Making SVG"), tr("Cancel"), 0, 0, this);
    dialog.setWindowModality(Qt::WindowModal);
    reportFailure(this, tr("Save SVG Files"), exportSvg(baseName, dialogProgress(dialog)));
}

RenderArea::ExportResult RenderArea::exportPdf(const QString &fileName,
                                               const ExportProgress &progress)
{
    const QString error = writeError(fileName);
    if (!error.isEmpty())
        return failure(fileName, error);

    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setResolution(1200);
    // Dots divided by dotsPerMm give millimetres; ExactMatch keeps Qt from swapping the size for a
    // standard one close to it.
    printer.setPageSize(QPageSize(QSizeF(pageRect.width(), pageRect.height()) / dotsPerMm,
                                  QPageSize::Millimeter, QString(), QPageSize::ExactMatch));
    printer.setOutputFileName(fileName);
    // Puts the origin at the paper's edge instead of inside printer margins, so that pageRect
    // covers the whole sheet.
    printer.setFullPage(true);
    QPainter painter;
    if (!painter.begin(&printer))
        return failure(fileName, tr("the PDF writer could not start"));

    // drawPages moves the current date; it is kept here and set again once the export ends.
    const QDate shown = currentDate;
    ExportResult result = drawPages(
            *this, PdfOutput, painter, [this] { printer.newPage(); }, progress);
    // Ending the painter finishes the PDF, so this comes before the file may be removed.
    painter.end();
    if (result.pages == 0)
        QFile::remove(fileName);
    setDate(shown);
    return result;
}

RenderArea::ExportResult RenderArea::exportSvg(const QString &baseName,
                                               const ExportProgress &progress)
{
    svgBaseName = baseName;
    svgPageNumber = 0;
    const QString firstFile = svgFileName(svgBaseName, svgPageNumber);
    const QString error = writeError(firstFile);
    if (!error.isEmpty())
        return failure(firstFile, error);

    svgGenerator = newSvgGenerator(firstFile, pageRect);
    QPainter painter;
    if (!painter.begin(svgGenerator.get())) {
        svgGenerator.reset();
        return failure(firstFile, tr("the SVG writer could not start"));
    }

    const QDate shown = currentDate;
    ExportResult result = drawPages(
            *this, SvgOutput, painter, [this, &painter] { startNextSvgPage(painter); },
            progress);
    // A next page that failed to open has already ended the painter.
    if (painter.isActive())
        painter.end();
    svgGenerator.reset();
    if (result.status == ExportResult::Failed) {
        // drawPages reports only that the painter stopped; svgPageNumber still names the file
        // being started, and that file is asked for the reason.
        const QString file = svgFileName(svgBaseName, svgPageNumber);
        result = failure(file, writeError(file));
    } else if (result.pages == 0) {
        QFile::remove(firstFile);
    }
    setDate(shown);
    return result;
}

// A file that cannot be created leaves the painter inactive, which ends the export.
void RenderArea::startNextSvgPage(QPainter &painter)
{
    // The painter must let go of the generator before it is destroyed, and ending it completes the
    // file of the page before.
    painter.end();
    svgGenerator.reset();
    ++svgPageNumber;
    const QString fileName = svgFileName(svgBaseName, svgPageNumber);
    if (!writeError(fileName).isEmpty())
        return;
    svgGenerator = newSvgGenerator(fileName, pageRect);
    // Beginning again resets pen, font and transform, so nothing set on the page before carries
    // over.
    painter.begin(svgGenerator.get());
}
