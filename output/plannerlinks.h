// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef PLANNERLINKS_H
#define PLANNERLINKS_H

#include "canvas/pageengine.h"
#include "settings/templatetable.h"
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
    int targetPage = -1; // the page it leads to when the planner chose it, else -1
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

    // The first page of the step of a section that holds date, or -1: a dated, extra or
    // quarters section.
    int pageIn(int section, const QDate &date) const;
    // The page of the quarter that holds date, or -1 without quarter pages.
    int quarterPage(const QDate &date) const;

private:
    struct Steps
    {
        std::vector<QDate> starts;
        std::vector<QDate> ends; // the day after each step
        std::vector<int> pages;
    };

    const PagePlan &plan;
    std::vector<Steps> sections;
    std::array<int, 4> sectionOfSpan {};
    int quarters = -1;
};

// Where a later item on the same page covers a whole side of an earlier one (spans its width
// at its top or bottom, or its height at one side), the earlier one is cut back to the part
// left free, or dropped when nothing is left; the links are in page order.
void trimCoveredLinks(std::vector<ReportedLink> &links);

// Grows the links shorter than least (dots) across or down towards least, for fingers: a link
// against longer ones (a heading's lines stacked without room between them) takes room from
// them while they keep least; on its sides that no link is against it grows into the free
// room, within page and short of the links there, each pair sharing the room between them at
// its middle. Cells of a grid of short links, such as a small calendar's days, keep their
// cells. Only the tap areas change; nothing is drawn.
void growTapAreas(std::vector<ReportedLink> &links, const QRectF &page, qreal least);

// The links of the reported items, in page order: those that lead to a page of the index's
// plan other than their own, with tap areas of at least the planner's 7 mm where the page
// leaves room (see growTapAreas).
std::vector<PdfLink> resolveLinks(const PlannerIndex &index, std::vector<ReportedLink> links,
                                  const QRectF &page);

// A template's name (a checklist's, chart's or notes paper's) in the page language while one
// is active (PageLanguage::Scope), else in the application's; empty for no such template.
QString plannerTemplateName(int templateNumber);

// The bookmarks, page labels and document fields of a planner, in the page language while
// one is active (PageLanguage::Scope), else in the application's.
class PlannerOutline
{
    TESSARAYS_PAGE_TR_FUNCTIONS(PlannerOutline)

public:
    // Each year, under it its months, under each month its weeks and days in date order;
    // a span the plan lacks is skipped (days and weeks under the year without months, days
    // under their weeks without months and years). A week from Monday is named by its ISO
    // number, any other by its first and last day.
    static std::vector<PdfOutlineItem> bookmarks(const PagePlan &plan);
    // A label for the first page of every step: 2027, 2027-03, 2027-W10 (a week from Monday),
    // 2027-01-03/09 (a week from another day: its first and last day), 2027-03-14; each page
    // of a spread has its own, the step's label followed by the page's side.
    static std::vector<PdfPageLabel> labels(const PagePlan &plan);
    // The document's title and subject for a planner of the days first to last.
    static QString title(const QDate &first, const QDate &last);
    static QString subject(const QDate &first, const QDate &last);

private:
    // The label of a step of span that starts on date.
    static QString stepLabel(Span span, const QDate &date);
};

#endif // PLANNERLINKS_H
