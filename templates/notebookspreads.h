// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef NOTEBOOKSPREADS_H
#define NOTEBOOKSPREADS_H

class PageEngine;
class QDate;
class QPainter;
class QRectF;
class QString;

// The week on the left-hand page beside a ruled right-hand page.
void drawNotebookSpread(PageEngine &engine, QPainter &painter, bool leftPage);
// The week in hour columns over both pages of a landscape spread.
void drawLandscapeNotebookSpread(PageEngine &engine, QPainter &painter, bool leftPage);
// A column of hour rows from the first appointment on, closed by a rule.
void drawHourColumn(PageEngine &engine, QPainter &painter, const QRectF &column);
// The month of the week's first day, joined to the next month's name when the week runs
// into it.
QString weekMonthTitle(const QDate &first);

#endif // NOTEBOOKSPREADS_H
