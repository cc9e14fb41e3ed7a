// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef PLANNEDPAGE_H
#define PLANNEDPAGE_H

#include <QDate>

class QPainter;
class PageEngine;

// Draws one page of a template; leftPage is true for a left-hand page.
using PageRoutine = void (*)(PageEngine &engine, QPainter &painter, bool leftPage);

// One page of an export: the date its step shows, the routine that draws it (none for the
// placeholder page) and its side.
struct PlannedPage
{
    QDate date;
    int templateNumber = 0;
    PageRoutine routine = nullptr;
    bool leftPage = true;
    int step = 0; // the range step the page belongs to, from 0
    int section = 0; // the planner section the page belongs to, from 0
    int owner = -1; // a planner's notes page: the page whose notes it holds
};

#endif // PLANNEDPAGE_H
