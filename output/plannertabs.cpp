// SPDX-License-Identifier: GPL-3.0-or-later
#include "output/plannertabs.h"

#include "settings/pagelanguage.h"
#include "output/pageplan.h"
#include "output/plannercollection.h"
#include "templates/quarterpage.h"

#include <QCoreApplication>
#include <QFont>
#include <QPainter>

#include <algorithm>

namespace {

using Side = PageSettings::TabSide;

bool vertical(Side side)
{
    return side == Side::Left || side == Side::Right;
}

} // namespace

PlannerTabs::PlannerTabs(const PagePlan &plan, const PlannerIndex &index,
                         const PageSettings &settings)
    : plan(plan), index(index), tabSide(settings.tabs), content(settings)
{
    if (settings.leftHanded && vertical(tabSide))
        tabSide = tabSide == Side::Right ? Side::Left : Side::Right;
    firstMonth = settings.from.isValid() ? QDate(settings.from.year(), settings.from.month(), 1)
                                         : QDate();
    lastDay = settings.to;

    place(settings, 1);

    firstNotes.assign(size_t(plan.size()), -1);
    for (const PlanSection &section : plan.sections()) {
        if (section.notesOf < 0 || section.notesPerStep <= 0)
            continue;
        const PlanSection &owners = plan.sections()[size_t(section.notesOf)];
        const int end = section.firstPage + section.pageCount;
        for (int first = section.firstPage; first < end; first += section.notesPerStep) {
            // The pages of the owner's step and its notes pages lead to the first of these.
            for (int n = first; n < std::min(first + section.notesPerStep, end); ++n)
                firstNotes[size_t(n)] = first;
            const int owner = plan.at(first).owner;
            for (int p = owner; p < owners.firstPage + owners.pageCount
                 && plan.at(p).step == plan.at(owner).step;
                 ++p)
                firstNotes[size_t(p)] = first;
        }
    }

    // Where the most tabs a page has are shorter than a finger needs, the strip takes more
    // lanes side by side, each as deep as one.
    size_t most = 0;
    for (int page = 0; page < plan.size(); ++page)
        most = std::max(most, tabs(page).size());
    const qreal along = vertical(tabSide) ? stripRect.height() : stripRect.width();
    const qreal shortest = shortestTabMm * PageEngine::dotsPerMm;
    int needed = 1;
    while (needed < mostLanes
           && qreal((most + size_t(needed) - 1) / size_t(needed)) * shortest > along)
        ++needed;
    if (needed > 1) {
        place(settings, needed);
        perLane = (most + size_t(needed) - 1) / size_t(needed);
    }
}

void PlannerTabs::place(const PageSettings &settings, int laneCount)
{
    // The strip lies along the content's edge inside the margin of its side, so that it stays
    // clear of a toolbar there; the content takes the page less the strip's depth.
    lanes = laneCount;
    content = settings;
    offset = QPointF();
    const qreal dots = PageEngine::dotsPerMm;
    const QSizeF page = settings.pageMm * dots;
    const qreal depthInMm = depthMm * lanes;
    const qreal depth = depthInMm * dots;
    const qreal top = settings.topMm * dots;
    const qreal bottom = settings.bottomMm * dots;
    const qreal left = settings.outerMm * dots;
    const qreal right = settings.innerMm * dots;
    switch (tabSide) {
    case Side::Right:
        stripRect = QRectF(page.width() - right - depth, top, depth, page.height() - top - bottom);
        content.pageMm.rwidth() -= depthInMm;
        break;
    case Side::Left:
        stripRect = QRectF(left, top, depth, page.height() - top - bottom);
        offset = QPointF(depth, 0);
        content.pageMm.rwidth() -= depthInMm;
        break;
    case Side::Top:
        stripRect = QRectF(left, top, page.width() - left - right, depth);
        offset = QPointF(0, depth);
        content.pageMm.rheight() -= depthInMm;
        break;
    case Side::Bottom:
        stripRect = QRectF(left, page.height() - bottom - depth, page.width() - left - right,
                           depth);
        content.pageMm.rheight() -= depthInMm;
        break;
    }
}

QDate PlannerTabs::placeDate(int page) const
{
    const PlannedPage &planned = plan.at(page);
    const int own = planned.owner >= 0 ? planned.owner : page;
    const PlannedPage &dated = plan.at(own);
    const PlanSection &section = plan.sections()[size_t(dated.section)];
    QDate date = dated.date;
    if (section.span == Span::Week)
        date = date.addDays(3);
    if (lastDay.isValid() && date > lastDay)
        date = lastDay;
    if (firstMonth.isValid() && date < firstMonth)
        date = firstMonth;
    return date;
}

std::vector<PlannerTabs::Tab> PlannerTabs::tabs(int page) const
{
    std::vector<Tab> result;
    const PlannedPage &planned = plan.at(page);
    const int own = planned.owner >= 0 ? planned.owner : page;
    const int ownIndex = plan.at(own).section;
    const PlanSection &ownSection = plan.sections()[size_t(ownIndex)];
    const Span ownSpan = ownSection.span;
    const QDate date = placeDate(page);
    const bool onCover = ownSection.kind == SectionKind::Cover;
    const bool onDated = ownSection.kind == SectionKind::Dated;
    const bool onYear = ownSpan == Span::Year && onDated;

    for (const PlanSection &section : plan.sections()) {
        if (section.cover)
            result.push_back({ tr("Cover"), section.firstPage, onCover, {} });
    }
    const int year = index.pageHolding(Span::Year, date);
    if (year >= 0)
        result.push_back({ PageEngine::formatDate(plan.at(year).date, QStringLiteral("yyyy")),
                           year, onYear, {} });

    if (firstMonth.isValid() && date.isValid()) {
        const int monthsIn = (date.year() - firstMonth.year()) * 12 + date.month()
                - firstMonth.month();
        const QDate start = firstMonth.addMonths(monthsIn / 12 * 12);
        // The quarters that the planner year's months fall in, in turn.
        int lastQuarter = -1;
        for (int m = 0; m < 12; ++m) {
            const QDate month = start.addMonths(m);
            const int quarter = index.quarterPage(month);
            if (quarter < 0 || quarter == lastQuarter)
                continue;
            lastQuarter = quarter;
            result.push_back({ tr("Q%1").arg(quarterNumber(month)), quarter,
                               quarter == page, {} });
        }
        const QLocale locale = PageLanguage::active() ? PageLanguage::active()->locale()
                                                      : QLocale();
        for (int m = 0; m < 12; ++m) {
            const QDate month = start.addMonths(m);
            int target = index.pageHolding(Span::Month, month);
            for (const Span span : { Span::Week, Span::Day }) {
                if (target < 0)
                    target = index.pageHolding(span, month);
            }
            const bool current = onDated && !onYear && planned.owner < 0
                    && month.year() == date.year() && month.month() == date.month();
            result.push_back({ locale.standaloneMonthName(month.month(), QLocale::ShortFormat),
                               target, current, {} });
        }
    }

    for (const PlanSection &section : plan.sections()) {
        if (section.kind != SectionKind::Index)
            continue;
        const bool current = &section == &ownSection
                || &plan.sections()[size_t(section.partner)] == &ownSection;
        result.push_back({ PlannerCollection::name(section), section.firstPage, current, {} });
    }

    if (planned.owner >= 0 || firstNotes[size_t(page)] >= 0)
        result.push_back({ tr("Notes"), firstNotes[size_t(page)], planned.owner >= 0, {} });

    // The checklists and charts of the page's own step, on its calendar page and on theirs.
    if (planned.owner < 0 && (onDated || ownSection.kind == SectionKind::Extra)) {
        const QDate stepDate = plan.at(own).date;
        for (int s = 0; s < int(plan.sections().size()); ++s) {
            const PlanSection &section = plan.sections()[size_t(s)];
            const TemplateEntry *entry = findTemplate(section.templateNumber);
            if (section.kind != SectionKind::Extra || section.span != ownSpan || !entry
                || entry->family == TemplateFamily::Notes)
                continue;
            const int target = index.pageIn(s, stepDate);
            if (target >= 0)
                result.push_back({ extraTabText(section.templateNumber), target, s == ownIndex,
                                   {} });
        }
    }

    // Equal tabs along the whole strip; in lanes, as many in each as the fullest page needs,
    // so that a tab keeps its size from page to page.
    const bool down = vertical(tabSide);
    const size_t inLane = lanes > 1 ? perLane : result.size();
    const qreal length = (down ? stripRect.height() : stripRect.width()) / qreal(inLane);
    const qreal laneDepth = (down ? stripRect.width() : stripRect.height()) / lanes;
    for (size_t i = 0; i < result.size(); ++i) {
        const qreal along = qreal(i % inLane) * length;
        const qreal across = qreal(i / inLane) * laneDepth;
        result[i].rect = down ? QRectF(stripRect.x() + across, stripRect.y() + along, laneDepth,
                                       length)
                              : QRectF(stripRect.x() + along, stripRect.y() + across, length,
                                       laneDepth);
    }
    return result;
}

void PlannerTabs::draw(PageEngine &engine, QPainter &painter, int page,
                       std::vector<ReportedLink> *links) const
{
    const PageLanguage::Scope scope(engine.pageLanguage().get());
    const std::vector<Tab> pageTabs = tabs(page);
    if (pageTabs.empty())
        return;
    painter.save();
    QFont font = engine.wordsFont();
    painter.setFont(font);
    QPen pen(engine.greys()[0], PageEngine::dotsPerMm * 0.2);
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(stripRect);
    const qreal laneDepth = (vertical(tabSide) ? stripRect.width() : stripRect.height()) / lanes;
    for (int lane = 1; lane < lanes; ++lane) {
        const qreal across = lane * laneDepth;
        painter.drawLine(vertical(tabSide)
                                 ? QLineF(stripRect.x() + across, stripRect.top(),
                                          stripRect.x() + across, stripRect.bottom())
                                 : QLineF(stripRect.left(), stripRect.y() + across,
                                          stripRect.right(), stripRect.y() + across));
    }
    // A tab's text is at most this tall, the size of the pages' small headings.
    const qreal textHeight = 3.5 * PageEngine::dotsPerMm;
    for (const Tab &tab : pageTabs) {
        if (tab.current)
            painter.fillRect(tab.rect, engine.greys()[0]);
        else
            painter.drawLine(vertical(tabSide)
                                     ? QLineF(tab.rect.bottomLeft(), tab.rect.bottomRight())
                                     : QLineF(tab.rect.topRight(), tab.rect.bottomRight()));
        const qreal inset = 0.1 * std::min(tab.rect.width(), tab.rect.height());
        const QRectF text = tab.rect.adjusted(inset, inset, -inset, -inset);
        const qreal height = std::min(text.height(), textHeight);
        const QRectF line(text.x(), text.center().y() - height / 2, text.width(), height);
        painter.setPen(QPen(tab.current ? engine.theme().titleText
                                         : engine.greys()[tab.target >= 0 ? 0 : 3]));
        engine.drawFittedText(line, tab.text, painter, Qt::AlignCenter, 0.8);
        painter.setPen(pen);
        if (tab.target >= 0 && tab.target != page)
            links->push_back({ page, tab.rect, LinkTarget::Up, QDate(), tab.target });
    }
    painter.restore();
}

std::optional<PageSettings> PlannerTabs::notesPageSettings(int page,
                                                           const PageLanguage *language) const
{
    const PlannedPage &planned = plan.at(page);
    const PlanSection &section = plan.sections()[size_t(planned.section)];
    const bool collection = section.kind == SectionKind::Collection;
    if (!collection && planned.owner < 0)
        return std::nullopt;
    PageSettings settings = content;
    settings.templateNumber = planned.templateNumber;
    const PageLanguage::Scope scope(language);
    settings.title = collection
            ? PlannerCollection::pageTitle(section, page - section.firstPage + 1)
            : notesTitle(plan, page);
    return settings;
}

QString PlannerTabs::notesTitle(const PagePlan &plan, int page)
{
    const PlannedPage &notes = plan.at(page);
    const PlanSection &section = plan.sections()[size_t(notes.section)];
    const QDate &date = notes.date;
    QString owner;
    switch (section.span) {
    case Span::Day:
        owner = PageEngine::formatDate(date, tr("dddd d MMMM yyyy"));
        break;
    case Span::Week:
        owner = PageEngine::formatDate(date, tr("d MMM")) + QStringLiteral(" \u2013 ")
                + PageEngine::formatDate(date.addDays(6), tr("d MMM yyyy"));
        break;
    case Span::Month:
        owner = PageEngine::formatDate(date, tr("MMMM yyyy"));
        break;
    case Span::Year:
        owner = PageEngine::formatDate(date, QStringLiteral("yyyy"));
        break;
    }
    if (section.notesPerStep <= 1)
        return tr("Notes: %1").arg(owner);
    const int number = (page - section.firstPage) % section.notesPerStep + 1;
    return tr("Notes %1/%2: %3").arg(number).arg(section.notesPerStep).arg(owner);
}

QString PlannerTabs::extraTabText(int templateNumber)
{
    switch (templateNumber) {
    case 50:
        return tr("Habits");
    case 51:
        return tr("To-do");
    case 52:
        return tr("Goal");
    case 60:
        return tr("Pixels");
    case 61:
        return tr("Chart");
    case 62:
        return tr("Timeline");
    default:
        break;
    }
    return plannerTemplateName(templateNumber);
}

QString PlannerTabs::tr(const char *sourceText, const char *disambiguation, int n)
{
    if (const PageLanguage *active = PageLanguage::active())
        return active->translate("PlannerTabs", sourceText, disambiguation, n);
    return QCoreApplication::translate("PlannerTabs", sourceText, disambiguation, n);
}
