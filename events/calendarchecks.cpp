// SPDX-License-Identifier: GPL-3.0-or-later
#include "events/calendarchecks.h"
#include "events/eventcalendar.h"

#include <QDate>

#include <cstdlib>
#include <set>
#include <utility>
#include <vector>

namespace {

// libical follows rules until this year and gives up on a rule after that.
constexpr int lastRuleYear = 2582;
// libical's week numbering goes wrong before the Gregorian calendar began.
constexpr int lastJulianYear = 1582;
// No real zone has an offset from UTC beyond this, nor more rules than this.
constexpr int maxZoneOffsetSeconds = 18 * 3600;
constexpr int maxZoneRules = 100;

std::vector<int> values(const short *array, int size)
{
    std::vector<int> list;
    for (int i = 0; i < size && array[i] != ICAL_RECURRENCE_ARRAY_MAX; ++i)
        list.push_back(array[i]);
    return list;
}

bool contains(const std::vector<int> &list, int value)
{
    for (const int v : list) {
        if (v == value)
            return true;
    }
    return false;
}

// Monday 1 to Sunday 7, as QDate counts, from libical's Sunday 1 to Saturday 7.
int qtDayOfWeek(int icalDay)
{
    return icalDay == ICAL_SUNDAY_WEEKDAY ? 7 : icalDay - 1;
}

struct Weekday
{
    int day; // QDate's day of the week
    int position; // 0: every one; n: the n-th of the month or year, -n: n-th from its end
};

// The dates a rule's BY parts allow, as RFC 5545 defines them, with the values its first
// start lends to the parts it leaves out. Only dates are looked at: any hour, minute and
// second a rule names exists on every date.
class RuleDates
{
public:
    RuleDates(const icalrecurrencetype &rule, const icaltimetype &start);
    bool neverFalls() const;

private:
    bool fallsInPeriod(const QDate &first, const QDate &last, bool monthScope) const;
    bool matches(const QDate &date, bool monthScope) const;
    bool onWeekday(const QDate &date, bool monthScope) const;
    bool inWeek(const QDate &date) const;
    QDate weekOne(int year) const;

    icalrecurrencetype_frequency freq;
    int interval;
    QDate first;
    std::vector<int> months;
    std::vector<int> monthDays;
    std::vector<int> yearDays;
    std::vector<int> weekNumbers;
    std::vector<int> setPositions;
    std::vector<Weekday> weekdays;
    int weekStart;
};

RuleDates::RuleDates(const icalrecurrencetype &rule, const icaltimetype &start)
    : freq(rule.freq)
    , interval(qMax(1, int(rule.interval)))
    , first(start.year, start.month, start.day)
    , months(values(rule.by_month, ICAL_BY_MONTH_SIZE))
    , monthDays(values(rule.by_month_day, ICAL_BY_MONTHDAY_SIZE))
    , yearDays(values(rule.by_year_day, ICAL_BY_YEARDAY_SIZE))
    , weekNumbers(values(rule.by_week_no, ICAL_BY_WEEKNO_SIZE))
    , setPositions(values(rule.by_set_pos, ICAL_BY_SETPOS_SIZE))
    , weekStart(qtDayOfWeek(rule.week_start == ICAL_NO_WEEKDAY ? ICAL_MONDAY_WEEKDAY
                                                                : rule.week_start))
{
    for (const int day : values(rule.by_day, ICAL_BY_DAY_SIZE)) {
        weekdays.push_back({ qtDayOfWeek(icalrecurrencetype_day_day_of_week(short(day))),
                             icalrecurrencetype_day_position(short(day)) });
    }
    const Weekday startDay { first.dayOfWeek(), 0 };
    const bool noDays = monthDays.empty() && yearDays.empty() && weekdays.empty();
    if (freq == ICAL_YEARLY_RECURRENCE && noDays) {
        if (weekNumbers.empty()) {
            if (months.empty())
                months.push_back(first.month());
            monthDays.push_back(first.day());
        } else {
            weekdays.push_back(startDay);
        }
    } else if (freq == ICAL_MONTHLY_RECURRENCE && noDays) {
        monthDays.push_back(first.day());
    } else if (freq == ICAL_WEEKLY_RECURRENCE && weekdays.empty()) {
        weekdays.push_back(startDay);
    }
}

QDate RuleDates::weekOne(int year) const
{
    const QDate january(year, 1, 1);
    const int back = (january.dayOfWeek() - weekStart + 7) % 7;
    // Week 1 is the first with at least four of its days in the year.
    return back <= 3 ? january.addDays(-back) : january.addDays(7 - back);
}

bool RuleDates::inWeek(const QDate &date) const
{
    int year = date.year();
    if (date < weekOne(year))
        --year;
    else if (date >= weekOne(year + 1))
        ++year;
    const QDate start = weekOne(year);
    const int week = int(start.daysTo(date) / 7) + 1;
    const int weeks = int(start.daysTo(weekOne(year + 1)) / 7);
    return contains(weekNumbers, week) || contains(weekNumbers, week - weeks - 1);
}

bool RuleDates::onWeekday(const QDate &date, bool monthScope) const
{
    const int index = monthScope ? date.day() : date.dayOfYear();
    const int length = monthScope ? date.daysInMonth() : date.daysInYear();
    for (const Weekday &weekday : weekdays) {
        if (weekday.day != date.dayOfWeek())
            continue;
        // libical reads a position only in monthly and yearly rules: weekly ones take the
        // day alone, finer ones never match it.
        if (weekday.position == 0 || freq == ICAL_WEEKLY_RECURRENCE)
            return true;
        if (freq != ICAL_MONTHLY_RECURRENCE && freq != ICAL_YEARLY_RECURRENCE)
            continue;
        if (weekday.position > 0 ? (index - 1) / 7 + 1 == weekday.position
                                 : -((length - index) / 7 + 1) == weekday.position)
            return true;
    }
    return false;
}

bool RuleDates::matches(const QDate &date, bool monthScope) const
{
    if (!months.empty() && !contains(months, date.month()))
        return false;
    if (!monthDays.empty() && !contains(monthDays, date.day())
        && !contains(monthDays, date.day() - date.daysInMonth() - 1))
        return false;
    if (!yearDays.empty() && !contains(yearDays, date.dayOfYear())
        && !contains(yearDays, date.dayOfYear() - date.daysInYear() - 1))
        return false;
    if (!weekNumbers.empty() && !inWeek(date))
        return false;
    return weekdays.empty() || onWeekday(date, monthScope);
}

bool RuleDates::fallsInPeriod(const QDate &from, const QDate &to, bool monthScope) const
{
    int count = 0;
    for (QDate date = from; date <= to; date = date.addDays(1)) {
        if (matches(date, monthScope)) {
            if (setPositions.empty())
                return true;
            ++count;
        }
    }
    for (const int position : setPositions) {
        if (position != 0 && std::abs(position) <= count)
            return true;
    }
    return false;
}

bool RuleDates::neverFalls() const
{
    if (freq == ICAL_YEARLY_RECURRENCE) {
        // A year's dates depend on whether it is a leap year and on its first weekday; the
        // years the rule reaches repeat their kinds within 400 years.
        std::set<std::pair<bool, int>> seen;
        for (int k = 0; k < 400; ++k) {
            const int year = first.year() + k * interval;
            if (year > lastRuleYear)
                break;
            const QDate january(year, 1, 1);
            if (!seen.insert({ QDate::isLeapYear(year), january.dayOfWeek() }).second)
                continue;
            if (fallsInPeriod(january, QDate(year, 12, 31), !months.empty()))
                return false;
        }
        return true;
    }
    if (freq == ICAL_MONTHLY_RECURRENCE) {
        std::set<std::pair<int, int>> seen;
        const qint64 firstMonth = qint64(first.year()) * 12 + first.month() - 1;
        for (int k = 0; k < 4800; ++k) {
            const qint64 month = firstMonth + qint64(k) * interval;
            const int year = int(month / 12);
            if (year > lastRuleYear)
                break;
            const QDate start(year, int(month % 12) + 1, 1);
            if (!seen.insert({ start.month() * 100 + start.daysInMonth(), start.dayOfWeek() })
                         .second)
                continue;
            if (fallsInPeriod(start, start.addDays(start.daysInMonth() - 1), true))
                return false;
        }
        return true;
    }
    // Finer rules step through dates one by one: 28 years hold every kind of year.
    for (QDate date(2001, 1, 1); date.year() <= 2028; date = date.addDays(1)) {
        if (matches(date, true))
            return false;
    }
    return true;
}

} // namespace

RuleProblem ruleProblem(const icalrecurrencetype &rule, const icaltimetype &start)
{
    const std::vector<int> weeks = values(rule.by_week_no, ICAL_BY_WEEKNO_SIZE);
    // Week -53 of a year with 52 weeks, and weeks counted in the Julian calendar, make libical
    // mark days outside its year's table.
    if (!weeks.empty() && (contains(weeks, -53) || start.year <= lastJulianYear))
        return RuleProblem::Unsafe;
    // Other calendars (RSCALE) and rules that move missing dates (SKIP) are left to libical.
    if ((rule.rscale && *rule.rscale) || rule.skip != ICAL_SKIP_OMIT)
        return RuleProblem::None;
    // libical gives up at once on a rule it cannot begin before its last year.
    if (!QDate::isValid(start.year, start.month, start.day) || start.year > lastRuleYear)
        return RuleProblem::None;
    return RuleDates(rule, start).neverFalls() ? RuleProblem::NeverFalls : RuleProblem::None;
}

QString ruleText(const icalrecurrencetype &rule)
{
    icalrecurrencetype copy = rule;
    return QString::fromUtf8(icalrecurrencetype_as_string(&copy));
}

QString zoneProblem(icalcomponent *zone)
{
    int rules = 0;
    for (icalcomponent *part = icalcomponent_get_first_component(zone, ICAL_ANY_COMPONENT); part;
         part = icalcomponent_get_next_component(zone, ICAL_ANY_COMPONENT)) {
        const icalcomponent_kind kind = icalcomponent_isa(part);
        if (kind != ICAL_XSTANDARD_COMPONENT && kind != ICAL_XDAYLIGHT_COMPONENT)
            continue;
        // Asked for before the loop: it moves the component's property iterator.
        const icaltimetype start = icalcomponent_get_dtstart(part);
        for (icalproperty *p = icalcomponent_get_first_property(part, ICAL_ANY_PROPERTY); p;
             p = icalcomponent_get_next_property(part, ICAL_ANY_PROPERTY)) {
            const icalproperty_kind property = icalproperty_isa(p);
            const int offset = property == ICAL_TZOFFSETFROM_PROPERTY
                    ? icalproperty_get_tzoffsetfrom(p)
                    : property == ICAL_TZOFFSETTO_PROPERTY ? icalproperty_get_tzoffsetto(p) : 0;
            if (std::abs(offset) > maxZoneOffsetSeconds)
                return EventCalendar::tr("an offset of more than 18 hours");
            if (property != ICAL_RRULE_PROPERTY)
                continue;
            const icalrecurrencetype rule = icalproperty_get_rrule(p);
            if (rule.freq == ICAL_NO_RECURRENCE)
                continue;
            if (++rules > maxZoneRules)
                return EventCalendar::tr("more than %n rules", nullptr, maxZoneRules);
            if (rule.freq != ICAL_YEARLY_RECURRENCE)
                return EventCalendar::tr("a rule more frequent than yearly");
            if (ruleProblem(rule, start) != RuleProblem::None)
                return EventCalendar::tr("the rule %1").arg(ruleText(rule));
        }
    }
    return QString();
}
