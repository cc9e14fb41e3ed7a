// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef PAGEPLAN_H
#define PAGEPLAN_H

#include "canvas/plannedpage.h"
#include "settings/pagesettings.h"
#include "settings/plannersections.h"
#include "settings/templatetable.h"

#include <QDate>
#include <QString>

#include <vector>

class PageEngine;

// What a planner section holds.
enum class SectionKind {
    Dated, // a calendar template over the range
    Extra, // a checklist, chart or notes paper template: beside the calendar of its span
    Notes, // the notes pages of a dated section's steps
    Cover, // the cover page
    Quarters, // a page for each calendar quarter the range touches
    Index, // the index pages of a notes collection
    Collection, // the numbered notes pages of a collection
};

// One section of a planner: a template over the whole range, stepping by its own span, or
// the notes pages of such a section, notesPerStep for each of its steps.
struct PlanSection
{
    int templateNumber = 0;
    Span span = Span::Day;
    int firstPage = 0;
    int pageCount = 0;
    int notesOf = -1; // a notes section: the section whose steps these pages belong to
    int notesSection = -1; // a dated section with notes: the section that holds them
    int notesPerStep = 0;
    bool cover = false; // the planner's cover page
    SectionKind kind = SectionKind::Dated;
    int partner = -1; // a collection's index section and its notes section, each other's
    int linesPerPage = 0; // a collection's index: the lines on each of its pages
    QString name {}; // a collection's name as given, empty for none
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
    // section stepping by sectionStep() from the range's first day as sectionDate() aligns it
    // while the step starts on or before the range's last day, sides counted from the
    // section's first day.
    static PagePlan forSections(const PageEngine &engine, const std::vector<int> &templateNumbers);
    // The same with notes: a section with notes pages is followed by a section of them, for
    // each of its steps in turn notesPerStep pages of the engine's notes style, each dated
    // and owned by the step's first page.
    static PagePlan forSections(const PageEngine &engine,
                                const std::vector<SectionRequest> &requests);
    // The template number of a notes style.
    static int notesTemplate(NotesStyle style);
    // The numbers a section request gives for the cover, the quarter pages and a collection.
    static constexpr int coverNumber = PlannerSections::coverNumber;
    static constexpr int quarterNumber = PlannerSections::quarterNumber;
    static constexpr int collectionNumber = PlannerSections::collectionNumber;
    // The index lines on a page of the settings, each at least indexLineMm high below a title
    // of indexTitleMm, however many lanes the tab strip takes.
    static int indexLines(const PageSettings &settings);
    static constexpr qreal indexLineMm = 8.0;
    static constexpr qreal indexTitleMm = 12.0;

    const std::vector<PlannedPage> &pages() const { return plannedPages; }
    int size() const { return int(plannedPages.size()); }
    int steps() const { return plannedPages.empty() ? 0 : plannedPages.back().step + 1; }
    const PlannedPage &at(int index) const { return plannedPages[size_t(index)]; }
    // The sections of a planner; empty for the pages of one template.
    const std::vector<PlanSection> &sections() const { return planSections; }

    // The date after date by one step of a span.
    static QDate nextStep(const QDate &date, Span span);
    // The date after date by one step of a planner section of a template: a page of two
    // calendar years steps two years, any other page one step of its span.
    static QDate sectionStep(const QDate &date, int templateNumber);
    // The first date of the section step of a template that holds date: a page of whole
    // calendar years starts on 1 January, any other page as alignedDate() gives.
    static QDate sectionDate(const QDate &date, int templateNumber, int weekStart);

private:
    void addStep(const PageEngine &engine, int templateNumber, const QDate &date, int step);
    void addQuarters(const PageEngine &engine);
    void addCollection(const PageEngine &engine, const SectionRequest &request);

    std::vector<PlannedPage> plannedPages;
    std::vector<PlanSection> planSections;
};

#endif // PAGEPLAN_H
