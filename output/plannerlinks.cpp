// SPDX-License-Identifier: GPL-3.0-or-later
#include "output/plannerlinks.h"

#include "settings/pagelanguage.h"
#include "output/pageplan.h"
#include "output/plannercollection.h"
#include "output/plannertabs.h"
#include "templates/quarterpage.h"

#include <algorithm>
#include <functional>
#include <map>

namespace {

// Rectangles of items drawn side by side meet exactly; a dot (1/1200 inch) absorbs rounding.
constexpr qreal slack = 1.0;

// Whether a and b share more than an edge. Inline: a page's items are compared pairwise.
bool overlap(const QRectF &a, const QRectF &b)
{
    return b.left() < a.right() && b.right() > a.left() && b.top() < a.bottom()
            && b.bottom() > a.top();
}

// Cuts a back to what b leaves of it when b covers a whole side of a; true when b covers all.
bool cutBack(QRectF &a, const QRectF &b)
{
    const bool spansWidth = b.left() <= a.left() + slack && b.right() >= a.right() - slack;
    const bool spansHeight = b.top() <= a.top() + slack && b.bottom() >= a.bottom() - slack;
    if (spansWidth && spansHeight)
        return true;
    if (spansWidth) {
        if (b.top() > a.top() + slack && b.bottom() >= a.bottom() - slack)
            a.setBottom(b.top());
        else if (b.top() <= a.top() + slack && b.bottom() < a.bottom() - slack)
            a.setTop(b.bottom());
    } else if (spansHeight) {
        if (b.left() > a.left() + slack && b.right() >= a.right() - slack)
            a.setRight(b.left());
        else if (b.left() <= a.left() + slack && b.right() < a.right() - slack)
            a.setLeft(b.right());
    }
    return false;
}

} // namespace

PlannerIndex::PlannerIndex(const PagePlan &plan) : plan(plan)
{
    sectionOfSpan.fill(-1);
    for (const PlanSection &section : plan.sections()) {
        sections.push_back(Steps());
        const bool quarter = section.kind == SectionKind::Quarters;
        if (section.kind != SectionKind::Dated && section.kind != SectionKind::Extra && !quarter)
            continue;
        Steps steps;
        for (int i = section.firstPage; i < section.firstPage + section.pageCount; ++i) {
            if (i == section.firstPage || plan.at(i).step != plan.at(i - 1).step) {
                const QDate start = quarter ? quarterStart(plan.at(i).date) : plan.at(i).date;
                steps.starts.push_back(start);
                steps.ends.push_back(quarter ? start.addMonths(3)
                                             : PagePlan::sectionStep(start, section.templateNumber));
                steps.pages.push_back(i);
            }
        }
        const int at = int(sections.size()) - 1;
        if (quarter && quarters < 0)
            quarters = at;
        if (section.kind == SectionKind::Dated
            && sectionOfSpan[size_t(spanIndex(section.span))] < 0)
            sectionOfSpan[size_t(spanIndex(section.span))] = at;
        sections.back() = std::move(steps);
    }
}

int PlannerIndex::pageIn(int section, const QDate &date) const
{
    if (!date.isValid() || section < 0 || size_t(section) >= sections.size())
        return -1;
    const Steps &steps = sections[size_t(section)];
    const auto after = std::upper_bound(steps.starts.begin(), steps.starts.end(), date);
    if (after == steps.starts.begin())
        return -1;
    const size_t step = size_t(after - steps.starts.begin()) - 1;
    if (date >= steps.ends[step])
        return -1;
    return steps.pages[step];
}

int PlannerIndex::pageHolding(Span span, const QDate &date) const
{
    return pageIn(sectionOfSpan[size_t(spanIndex(span))], date);
}

int PlannerIndex::quarterPage(const QDate &date) const
{
    return pageIn(quarters, date);
}

int PlannerIndex::target(int fromPage, LinkTarget target, const QDate &date) const
{
    switch (target) {
    case LinkTarget::Day:
        for (const Span span : { Span::Day, Span::Week, Span::Month }) {
            const int page = pageHolding(span, date);
            if (page >= 0)
                return page;
        }
        return -1;
    case LinkTarget::Week:
        return pageHolding(Span::Week, date);
    case LinkTarget::Month:
        return pageHolding(Span::Month, date);
    case LinkTarget::Year:
        return pageHolding(Span::Year, date);
    case LinkTarget::Up:
        break;
    }
    if (fromPage < 0 || fromPage >= plan.size())
        return -1;
    const PlannedPage &from = plan.at(fromPage);
    if (from.owner >= 0)
        return from.owner;
    if (from.section < 0 || size_t(from.section) >= plan.sections().size())
        return -1;
    const PlanSection &own = plan.sections()[size_t(from.section)];
    if (own.kind != SectionKind::Dated && own.kind != SectionKind::Extra
        && own.kind != SectionKind::Quarters)
        return -1;
    const Span ownSpan = own.span;
    // A week's heading names its first day, which may lie before the month or year it
    // mostly belongs to: its last day then finds the page. A checklist's or chart's heading
    // leads to the calendar page of its own step first.
    const QDate lastDay = PagePlan::nextStep(from.date, ownSpan).addDays(-1);
    const int firstSpan = spanIndex(ownSpan) + (own.kind == SectionKind::Extra ? 0 : 1);
    for (int span = firstSpan; span <= spanIndex(Span::Year); ++span) {
        for (const QDate &day : { date, lastDay }) {
            const int page = pageHolding(spanAt(span), day);
            if (page >= 0)
                return page;
        }
    }
    return -1;
}

void trimCoveredLinks(std::vector<ReportedLink> &links)
{
    size_t pageStart = 0;
    while (pageStart < links.size()) {
        size_t pageEnd = pageStart;
        while (pageEnd < links.size() && links[pageEnd].page == links[pageStart].page)
            ++pageEnd;
        for (size_t i = pageStart; i < pageEnd; ++i) {
            QRectF &earlier = links[i].rect;
            for (size_t j = i + 1; j < pageEnd && !earlier.isEmpty(); ++j) {
                const QRectF &later = links[j].rect;
                if (later.isEmpty() || !overlap(earlier, later))
                    continue;
                if (cutBack(earlier, later))
                    earlier = QRectF();
            }
        }
        pageStart = pageEnd;
    }
}

namespace {

// The room between a and b across (x) and down (y): negative where they overlap that way.
qreal gapAcross(const QRectF &a, const QRectF &b)
{
    return std::max(b.left() - a.right(), a.left() - b.right());
}

qreal gapDown(const QRectF &a, const QRectF &b)
{
    return std::max(b.top() - a.bottom(), a.top() - b.bottom());
}

qreal lengthAlong(const QRectF &rect, bool down)
{
    return down ? rect.height() : rect.width();
}

// 1 when b lies against a after it (below it when down, else to its right), sharing more than
// a corner; -1 when before it; 0 when neither.
int against(const QRectF &a, const QRectF &b, bool down)
{
    const qreal shared = down ? std::min(a.right(), b.right()) - std::max(a.left(), b.left())
                              : std::min(a.bottom(), b.bottom()) - std::max(a.top(), b.top());
    if (shared <= slack)
        return 0;
    const qreal aStart = down ? a.top() : a.left();
    const qreal aEnd = down ? a.bottom() : a.right();
    const qreal bStart = down ? b.top() : b.left();
    const qreal bEnd = down ? b.bottom() : b.right();
    if (std::abs(bStart - aEnd) <= slack)
        return 1;
    if (std::abs(aStart - bEnd) <= slack)
        return -1;
    return 0;
}

// Whether the link at i is a cell of a grid of short links, such as a small calendar's days:
// a link of its size is against it across or down.
bool inGrid(const std::vector<ReportedLink> &links, size_t begin, size_t end, size_t i,
            qreal least)
{
    const QRectF &rect = links[i].rect;
    if (rect.width() >= least && rect.height() >= least)
        return false;
    for (size_t j = begin; j < end; ++j) {
        const QRectF &other = links[j].rect;
        if (j != i && !other.isEmpty()
            && (against(rect, other, true) != 0 || against(rect, other, false) != 0)
            && std::abs(other.width() - rect.width()) <= slack
            && std::abs(other.height() - rect.height()) <= slack)
            return true;
    }
    return false;
}

// Links of one page from begin to end that are short one way take room from the links against
// them that are longer than least, such as a heading's lines stacked with no room between
// them.
void borrowFromNeighbours(std::vector<ReportedLink> &links, size_t begin, size_t end,
                          qreal least)
{
    for (const bool down : { true, false }) {
        for (size_t i = begin; i < end; ++i) {
            QRectF &rect = links[i].rect;
            if (rect.isEmpty() || lengthAlong(rect, down) >= least
                || inGrid(links, begin, end, i, least))
                continue;
            for (size_t j = begin; j < end; ++j) {
                QRectF &other = links[j].rect;
                const qreal need = least - lengthAlong(rect, down);
                const int side = j == i || other.isEmpty() ? 0 : against(rect, other, down);
                const qreal take = std::min(need, lengthAlong(other, down) - least);
                if (side == 0 || take <= 0)
                    continue;
                QRectF grown = rect;
                QRectF shrunk = other;
                if (down && side > 0) {
                    grown.setBottom(rect.bottom() + take);
                    shrunk.setTop(other.top() + take);
                } else if (down) {
                    grown.setTop(rect.top() - take);
                    shrunk.setBottom(other.bottom() - take);
                } else if (side > 0) {
                    grown.setRight(rect.right() + take);
                    shrunk.setLeft(other.left() + take);
                } else {
                    grown.setLeft(rect.left() - take);
                    shrunk.setRight(other.right() - take);
                }
                // The room taken must not reach a third link.
                bool free = true;
                for (size_t k = begin; k < end && free; ++k)
                    free = k == i || k == j || links[k].rect.isEmpty()
                            || !overlap(grown, links[k].rect);
                if (free) {
                    rect = grown;
                    other = shrunk;
                }
            }
        }
    }
}

// The tap area the link at i would take with nothing beside it: short one way, it grows that
// way on the sides no link is against, around its centre when both are free.
QRectF wished(const std::vector<ReportedLink> &links, size_t begin, size_t end, size_t i,
              const QRectF &page, qreal least)
{
    const QRectF &rect = links[i].rect;
    if (rect.isEmpty() || inGrid(links, begin, end, i, least))
        return rect;
    QRectF wish = rect;
    for (const bool down : { true, false }) {
        const qreal need = least - lengthAlong(rect, down);
        if (need <= 0)
            continue;
        bool beforeFree = true;
        bool afterFree = true;
        for (size_t j = begin; j < end; ++j) {
            const int side = j == i || links[j].rect.isEmpty()
                    ? 0
                    : against(rect, links[j].rect, down);
            beforeFree = beforeFree && side >= 0;
            afterFree = afterFree && side <= 0;
        }
        const qreal before = beforeFree ? (afterFree ? need / 2 : need) : 0;
        const qreal after = afterFree ? (beforeFree ? need / 2 : need) : 0;
        if (down) {
            wish.setTop(rect.top() - before);
            wish.setBottom(rect.bottom() + after);
        } else {
            wish.setLeft(rect.left() - before);
            wish.setRight(rect.right() + after);
        }
    }
    return wish.intersected(page).united(rect);
}

// Keeps area, grown from rect, within page and clear of the other links: short of a link that
// keeps its own area, and on rect's side of the middle of the room between them from a link
// that grows too, along the way the two lie apart the most, so that both give way at the
// same line.
QRectF giveWay(QRectF area, const QRectF &rect, const std::vector<QRectF> &others,
               const std::vector<QRectF> &wishes, size_t own, const QRectF &page)
{
    area = area.intersected(page).united(rect);
    for (size_t j = 0; j < others.size(); ++j) {
        const QRectF &other = others[j];
        if (j == own || other.isEmpty())
            continue;
        const qreal across = gapAcross(rect, other);
        const qreal down = gapDown(rect, other);
        if (across < 0 && down < 0)
            continue;
        const qreal share = wishes[j] == other ? 1 : 0.5;
        if (across >= down) {
            if (other.left() >= rect.right())
                area.setRight(std::min(area.right(), rect.right() + across * share));
            else
                area.setLeft(std::max(area.left(), rect.left() - across * share));
        } else if (other.top() >= rect.bottom())
            area.setBottom(std::min(area.bottom(), rect.bottom() + down * share));
        else
            area.setTop(std::max(area.top(), rect.top() - down * share));
    }
    return area;
}

// Where wish grew rect on both sides down (or across) and a link beside it held one side back,
// the other side takes what area still lacks of least.
void takeTheRest(QRectF &area, const QRectF &wish, const QRectF &rect, qreal least, bool down)
{
    const auto start = [down](const QRectF &r) { return down ? r.top() : r.left(); };
    const auto end = [down](const QRectF &r) { return down ? r.bottom() : r.right(); };
    const qreal lacking = least - lengthAlong(area, down);
    if (lacking <= 0 || start(wish) >= start(rect) || end(wish) <= end(rect))
        return;
    qreal first = start(area);
    qreal last = end(area);
    if (first == start(wish) && last < end(wish))
        first -= lacking;
    else if (last == end(wish) && first > start(wish))
        last += lacking;
    if (down) {
        area.setTop(first);
        area.setBottom(last);
    } else {
        area.setLeft(first);
        area.setRight(last);
    }
}

// Links of one page from begin to end that are short grow on their free sides (see wished);
// what one side cannot take for a link beside it, the other takes where it is free.
void growFree(std::vector<ReportedLink> &links, size_t begin, size_t end, const QRectF &page,
              qreal least)
{
    std::vector<QRectF> given;
    std::vector<QRectF> wishes;
    for (size_t i = begin; i < end; ++i) {
        given.push_back(links[i].rect);
        wishes.push_back(wished(links, begin, end, i, page, least));
    }
    for (size_t i = 0; i < given.size(); ++i) {
        const QRectF &rect = given[i];
        const QRectF &wish = wishes[i];
        if (wish == rect)
            continue;
        QRectF area = giveWay(wish, rect, given, wishes, i, page);
        takeTheRest(area, wish, rect, least, true);
        takeTheRest(area, wish, rect, least, false);
        links[begin + i].rect = giveWay(area, rect, given, wishes, i, page);
    }
}

} // namespace

void growTapAreas(std::vector<ReportedLink> &links, const QRectF &page, qreal least)
{
    size_t pageStart = 0;
    while (pageStart < links.size()) {
        size_t pageEnd = pageStart;
        while (pageEnd < links.size() && links[pageEnd].page == links[pageStart].page)
            ++pageEnd;
        borrowFromNeighbours(links, pageStart, pageEnd, least);
        growFree(links, pageStart, pageEnd, page, least);
        pageStart = pageEnd;
    }
}

std::vector<PdfLink> resolveLinks(const PlannerIndex &index, std::vector<ReportedLink> links,
                                  const QRectF &page)
{
    trimCoveredLinks(links);
    growTapAreas(links, page, PlannerTabs::shortestTabMm * PageEngine::dotsPerMm);
    std::vector<PdfLink> result;
    result.reserve(links.size());
    for (const ReportedLink &link : links) {
        if (link.rect.isEmpty())
            continue;
        const int to = link.targetPage >= 0 ? link.targetPage
                                            : index.target(link.page, link.target, link.date);
        if (to >= 0 && to != link.page)
            result.push_back({ link.page, link.rect, to });
    }
    return result;
}

QString plannerTemplateName(int templateNumber)
{
    const TemplateEntry *entry = findTemplate(templateNumber);
    return entry ? PageEngine::translateIn("MyWindow", entry->name) : QString();
}

namespace {

struct OutlineNode
{
    Span span = Span::Day;
    QDate date;
    int page = 0;
    int parent = -1;
    std::vector<int> children;
    bool quarter = false;
};

bool undated(const PlanSection &section)
{
    const TemplateEntry *entry = findTemplate(section.templateNumber);
    return entry && entry->family == TemplateFamily::Notes;
}

// The spans whose bookmarks may hold one of span, nearest first.
std::vector<Span> parentSpans(Span span)
{
    switch (span) {
    case Span::Day:
        return { Span::Month, Span::Year, Span::Week };
    case Span::Week:
        return { Span::Month, Span::Year };
    case Span::Month:
        return { Span::Year };
    case Span::Year:
        break;
    }
    return {};
}

} // namespace

std::vector<PdfOutlineItem> PlannerOutline::bookmarks(const PagePlan &plan)
{
    const PlannerIndex index(plan);
    std::vector<OutlineNode> nodes;
    std::vector<int> nodeOfPage(size_t(plan.size()), -1);
    std::map<int, std::vector<int>> notesPages; // by the page that owns them
    std::map<int, std::vector<PdfOutlineItem>> extraPages; // by the calendar page of their step
    std::vector<PdfOutlineItem> outline;
    std::vector<PdfOutlineItem> after; // after the dated pages
    for (const PlanSection &section : plan.sections()) {
        const int end = section.firstPage + section.pageCount;
        switch (section.kind) {
        case SectionKind::Cover: {
            PdfOutlineItem cover;
            cover.title = tr("Cover");
            cover.page = section.firstPage;
            outline.push_back(cover);
            continue;
        }
        case SectionKind::Notes:
            for (int i = section.firstPage; i < end; ++i)
                notesPages[plan.at(i).owner].push_back(i);
            continue;
        case SectionKind::Index: {
            const PlanSection &notes = plan.sections()[size_t(section.partner)];
            PdfOutlineItem collection;
            collection.title = PlannerCollection::name(section);
            collection.page = section.firstPage;
            for (int n = 0; n < notes.pageCount; ++n) {
                PdfOutlineItem entry;
                entry.title = PlannerCollection::pageTitle(notes, n + 1);
                entry.page = notes.firstPage + n;
                collection.children.push_back(entry);
            }
            after.push_back(collection);
            continue;
        }
        case SectionKind::Collection:
            continue;
        case SectionKind::Extra:
            for (int i = section.firstPage; i < end; ++i) {
                if (i > section.firstPage && plan.at(i).step == plan.at(i - 1).step)
                    continue;
                PdfOutlineItem extra;
                extra.title = plannerTemplateName(section.templateNumber);
                extra.page = i;
                const int owner =
                        undated(section) ? -1 : index.pageHolding(section.span, plan.at(i).date);
                if (owner >= 0) {
                    extraPages[owner].push_back(extra);
                    continue;
                }
                if (!undated(section))
                    extra.title = tr("%1 %2").arg(extra.title,
                                                  stepLabel(section.span, plan.at(i).date));
                after.push_back(extra);
            }
            continue;
        case SectionKind::Quarters:
        case SectionKind::Dated:
            break;
        }
        const bool quarter = section.kind == SectionKind::Quarters;
        for (int i = section.firstPage; i < end; ++i) {
            if (i > section.firstPage && plan.at(i).step == plan.at(i - 1).step)
                continue;
            nodeOfPage[size_t(i)] = int(nodes.size());
            const QDate date = quarter ? quarterStart(plan.at(i).date) : plan.at(i).date;
            nodes.push_back({ section.span, date, i, -1, {}, quarter });
        }
    }
    for (OutlineNode &node : nodes) {
        const QDate lastDay = PagePlan::nextStep(node.date, node.span).addDays(-1);
        for (const Span span : parentSpans(node.span)) {
            int page = index.pageHolding(span, node.date);
            if (page < 0)
                page = index.pageHolding(span, lastDay);
            if (page >= 0) {
                node.parent = nodeOfPage[size_t(page)];
                break;
            }
        }
    }

    // Date order, and a larger span before a smaller one that starts on the same day.
    std::vector<int> order(nodes.size());
    for (size_t i = 0; i < order.size(); ++i)
        order[i] = int(i);
    std::stable_sort(order.begin(), order.end(), [&nodes](int a, int b) {
        const OutlineNode &x = nodes[size_t(a)];
        const OutlineNode &y = nodes[size_t(b)];
        if (x.date != y.date)
            return x.date < y.date;
        return x.span != y.span ? x.span > y.span : x.quarter && !y.quarter;
    });
    std::vector<int> roots;
    for (const int i : order) {
        const int parent = nodes[size_t(i)].parent;
        (parent < 0 ? roots : nodes[size_t(parent)].children).push_back(i);
    }

    const std::function<PdfOutlineItem(int)> item = [&](int i) {
        const OutlineNode &node = nodes[size_t(i)];
        PdfOutlineItem result;
        switch (node.span) {
        case Span::Year:
            result.title = PageEngine::formatDate(node.date, QStringLiteral("yyyy"));
            result.open = true;
            break;
        case Span::Month:
            result.title = node.quarter ? quarterTitle(node.date)
                                        : PageEngine::formatDate(node.date, tr("MMMM yyyy"));
            break;
        case Span::Week:
            if (node.date.dayOfWeek() == Qt::Monday) {
                result.title = tr("Week %1").arg(node.date.weekNumber());
            } else {
                const QString format = tr("d MMM");
                result.title = PageEngine::formatDate(node.date, format)
                        + QStringLiteral(" \u2013 ")
                        + PageEngine::formatDate(node.date.addDays(6), format);
            }
            break;
        case Span::Day:
            result.title = PageEngine::formatDate(node.date, tr("dddd d MMMM"));
            break;
        }
        result.page = node.page;
        const auto notes = notesPages.find(node.page);
        if (notes != notesPages.end()) {
            const std::vector<int> &pages = notes->second;
            for (size_t n = 0; n < pages.size(); ++n) {
                PdfOutlineItem entry;
                entry.title = pages.size() == 1 ? tr("Notes") : tr("Notes %1").arg(n + 1);
                entry.page = pages[n];
                result.children.push_back(entry);
            }
        }
        const auto extras = extraPages.find(node.page);
        if (extras != extraPages.end())
            result.children.insert(result.children.end(), extras->second.begin(),
                                   extras->second.end());
        for (const int child : node.children)
            result.children.push_back(item(child));
        return result;
    };
    for (const int root : roots)
        outline.push_back(item(root));
    outline.insert(outline.end(), after.begin(), after.end());
    return outline;
}

std::vector<PdfPageLabel> PlannerOutline::labels(const PagePlan &plan)
{
    std::vector<PdfPageLabel> labels;
    for (const PlanSection &section : plan.sections()) {
        const int end = section.firstPage + section.pageCount;
        if (section.cover) {
            labels.push_back({ section.firstPage, tr("Cover") });
            continue;
        }
        if (section.kind == SectionKind::Quarters) {
            for (int i = section.firstPage; i < end; ++i) {
                const QDate date = quarterStart(plan.at(i).date);
                labels.push_back(
                        { i, QStringLiteral("%1-Q%2").arg(date.year()).arg(quarterNumber(date)) });
            }
            continue;
        }
        if (section.kind == SectionKind::Index) {
            const QString name = PlannerCollection::name(section);
            for (int i = section.firstPage; i < end; ++i)
                labels.push_back({ i, section.pageCount == 1
                                           ? tr("%1 index").arg(name)
                                           : tr("%1 index %2").arg(name).arg(i - section.firstPage + 1) });
            continue;
        }
        if (section.kind == SectionKind::Collection) {
            for (int i = section.firstPage; i < end; ++i)
                labels.push_back({ i, PlannerCollection::pageTitle(section, i - section.firstPage + 1) });
            continue;
        }
        if (section.kind == SectionKind::Extra && undated(section)) {
            labels.push_back({ section.firstPage, plannerTemplateName(section.templateNumber) });
            continue;
        }
        if (section.notesOf >= 0) {
            for (int i = section.firstPage; i < end; ++i) {
                const PlannedPage &page = plan.at(i);
                const QString owner = stepLabel(section.span, page.date);
                const int number = (i - section.firstPage) % section.notesPerStep + 1;
                labels.push_back({ i,
                                   section.notesPerStep == 1
                                           ? tr("%1 notes").arg(owner)
                                           : tr("%1 notes %2").arg(owner).arg(number) });
            }
            continue;
        }
        for (int i = section.firstPage; i < end; ++i) {
            if (i > section.firstPage && plan.at(i).step == plan.at(i - 1).step)
                continue;
            QString label = stepLabel(section.span, plan.at(i).date);
            if (section.kind == SectionKind::Extra)
                label = tr("%1 %2").arg(label, plannerTemplateName(section.templateNumber));
            if (i + 1 < end && plan.at(i + 1).step == plan.at(i).step) {
                labels.push_back({ i, tr("%1 left").arg(label) });
                labels.push_back({ i + 1, tr("%1 right").arg(label) });
            } else {
                labels.push_back({ i, label });
            }
        }
    }
    return labels;
}

QString PlannerOutline::stepLabel(Span span, const QDate &date)
{
    switch (span) {
    case Span::Year:
        return date.toString(QStringLiteral("yyyy"));
    case Span::Month:
        return date.toString(QStringLiteral("yyyy-MM"));
    case Span::Week:
        break;
    case Span::Day:
        return date.toString(QStringLiteral("yyyy-MM-dd"));
    }
    if (date.dayOfWeek() == Qt::Monday) {
        int year = 0;
        const int week = date.weekNumber(&year);
        return QStringLiteral("%1-W%2").arg(year).arg(week, 2, 10, QLatin1Char('0'));
    }
    // An ISO 8601 interval, the last day without what it shares with the first.
    const QDate last = date.addDays(6);
    const QString end = last.year() != date.year()
            ? last.toString(QStringLiteral("yyyy-MM-dd"))
            : last.month() != date.month() ? last.toString(QStringLiteral("MM-dd"))
                                           : last.toString(QStringLiteral("dd"));
    return date.toString(QStringLiteral("yyyy-MM-dd")) + QLatin1Char('/') + end;
}

QString PlannerOutline::tr(const char *sourceText, const char *disambiguation, int n)
{
    if (const PageLanguage *active = PageLanguage::active())
        return active->translate("PlannerOutline", sourceText, disambiguation, n);
    return QCoreApplication::translate("PlannerOutline", sourceText, disambiguation, n);
}

QString PlannerOutline::title(const QDate &first, const QDate &last)
{
    QString years = QString::number(first.year());
    if (last.year() != first.year())
        years += QStringLiteral("\u2013") + QString::number(last.year());
    return tr("Planner %1").arg(years);
}

QString PlannerOutline::subject(const QDate &first, const QDate &last)
{
    const QString format = tr("d MMMM yyyy");
    return tr("Linked planner from %1 to %2")
            .arg(PageEngine::formatDate(first, format), PageEngine::formatDate(last, format));
}
