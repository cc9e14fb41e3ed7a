// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef DAYPAGES_H
#define DAYPAGES_H

class PageEngine;
class QPainter;

// The day page: date, small calendars, tasks, expenses and appointments.
void drawDayPage(PageEngine &engine, QPainter &painter, bool leftPage);
// The ruled journal page that faces a day page.
void drawDailyJournalPage(PageEngine &engine, QPainter &painter, bool leftPage);

#endif // DAYPAGES_H
