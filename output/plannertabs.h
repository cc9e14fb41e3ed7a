// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef PLANNERTABS_H
#define PLANNERTABS_H

#include "canvas/pageengine.h"
#include "settings/pagesettings.h"
#include "output/plannerlinks.h"

#include <QDate>
#include <QPointF>
#include <QRectF>
#include <QString>

#include <optional>
#include <vector>

class PagePlan;
class QPainter;

// The tab strip on every page of a linked planner: the cover, the year, the quarters and the
// twelve months of the planner year the page belongs to, the collections, where a page has
// notes pages a notes tab, and on a calendar page the checklists and charts of its step,
// each leading to its page with the page's own tab marked. The strip lies along one side of the
// page inside its margin, and the page's content is drawn on the rest of the page.
class PlannerTabs
{
    TESSARAYS_PAGE_TR_FUNCTIONS(PlannerTabs)

public:
    struct Tab
    {
        QString text;
        int target = -1; // the page it leads to, -1 for none
        bool current = false;
        QRectF rect; // in dots on the whole page
    };

    // The strip's depth across its side: more than the 7 mm a finger needs.
    static constexpr qreal depthMm = 8.0;
    // The least length of a tab along the strip, and the most lanes the strip takes to keep
    // its tabs that long.
    static constexpr qreal shortestTabMm = 7.0;
    static constexpr int mostLanes = 3;

    PlannerTabs(const PagePlan &plan, const PlannerIndex &index, const PageSettings &settings);

    // The side the strip is on: the chosen one, left and right swapped for a left hand.
    PageSettings::TabSide side() const { return tabSide; }
    // The strip on the whole page, in dots, and its lanes of tabs side by side, each depthMm
    // deep.
    QRectF strip() const { return stripRect; }
    int laneCount() const { return lanes; }
    // The settings the page content is drawn with (the page less the strip), and where that
    // smaller page's top-left corner lies on the whole page, in dots.
    const PageSettings &contentSettings() const { return content; }
    QPointF contentOffset() const { return offset; }

    // The tabs of a page of the plan, in their places on the strip.
    std::vector<Tab> tabs(int page) const;
    // The short name of a checklist's or chart's tab, in the page language.
    static QString extraTabText(int templateNumber);
    // The title of a notes page of the plan, in the page language: what its owner shows.
    static QString notesTitle(const PagePlan &plan, int page);
    // The settings a notes page or a collection's page of the plan is drawn with: the
    // content's, with the page's template and, in language (none for the application's), a
    // title naming what the notes are of or the page's number; none for other pages.
    std::optional<PageSettings> notesPageSettings(int page, const PageLanguage *language) const;
    // Draws the tabs of a page on a painter set up for the whole page in dots, and adds
    // their links to links.
    void draw(PageEngine &engine, QPainter &painter, int page,
              std::vector<ReportedLink> *links) const;

private:
    // Sets the strip of that many lanes and the content beside it.
    void place(const PageSettings &settings, int laneCount);
    // The date that places a page among the months: its own, its owner's for a notes page,
    // a week's middle day; within the range.
    QDate placeDate(int page) const;

    const PagePlan &plan;
    const PlannerIndex &index;
    PageSettings::TabSide tabSide;
    QRectF stripRect;
    int lanes = 1;
    size_t perLane = 0; // with more than one lane, the tabs in each
    PageSettings content;
    QPointF offset;
    QDate firstMonth; // the 1st of the range's first month
    QDate lastDay; // the range's last day
    std::vector<int> firstNotes; // by page: the first of its step's notes pages, or -1
};

#endif // PLANNERTABS_H
