#include "output/svgseriessink.h"

#include "canvas/pageengine.h"
#include "output/documentinfo.h"
#include "output/pageplan.h"

#include <QBuffer>
#include <QPainter>
#include <QThread>

#include <algorithm>

namespace {

constexpr int mostThreads = 4;

} // namespace

SvgSeriesSink::SvgSeriesSink(const QString &baseName, int threads)
    : files(baseName), threadCount(threads)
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

bool SvgSeriesSink::open(const PageEngine &engine, const PagePlan &plan)
{
    stopThreads();
    if (!files.start(plan.size()))
        return failed();
    pagePlan = &plan;

    int count = threadCount;
    if (count <= 0)
        count = plan.size() < shortestSharedSeries ? 1 : QThread::idealThreadCount();
    count = std::clamp(count, 1, mostThreads);
    if (count == 1)
        return true;
    engines.assign(size_t(count), engine);
    // Enough pages ahead to keep every thread busy, few enough to bound the memory.
    drawing.start(plan.size(), count, 2 * count, [this](int thread, int index) {
        return svgPage(engines[size_t(thread)], pagePlan->at(index), textMode);
    });
    return true;
}

bool SvgSeriesSink::drawPage(PageEngine &engine, const PagePlan &plan, int index)
{
    if (!drawing.running())
        return files.write(index, svgPage(engine, plan.at(index), textMode)) || failed();
    return files.write(index, drawing.take()) || failed();
}

bool SvgSeriesSink::finish()
{
    stopThreads();
    return files.commit() || failed();
}

void SvgSeriesSink::discard()
{
    stopThreads();
    files.discard();
}

void SvgSeriesSink::stopThreads()
{
    drawing.stop();
    engines.clear();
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
