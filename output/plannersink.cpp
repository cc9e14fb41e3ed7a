#include "output/plannersink.h"

#include "canvas/pageengine.h"
#include "output/documentinfo.h"
#include "output/pageplan.h"

#include <QBuffer>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QThread>

#include <algorithm>

namespace {

constexpr int mostThreads = 4;

} // namespace

// The pages one thread draws: a PDF in memory, begun with the thread's first page, and the
// items its pages reported.
struct PlannerSink::Part
{
    explicit Part(const PageEngine &engine) : engine(engine) { }

    // Draws the plan's page at index as this part's next page; the reason when it fails.
    QString draw(const PagePlan &plan, int index)
    {
        if (!painter.isActive()) {
            buffer = std::make_unique<QBuffer>(&pdf);
            buffer->open(QIODevice::WriteOnly);
            writer = std::make_unique<QPdfWriter>(buffer.get());
            writer->setResolution(1200);
            writer->setCreator(DocumentInfo::creator());
            const QSizeF pageMm = engine.page().size() / PageEngine::dotsPerMm;
            writer->setPageLayout(QPageLayout(
                    QPageSize(pageMm, QPageSize::Millimeter, QString(), QPageSize::ExactMatch),
                    QPageLayout::Portrait, QMarginsF()));
            if (!painter.begin(writer.get()))
                return PlannerSink::tr("the PDF writer could not start");
        } else if (!writer->newPage()) {
            return PlannerSink::tr("the PDF writer could not start a new page");
        }
        engine.setLinkCollector([this, index](const QRectF &rect, LinkTarget target,
                                              const QDate &date) {
            reported.push_back({ index, rect, target, date });
        });
        engine.drawPlannedPage(plan.at(index), painter);
        engine.setLinkCollector({});
        if (!painter.isActive())
            return PlannerSink::tr("the PDF writer stopped");
        ++pages;
        return QString();
    }

    // Completes the PDF; the reason when it fails.
    QString end()
    {
        QString error;
        if (painter.isActive() && !painter.end())
            error = PlannerSink::tr("the PDF writer could not finish the file");
        writer.reset();
        buffer.reset();
        return error;
    }

    PageEngine engine;
    QByteArray pdf;
    std::unique_ptr<QBuffer> buffer;
    std::unique_ptr<QPdfWriter> writer;
    QPainter painter;
    int pages = 0;
    std::vector<ReportedLink> reported;
};

PlannerSink::PlannerSink(const QString &fileName, int threads)
    : fileName(fileName), file(fileName), threadCount(threads)
{
}

PlannerSink::~PlannerSink()
{
    discard();
}

bool PlannerSink::open(const PageEngine &engine, const PagePlan &plan)
{
    stopParts();
    // The target is opened first, so that a file that cannot be written is reported before
    // any page is drawn.
    if (!file.open())
        return fail(fileName, file.errorString());
    pagePlan = &plan;
    firstDay = engine.rangeStart();
    lastDay = engine.rangeStop();
    links = 0;
    nextPage = 0;
    stopping = false;
    drawError.clear();
    sources.assign(size_t(plan.size()), PdfPageSource());
    drawn.assign(size_t(plan.size()), false);

    int count = threadCount > 0 ? threadCount : QThread::idealThreadCount();
    count = std::clamp(count, 1, mostThreads);
    count = std::min(count, std::max(plan.size(), 1));
    parts.clear();
    for (int i = 0; i < count; ++i)
        parts.push_back(std::make_unique<Part>(engine));
    runningThreads = count;
    for (int i = 0; i < count; ++i)
        threads.emplace_back(&PlannerSink::drawPart, this, i);
    return true;
}

void PlannerSink::drawPart(int partIndex)
{
    Part &part = *parts[size_t(partIndex)];
    for (;;) {
        int index = 0;
        {
            const std::lock_guard<std::mutex> lock(mutex);
            if (stopping || nextPage >= pagePlan->size())
                break;
            index = nextPage++;
        }
        const QString error = part.draw(*pagePlan, index);
        {
            const std::lock_guard<std::mutex> lock(mutex);
            if (error.isEmpty()) {
                sources[size_t(index)] = { partIndex, part.pages - 1 };
                drawn[size_t(index)] = true;
            } else if (drawError.isEmpty()) {
                drawError = error;
                stopping = true;
            }
        }
        pageDrawn.notify_all();
        if (!error.isEmpty())
            break;
    }
    const QString error = part.end();
    {
        const std::lock_guard<std::mutex> lock(mutex);
        if (!error.isEmpty() && drawError.isEmpty())
            drawError = error;
        --runningThreads;
    }
    pageDrawn.notify_all();
}

bool PlannerSink::drawPage(PageEngine &, const PagePlan &, int index)
{
    std::unique_lock<std::mutex> lock(mutex);
    if (index < 0 || index >= int(drawn.size()))
        return fail(fileName, tr("the page is not in the planner"));
    pageDrawn.wait(lock, [this, index] {
        return drawn[size_t(index)] || !drawError.isEmpty() || runningThreads == 0;
    });
    if (!drawError.isEmpty())
        return fail(fileName, drawError);
    if (!drawn[size_t(index)])
        return fail(fileName, tr("the PDF writer stopped"));
    return true;
}

bool PlannerSink::finish()
{
    for (std::thread &thread : threads)
        thread.join();
    threads.clear();
    if (!drawError.isEmpty())
        return fail(fileName, drawError);
    if (!pagePlan || std::find(drawn.begin(), drawn.end(), false) != drawn.end())
        return fail(fileName, tr("the PDF writer stopped"));

    // The parts that drew pages, in their order, and the items of all pages in page order.
    std::vector<QByteArray> pdfs;
    std::vector<int> partNumber(parts.size(), -1);
    std::vector<ReportedLink> reported;
    for (size_t i = 0; i < parts.size(); ++i) {
        Part &part = *parts[i];
        if (part.pages == 0)
            continue;
        partNumber[i] = int(pdfs.size());
        pdfs.push_back(part.pdf);
        reported.insert(reported.end(), part.reported.begin(), part.reported.end());
    }
    parts.clear();
    for (PdfPageSource &source : sources)
        source.part = partNumber[size_t(source.part)];
    std::stable_sort(reported.begin(), reported.end(),
                     [](const ReportedLink &a, const ReportedLink &b) { return a.page < b.page; });

    PdfExtras extras;
    extras.links = resolveLinks(*pagePlan, std::move(reported));
    extras.outline = PlannerOutline::bookmarks(*pagePlan);
    extras.labels = PlannerOutline::labels(*pagePlan);
    extras.title = PlannerOutline::title(firstDay, lastDay);
    extras.subject = PlannerOutline::subject(firstDay, lastDay);
    extras.creator = DocumentInfo::creator();
    QString error;
    const QByteArray linked = addPdfExtras(pdfs, sources, extras, &error);
    pdfs.clear();
    if (linked.isEmpty())
        return fail(fileName, error);
    links = int(extras.links.size());

    QIODevice *device = file.device();
    if (device->write(linked) != linked.size())
        return fail(fileName, device->errorString());
    if (!file.commit())
        return fail(fileName, file.errorString());
    return true;
}

void PlannerSink::stopParts()
{
    {
        const std::lock_guard<std::mutex> lock(mutex);
        stopping = true;
    }
    for (std::thread &thread : threads)
        thread.join();
    threads.clear();
    parts.clear();
}

void PlannerSink::discard()
{
    stopParts();
    file.cancel();
}
