#include "events/eventexpansion.h"
#include "events/calendarsource.h"
#include "events/eventtime.h"

#include <QDateTime>

#include <algorithm>

namespace {

// Steps one recurrence rule may take, counting those before the range: a rule with a COUNT
// is walked from its first start.
constexpr int maxRuleSteps = 100000;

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

    void add(const EventRecord &record);
    std::vector<Entry> entries;

private:
    void addRule(const EventRecord &record, const icalrecurrencetype &rule,
                 std::vector<Instance> &instances) const;
    bool mayReachRange(const icaltimetype &start, qint64 length, bool allDay) const;
    bool isException(const EventRecord &record, const Instance &instance) const;
    void show(const EventRecord &record, const Instance &instance, int &left);

    const LocalClock &m_clock;
    qint64 m_fromDay;
    qint64 m_toDay;
    QString m_untitled;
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

void Expander::addRule(const EventRecord &record, const icalrecurrencetype &rule,
                       std::vector<Instance> &instances) const
{
    const bool allDay = record.allDay();
    const qint64 skipDay = m_fromDay - lengthInDays(record.length, allDay) - 2;
    // Every start of a rule lies between the first start and UNTIL; stepping through libical
    // costs enough to leave out rules that cannot reach the range.
    if (julianDay(record.start) > m_toDay + 2
        || (!icaltime_is_null_time(rule.until) && julianDay(rule.until) < skipDay))
        return;
    std::unique_ptr<icalrecur_iterator, RuleFree> iterator(
            icalrecur_iterator_new(rule, record.start));
    if (!iterator)
        return;
    // Skipping to shortly before the range saves walking years of weekly starts; libical
    // refuses this for rules with a COUNT, which are then walked from the first start.
    if (rule.count == 0 && skipDay > julianDay(record.start)) {
        icaltimetype skip = record.start;
        QDate::fromJulianDay(skipDay).getDate(&skip.year, &skip.month, &skip.day);
        skip.hour = skip.minute = skip.second = 0;
        icalrecur_iterator_set_start(iterator.get(), skip);
    }
    int taken = 0;
    for (int step = 0; step < maxRuleSteps && taken < EventCalendar::maxEntriesPerEvent; ++step) {
        icaltimetype start = icalrecur_iterator_next(iterator.get());
        if (icaltime_is_null_time(start) || julianDay(start) > m_toDay + 2)
            break;
        start.zone = record.start.zone;
        start.is_date = record.start.is_date;
        if (mayReachRange(start, record.length, allDay)) {
            instances.push_back(
                    { allDay ? julianDay(start) : instantOf(start), start, record.length });
            ++taken;
        }
    }
}

bool Expander::isException(const EventRecord &record, const Instance &instance) const
{
    const auto &days = record.exceptionDays;
    if (std::find(days.begin(), days.end(), julianDay(instance.start)) != days.end())
        return true;
    const auto &instants = record.exceptionInstants;
    return !record.allDay()
            && std::find(instants.begin(), instants.end(), instance.key) != instants.end();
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

void Expander::add(const EventRecord &record)
{
    const bool allDay = record.allDay();
    std::vector<Instance> instances;
    // The first start is always one, whether or not the rules give it.
    if (mayReachRange(record.start, record.length, allDay))
        instances.push_back({ allDay ? julianDay(record.start) : instantOf(record.start),
                              record.start, record.length });
    for (const icalrecurrencetype &rule : record.rules)
        addRule(record, rule, instances);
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
    int left = EventCalendar::maxEntriesPerEvent;
    for (const Instance &instance : instances) {
        if (left == 0)
            break;
        if (!isException(record, instance))
            show(record, instance, left);
    }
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
        for (const EventRecord &record : source->events)
            expander.add(record);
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
