// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/renderarea.h"
#include "output/pagedispatch.h"

#include "settings/templatetable.h"
#include "output/pageplan.h"
#include "output/sheetsink.h"
#include "output/pdfsink.h"
#include "output/plannersink.h"
#include "output/pngseriessink.h"
#include "output/svgseriessink.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QPainter>
#include <QProgressDialog>
#include <QStandardPaths>

#include <memory>

// Shows the current page or sheet side at the chosen zoom and writes the pages of the same engine
// to files. The option setters go through changeSettings, which hands the settings to pageEngine
// and emits settingsChanged if they differ; those that affect the shown size then call
// applySizeRule. A PDF, SVG or PNG save checks the layout, asks for a name, and lets save plan the
// pages and choose a sink. runWithProgress then feeds the plan to the sink and report tells the
// outcome. The linked planner brings its own plan and sink but shares these last two steps.
RenderArea::RenderArea(QWidget *parent) : QWidget(parent)
{
    setBackgroundRole(QPalette::Base);
    // Not the program's own folder, which an installed copy cannot write to.
    lastFolder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (lastFolder.isEmpty() || !QFileInfo(lastFolder).isDir())
        lastFolder = QDir::homePath();
}

void RenderArea::setSaveFolder(const QString &folder)
{
    // A path that is not an existing folder is ignored and the last folder stays.
    if (QFileInfo(folder).isDir())
        lastFolder = folder;
}

// Emits settingsChanged even when the settings are equal to the old ones, unlike changeSettings.
void RenderArea::setSettings(const PageSettings &settings)
{
    pageEngine.setSettings(settings);
    applySizeRule();
    update();
    Q_EMIT settingsChanged();
}

// Applies a change to a copy of the engine's settings. The comparison must come before
// setSettings, after which old and new could not be told apart. The engine gets the settings even
// if they are equal; only the signal depends on a difference. Repainting is left to the caller.
template<typename Change>
void RenderArea::changeSettings(Change change)
{
    PageSettings settings = pageEngine.settings();
    change(settings);
    const bool changed = settings != pageEngine.settings();
    pageEngine.setSettings(settings);
    if (changed)
        Q_EMIT settingsChanged();
}

void RenderArea::setPageSpan(int span)
{
    changeSettings([span](PageSettings &s) { s.span = spanAt(span); });
}

void RenderArea::setTimeZone(const QString &zone)
{
    changeSettings([&zone](PageSettings &s) { s.timeZone = zone; });
}

// Events are not part of PageSettings, so this repaints without a settingsChanged signal.
void RenderArea::setEventCalendar(const EventCalendar &calendar)
{
    pageEngine.setEventCalendar(calendar);
    update();
}

void RenderArea::setTitleAlignment(int flags)
{
    changeSettings([flags](PageSettings &s) { s.titleAlignment = flags; });
    update();
}

// The size of one page at full scale; neither the zoom nor a second page counts here.
QSize RenderArea::sizeHint() const
{
    const QRectF page = pageEngine.page();
    return QSize(int(page.width()), int(page.height()));
}

void RenderArea::setFirstDayOfWeek(Qt::DayOfWeek day)
{
    changeSettings([day](PageSettings &s) { s.weekStart = day; });
    update();
}

void RenderArea::setMarginSize(const QRectF &marginsMm)
{
    changeSettings([&marginsMm](PageSettings &s) { s.setMarginRectMm(marginsMm); });
    update();
}

void RenderArea::setPageSize(const QRectF &pageMm)
{
    // The content keeps its rectangle until the margins are sent again, as they are after
    // every page size.
    changeSettings([&pageMm](PageSettings &s) { s.setPageSizeKeepingContent(pageMm.size()); });
    applySizeRule();
    update();
}

void RenderArea::setPenWidth(int value)
{
    changeSettings([value](PageSettings &s) { s.penWidth = value; });
    update();
}

void RenderArea::setScale(double value)
{
    // The value is a percentage: 150 gives a factor of 1.5.
    scaleFactor = value / 100.0;
    applySizeRule();
    update();
}

void RenderArea::setTemplate(int number)
{
    changeSettings([number](PageSettings &s) { s.templateNumber = number; });
    applySizeRule();
    update();
}

void RenderArea::setLineSpacing(qreal spacing)
{
    changeSettings([spacing](PageSettings &s) { s.spacingMm = spacing; });
    update();
}

void RenderArea::stopDateChanged(const QDate &date)
{
    changeSettings([&date](PageSettings &s) { s.to = date; });
    update();
}

void RenderArea::setDate(const QDate &date)
{
    // The date goes straight to the engine, and settingsChanged is not emitted for it.
    pageEngine.setDate(date);
    update();
}

void RenderArea::startDateChanged(const QDate &date)
{
    changeSettings([&date](PageSettings &s) { s.from = date; });
    update();
}

void RenderArea::apptTimeTypeChanged(int type)
{
    changeSettings([type](PageSettings &s) { s.clock = type; });
    update();
}

void RenderArea::firstApptTimeChanged(const QTime &time)
{
    changeSettings([&time](PageSettings &s) { s.firstAppointment = time; });
    update();
}

void RenderArea::setText(const QString &text)
{
    changeSettings([&text](PageSettings &s) { s.title = text; });
    update();
}

// The unscaled size of what paintEvent draws: the whole sheet when there is a sheet view,
// otherwise the pages of the template side by side. A 400 x 600 page in a two-page template gives
// 800 x 600.
QSizeF RenderArea::shownSize() const
{
    if (const SheetView *view = sheetView())
        return view->sheets->sheet.size();
    QSizeF size = pageEngine.page().size();
    size.rwidth() *= templatePages(pageEngine.currentTemplate());
    return size;
}

void RenderArea::applySizeRule()
{
    const QSizeF size = shownSize() * scaleFactor;
    // Fractions of a pixel are cut off: a page 595.5 wide at factor 1.5 makes 893.25 and so a
    // widget 893 wide.
    resize(int(size.width()), int(size.height()));
}

void RenderArea::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    // From here on drawing is in page dots. At factor 0.5 a line must be 2 dots wide to cover one
    // pixel, which is why the least width is the inverse of the factor.
    painter.scale(scaleFactor, scaleFactor);
    // Every line at least one pixel wide, only while the preview paints.
    pageEngine.setLeastLineWidth(scaleFactor > 0 ? 1 / scaleFactor : 0);
    if (const SheetView *view = sheetView()) {
        paintSheetSide(painter, *view);
        // Saving uses the same engine, so the least width has to be taken back on each way out;
        // left set, it would make line widths in files depend on the zoom.
        pageEngine.setLeastLineWidth(0);
        return;
    }
    templateDispatcher(pageEngine, pageEngine.currentTemplate(), PageEngine::ScreenOutput, painter);
    pageEngine.setLeastLineWidth(0);
    const QRectF page = pageEngine.page();
    // The pen the page left, at least one pixel wide at every zoom.
    QPen border = painter.pen();
    if (scaleFactor > 0)
        border.setWidthF(qMax(border.widthF(), 1 / scaleFactor));
    painter.setPen(border);
    painter.drawRect(page);
    // The template has already drawn both pages; the origin moves one page to the right so that
    // the second gets its border too.
    if (templatePages(pageEngine.currentTemplate()) == 2) {
        painter.translate(page.width(), 0);
        painter.drawRect(page);
    }
}

void RenderArea::setPrintSettings(const PrintSettings &settings)
{
    printSettings = settings;
    // A sheet view has another size than the page, so a new layout may change the size of the
    // widget.
    applySizeRule();
    update();
}

void RenderArea::outputPDF()
{
    // Checked before the file dialog, so that nobody picks a name for a layout that cannot be
    // made.
    if (!sheetsFit(tr("Save PDF File")))
        return;
    const QString fileName = askPdfFile(tr("Save PDF File"), QStringLiteral("Tessaray.pdf"));
    if (!fileName.isEmpty())
        writePdf(fileName);
}

QString RenderArea::askPdfFile(const QString &caption, const QString &name)
{
    QString fileName = QFileDialog::getSaveFileName(this, caption, QDir(lastFolder).filePath(name),
                                                    tr("Images (*.pdf)"));
    // An empty name means the dialog was cancelled; it is passed on, and the last folder stays.
    if (fileName.isEmpty())
        return fileName;
    if (QFileInfo(fileName).suffix().isEmpty())
        fileName += QStringLiteral(".pdf");
    lastFolder = QFileInfo(fileName).absolutePath();
    return fileName;
}

void RenderArea::outputSVG()
{
    saveSeries(FileKind::Svg, SvgWriter::TextMode::Text);
}

void RenderArea::outputSVGOutlines()
{
    saveSeries(FileKind::Svg, SvgWriter::TextMode::Outline);
}

void RenderArea::outputPNG()
{
    saveSeries(FileKind::Png, SvgWriter::TextMode::Text);
}

void RenderArea::saveSeries(FileKind kind, SvgWriter::TextMode textMode)
{
    const bool png = kind == FileKind::Png;
    const QString title = png ? tr("Save PNG Files") : tr("Save SVG Files");
    // PNG files need the plain layout of one page per image, while SVG files can hold sheet sides
    // and need just a layout that fits.
    if (png ? !singlePages(title) : !sheetsFit(title))
        return;
    const QString suffix = seriesSuffix(kind);
    const QString baseName = QFileDialog::getSaveFileName(
            this, tr("Select or Create a folder to save to"), lastFolder,
            png ? tr("Images (*.png)") : tr("Images (*.svg)"), nullptr,
            QFileDialog::ShowDirsOnly);
    if (baseName.isEmpty())
        return;
    lastFolder = QFileInfo(baseName).absolutePath();
    // The name chosen is a base for numbered files, so the files that would be replaced have to be
    // looked for separately.
    if (!replaceSeries(title, baseName, suffix))
        return;
    if (png)
        save(title, tr("Making PNG"), kind, baseName, textMode);
    else
        writeSvg(baseName, textMode);
}

bool RenderArea::replaceSeries(const QString &title, const QString &baseName,
                               const QString &suffix)
{
    // Counts the files of an earlier series with this base name and suffix. Without any there is
    // nothing to ask.
    const int existing = int(SvgSeriesFiles::existingPages(baseName, suffix).size());
    if (existing == 0)
        return true;
    // For the base name plan and the suffix svg the question shows plan.NNN.svg.
    const QString pattern = QFileInfo(baseName).fileName() + QStringLiteral(".NNN.") + suffix;
    const QString folder = QDir::toNativeSeparators(QFileInfo(baseName).absolutePath());
    // tr fills in %n from the count, and arg then fills in the pattern and the folder.
    const QString question = existing == 1
            ? tr("A file named %1 already exists in %2. The new series replaces it. "
                 "Replace it?")
                      .arg(pattern, folder)
            : tr("%n files named %1 already exist in %2. The new series replaces them "
                 "all. Replace them?",
                 nullptr, existing)
                      .arg(pattern, folder);
    // No is the default button, so pressing Enter keeps the old files.
    return QMessageBox::warning(this, title, question, QMessageBox::Yes | QMessageBox::No,
                                QMessageBox::No)
            == QMessageBox::Yes;
}

void RenderArea::writePdf(const QString &fileName)
{
    save(tr("Save PDF File"), tr("Making PDF"), FileKind::Pdf, fileName,
         SvgWriter::TextMode::Text);
}

void RenderArea::writeSvg(const QString &baseName, SvgWriter::TextMode textMode)
{
    save(tr("Save SVG Files"), tr("Making SVG"), FileKind::Svg, baseName, textMode);
}

// Builds a sheet plan just to learn whether it can be made, and shows the reason if not. The plan
// is thrown away, and save builds it again.
bool RenderArea::sheetsFit(const QString &title)
{
    QString error;
    if (SheetPlan::forFile(printSettings, PagePlan::forRange(pageEngine), pageEngine.page().size(),
                           &error))
        return true;
    QMessageBox::warning(this, title, error);
    return false;
}

bool RenderArea::singlePages(const QString &title)
{
    if (printSettings.plain())
        return true;
    QMessageBox::warning(this, title,
                         tr("Images hold one page each: choose one page per sheet, without "
                            "double-sided printing and crop marks, on the Printing page."));
    return false;
}

void RenderArea::save(const QString &title, const QString &progressText, FileKind kind,
                      const QString &name, SvgWriter::TextMode textMode)
{
    // A book saved as PDF takes a path of its own and must leave before a sheet plan is made.
    if (kind == FileKind::Pdf && !printSettings.book.isEmpty()) {
        saveBook(title, name);
        return;
    }
    const PagePlan plan = PagePlan::forRange(pageEngine);
    QString error;
    const std::optional<SheetPlan> sheets
            = SheetPlan::forFile(printSettings, plan, pageEngine.page().size(), &error);
    // Tested here as well, because a PNG save arrives after singlePages and has not been through
    // sheetsFit.
    if (!sheets) {
        QMessageBox::warning(this, title, error);
        return;
    }
    SaveTarget target;
    const int outputPages = sheets->outputPages(plan);
    // Zero tells saveMessage to leave sheet sides out and speak of pages alone.
    target.sheetSides = sheets->plain ? 0 : outputPages;
    target.series = kind != FileKind::Pdf;
    if (target.series) {
        const QString suffix = seriesSuffix(kind);
        // Whether files are replaced must be found out before the sink runs, since afterwards the
        // new files would be taken for old ones.
        target.replacing = !SvgSeriesFiles::existingPages(name, suffix).isEmpty();
        const auto file = [&name, outputPages, &suffix](int number) {
            return QDir::toNativeSeparators(
                    SvgSeriesFiles::fileName(name, number, outputPages, suffix));
        };
        // Files count from 0: with 12 output pages the text runs from file 0 to file 11, and a
        // single page is named alone.
        target.files
                = outputPages == 1 ? file(0) : tr("%1 ... %2").arg(file(0), file(outputPages - 1));
    } else {
        target.replacing = QFileInfo::exists(name);
        target.files = QDir::toNativeSeparators(name);
    }
    const std::unique_ptr<PageSink> sink
            = fileSink(kind, name, *sheets, textMode,
                       PngSeriesSink::defaultDpi(pageEngine.settings()));
    report(title, runWithProgress(plan, *sink, progressText), target);
}

// A failure is shown in a warning box. Completed and cancelled saves both go out through the saved
// signal, with a text that tells them apart.
void RenderArea::report(const QString &title, const ExportResult &result, const SaveTarget &target)
{
    if (result.status == ExportResult::Failed) {
        QMessageBox::warning(this, title,
                             tr("The file %1 could not be written: %2")
                                     .arg(QDir::toNativeSeparators(result.failedFile),
                                          result.reason));
        return;
    }
    Q_EMIT saved(saveMessage(result, target));
}

QString RenderArea::saveMessage(const ExportResult &result, const SaveTarget &target)
{
    switch (result.status) {
    // report has dealt with a failure before calling this, so the case falls through to the empty
    // string.
    case ExportResult::Failed:
        break;
    case ExportResult::Cancelled:
        // The user is told that old files survive only if there were any to replace.
        if (!target.replacing)
            return tr("Nothing saved");
        return target.series ? tr("Nothing saved; the previous files are kept")
                             : tr("Nothing saved; the previous file is kept");
    case ExportResult::Complete:
        // Eight pages on four sides read "Wrote 8 pages on 4 sheet sides", followed by the target.
        // Without sheet sides the page count stands alone.
        if (target.sheetSides > 0) {
            const QString pages
                    = result.pages == 1 ? tr("1 page") : tr("%n pages", nullptr, result.pages);
            const QString sides = target.sheetSides == 1
                    ? tr("1 sheet side")
                    : tr("%n sheet sides", nullptr, target.sheetSides);
            return tr("Wrote %1 on %2 to %3").arg(pages, sides, target.files);
        }
        return result.pages == 1
                ? tr("Wrote 1 page to %1").arg(target.files)
                : tr("Wrote %n pages to %1", nullptr, result.pages).arg(target.files);
    }
    return QString();
}

// The pages come from the requested sections instead of the date range, and printSettings is not
// consulted, so neither the layout check nor a sheet plan is needed.
void RenderArea::outputLinkedPlanner(const std::vector<SectionRequest> &sections)
{
    const QString fileName = askPdfFile(tr("Save Linked Planner"), QStringLiteral("Planner.pdf"));
    if (fileName.isEmpty())
        return;
    SaveTarget target;
    target.files = QDir::toNativeSeparators(fileName);
    // Looked up before the planner is written, as in save.
    target.replacing = QFileInfo::exists(fileName);
    PlannerSink sink(fileName);
    report(tr("Save Linked Planner"),
           runWithProgress(PagePlan::forSections(pageEngine, sections), sink,
                           tr("Making the planner")),
           target);
}

// The returned function keeps a reference to dialog, so the caller's pointer must outlive it. The
// dialog is made at the first call, when the total is known, and later calls reuse it. A false
// result asks the export to stop.
ExportProgress RenderArea::progressDialog(const QString &progressText,
                                          std::unique_ptr<QProgressDialog> &dialog)
{
    return [this, progressText, &dialog](int done, int total) {
        if (!dialog) {
            dialog = std::make_unique<QProgressDialog>(progressText, tr("Cancel"), 0, total,
                                                       this);
            dialog->setWindowModality(Qt::WindowModal);
            // A save that is done within half a second shows no dialog.
            dialog->setMinimumDuration(500);
        }
        // With a modal dialog this also handles waiting events, so a click on Cancel is noticed by
        // the next line.
        dialog->setValue(done);
        return !dialog->wasCanceled();
    };
}

ExportResult RenderArea::runWithProgress(const PagePlan &plan, PageSink &sink,
                                         const QString &progressText)
{
    // Owns the dialog for one run. It is destroyed on return, so the dialog is gone before report
    // opens a warning.
    std::unique_ptr<QProgressDialog> dialog;
    const ExportProgress progress = progressDialog(progressText, dialog);
    return runPlan(pageEngine, plan, sink, progress);
}
