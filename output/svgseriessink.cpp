#include "output/svgseriessink.h"

#include "canvas/pageengine.h"
#include "output/documentinfo.h"
#include "output/pageplan.h"

#include <QBuffer>
#include <QPainter>
#include <QThread>
#include <QtConcurrent/QtConcurrentRun>

SvgSeriesSink::SvgSeriesSink(const QString &baseName)
    : files(baseName)
{
}

SvgSeriesSink::~SvgSeriesSink()
{
    discard();
}

QString SvgSeriesSink::pageFileName(const QString &baseName, int number, int pageCount)
{
    return SvgSeriesFiles::fileName(baseName, number, pageCount);
}

bool SvgSeriesSink::open(const PageEngine &, const PagePlan &plan)
{
    written = 0;
    // Enough pages in flight to keep every core busy, few enough to bound the memory.
    maximumDrawing = 2 * qMax(1, QThread::idealThreadCount());
    return files.start(plan.size()) || failed();
}

bool SvgSeriesSink::drawPage(PageEngine &engine, const PagePlan &plan, int index)
{
    const PageEngine pageEngine = engine;
    const PlannedPage page = plan.at(index);
    const SvgWriter::TextMode mode = textMode;
    drawing.push_back(QtConcurrent::run([pageEngine, page, mode] {
        PageEngine copy = pageEngine;
        return svgPage(copy, page, mode);
    }));
    return int(drawing.size()) < maximumDrawing || writeNext();
}

bool SvgSeriesSink::writeNext()
{
    const QByteArray bytes = drawing.front().result();
    drawing.pop_front();
    return files.write(written++, bytes) || failed();
}

bool SvgSeriesSink::finish()
{
    while (!drawing.empty()) {
        if (!writeNext())
            return false;
    }
    return files.commit() || failed();
}

void SvgSeriesSink::discard()
{
    for (QFuture<QByteArray> &page : drawing)
        page.waitForFinished();
    drawing.clear();
    files.discard();
}

bool SvgSeriesSink::failed()
{
    return fail(files.errorFile(), files.errorReason());
}

QByteArray svgDrawing(const QSizeF &sizeDots, const QString &title, SvgWriter::TextMode textMode,
                      const std::function<void(QPainter &)> &draw)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    SvgWriter writer;
    writer.setPageSize(sizeDots);
    writer.setTitle(title);
    writer.setDescription(DocumentInfo::creator());
    writer.setTextMode(textMode);
    writer.setOutputDevice(&buffer);
    QPainter painter(&writer);
    draw(painter);
    painter.end();
    return buffer.data();
}

QByteArray svgPage(PageEngine &engine, const PlannedPage &page, SvgWriter::TextMode textMode)
{
    return svgDrawing(engine.page().size(), DocumentInfo::pageTitle(engine, page), textMode,
                      [&](QPainter &painter) { engine.drawPlannedPage(page, painter); });
}
