// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef TEMPLATETABLE_H
#define TEMPLATETABLE_H

#include <QDate>

#include <utility>
#include <vector>

// How a one-page template decides between a left-hand and a right-hand page.
enum class SideRule { Left, Right, DaysParity, WeekParity, MonthParity, None };

enum class TemplateFamily { Calendars, Notes, Checklists, Charts };

// The step from one page or spread to the next, in the order of the command line's span
// names and of the designer's span list.
enum class Span { Day, Week, Month, Year };

// A span's place in that order, and the span at a place; a place outside it is a day, the
// step every loop over a range can take.
constexpr int spanIndex(Span span)
{
    return int(span);
}

constexpr Span spanAt(int index)
{
    return index >= spanIndex(Span::Week) && index <= spanIndex(Span::Year) ? Span(index)
                                                                            : Span::Day;
}

// The dates a page shows for the date it is drawn for, its small calendars included.
enum class DatesShown {
    MonthsAround, // the date's month with the months before and after it
    OneYear,      // the date's year
    TwoYears,     // the date's year and the next
    YearOfWeeks,  // 54 weeks from the week that holds the 1st of the date's month
};

enum class NotesStyle {
    None, // not a notes page
    PlainLined,
    LinedGreyColumn,
    GreyLinedGreyColumn,
    CornellPlain,
    CornellGrid,
    Grid,
    Dots,
};

// The lists of the designer's template chooser: a calendar list for each page count and
// span, in the order the chooser stacks them, then the notes styles, the checklists and the
// charts.
enum class ChooserList {
    OnePageDay,
    OnePageWeek,
    OnePageMonth,
    OnePageYear,
    TwoPageDay,
    TwoPageWeek,
    TwoPageMonth,
    TwoPageYear,
    NotesStyles,
    Checklists,
    Charts,
};

// Where the chooser offers a template: its list and its item in it, from 0.
struct ChooserPlace
{
    ChooserList list;
    int item;
};

// One row per template number the chooser offers: everything about a template but its
// drawing, whose routines are registered beside them (templates/templateroutines.cpp).
struct TemplateEntry
{
    int number;
    const char *name; // the chooser's text, translated in the MyWindow context
    TemplateFamily family;
    Span span;        // default export step
    int pages;        // 1 or 2
    SideRule side;    // one-page templates only
    DatesShown dates; // for the events of calendar files
    ChooserPlace place;
    NotesStyle notes;
    bool hourRows = false; // labelled hour rows from the first appointment time
};

const std::vector<TemplateEntry> &templateTable();
const TemplateEntry *findTemplate(int number);
// The export step of a template number: its row's span, or a day for numbers without one.
Span defaultSpan(int number);
// The pages a template number's step shows: its row's, or the one placeholder page.
int templatePages(int number);
// The rows of a chooser list in the order of their items.
std::vector<const TemplateEntry *> chooserItems(ChooserList list);
// The row at an item of a chooser list, or none.
const TemplateEntry *chooserItem(ChooserList list, int item);

// The first date of the step of a span that a range starting or ending on date shows, as
// the template chooser aligns it: the first day of its week (weekStart) in week span, the
// 1st of its month in month and year span, the date itself in day span.
QDate alignedDate(QDate date, Span span, int weekStart);

// The first and last date a page of that kind shows for date; none for an invalid date.
std::pair<QDate, QDate> shownDates(DatesShown kind, const QDate &date);

#endif // TEMPLATETABLE_H
