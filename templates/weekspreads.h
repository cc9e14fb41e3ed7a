// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef WEEKSPREADS_H
#define WEEKSPREADS_H

class PageEngine;
class QPainter;

// The week in four ruled day bands a page, the last band of the right page for notes.
void drawHorizontalWeekSpread(PageEngine &engine, QPainter &painter, bool leftPage);
// The week in four hour columns a page, the last column of the right page for notes above
// a small month.
void drawVerticalWeekSpread(PageEngine &engine, QPainter &painter, bool leftPage);
// The week in four to-do columns a page, the last column of the right page for the next week.
void drawColumnsWeekSpread(PageEngine &engine, QPainter &painter, bool leftPage);

#endif // WEEKSPREADS_H
