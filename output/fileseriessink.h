// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef FILESERIESSINK_H
#define FILESERIESSINK_H

#include "output/ordereddrawing.h"
#include "output/pagesink.h"
#include "output/svgseriesfiles.h"

#include <QByteArray>

#include <functional>
#include <vector>

struct PlannedPage;

// One file per plan page, BASE.000.SUFFIX, BASE.001.SUFFIX, ...: every page is written to a
// temporary file beside its target, and the series replaces the old files only when all its
// pages are written. The pages of a long series are drawn on all cores: open() starts
// threads, each with its own copy of the engine kept from page to page (and so its shaped
// texts and fonts), each taking the next page not yet drawn a few pages ahead of the writing;
// drawPage() waits for its page and writes it, so files are written in page order and
// progress and cancelling work as for any sink. A short series is drawn by the calling
// thread: a new thread loads its own fonts, which costs more than a few pages.
class FileSeriesSink : public PageSink
{
public:
    ~FileSeriesSink() override;

    bool open(const PageEngine &engine, const PagePlan &plan) override;
    bool drawPage(PageEngine &engine, const PagePlan &plan, int index) override;
    bool finish() override;
    void discard() override;
    qint64 bytesWritten() const override { return written; }
    QByteArray outputFolder() const override;
    QString outputName() const override;

    // The fewest pages drawn on other threads when the count is left to the sink.
    static constexpr int shortestSharedSeries = 8;

protected:
    // The contents of one page's file; an empty array when the page cannot be made, with
    // the reason in *error.
    using PageFile = std::function<QByteArray(PageEngine &, const PlannedPage &, QString *error)>;

    // threads: how many threads draw; 0 for one per processor core, at most four, or the
    // calling thread alone for a short series; 1 for the calling thread alone.
    FileSeriesSink(const QString &baseName, const QString &suffix, int threads);

    // The function that makes a page's file, taken at open() and called on the drawing
    // threads: it holds copies of what it needs, never the sink itself.
    virtual PageFile pageFile() const = 0;

private:
    void stopThreads();
    bool failed();

    SvgSeriesFiles files;
    qint64 written = 0;
    int threadCount;
    PageFile makePage;
    const PagePlan *pagePlan = nullptr;
    std::vector<PageEngine> engines; // one per drawing thread
    // A page's file, or the reason it could not be made.
    struct Drawn
    {
        QByteArray bytes;
        QString error;
    };
    OrderedDrawing<Drawn> drawing;
};

#endif // FILESERIESSINK_H
