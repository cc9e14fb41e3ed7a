#ifndef PAGEPLAN_H
#define PAGEPLAN_H

#include "canvas/plannedpage.h"
#include "canvas/templatetable.h"

#include <QDate>

#include <vector>

class PageEngine;

// One section of a planner: a template over the whole range, stepping by its own span.
struct PlanSection
{
    int templateNumber = 0;
    Span span = Span::Day;
    int firstPage = 0;
    int pageCount = 0;
};

// The ordered pages a date range gives: one page or spread per step of the span from the
// first day while the date is not after the last day, at least one step. Built once from
// the engine's settings and read by the preview, the progress reports and every sink.
class PagePlan
{
public:
    PagePlan() = default;

    static PagePlan forRange(const PageEngine &engine);
    // The page or spread of one date with a template number, sides counted from the
    // engine's first day.
    static PagePlan forStep(const PageEngine &engine, int templateNumber, const QDate &date);
    // A planner: for each template number in turn, its pages over the engine's range, each
    // section stepping by its template's span from the range's dates aligned to that span,
    // sides counted from the section's first day.
    static PagePlan forSections(const PageEngine &engine, const std::vector<int> &templateNumbers);

    const std::vector<PlannedPage> &pages() const { return plannedPages; }
    int size() const { return int(plannedPages.size()); }
    int steps() const { return plannedPages.empty() ? 0 : plannedPages.back().step + 1; }
    const PlannedPage &at(int index) const { return plannedPages[size_t(index)]; }
    // The sections of a planner; empty for the pages of one template.
    const std::vector<PlanSection> &sections() const { return planSections; }

    // The date after date by one step of a span.
    static QDate nextStep(const QDate &date, Span span);
    // The first date of the step of a span that a range starting or ending on date shows, as
    // the template chooser aligns it: the first day of its week (weekStart) in week span,
    // the 1st of its month in month and year span, the date itself in day span.
    static QDate alignedDate(QDate date, Span span, int weekStart);

private:
    void addStep(const PageEngine &engine, int templateNumber, const QDate &date, int step);

    std::vector<PlannedPage> plannedPages;
    std::vector<PlanSection> planSections;
};

#endif // PAGEPLAN_H
