// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/templatetable.h"


#include <QCoreApplication>

#include <algorithm>

namespace {

// Holds the fixed table of templates and answers questions about it by template number or by
// chooser place. The table is built once, on the first call of templateTable(), and stays
// constant, so the pointers the lookups hand out remain valid until the program ends and are not
// the caller's to delete. Lookups by number go through findTemplate(), and callers of the span and
// page count get a fallback where it finds no row. The two date functions at the end do not read
// the table: they work from a DatesShown or Span value, such as a row carries.
constexpr auto Cal = TemplateFamily::Calendars;
constexpr auto Notes = TemplateFamily::Notes;
constexpr auto Lists = TemplateFamily::Checklists;
constexpr auto Charts = TemplateFamily::Charts;
constexpr auto Day = Span::Day;
constexpr auto Week = Span::Week;
constexpr auto Month = Span::Month;
constexpr auto Year = Span::Year;
constexpr auto Around = DatesShown::MonthsAround;
// A NotesStyle, while Notes above is a TemplateFamily. Each row outside the Notes family carries
// this value.
constexpr auto NoNotes = NotesStyle::None;

} // namespace

// The numbers have gaps (5 is followed by 10), so a number is not an index into the vector.
// QT_TRANSLATE_NOOP only marks a name for translation and stores the source text, so whoever shows
// it must translate it in the MyWindow context. Names are not unique: "Block" is both 11 and 20.
// The last field, hourRows, is false where a row leaves it out. Numbers, and items within one
// list, must stay unique, as the lookups stop at the first match.
const std::vector<TemplateEntry> &templateTable()
{
    using L = ChooserList;
    using S = SideRule;
    // A row a template, its fields in the order of TemplateEntry.
    // clang-format off
    static const std::vector<TemplateEntry> table = {
        { 0, QT_TRANSLATE_NOOP("MyWindow", "Quorvel3 Left Hand Style"), Cal, Day, 1, S::Left,
          Around, { L::OnePageDay, 0 }, NoNotes, true },
        { 1, QT_TRANSLATE_NOOP("MyWindow", "Quorvel3 Right Hand Style"), Cal, Day, 1, S::Right,
          Around, { L::OnePageDay, 1 }, NoNotes, true },
        { 2, QT_TRANSLATE_NOOP("MyWindow", "Quorvel3 Alternate Left/Right"), Cal, Day, 1,
          S::DaysParity, Around, { L::OnePageDay, 2 }, NoNotes, true },

        { 3, QT_TRANSLATE_NOOP("MyWindow", "Dated Journal - Lined"), Cal, Day, 1, S::DaysParity,
          Around, { L::OnePageDay, 3 }, NoNotes },
        { 4, QT_TRANSLATE_NOOP("MyWindow", "Dated Journal - Grid"), Cal, Day, 1, S::DaysParity,
          Around, { L::OnePageDay, 4 }, NoNotes },
        { 5, QT_TRANSLATE_NOOP("MyWindow", "Dated Journal - Plain"), Cal, Day, 1, S::DaysParity,
          Around, { L::OnePageDay, 5 }, NoNotes },

        { 10, QT_TRANSLATE_NOOP("MyWindow", "Lines"), Cal, Week, 1, S::WeekParity, Around,
          { L::OnePageWeek, 0 }, NoNotes },
        { 11, QT_TRANSLATE_NOOP("MyWindow", "Block"), Cal, Week, 1, S::WeekParity, Around,
          { L::OnePageWeek, 1 }, NoNotes },

        { 20, QT_TRANSLATE_NOOP("MyWindow", "Block"), Cal, Month, 1, S::MonthParity, Around,
          { L::OnePageMonth, 0 }, NoNotes },

        { 30, QT_TRANSLATE_NOOP("MyWindow", "One Year Page"), Cal, Year, 1, S::None,
          DatesShown::OneYear, { L::OnePageYear, 0 }, NoNotes },
        { 31, QT_TRANSLATE_NOOP("MyWindow", "Two Years Page"), Cal, Year, 1, S::None,
          DatesShown::TwoYears, { L::OnePageYear, 1 }, NoNotes },

        { 40, QT_TRANSLATE_NOOP("MyWindow", "Plain Lined"), Notes, Day, 1, S::None, Around,
          { L::NotesStyles, 0 }, NotesStyle::PlainLined },
        { 41, QT_TRANSLATE_NOOP("MyWindow", "Plain Lined w/Grey Column"), Notes, Day, 1, S::None,
          Around, { L::NotesStyles, 1 }, NotesStyle::LinedGreyColumn },
        { 42, QT_TRANSLATE_NOOP("MyWindow", "Grey Lined w/Grey Column"), Notes, Day, 1, S::None,
          Around, { L::NotesStyles, 2 }, NotesStyle::GreyLinedGreyColumn },
        { 43, QT_TRANSLATE_NOOP("MyWindow", "Cornell Plain"), Notes, Day, 1, S::None, Around,
          { L::NotesStyles, 3 }, NotesStyle::CornellPlain },
        { 44, QT_TRANSLATE_NOOP("MyWindow", "Cornell w/Grid & Lines"), Notes, Day, 1, S::None,
          Around, { L::NotesStyles, 4 }, NotesStyle::CornellGrid },
        { 45, QT_TRANSLATE_NOOP("MyWindow", "Grid"), Notes, Day, 1, S::None, Around,
          { L::NotesStyles, 5 }, NotesStyle::Grid },
        { 46, QT_TRANSLATE_NOOP("MyWindow", "Dots"), Notes, Day, 1, S::None, Around,
          { L::NotesStyles, 6 }, NotesStyle::Dots },

        { 50, QT_TRANSLATE_NOOP("MyWindow", "Habit Tracker"), Lists, Month, 1, S::MonthParity,
          Around, { L::Checklists, 0 }, NoNotes },
        { 51, QT_TRANSLATE_NOOP("MyWindow", "To-Do List"), Lists, Day, 1, S::DaysParity, Around,
          { L::Checklists, 1 }, NoNotes },
        { 52, QT_TRANSLATE_NOOP("MyWindow", "Goal"), Lists, Month, 1, S::MonthParity, Around,
          { L::Checklists, 2 }, NoNotes },

        { 60, QT_TRANSLATE_NOOP("MyWindow", "Year in Pixels"), Charts, Year, 1, S::None,
          DatesShown::OneYear, { L::Charts, 0 }, NoNotes },
        { 61, QT_TRANSLATE_NOOP("MyWindow", "Tracker Chart"), Charts, Month, 1, S::MonthParity,
          Around, { L::Charts, 1 }, NoNotes },
        { 62, QT_TRANSLATE_NOOP("MyWindow", "Project Timeline"), Charts, Month, 1,
          S::MonthParity, Around, { L::Charts, 2 }, NoNotes },

        { 100, QT_TRANSLATE_NOOP("MyWindow", "Quorvel3 Journal Right"), Cal, Day, 2, S::None,
          Around, { L::TwoPageDay, 0 }, NoNotes, true },
        { 101, QT_TRANSLATE_NOOP("MyWindow", "Quorvel3 Journal Left"), Cal, Day, 2, S::None,
          Around, { L::TwoPageDay, 1 }, NoNotes, true },

        { 110, QT_TRANSLATE_NOOP("MyWindow", "4 blocks on a page"), Cal, Week, 2, S::None,
          Around, { L::TwoPageWeek, 0 }, NoNotes, true },
        { 111, QT_TRANSLATE_NOOP("MyWindow", "Moleskine-like Horizontal"), Cal, Week, 2, S::None,
          Around, { L::TwoPageWeek, 1 }, NoNotes },
        { 112, QT_TRANSLATE_NOOP("MyWindow", "Moleskine-like Vertical"), Cal, Week, 2, S::None,
          Around, { L::TwoPageWeek, 2 }, NoNotes, true },
        { 113, QT_TRANSLATE_NOOP("MyWindow", "Moleskine-like Notebook"), Cal, Week, 2, S::None,
          Around, { L::TwoPageWeek, 3 }, NoNotes },
        { 114, QT_TRANSLATE_NOOP("MyWindow", "Moleskine-like Landscape"), Cal, Week, 2, S::None,
          Around, { L::TwoPageWeek, 4 }, NoNotes, true },
        { 115, QT_TRANSLATE_NOOP("MyWindow", "Columns"), Cal, Week, 2, S::None, Around,
          { L::TwoPageWeek, 5 }, NoNotes },

        { 120, QT_TRANSLATE_NOOP("MyWindow", "Quorvel3 Portrait"), Cal, Month, 2, S::None, Around,
          { L::TwoPageMonth, 0 }, NoNotes },
        { 121, QT_TRANSLATE_NOOP("MyWindow", "Quorvel3 Landscape"), Cal, Month, 2, S::None,
          Around, { L::TwoPageMonth, 1 }, NoNotes },

        { 130, QT_TRANSLATE_NOOP("MyWindow", "Academic Calendar"), Cal, Year, 2, S::None,
          DatesShown::YearOfWeeks, { L::TwoPageYear, 0 }, NoNotes },
    };
    // clang-format on
    return table;
}

// A plain scan of the table. Callers must check for null, which a number in a gap gives, such as
// 12.
const TemplateEntry *findTemplate(int number)
{
    for (const TemplateEntry &entry : templateTable()) {
        if (entry.number == number)
            return &entry;
    }
    return nullptr;
}

// For example, 113 gives Week from its row, while 12 has no row and gives Day.
Span defaultSpan(int number)
{
    const TemplateEntry *entry = findTemplate(number);
    return entry ? entry->span : Span::Day;
}

// For example, 113 gives 2, while 12 has no row and gives 1.
int templatePages(int number)
{
    const TemplateEntry *entry = findTemplate(number);
    return entry ? entry->pages : 1;
}

// The pointers refer to rows of the static table, not to copies. A list without rows would give an
// empty vector.
std::vector<const TemplateEntry *> chooserItems(ChooserList list)
{
    std::vector<const TemplateEntry *> items;
    for (const TemplateEntry &entry : templateTable()) {
        if (entry.place.list == list)
            items.push_back(&entry);
    }
    // Sorting by item lets the table's rows stand in any order; rows with equal items would keep
    // their table order.
    std::stable_sort(items.begin(), items.end(),
                     [](const TemplateEntry *a, const TemplateEntry *b) {
                         return a->place.item < b->place.item;
                     });
    return items;
}

// Matches the stored item rather than a position in the list, so it agrees with an index into
// chooserItems() only while a list's items run from 0 without gaps.
const TemplateEntry *chooserItem(ChooserList list, int item)
{
    for (const TemplateEntry &entry : templateTable()) {
        if (entry.place.list == list && entry.place.item == item)
            return &entry;
    }
    return nullptr;
}

std::pair<QDate, QDate> shownDates(DatesShown kind, const QDate &date)
{
    // Both dates of the returned pair are then invalid too.
    if (!date.isValid())
        return {};
    // Counting from the 1st keeps the month steps below exact, since addMonths() would otherwise
    // clip a day such as the 31st to a shorter month.
    const QDate month(date.year(), date.month(), 1);
    switch (kind) {
    case DatesShown::OneYear:
        return { QDate(date.year(), 1, 1), QDate(date.year(), 12, 31) };
    case DatesShown::TwoYears:
        return { QDate(date.year(), 1, 1), QDate(date.year() + 1, 12, 31) };
    case DatesShown::YearOfWeeks:
        // The week start is not known here, so the range covers each possible one: the week
        // holding the 1st begins at most six days before it. For a date in January 2024 this gives
        // 26 December 2023 to 13 January 2025.
        return { month.addDays(-6), month.addDays(7 * 54) };
    // Leaves the switch for the return below, so each path returns a pair.
    case DatesShown::MonthsAround:
        break;
    }
    // The last day is found as the day before the 1st two months on, whatever the month's length:
    // 15 March 2024 gives 1 February to 30 April.
    return { month.addMonths(-1), month.addMonths(2).addDays(-1) };
}

QDate alignedDate(QDate date, Span span, int weekStart)
{
    // Days count from 1 for Monday to 7 for Sunday, as in QDate. With weekStart 7, Wednesday 3
    // January 2024 goes back three days to Sunday 31 December 2023; a date already on weekStart
    // stays.
    if (span == Span::Week) {
        // At most six days back: weekStart is a day of the week.
        for (int i = 0; i < 6 && date.dayOfWeek() != weekStart; ++i)
            date = date.addDays(-1);
    } else if (span == Span::Month || span == Span::Year) {
        // Year span keeps the month too: 15 September becomes 1 September, not 1 January.
        date = QDate(date.year(), date.month(), 1);
    }
    return date;
}
