// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef QUARTERPAGE_H
#define QUARTERPAGE_H

class PageEngine;
class QDate;
class QPainter;
class QString;

// A quarter's page: its name as the title, the small calendars of its three months side by
// side, and ruled lines with check boxes for the quarter's goals below them.
void drawQuarterPage(PageEngine &engine, QPainter &painter, bool leftPage);
// The first day of the calendar quarter that holds date.
QDate quarterStart(const QDate &date);
// The number of the calendar quarter that holds date, 1 to 4.
int quarterNumber(const QDate &date);
// The quarter's name in the page language, e.g. "Q1 2027".
QString quarterTitle(const QDate &date);

#endif // QUARTERPAGE_H
