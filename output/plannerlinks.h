#ifndef PLANNERLINKS_H
#define PLANNERLINKS_H

#include "canvas/pageengine.h"
#include "canvas/templatetable.h"
#include "output/pdflinks.h"

#include <QCoreApplication>
#include <QDate>
#include <QRectF>

#include <array>
#include <vector>

class PagePlan;

// An item a planner page reported while it was drawn: its rectangle in dots from the page's
// top-left corner, what it leads to and its date. Pages count from 0 in plan order.
struct ReportedLink
{
    int page = 0;
    QRectF rect;
    LinkTarget target = LinkTarget::Day;
    QDate date;
};

// The pages of a planner's plan by span and date, and where each reported item leads.
class PlannerIndex
{
public:
    explicit PlannerIndex(const PagePlan &plan);

    // The first page of the step that holds date in the section of span, or -1 when no such
    // section or step is in the plan.
    int pageHolding(Span span, const QDate &date) const;

    // The page an item on page fromPage leads to, or -1 when the plan has none for it:
    // a day to its day page, else its week page, else its month page; a week, month or
    // year to its page; a heading (Up) to the page of the next larger span present that
    // holds the date, or else the last day of the heading's own step.
    int target(int fromPage, LinkTarget target, const QDate &date) const;

private:
    struct Steps
    {
        Span span = Span::Day;
        std::vector<QDate> starts;
        std::vector<int> pages;
    };

    const PagePlan &plan;
    std::vector<Steps> sections;
    std::array<int, 4> sectionOfSpan {};
};

// Where a later item on the same page covers a whole side of an earlier one (spans its width
// at its top or bottom, or its height at one side), the earlier one is cut back to the part
// left free, or dropped when nothing is left; the links are in page order.
void trimCoveredLinks(std::vector<ReportedLink> &links);

// The links of the reported items, in page order: those that lead to a page of the index's
// plan other than their own.
std::vector<PdfLink> resolveLinks(const PlannerIndex &index, std::vector<ReportedLink> links);

// The bookmarks, page labels and document fields of a planner.
class PlannerOutline
{
    Q_DECLARE_TR_FUNCTIONS(PlannerOutline)

public:
    // Each year, under it its months, under each month its weeks and days in date order;
    // a span the plan lacks is skipped (days and weeks under the year without months, days
    // under their weeks without months and years). Names in the page language.
    static std::vector<PdfOutlineItem> bookmarks(const PagePlan &plan);
    // A label for the first page of every step: 2027, 2027-03, 2027-W10, 2027-03-14.
    static std::vector<PdfPageLabel> labels(const PagePlan &plan);
    // The document's title and subject for a planner of the days first to last.
    static QString title(const QDate &first, const QDate &last);
    static QString subject(const QDate &first, const QDate &last);
};

#endif // PLANNERLINKS_H
