// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef PLANNERCOLLECTION_H
#define PLANNERCOLLECTION_H

#include "canvas/pageengine.h"

#include <QRectF>
#include <QString>

#include <vector>

class PagePlan;
class QPainter;
struct PlanSection;

// The pages of a planner's notes collection: index pages with a numbered line for each notes
// page, and the notes pages named by the collection and their number.
class PlannerCollection
{
    TESSARAYS_PAGE_TR_FUNCTIONS(PlannerCollection)

public:
    // The collection's name as given, else a general one, in the page language.
    static QString name(const PlanSection &section);
    // The title of a collection's notes page: its name and number.
    static QString pageTitle(const PlanSection &section, int number);
    // The index lines of a page with margins m: lines rows under the title, as tall as they
    // can be.
    static std::vector<QRectF> lineRects(const QRectF &m, int lines);
    // An index page in the engine's margins titled title, its first count of lines numbered
    // from firstNumber.
    static void drawIndex(PageEngine &engine, QPainter &painter, const QString &title,
                          int firstNumber, int count, int lines);
    // Of the plan's index page indexPage: the first notes page number it holds (from 1) and
    // how many.
    static std::pair<int, int> entriesOn(const PagePlan &plan, int indexPage);
    // The index page holding the line of a collection's notes page.
    static int indexPageOf(const PagePlan &plan, int notesPage);
};

// The first index page of a collection titled with the engine's title, as the preview of the
// collection section shows it.
void drawCollectionIndexPage(PageEngine &engine, QPainter &painter, bool leftPage);

#endif // PLANNERCOLLECTION_H
