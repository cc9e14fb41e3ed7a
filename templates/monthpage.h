// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef MONTHPAGE_H
#define MONTHPAGE_H

class PageEngine;
class QDate;
class QPainter;
class QRectF;

// The month on one page: the grid of its weeks, and monthly notes where the page is tall.
void drawMonthPage(PageEngine &engine, QPainter &painter, bool leftPage);
// One day cell of a month grid: its band, its number box and its frame.
void drawMonthCell(PageEngine &engine, QPainter &painter, const QRectF &r, const QDate &date,
                   bool inMonth);

#endif // MONTHPAGE_H
