// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef CHARTS_H
#define CHARTS_H

class PageEngine;
class QPainter;

// A square for every day of the year, months across and days down, with a legend of shades.
void drawYearInPixelsPage(PageEngine &engine, QPainter &painter, bool leftPage);
// A grid for a line chart of one figure over the month's days, its scale left blank.
void drawTrackerChartPage(PageEngine &engine, QPainter &painter, bool leftPage);
// Task rows against the month's days, weeks marked and weekends shaded.
void drawProjectTimelinePage(PageEngine &engine, QPainter &painter, bool leftPage);

#endif // CHARTS_H
