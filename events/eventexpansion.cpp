// SPDX-License-Identifier: GPL-3.0-or-later
#include "events/eventexpansion.h"
#include "events/calendarchecks.h"
#include "events/calendarsource.h"
#include "events/eventtime.h"

#include <QDateTime>

#include <algorithm>
#include <limits>

namespace {

// libical follows no rule past this year.
constexpr int lastRuleYear = 2582;
// Starts one recurrence rule may give, counting those before the range: a rule with a COUNT
// is walked from its first start.
constexpr int maxRuleSteps = 100000;
// Candidate times libical may look at for one rule whose parts pass over some of them
// (every second of a range, for "every second in December"); counted before it starts.
constexpr qint64 maxRuleCandidates = 200000;
// The candidates libical may look at in one expansion, some microseconds each; the rules
// that would need more are left out.
constexpr qint64 maxLibicalWork = 400000;

qint64 floorDiv(qint64 value, qint64 divisor)
{
    return value / divisor - (value % divisor < 0 ? 1 : 0);
}

// Local clock readings of UTC instants in one zone, with the zone's offsets looked up once
// for the expanded range.
class LocalClock
{
public:
    LocalClock(const QTimeZone &zone, qint64 fromDay, qint64 toDay);
    // Seconds since 1970-01-01 00:00 on the local clock.
    qint64 local(qint64 utc) const;

private:
    QTimeZone m_zone;
    qint64 m_from;
    qint64 m_to;
    std::vector<qint64> m_changes;
    std::vector<int> m_offsets;
};

LocalClock::LocalClock(const QTimeZone &zone, qint64 fromDay, qint64 toDay)
    : m_zone(zone)
    , m_from((fromDay - 2 - unixEpochJulianDay) * secondsPerDay)
    , m_to((toDay + 3 - unixEpochJulianDay) * secondsPerDay)
{
    const QDateTime from = QDateTime::fromSecsSinceEpoch(m_from, QTimeZone::utc());
    const QDateTime to = QDateTime::fromSecsSinceEpoch(m_to, QTimeZone::utc());
    m_changes.push_back(m_from);
    m_offsets.push_back(zone.offsetFromUtc(from));
    for (const QTimeZone::OffsetData &change : zone.transitions(from, to)) {
        m_changes.push_back(change.atUtc.toSecsSinceEpoch());
        m_offsets.push_back(change.offsetFromUtc);
    }
}

qint64 LocalClock::local(qint64 utc) const
{
    if (utc < m_from || utc >= m_to)
        return utc + m_zone.offsetFromUtc(QDateTime::fromSecsSinceEpoch(utc, QTimeZone::utc()));
    const auto after = std::upper_bound(m_changes.begin(), m_changes.end(), utc);
    return utc + m_offsets[size_t(after - m_changes.begin() - 1)];
}

QTime timeOfDay(qint64 clockSeconds)
{
    const qint64 second = clockSeconds - floorDiv(clockSeconds, secondsPerDay) * secondsPerDay;
    return QTime::fromMSecsSinceStartOfDay(int(second * 1000));
}

qint64 dayOf(qint64 clockSeconds)
{
    return floorDiv(clockSeconds, secondsPerDay) + unixEpochJulianDay;
}

struct Entry
{
    qint64 julianDay;
    EventOccurrence occurrence;
};

// The step of a weekly or finer rule's frequency.
qint64 unitSeconds(icalrecurrencetype_frequency freq)
{
    switch (freq) {
    case ICAL_SECONDLY_RECURRENCE:
        return 1;
    case ICAL_MINUTELY_RECURRENCE:
        return 60;
    case ICAL_HOURLY_RECURRENCE:
        return 3600;
    case ICAL_DAILY_RECURRENCE:
        return secondsPerDay;
    default:
        return 7 * secondsPerDay;
    }
}

int listSize(const short *array, int size)
{
    int count = 0;
    while (count < size && array[count] != ICAL_RECURRENCE_ARRAY_MAX)
        ++count;
    return count;
}

// How many values each BY part of a rule lists.
struct RuleParts
{
    int months, yearDays, monthDays, days, hours, minutes, seconds, weeks, positions;

    explicit RuleParts(const icalrecurrencetype &rule)
        : months(listSize(rule.by_month, ICAL_BY_MONTH_SIZE))
        , yearDays(listSize(rule.by_year_day, ICAL_BY_YEARDAY_SIZE))
        , monthDays(listSize(rule.by_month_day, ICAL_BY_MONTHDAY_SIZE))
        , days(listSize(rule.by_day, ICAL_BY_DAY_SIZE))
        , hours(listSize(rule.by_hour, ICAL_BY_HOUR_SIZE))
        , minutes(listSize(rule.by_minute, ICAL_BY_MINUTE_SIZE))
        , seconds(listSize(rule.by_second, ICAL_BY_SECOND_SIZE))
        , weeks(listSize(rule.by_week_no, ICAL_BY_WEEKNO_SIZE))
        , positions(listSize(rule.by_set_pos, ICAL_BY_SETPOS_SIZE))
    {
    }

    bool none() const
    {
        return months + yearDays + monthDays + days + hours + minutes + seconds + weeks
                + positions
                == 0;
    }

    // Whether libical steps through candidate times of a weekly or finer rule that some of
    // its parts then pass over.
    bool passOver(icalrecurrencetype_frequency freq) const
    {
        const bool dates = months + yearDays + monthDays > 0;
        switch (freq) {
        case ICAL_SECONDLY_RECURRENCE:
            return dates || days + hours + minutes + seconds + positions > 0;
        case ICAL_MINUTELY_RECURRENCE:
            return dates || days + hours + minutes + positions > 0;
        case ICAL_HOURLY_RECURRENCE:
            return dates || days + hours + positions > 0;
        case ICAL_DAILY_RECURRENCE:
            return dates || days + positions > 0;
        case ICAL_WEEKLY_RECURRENCE:
            return months + positions > 0;
        default:
            return false;
        }
    }

    // Candidates in one step of the frequency: the finer parts multiply it.
    qint64 perStep(icalrecurrencetype_frequency freq) const
    {
        qint64 count = 1;
        if (freq >= ICAL_MINUTELY_RECURRENCE && freq <= ICAL_WEEKLY_RECURRENCE)
            count *= qMax(seconds, 1);
        if (freq >= ICAL_HOURLY_RECURRENCE && freq <= ICAL_WEEKLY_RECURRENCE)
            count *= qMax(minutes, 1);
        if (freq >= ICAL_DAILY_RECURRENCE && freq <= ICAL_WEEKLY_RECURRENCE)
            count *= qMax(hours, 1);
        if (freq == ICAL_WEEKLY_RECURRENCE)
            count *= qMax(days, 1);
        return count;
    }
};

// Clock seconds since 1970 of a time's reading, and back.
qint64 clockSeconds(const icaltimetype &time)
{
    const qint64 seconds = time.is_date ? 0 : time.hour * 3600 + time.minute * 60 + time.second;
    return (julianDay(time) - unixEpochJulianDay) * secondsPerDay + seconds;
}

icaltimetype atClock(icaltimetype time, qint64 seconds)
{
    const qint64 day = floorDiv(seconds, secondsPerDay);
    QDate::fromJulianDay(day + unixEpochJulianDay).getDate(&time.year, &time.month, &time.day);
    if (!time.is_date) {
        const qint64 second = seconds - day * secondsPerDay;
        time.hour = int(second / 3600);
        time.minute = int(second / 60 % 60);
        time.second = int(second % 60);
    }
    return time;
}

struct Instance
{
    qint64 key; // Julian day of an all-day start, else instantOf the start
    icaltimetype start;
    qint64 length;
};

struct RuleFree
{
    void operator()(icalrecur_iterator *iterator) const { icalrecur_iterator_free(iterator); }
};

// Turns the starts of each event into one entry per date shown, within fromDay..toDay.
class Expander
{
public:
    Expander(const LocalClock &clock, qint64 fromDay, qint64 toDay, const QString &untitled)
        : m_clock(clock)
        , m_fromDay(fromDay)
        , m_toDay(toDay)
        , m_untitled(untitled)
    {
    }

    // Adds the events of a file, within its budget of entries.
    void addFile(const CalendarSource &source);
    std::vector<Entry> entries;

private:
    // Adds an event's entries, at most limit of them; false when it had more to show.
    bool add(const CalendarSource &source, size_t index, int limit);
    bool addRule(const EventRecord &record, icalrecurrencetype rule, int limit,
                 std::vector<Instance> &instances);
    void addSteadyStarts(const EventRecord &record, const icalrecurrencetype &rule, int limit,
                         std::vector<Instance> &found) const;
    bool addLibicalStarts(const EventRecord &record, icalrecurrencetype rule,
                          const RuleParts &parts, int limit, std::vector<Instance> &found);
    bool mayReachRange(const icaltimetype &start, qint64 length, bool allDay) const;
    bool isException(const EventRecord &record, const Instance &instance) const;
    void show(const EventRecord &record, const Instance &instance, int &left);

    const LocalClock &m_clock;
    qint64 m_fromDay;
    qint64 m_toDay;
    QString m_untitled;
    qint64 m_workLeft = maxLibicalWork;
};

qint64 lengthInDays(qint64 length, bool allDay)
{
    return allDay ? length : (length + secondsPerDay - 1) / secondsPerDay;
}

// A rough test on the start's own calendar date, with a margin for any zone's offset.
bool Expander::mayReachRange(const icaltimetype &start, qint64 length, bool allDay) const
{
    const qint64 day = julianDay(start);
    return day <= m_toDay + 2 && day + lengthInDays(length, allDay) + 2 >= m_fromDay;
}

// Adds the starts of a rule that may show in the range; false when following it would take
// more work than allowed, and then adds none.
bool Expander::addRule(const EventRecord &record, icalrecurrencetype rule, int limit,
                       std::vector<Instance> &instances)
{
    const bool allDay = record.allDay();
    const qint64 skipDay = m_fromDay - lengthInDays(record.length, allDay) - 2;
    // Every start of a rule lies between the first start and UNTIL; stepping through libical
    // costs enough to leave out rules that cannot reach the range.
    if (julianDay(record.start) > m_toDay + 2
        || (!icaltime_is_null_time(rule.until) && julianDay(rule.until) < skipDay))
        return true;
    const RuleParts parts(rule);
    std::vector<Instance> found;
    // A rule without BY parts starts once every step of the clock, as libical counts it.
    if (parts.none() && rule.freq <= ICAL_WEEKLY_RECURRENCE
        && (!allDay || rule.freq >= ICAL_DAILY_RECURRENCE))
        addSteadyStarts(record, rule, limit, found);
    else if (!addLibicalStarts(record, rule, parts, limit, found))
        return false;
    instances.insert(instances.end(), found.begin(), found.end());
    return true;
}

void Expander::addSteadyStarts(const EventRecord &record, const icalrecurrencetype &rule,
                               int limit, std::vector<Instance> &found) const
{
    const bool allDay = record.allDay();
    const qint64 step = qint64(qMax(short(1), rule.interval)) * unitSeconds(rule.freq);
    const qint64 first = clockSeconds(record.start);
    const qint64 skip = (m_fromDay - lengthInDays(record.length, allDay) - 2 - unixEpochJulianDay)
            * secondsPerDay;
    const qint64 end = (m_toDay + 3 - unixEpochJulianDay) * secondsPerDay;
    qint64 k = skip > first ? (skip - first + step - 1) / step : 0;
    qint64 last = (end - first) / step;
    if (rule.count > 0)
        last = qMin(last, qint64(rule.count) - 1);
    for (; k <= last && int(found.size()) < limit; ++k) {
        const icaltimetype start = atClock(record.start, first + k * step);
        if (start.year > lastRuleYear
            || (!icaltime_is_null_time(rule.until) && icaltime_compare(start, rule.until) > 0))
            break;
        if (mayReachRange(start, record.length, allDay))
            found.push_back(
                    { allDay ? julianDay(start) : instantOf(start), start, record.length });
    }
}

bool Expander::addLibicalStarts(const EventRecord &record, icalrecurrencetype rule,
                                const RuleParts &parts, int limit, std::vector<Instance> &found)
{
    const bool allDay = record.allDay();
    const qint64 skipDay = m_fromDay - lengthInDays(record.length, allDay) - 2;
    const qint64 endDay = m_toDay + 2;
    // libical stops at UNTIL even while it passes over candidates; past the range it need
    // not look.
    if (icaltime_is_null_time(rule.until) || julianDay(rule.until) > endDay)
        rule.until = atClock(record.start, (endDay + 1 - unixEpochJulianDay) * secondsPerDay);
    const bool skips = rule.count == 0 && skipDay > julianDay(record.start);
    if (parts.passOver(rule.freq)) {
        const qint64 step = qint64(qMax(short(1), rule.interval)) * unitSeconds(rule.freq);
        const qint64 from = skips ? skipDay : julianDay(record.start);
        const qint64 days = qMax(julianDay(rule.until) - from + 1, qint64(0));
        const qint64 steps = days * secondsPerDay / step + 1;
        const qint64 perStep = parts.perStep(rule.freq);
        const qint64 candidates = steps > maxRuleCandidates / perStep
                ? std::numeric_limits<qint64>::max()
                : steps * perStep;
        if (candidates > maxRuleCandidates || candidates > m_workLeft)
            return false;
        m_workLeft -= candidates;
    }
    std::unique_ptr<icalrecur_iterator, RuleFree> iterator(
            icalrecur_iterator_new(rule, record.start));
    if (!iterator)
        return true;
    // Skipping to shortly before the range saves walking years of weekly starts; libical
    // refuses this for rules with a COUNT, which are then walked from the first start.
    if (skips) {
        icaltimetype skip = record.start;
        QDate::fromJulianDay(skipDay).getDate(&skip.year, &skip.month, &skip.day);
        skip.hour = skip.minute = skip.second = 0;
        icalrecur_iterator_set_start(iterator.get(), skip);
    }
    for (int steps = 0; int(found.size()) < limit; ++steps) {
        if (steps == maxRuleSteps)
            return false;
        icaltimetype start = icalrecur_iterator_next(iterator.get());
        if (icaltime_is_null_time(start) || julianDay(start) > endDay)
            break;
        start.zone = record.start.zone;
        start.is_date = record.start.is_date;
        if (--m_workLeft < 0)
            return false;
        if (mayReachRange(start, record.length, allDay))
            found.push_back(
                    { allDay ? julianDay(start) : instantOf(start), start, record.length });
    }
    return true;
}

bool Expander::isException(const EventRecord &record, const Instance &instance) const
{
    const auto &days = record.exceptionDays;
    if (std::binary_search(days.begin(), days.end(), julianDay(instance.start)))
        return true;
    const auto &instants = record.exceptionInstants;
    return !record.allDay() && std::binary_search(instants.begin(), instants.end(), instance.key);
}

void Expander::show(const EventRecord &record, const Instance &instance, int &left)
{
    EventOccurrence occurrence;
    occurrence.allDay = record.allDay();
    occurrence.summary = record.summary.isEmpty() ? m_untitled : record.summary;
    qint64 firstDay = instance.key;
    qint64 lastDay = firstDay + instance.length - 1;
    if (!occurrence.allDay) {
        const bool floating = instance.start.zone == nullptr;
        const qint64 begin = floating ? instance.key : m_clock.local(instance.key);
        const qint64 utcEnd = instance.key + instance.length;
        const qint64 end = floating ? utcEnd : m_clock.local(utcEnd);
        occurrence.start = timeOfDay(begin);
        occurrence.end = timeOfDay(end);
        firstDay = dayOf(begin);
        // An event ending at midnight is not shown on the day that midnight begins.
        lastDay = end > begin ? dayOf(end - 1) : firstDay;
    }
    for (qint64 day = qMax(firstDay, m_fromDay); day <= qMin(lastDay, m_toDay) && left > 0;
         ++day, --left) {
        occurrence.date = QDate::fromJulianDay(day);
        occurrence.continuesFromPreviousDay = day > firstDay;
        occurrence.continuesToNextDay = day < lastDay;
        entries.push_back({ day, occurrence });
    }
}

bool Expander::add(const CalendarSource &source, size_t index, int limit)
{
    const EventRecord &record = source.events[index];
    const bool allDay = record.allDay();
    std::vector<Instance> instances;
    // The first start is always one, whether or not the rules give it.
    if (mayReachRange(record.start, record.length, allDay))
        instances.push_back({ allDay ? julianDay(record.start) : instantOf(record.start),
                              record.start, record.length });
    // One start more than can be shown tells that the event is cut short.
    for (const icalrecurrencetype &rule : record.rules) {
        if (!addRule(record, rule, limit + 1, instances))
            source.warnAbout(index,
                             EventCalendar::tr("%1: the repeat rule %2 of the event \"%3\" "
                                               "takes too long to follow and is left out.")
                                     .arg(source.path, ruleText(rule), record.name));
    }
    for (const ExtraStart &extra : record.extraStarts) {
        const qint64 length = extra.length < 0 ? record.length : qMax(extra.length, qint64(0));
        if (extra.start.is_date == allDay && mayReachRange(extra.start, length, allDay))
            instances.push_back({ allDay ? julianDay(extra.start) : instantOf(extra.start),
                                  extra.start, length });
    }
    std::stable_sort(instances.begin(), instances.end(),
                     [](const Instance &a, const Instance &b) { return a.key < b.key; });
    instances.erase(
            std::unique(instances.begin(), instances.end(),
                        [](const Instance &a, const Instance &b) { return a.key == b.key; }),
            instances.end());
    int left = limit;
    for (const Instance &instance : instances) {
        if (isException(record, instance))
            continue;
        if (left == 0)
            return false;
        show(record, instance, left);
    }
    return true;
}

void Expander::addFile(const CalendarSource &source)
{
    const size_t first = entries.size();
    QStringList cut;
    for (size_t i = 0; i < source.events.size(); ++i) {
        const qint64 left = EventCalendar::maxEntriesPerFile - qint64(entries.size() - first);
        const int limit = int(qMin(qint64(EventCalendar::maxEntriesPerEvent), left));
        // With the budget spent, an event is still looked at for one entry, to be named.
        const size_t before = entries.size();
        if (limit == 0) {
            if (!add(source, i, 1) || entries.size() > before)
                cut << source.events[i].name;
            entries.erase(entries.begin() + qsizetype(before), entries.end());
        } else if (!add(source, i, limit) && limit < EventCalendar::maxEntriesPerEvent) {
            cut << source.events[i].name;
        }
    }
    if (cut.isEmpty())
        return;
    constexpr int named = 5;
    QStringList shown;
    for (const QString &name : cut.mid(0, named))
        shown << QStringLiteral("\"%1\"").arg(name);
    if (cut.size() > named)
        shown << QStringLiteral("...");
    // Said once for the file, under a number no event has.
    source.warnAbout(source.events.size(),
                     EventCalendar::tr("%1: the events give more than %2 entries on these "
                                       "pages; %3 events are cut short: %4")
                             .arg(source.path, QString::number(EventCalendar::maxEntriesPerFile),
                                  QString::number(cut.size()),
                                  shown.join(QStringLiteral(", "))));
}

// All-day events first, then timed ones by the time they are under way on the day, then
// by summary.
bool shownBefore(const EventOccurrence &a, const EventOccurrence &b)
{
    if (a.allDay != b.allDay)
        return a.allDay;
    if (!a.allDay) {
        const QTime from = a.continuesFromPreviousDay ? QTime(0, 0) : a.start;
        const QTime to = b.continuesFromPreviousDay ? QTime(0, 0) : b.start;
        if (from != to)
            return from < to;
    }
    const int order = a.summary.compare(b.summary, Qt::CaseInsensitive);
    return order != 0 ? order < 0 : a.summary < b.summary;
}

} // namespace

const EventDay *EventExpansion::day(QDate date) const
{
    const qint64 wanted = date.toJulianDay();
    const auto found = std::lower_bound(
            days.begin(), days.end(), wanted,
            [](const EventDay &day, qint64 julian) { return day.julianDay < julian; });
    return found != days.end() && found->julianDay == wanted ? &*found : nullptr;
}

std::shared_ptr<const EventExpansion>
expandEvents(const std::vector<std::shared_ptr<const CalendarSource>> &sources,
             const QTimeZone &zone, QDate from, QDate to, const QString &untitled)
{
    auto expansion = std::make_shared<EventExpansion>();
    expansion->from = from;
    expansion->to = to;
    if (!from.isValid() || !to.isValid() || to < from)
        return expansion;
    const qint64 fromDay = from.toJulianDay();
    const qint64 toDay = to.toJulianDay();
    const LocalClock clock(zone, fromDay, toDay);
    Expander expander(clock, fromDay, toDay, untitled);
    for (const auto &source : sources) {
        expander.addFile(*source);
    }
    std::vector<Entry> &entries = expander.entries;
    std::stable_sort(entries.begin(), entries.end(), [](const Entry &a, const Entry &b) {
        return a.julianDay != b.julianDay ? a.julianDay < b.julianDay
                                          : shownBefore(a.occurrence, b.occurrence);
    });
    for (Entry &entry : entries) {
        if (expansion->days.empty() || expansion->days.back().julianDay != entry.julianDay) {
            expansion->days.push_back({ entry.julianDay, entry.occurrence.allDay, {} });
        }
        expansion->days.back().occurrences.append(std::move(entry.occurrence));
    }
    return expansion;
}
