// SPDX-License-Identifier: GPL-3.0-or-later
#include "output/fileseriessink.h"

#include "canvas/pageengine.h"
#include "output/pageplan.h"

#include <QThread>

#include <algorithm>

namespace {

// Writes a plan as a series of files, drawing either in the calling thread or ahead of it on
// worker threads. open() prepares the files and may start the workers, drawPage() takes or makes
// one page and writes it, and finish() commits the series. Workers are stopped before the state
// they use is changed.
constexpr int mostThreads = 4;

} // namespace

FileSeriesSink::FileSeriesSink(const QString &baseName, const QString &suffix, int threads)
    : files(baseName, suffix)
    , threadCount(threads)
{
}

FileSeriesSink::~FileSeriesSink()
{
    discard();
}

bool FileSeriesSink::open(const PageEngine &engine, const PagePlan &plan)
{
    stopThreads();
    written = 0;
    if (!files.start(plan.size()))
        return failed();
    // Only the address is kept, so the plan must outlive the drawing.
    pagePlan = &plan;
    makePage = pageFile();

    int count = threadCount;
    if (count <= 0)
        count = plan.size() < shortestSharedSeries ? 1 : QThread::idealThreadCount();
    // Sixteen cores still give four threads.
    count = std::clamp(count, 1, mostThreads);
    if (count == 1)
        return true;
    // Filled before the threads start, since each one works on its own element by reference.
    engines.assign(size_t(count), engine);
    // Enough pages ahead to keep every thread busy, few enough to bound the memory.
    drawing.start(plan.size(), count, 2 * count, [this](int thread, int index) {
        Drawn page;
        page.bytes = makePage(engines[size_t(thread)], pagePlan->at(index), &page.error);
        return page;
    });
    return true;
}

bool FileSeriesSink::drawPage(PageEngine &engine, const PagePlan &plan, int index)
{
    Drawn page;
    // take() ignores index, so pages must be requested in order from 0.
    if (drawing.running())
        page = drawing.take();
    else
        page.bytes = makePage(engine, plan.at(index), &page.error);
    if (!page.error.isEmpty())
        return fail(files.pageName(index), page.error);
    written += page.bytes.size();
    return files.write(index, page.bytes) || failed();
}

bool FileSeriesSink::finish()
{
    stopThreads();
    return files.commit() || failed();
}

void FileSeriesSink::discard()
{
    stopThreads();
    files.discard();
}

QByteArray FileSeriesSink::outputFolder() const
{
    return files.folder();
}

QString FileSeriesSink::outputName() const
{
    return files.pageName(0);
}

void FileSeriesSink::stopThreads()
{
    // Joins the threads first; they still use the engines.
    drawing.stop();
    engines.clear();
}

bool FileSeriesSink::failed()
{
    return fail(files.errorFile(), files.errorReason());
}
