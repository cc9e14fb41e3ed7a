// SPDX-License-Identifier: GPL-3.0-or-later
#include "output/plannersink.h"

#include "canvas/pageengine.h"
#include "settings/pagelanguage.h"
#include "output/documentinfo.h"
#include "settings/embeddedsettings.h"
#include "output/pageplan.h"
#include "output/plannercollection.h"
#include "settings/printsettings.h"

#include <QBuffer>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QThread>

#include <algorithm>

namespace {

constexpr int mostThreads = 4;
// Pages drawn into one PDF: each run embeds its own subsets of the fonts, so longer runs
// make a smaller file, shorter ones keep less in memory and the threads evenly busy.
constexpr int pagesPerRun = 64;

// Draws a collection's index page on the content beside the tab strip, each numbered line a
// link to its notes page.
void drawIndexPage(PageEngine &engine, QPainter &painter, const PagePlan &plan, int page,
                   const QPointF &offset, std::vector<ReportedLink> *reported)
{
    const PlanSection &section = plan.sections()[size_t(plan.at(page).section)];
    const PlanSection &notes = plan.sections()[size_t(section.partner)];
    const auto [first, count] = PlannerCollection::entriesOn(plan, page);
    const PageLanguage::Scope scope(engine.pageLanguage().get());
    painter.save();
    painter.translate(offset);
    PlannerCollection::drawIndex(engine, painter, PlannerCollection::name(section), first, count,
                                 section.linesPerPage);
    engine.drawCreditLine(painter);
    painter.restore();
    const std::vector<QRectF> lines =
            PlannerCollection::lineRects(engine.pageFrame(true), section.linesPerPage);
    for (int i = 0; i < std::min<int>(count, int(lines.size())); ++i)
        reported->push_back({ page, lines[size_t(i)].translated(offset), LinkTarget::Up, QDate(),
                              notes.firstPage + first - 1 + i });
}

// Draws the plan's pages from first to before end into a PDF of pages of pageDots, each page's
// content on the page beside its tab strip, and the items they report; the reason when it
// fails.
QString drawPages(PageEngine &engine, const PagePlan &plan, const PlannerTabs &tabs,
                  const QSizeF &pageDots, int first, int end, QByteArray *pdf,
                  std::vector<ReportedLink> *reported)
{
    QBuffer buffer(pdf);
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter writer(&buffer);
    writer.setResolution(1200);
    writer.setCreator(DocumentInfo::creator());
    const QSizeF pageMm = pageDots / PageEngine::dotsPerMm;
    writer.setPageLayout(
            QPageLayout(QPageSize(pageMm, QPageSize::Millimeter, QString(), QPageSize::ExactMatch),
                        QPageLayout::Portrait, QMarginsF()));
    QPainter painter;
    if (!painter.begin(&writer))
        return PlannerSink::tr("the PDF writer could not start");
    const QPointF offset = tabs.contentOffset();
    PageEngine notesEngine = engine;
    for (int page = first; page < end; ++page) {
        if (page > first && !writer.newPage())
            return PlannerSink::tr("the PDF writer could not start a new page");
        const PlannedPage &planned = plan.at(page);
        const PlanSection &section = plan.sections()[size_t(planned.section)];
        if (section.kind == SectionKind::Index) {
            drawIndexPage(engine, painter, plan, page, offset, reported);
            tabs.draw(engine, painter, page, reported);
            if (!painter.isActive())
                return PlannerSink::tr("the PDF writer stopped");
            continue;
        }
        // A collection's page is named by its number and leads back to its index line; a
        // notes page's title names what it holds the notes of, and leads back there.
        PageEngine *drawing = &engine;
        if (const std::optional<PageSettings> settings
            = tabs.notesPageSettings(page, engine.pageLanguage().get())) {
            notesEngine.setSettings(*settings);
            drawing = &notesEngine;
        }
        drawing->setLinkCollector([reported, page, offset](const QRectF &rect, LinkTarget target,
                                                           const QDate &date) {
            reported->push_back({ page, rect.translated(offset), target, date });
        });
        painter.save();
        painter.translate(offset);
        drawing->drawPlannedPage(planned, painter);
        painter.restore();
        drawing->setLinkCollector({});
        const int back = planned.owner >= 0 ? planned.owner
                : section.kind == SectionKind::Collection
                ? PlannerCollection::indexPageOf(plan, page)
                : -1;
        if (back >= 0) {
            const QRectF m = notesEngine.margins();
            const qreal height = std::max(m.height() / 27.5,
                                          PlannerTabs::shortestTabMm * PageEngine::dotsPerMm);
            reported->push_back({ page, QRectF(m.x(), m.y(), m.width(), height).translated(offset),
                                  LinkTarget::Up, planned.date, back });
        }
        tabs.draw(engine, painter, page, reported);
        if (!painter.isActive())
            return PlannerSink::tr("the PDF writer stopped");
    }
    if (!painter.end())
        return PlannerSink::tr("the PDF writer could not finish the file");
    return QString();
}

} // namespace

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
    stop();
    // The target is opened first, so that a file that cannot be written is reported before
    // any page is drawn.
    if (!file.open())
        return fail(fileName, file.errorString());
    pagePlan = &plan;
    firstDay = engine.rangeStart();
    lastDay = engine.rangeStop();
    language = engine.pageLanguage();
    targets = std::make_unique<PlannerIndex>(plan);
    tabs = std::make_unique<PlannerTabs>(plan, *targets, engine.settings());
    pageDots = engine.page().size();
    settingsJson = EmbeddedSettings::json(engine.settings(), PrintSettings());
    writer = std::make_unique<PdfStreamWriter>(file.device(), plan.size(),
                                               PdfStreamWriter::Layout::Compact);
    current = Run();
    nextLink = 0;
    written = 0;
    links = 0;

    const int runs = (plan.size() + pagesPerRun - 1) / pagesPerRun;
    int count = threadCount > 0 ? threadCount : QThread::idealThreadCount();
    count = std::clamp(count, 1, mostThreads);
    count = std::min(count, std::max(runs, 1));
    PageEngine content = engine;
    content.setSettings(tabs->contentSettings());
    engines.assign(size_t(count), content);
    // Enough runs ahead to keep every thread busy, few enough to bound the memory.
    drawing.start(runs, count, 2 * count,
                  [this](int thread, int run) { return drawRun(thread, run); });
    return true;
}

PlannerSink::Run PlannerSink::drawRun(int thread, int run)
{
    Run result;
    result.firstPage = run * pagesPerRun;
    const int end = std::min(result.firstPage + pagesPerRun, pagePlan->size());
    QByteArray pdf;
    std::vector<ReportedLink> reported;
    result.error = drawPages(engines[size_t(thread)], *pagePlan, *tabs, pageDots,
                             result.firstPage, end, &pdf, &reported);
    if (result.error.isEmpty())
        result.error = result.pdf.read(pdf);
    if (result.error.isEmpty())
        result.error = result.pdf.shortenContents();
    result.links = resolveLinks(*targets, std::move(reported), QRectF(QPointF(), pageDots));
    return result;
}

bool PlannerSink::drawPage(PageEngine &, const PagePlan &, int page)
{
    if (!writer || page != written)
        return fail(fileName, tr("the page is not in the planner"));
    if (page % pagesPerRun == 0) {
        current = drawing.take();
        nextLink = 0;
        if (!current.error.isEmpty())
            return fail(fileName, current.error);
        if (current.firstPage != page || current.pdf.pageCount() == 0)
            return fail(fileName, tr("the PDF writer stopped"));
    }
    std::vector<PdfLink> pageLinks;
    while (nextLink < current.links.size() && current.links[nextLink].page == page)
        pageLinks.push_back(current.links[nextLink++]);
    if (!writer->addPage(current.pdf, page - current.firstPage, pageLinks))
        return fail(fileName, writer->errorString());
    links += int(pageLinks.size());
    ++written;
    return true;
}

bool PlannerSink::finish()
{
    stop();
    if (!writer || !pagePlan || written != pagePlan->size())
        return fail(fileName, tr("the PDF writer stopped"));
    const PageLanguage::Scope scope(language.get());
    PdfExtras extras;
    extras.outline = PlannerOutline::bookmarks(*pagePlan);
    extras.labels = PlannerOutline::labels(*pagePlan);
    extras.title = PlannerOutline::title(firstDay, lastDay);
    extras.subject = PlannerOutline::subject(firstDay, lastDay);
    extras.creator = DocumentInfo::creator();
    extras.attachmentName = EmbeddedSettings::fileName();
    extras.attachment = settingsJson;
    const bool complete = writer->finish(extras);
    const QString error = writer->errorString();
    writer.reset();
    if (!complete)
        return fail(fileName, error);
    if (!file.commit())
        return fail(fileName, file.errorString());
    return true;
}

void PlannerSink::stop()
{
    drawing.stop();
    engines.clear();
    current = Run();
}

void PlannerSink::discard()
{
    stop();
    writer.reset();
    file.cancel();
}
