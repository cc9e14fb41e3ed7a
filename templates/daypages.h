#ifndef DAYPAGES_H
#define DAYPAGES_H

class PageEngine;
struct PageSettings;
class QPainter;

// The day page: date, small calendars, tasks, expenses and appointments.
void drawDayPage(PageEngine &engine, QPainter &painter, bool leftPage);
// How many hour rows of one ruled line the appointments column of a day page holds.
int dayPageHourRows(const PageSettings &settings);
// The ruled journal page that faces a day page.
void drawDailyJournalPage(PageEngine &engine, QPainter &painter, bool leftPage);

#endif // DAYPAGES_H
