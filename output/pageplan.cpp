// SPDX-License-Identifier: GPL-3.0-or-later
#include "output/pageplan.h"

#include "canvas/pageengine.h"
#include "output/plannercollection.h"
#include "output/plannercover.h"
#include "output/plannertabs.h"
#include "templates/quarterpage.h"
#include "templates/templateroutines.h"

#include <algorithm>
#include <cmath>

// Turns dates, template numbers and section requests into a flat list of pages, each with its
// date, drawing routine, side and step number. Plans of one template go through addStep() alone
// and leave the section list empty; planners also record where each section's pages start and how
// many there are. Step numbers run on across sections because each builder starts from steps(),
// which reads the last page, so pages have to be appended in step order. Pages and sections refer
// to each other by index, so neither list can be reordered or cut afterwards.
PagePlan PagePlan::forRange(const PageEngine &engine)
{
    PagePlan plan;
    const QDate stop = engine.rangeStop();
    QDate date = engine.rangeStart();
    int step = 0;
    // The body runs before the test, so a stop before the start still gives one step. Weekly steps
    // from 1 to 15 March give three: the 1st, 8th and 15th. The validity test ends the loop for a
    // date that cannot be stepped.
    do {
        plan.addStep(engine, engine.currentTemplate(), date, step++);
        date = nextStep(date, spanAt(engine.pageSpanValue()));
    } while (date.isValid() && date <= stop);
    return plan;
}

PagePlan PagePlan::forStep(const PageEngine &engine, int templateNumber, const QDate &date)
{
    PagePlan plan;
    plan.addStep(engine, templateNumber, date, 0);
    return plan;
}

PagePlan PagePlan::forSections(const PageEngine &engine, const std::vector<int> &templateNumbers)
{
    std::vector<SectionRequest> requests;
    for (const int number : templateNumbers)
        requests.push_back({ number, 0 });
    return forSections(engine, requests);
}

PagePlan PagePlan::forSections(const PageEngine &engine,
                               const std::vector<SectionRequest> &requests)
{
    PagePlan plan;
    const QDate stop = engine.rangeStop();
    // With the style None the number is 0 and notesEntry stays null, so requests for notes pages
    // add none.
    const int notesNumber = notesTemplate(engine.settings().notesStyle);
    const TemplateEntry *notesEntry = notesNumber > 0 ? findTemplate(notesNumber) : nullptr;
    for (const SectionRequest &request : requests) {
        const int number = request.templateNumber;
        if (number == coverNumber) {
            PlannedPage page { engine.rangeStart(), coverNumber, drawPlannerCover, true,
                               plan.steps() };
            page.section = int(plan.planSections.size());
            // plan.size() is read before the page is pushed and is therefore the index that page
            // takes.
            PlanSection cover { coverNumber, Span::Year, plan.size(), 1 };
            cover.cover = true;
            cover.kind = SectionKind::Cover;
            plan.plannedPages.push_back(page);
            plan.planSections.push_back(cover);
            continue;
        }
        if (number == quarterNumber) {
            plan.addQuarters(engine);
            continue;
        }
        if (number == collectionNumber) {
            plan.addCollection(engine, request);
            continue;
        }
        // An unknown number is not dropped: it goes on as a dated section, whose pages get a null
        // routine from addStep().
        const TemplateEntry *entry = findTemplate(number);
        const bool extra = entry && entry->family != TemplateFamily::Calendars;
        if (entry && entry->family == TemplateFamily::Notes) {
            // Notes paper has no dates: one page where the list names it.
            PlannedPage page { engine.rangeStart(), number, templateRoutines(number).first, true,
                               plan.steps() };
            page.section = int(plan.planSections.size());
            PlanSection paper { number, Span::Day, plan.size(), 1 };
            paper.kind = SectionKind::Extra;
            plan.plannedPages.push_back(page);
            plan.planSections.push_back(paper);
            continue;
        }
        // Sides are counted from the engine's first day, so the section gets its own copy of the
        // engine with the aligned range, and the caller's engine keeps its settings.
        PageSettings settings = engine.settings();
        settings.span = defaultSpan(number);
        settings.templateNumber = number;
        settings.from = sectionDate(engine.rangeStart(), number, engine.weekStart());
        settings.to = sectionDate(stop, number, engine.weekStart());
        PageEngine sectionEngine = engine;
        sectionEngine.setSettings(settings);
        const int section = int(plan.planSections.size());
        const int firstPage = plan.size();
        int step = plan.steps();
        QDate date = settings.from;
        // The start is aligned but the end is the range's own last day, so the last step is one
        // that starts on or before it. A two-year template over 15 March 2025 to 10 February 2027
        // starts on 1 January 2025 and again on 1 January 2027: two steps.
        do {
            plan.addStep(sectionEngine, number, date, step++);
            date = sectionStep(date, number);
        } while (date.isValid() && date <= stop);
        // addStep() knows nothing of sections, so the pages it has just added get their section
        // index here.
        for (size_t i = size_t(firstPage); i < plan.plannedPages.size(); ++i)
            plan.plannedPages[i].section = section;
        plan.planSections.push_back({ number, settings.span, firstPage, plan.size() - firstPage });
        if (extra)
            plan.planSections.back().kind = SectionKind::Extra;
        if (request.notesPerStep <= 0 || !notesEntry)
            continue;

        // The notes section is pushed directly after this one, so its index is known before it
        // exists.
        const int notes = section + 1;
        plan.planSections[size_t(section)].notesSection = notes;
        plan.planSections[size_t(section)].notesPerStep = request.notesPerStep;
        const int notesFirst = plan.size();
        // The end is fixed at notesFirst because the loop itself appends pages. The second page of
        // a spread has the step of the page before it and is skipped: three spreads with two notes
        // pages each give six notes pages, owned by the pages at firstPage, firstPage + 2 and
        // firstPage + 4.
        for (int i = firstPage; i < notesFirst; ++i) {
            if (i > firstPage && plan.plannedPages[size_t(i)].step
                        == plan.plannedPages[size_t(i - 1)].step)
                continue;
            // Taken as a copy, since push_back() below can move the pages and leave a reference
            // dangling.
            const QDate owned = plan.plannedPages[size_t(i)].date;
            for (int n = 0; n < request.notesPerStep; ++n) {
                PlannedPage page { owned, notesNumber, templateRoutines(notesNumber).first, true,
                                   step++ };
                page.section = notes;
                page.owner = i;
                plan.plannedPages.push_back(page);
            }
        }
        PlanSection notesSection { notesNumber, settings.span, notesFirst,
                                   plan.size() - notesFirst };
        notesSection.notesOf = section;
        notesSection.kind = SectionKind::Notes;
        notesSection.notesPerStep = request.notesPerStep;
        plan.planSections.push_back(notesSection);
    }
    return plan;
}

void PagePlan::addQuarters(const PageEngine &engine)
{
    const QDate start = engine.rangeStart();
    const QDate stop = engine.rangeStop();
    // Without a valid range no section is added, unlike a dated section, which has at least one
    // step.
    if (!start.isValid() || !stop.isValid())
        return;
    const int section = int(planSections.size());
    const int firstPage = size();
    int step = steps();
    // The range's first and last quarter included. A quarter's page is dated on the 1st of
    // its middle month, so that the months around that date, whose events the engine
    // prepares for a page without a template row, are the quarter's.
    QDate date = quarterStart(start);
    // The quarter's first day is compared with stop, not the page's date. A range of 15 February
    // to 2 July gives pages dated 1 February, 1 May and 1 August, as the third quarter starts on 1
    // July.
    do {
        PlannedPage page { date.addMonths(1), quarterNumber, drawQuarterPage, true, step++ };
        page.section = section;
        plannedPages.push_back(page);
        date = date.addMonths(3);
    } while (date <= stop);
    PlanSection quarters { quarterNumber, Span::Month, firstPage, size() - firstPage };
    quarters.kind = SectionKind::Quarters;
    planSections.push_back(quarters);
}

// Adds two sections in a row, the index and then the notes pages, each holding the other's index
// as partner. Nothing may be pushed between them, because index + 1 is used before the second one
// exists.
void PagePlan::addCollection(const PageEngine &engine, const SectionRequest &request)
{
    if (request.pages <= 0)
        return;
    const int lines = indexLines(engine.settings());
    // Rounds up, so a partly filled last index page counts: 65 pages at 30 lines give 94 / 30 = 3.
    // indexLines() returns at least 1, so the division cannot be by zero.
    const int indexPages = (request.pages + lines - 1) / lines;
    const int index = int(planSections.size());
    int step = steps();
    PlanSection indexSection { collectionNumber, Span::Day, size(), indexPages };
    indexSection.kind = SectionKind::Index;
    indexSection.partner = index + 1;
    indexSection.linesPerPage = lines;
    indexSection.name = request.name;
    for (int i = 0; i < indexPages; ++i) {
        PlannedPage page { engine.rangeStart(), collectionNumber, drawCollectionIndexPage, true,
                           step++ };
        page.section = index;
        plannedPages.push_back(page);
    }
    planSections.push_back(indexSection);

    // A collection needs paper even where the settings ask for no notes pages, so it falls back to
    // plain lined.
    int notesNumber = notesTemplate(engine.settings().notesStyle);
    if (notesNumber <= 0)
        notesNumber = notesTemplate(NotesStyle::PlainLined);
    PlanSection notes { notesNumber, Span::Day, size(), request.pages };
    notes.kind = SectionKind::Collection;
    notes.partner = index;
    notes.name = request.name;
    for (int i = 0; i < request.pages; ++i) {
        PlannedPage page { engine.rangeStart(), notesNumber,
                           templateRoutines(notesNumber).first, true, step++ };
        page.section = index + 1;
        plannedPages.push_back(page);
    }
    planSections.push_back(notes);
}

int PagePlan::indexLines(const PageSettings &settings)
{
    // A strip at the top or bottom takes up to its deepest off the height; a page keeps at
    // least one line.
    const bool across = settings.tabs == PageSettings::TabSide::Top
            || settings.tabs == PageSettings::TabSide::Bottom;
    const qreal strip = across ? PlannerTabs::mostLanes * PlannerTabs::depthMm : 0.0;
    // A margin area 277 mm high without a strip leaves 265 mm, or 33 lines of 8 mm. The result can
    // be negative on a very small page, which the minimum below catches.
    const qreal height = settings.marginRectMm().height() - indexTitleMm - strip;
    const int lines = int(std::floor(height / indexLineMm));
    return std::max(lines, 1);
}

int PagePlan::notesTemplate(NotesStyle style)
{
    // The first entry in table order wins. None is excluded so that it cannot match an entry whose
    // own style is None; it gives 0 like a style without a template.
    for (const TemplateEntry &entry : templateTable()) {
        if (style != NotesStyle::None && entry.notes == style)
            return entry.number;
    }
    return 0;
}

QDate PagePlan::sectionStep(const QDate &date, int templateNumber)
{
    const TemplateEntry *entry = findTemplate(templateNumber);
    if (entry && entry->dates == DatesShown::TwoYears)
        return date.addYears(2);
    return nextStep(date, defaultSpan(templateNumber));
}

QDate PagePlan::sectionDate(const QDate &date, int templateNumber, int weekStart)
{
    const TemplateEntry *entry = findTemplate(templateNumber);
    // Two-year pages start in the date's own year, odd or even: a date in 2026 gives 2026 and
    // 2027. An invalid date has no year to use and goes to alignedDate().
    if (entry && date.isValid()
        && (entry->dates == DatesShown::OneYear || entry->dates == DatesShown::TwoYears))
        return QDate(date.year(), 1, 1);
    return alignedDate(date, defaultSpan(templateNumber), weekStart);
}

QDate PagePlan::nextStep(const QDate &date, Span span)
{
    switch (span) {
    case Span::Week:
        return date.addDays(7);
    case Span::Month:
        // A day the next month lacks is shortened, and later steps go on from the shortened date:
        // 31 January, 28 February, 28 March.
        return date.addMonths(1);
    case Span::Year:
        return date.addYears(1);
    case Span::Day:
        break;
    }
    // Any value without a case of its own also lands here, so the date still moves on and the
    // loops that call this come to an end.
    return date.addDays(1);
}

void PagePlan::addStep(const PageEngine &engine, int templateNumber, const QDate &date,
                       int step)
{
    const TemplateEntry *entry = findTemplate(templateNumber);
    const TemplateRoutines routines = templateRoutines(templateNumber);
    // A template that cannot be drawn still takes a page with a null routine, so its step keeps
    // its place in the plan.
    if (!entry || !routines.first) {
        plannedPages.push_back({ date, templateNumber, nullptr, true, step });
        return;
    }
    // Both halves of a spread share one step number, by which forSections() recognises the second
    // half. Their sides are fixed as left and right, while a single page asks the engine for its
    // side.
    if (routines.second) {
        plannedPages.push_back({ date, templateNumber, routines.first, true, step });
        plannedPages.push_back({ date, templateNumber, routines.second, false, step });
        return;
    }
    plannedPages.push_back(
            { date, templateNumber, routines.first, engine.leftPageOn(entry->side, date), step });
}
