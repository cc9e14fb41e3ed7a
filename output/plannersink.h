// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef PLANNERSINK_H
#define PLANNERSINK_H

#include "output/ordereddrawing.h"
#include "output/pagesink.h"
#include "output/pdfstreamwriter.h"
#include "output/plannerlinks.h"
#include "output/plannertabs.h"
#include "files/safefile.h"

#include <QDate>

#include <memory>
#include <vector>

// A linked planner: the pages of a plan of several sections as one PDF whose dates, month
// names and headings lead to the pages of their day, week, month or year, each page with a
// tab strip beside its content, with bookmarks, page labels and document fields.
//
// open() starts threads that draw runs of consecutive pages into small PDFs in memory, each
// thread taking the next run, while the routines report their linkable items, which become
// links as soon as a run is drawn: a link's target page follows from the plan alone. drawPage()
// waits for the run holding its page and writes the page to the file with its links, so the
// file grows page by page and only a few runs are held at a time; finish() adds the
// bookmarks, labels and document fields and puts the file in place.
class PlannerSink : public PageSink
{
    Q_DECLARE_TR_FUNCTIONS(PlannerSink)

public:
    // threads: how many threads draw; 0 for one per processor core, at most four.
    explicit PlannerSink(const QString &fileName, int threads = 0);
    ~PlannerSink() override;

    bool open(const PageEngine &engine, const PagePlan &plan) override;
    bool drawPage(PageEngine &engine, const PagePlan &plan, int index) override;
    bool finish() override;
    void discard() override;

    // The links the finished file holds.
    int linkCount() const { return links; }

private:
    // Consecutive pages of the plan drawn into one PDF, and the links on them in page order.
    struct Run
    {
        int firstPage = 0;
        PdfPart pdf;
        std::vector<PdfLink> links;
        QString error;
    };

    Run drawRun(int thread, int run);
    void stop();

    QString fileName;
    SafeOutputFile file;
    int threadCount;
    const PagePlan *pagePlan = nullptr;
    QDate firstDay;
    QDate lastDay;
    std::shared_ptr<const PageLanguage> language; // of the bookmarks, labels and fields
    std::unique_ptr<PlannerIndex> targets; // where the links lead
    std::unique_ptr<PlannerTabs> tabs;
    QSizeF pageDots; // the whole page, the tab strip with the content
    QByteArray settingsJson; // the settings the file carries
    std::vector<PageEngine> engines; // one per drawing thread
    OrderedDrawing<Run> drawing;
    std::unique_ptr<PdfStreamWriter> writer;
    Run current; // the run holding the next page to write
    size_t nextLink = 0; // the first link of current not written
    int written = 0; // the pages written to the file
    int links = 0;
};

#endif // PLANNERSINK_H
