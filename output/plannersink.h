#ifndef PLANNERSINK_H
#define PLANNERSINK_H

#include "output/pagesink.h"
#include "output/pdflinks.h"
#include "output/plannerlinks.h"
#include "output/safefile.h"

#include <QDate>

#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

// A linked planner: the pages of a plan of several sections as one PDF whose dates, month
// names and headings lead to the pages of their day, week, month or year, with bookmarks,
// page labels and document fields.
//
// open() starts threads that draw the pages into PDFs in memory, each thread taking the next
// page not yet drawn, while the routines report their linkable items; drawPage() waits for
// its page, so progress and cancelling work as for any sink. finish() puts the pages together
// in plan order with the links added and writes the file.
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
    struct Part;
    void drawPart(int partIndex);
    void stopParts();

    QString fileName;
    SafeOutputFile file;
    int threadCount;
    const PagePlan *pagePlan = nullptr;
    QDate firstDay;
    QDate lastDay;
    std::vector<std::unique_ptr<Part>> parts;
    std::vector<std::thread> threads;

    // Shared with the drawing threads, under mutex.
    std::mutex mutex;
    std::condition_variable pageDrawn;
    int nextPage = 0;
    int runningThreads = 0;
    bool stopping = false;
    QString drawError;
    std::vector<PdfPageSource> sources; // where each page of the plan was drawn
    std::vector<bool> drawn;

    int links = 0;
};

#endif // PLANNERSINK_H
