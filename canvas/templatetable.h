#ifndef TEMPLATETABLE_H
#define TEMPLATETABLE_H

#include <QtGlobal>

#include <vector>

class QPainter;
class PageEngine;

// Draws one page of a template; leftPage is true for a left-hand page.
using PageRoutine = void (*)(PageEngine &canvas, QPainter &painter, bool leftPage);

// How a one-page template decides between a left-hand and a right-hand page.
enum class SideRule { Left, Right, DaysParity, WeekParity, MonthParity, None };

enum class TemplateFamily { Calendars, Notes };

// One row per template number the chooser offers. A spread has a routine for each page;
// a row without routines shows the placeholder page.
struct TemplateEntry
{
    int number;
    TemplateFamily family;
    int pages;        // 1 or 2
    int span;         // default export step: 0 day, 1 week, 2 month, 3 year
    SideRule side;    // one-page templates only
    PageRoutine first;
    PageRoutine second; // right-hand page of a spread
    const char *name; // translated in the MyWindow context
};

const std::vector<TemplateEntry> &templateTable();
const TemplateEntry *findTemplate(int number);
// The export step of a template number: its row's span, or a day for numbers without one.
int defaultSpan(int number);

#endif // TEMPLATETABLE_H
