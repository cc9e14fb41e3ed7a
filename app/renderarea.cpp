#include "app/renderarea.h"

#include "output/pageplan.h"
#include "output/pdfsink.h"
#include "output/plannersink.h"
#include "output/svgseriessink.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QPainter>
#include <QProgressDialog>

#include <memory>

RenderArea::RenderArea(QWidget *parent) : QWidget(parent)
{
    setBackgroundRole(QPalette::Base);
    lastFolder = QCoreApplication::applicationDirPath();
}

void RenderArea::setPageSpan(int span)
{
    pageEngine.setPageSpan(span);
}

void RenderArea::setTitleAlignment(int flags)
{
    pageEngine.setTitleAlignment(flags);
    update();
}

QSize RenderArea::sizeHint() const
{
    const QRectF page = pageEngine.page();
    return QSize(int(page.width()), int(page.height()));
}

void RenderArea::setFirstDayOfWeek(Qt::DayOfWeek day)
{
    pageEngine.setFirstDayOfWeek(day);
    update();
}

void RenderArea::setMarginSize(const QRectF &marginsMm)
{
    pageEngine.setMarginSize(marginsMm);
    update();
}

void RenderArea::setPageSize(const QRectF &pageMm)
{
    pageEngine.setPageSize(pageMm);
    applySizeRule();
    update();
}

void RenderArea::setPenWidth(int value)
{
    pageEngine.setPenWidth(value);
    update();
}

void RenderArea::setScale(double value)
{
    scaleFactor = value / 100.0;
    applySizeRule();
    update();
}

void RenderArea::setTemplate(int number)
{
    pageEngine.setTemplate(number);
    applySizeRule();
    update();
}

void RenderArea::setLineSpacing(qreal spacing)
{
    pageEngine.setLineSpacing(spacing);
    update();
}

void RenderArea::stopDateChanged(const QDate &date)
{
    pageEngine.stopDateChanged(date);
    update();
}

void RenderArea::setDate(const QDate &date)
{
    pageEngine.setDate(date);
    update();
}

void RenderArea::startDateChanged(const QDate &date)
{
    pageEngine.startDateChanged(date);
    update();
}

void RenderArea::apptTimeTypeChanged(int type)
{
    pageEngine.apptTimeTypeChanged(type);
    update();
}

void RenderArea::firstApptTimeChanged(const QTime &time)
{
    pageEngine.firstApptTimeChanged(time);
    update();
}

void RenderArea::setText(const QString &text)
{
    pageEngine.setText(text);
    update();
}

void RenderArea::applySizeRule()
{
    const QRectF page = pageEngine.page();
    const qreal height = page.height() * scaleFactor;
    qreal width = page.width() * scaleFactor;
    if (pageEngine.currentTemplate() >= 100)
        width *= 2;
    resize(int(width), int(height));
}

void RenderArea::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.scale(scaleFactor, scaleFactor);
    pageEngine.templateDispatcher(pageEngine.currentTemplate(), PageEngine::ScreenOutput,
                                  painter);
    const QRectF page = pageEngine.page();
    painter.drawRect(page);
    if (pageEngine.currentTemplate() >= 100) {
        painter.translate(page.width(), 0);
        painter.drawRect(page);
    }
}

void RenderArea::outputPDF()
{
    const QString defaultFile = QDir(lastFolder).filePath(QStringLiteral("Tessaray.pdf"));
    QString fileName = QFileDialog::getSaveFileName(this, tr("Save PDF File"), defaultFile,
                                                    tr("Images (*.pdf)"));
    if (fileName.isEmpty())
        return;
    if (QFileInfo(fileName).suffix().isEmpty())
        fileName += QStringLiteral(".pdf");
    lastFolder = QFileInfo(fileName).absolutePath();
    PdfSink sink(fileName);
    save(tr("Save PDF File"), tr("Making PDF"), sink, fileName);
}

void RenderArea::outputSVG()
{
    const QString baseName = QFileDialog::getSaveFileName(
            this, tr("Select or Create a folder to save to"), lastFolder, tr("Images (*.svg)"),
            nullptr, QFileDialog::ShowDirsOnly);
    if (baseName.isEmpty())
        return;
    lastFolder = QFileInfo(baseName).absolutePath();
    SvgSeriesSink sink(baseName);
    save(tr("Save SVG Files"), tr("Making SVG"), sink, baseName);
}

void RenderArea::outputLinkedPlanner(const std::vector<int> &templateNumbers)
{
    const QString defaultFile = QDir(lastFolder).filePath(QStringLiteral("Planner.pdf"));
    QString fileName = QFileDialog::getSaveFileName(this, tr("Save Linked Planner"), defaultFile,
                                                    tr("Images (*.pdf)"));
    if (fileName.isEmpty())
        return;
    if (QFileInfo(fileName).suffix().isEmpty())
        fileName += QStringLiteral(".pdf");
    lastFolder = QFileInfo(fileName).absolutePath();
    PlannerSink sink(fileName);
    save(tr("Save Linked Planner"), tr("Making the planner"),
         PagePlan::forSections(pageEngine, templateNumbers), sink, fileName);
}

void RenderArea::save(const QString &title, const QString &progressText, PageSink &sink,
                      const QString &writtenName)
{
    save(title, progressText, PagePlan::forRange(pageEngine), sink, writtenName);
}

void RenderArea::save(const QString &title, const QString &progressText, const PagePlan &plan,
                      PageSink &sink, const QString &writtenName)
{
    std::unique_ptr<QProgressDialog> dialog;
    const ExportProgress progress = [&](int done, int total) {
        if (!dialog) {
            dialog = std::make_unique<QProgressDialog>(progressText, tr("Cancel"), 0, total,
                                                       this);
            dialog->setWindowModality(Qt::WindowModal);
            dialog->setMinimumDuration(500);
        }
        dialog->setValue(done);
        return !dialog->wasCanceled();
    };
    const ExportResult result = runPlan(pageEngine, plan, sink, progress);
    dialog.reset();
    if (result.status == ExportResult::Failed) {
        QMessageBox::warning(this, title,
                             tr("The file %1 could not be written: %2")
                                     .arg(QDir::toNativeSeparators(result.failedFile),
                                          result.reason));
        return;
    }
    if (result.status == ExportResult::Complete)
        Q_EMIT saved(tr("Wrote %n page(s) to %1", nullptr, result.pages)
                             .arg(QDir::toNativeSeparators(writtenName)));
}
