// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef PLANPIECES_H
#define PLANPIECES_H

#include <QtGlobal>

class PageEngine;
class QDate;
class QPainter;
class QPointF;
class QRectF;
class QString;

// Paints the page white, sets a grey 0 pen without brush and the words' font; the page's
// frame, mirrored on a right-hand page.
QRectF startPlainPage(PageEngine &engine, QPainter &painter, bool leftPage);
// A page's title on the header band in row, its label at the outer edge of the page.
void drawTitleBand(PageEngine &engine, QPainter &painter, const QRectF &row, const QString &text,
                   bool leftPage);
// A line from (x, y) to (x + width, y).
void drawRule(QPainter &painter, qreal x, qreal y, qreal width);
// A line from (x, y) to (x, y + height).
void drawUpright(QPainter &painter, qreal x, qreal y, qreal height);
// The check box of a to-do row at the start of row.
void drawCheckBox(PageEngine &engine, QPainter &painter, const QRectF &row);
// The first letter of the weekday's short name, as a heading over a narrow day column.
QString weekdayInitial(const QDate &date);
// The numbers of days days from first in Monaco, one centred in each cell of a row from
// firstCell on, set no larger than a cell is wide; a day with an event gets its mark.
void drawDayNumbers(PageEngine &engine, QPainter &painter, const QRectF &firstCell,
                    const QDate &first, int days);

// The days of month as columns over area right of a blank name column of nameWidth: their
// numbers and weekday initials in the first two rows, weekends shaded, rows of the rule
// spacing under them as far as they fit; with weekBoundaries a darker line starts each week.
void drawMonthDayGrid(PageEngine &engine, QPainter &painter, const QRectF &area, qreal nameWidth,
                      const QDate &month, bool weekBoundaries);

#endif // PLANPIECES_H
