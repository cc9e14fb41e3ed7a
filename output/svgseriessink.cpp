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
    nextPage = 0;
    written = 0;
    stopping = false;
    drawn.clear();

    int count = threadCount;
    if (count <= 0)
        count = plan.size() < shortestSharedSeries ? 1 : QThread::idealThreadCount();
    count = std::clamp(count, 1, mostThreads);
    if (count == 1)
        return true;
    // Enough pages ahead to keep every thread busy, few enough to bound the memory.
    ahead = 2 * count;
    engines.assign(size_t(count), engine);
    for (int i = 0; i < count; ++i)
        threads.emplace_back(&SvgSeriesSink::drawPages, this, i);
    return true;
}

void SvgSeriesSink::drawPages(int thread)
{
    PageEngine &engine = engines[size_t(thread)];
    for (;;) {
        int index = 0;
        {
            std::unique_lock<std::mutex> lock(mutex);
            changed.wait(lock, [this] {
                return stopping || nextPage >= pagePlan->size() || nextPage < written + ahead;
            });
            if (stopping || nextPage >= pagePlan->size())
                return;
            index = nextPage++;
        }
        QByteArray bytes = svgPage(engine, pagePlan->at(index), textMode);
        {
            const std::lock_guard<std::mutex> lock(mutex);
            drawn.emplace(index, std::move(bytes));
        }
        changed.notify_all();
    }
}

bool SvgSeriesSink::drawPage(PageEngine &engine, const PagePlan &plan, int index)
{
    if (threads.empty())
        return files.write(index, svgPage(engine, plan.at(index), textMode)) || failed();
    QByteArray bytes;
    {
        std::unique_lock<std::mutex> lock(mutex);
        changed.wait(lock, [this, index] { return drawn.count(index) > 0; });
        const auto page = drawn.find(index);
        bytes = std::move(page->second);
        drawn.erase(page);
    }
    const bool saved = files.write(index, bytes);
    {
        const std::lock_guard<std::mutex> lock(mutex);
        ++written;
    }
    changed.notify_all();
    return saved || failed();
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
    {
        const std::lock_guard<std::mutex> lock(mutex);
        stopping = true;
    }
    changed.notify_all();
    for (std::thread &thread : threads)
        thread.join();
    threads.clear();
    engines.clear();
    drawn.clear();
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
