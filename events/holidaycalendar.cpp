/*
 * Turns a holiday list into a calendar source built in memory, with one all-day event per holiday,
 * so that holidays are expanded, sorted and queried like the events of a file.
 */
#include "events/calendarsource.h"
#include "events/eventcalendar.h"
#include "events/eventexpansion.h"
#include "events/holidaytables.h"

bool EventCalendar::addHolidays(const QString &code, const QString &language)
{
    const QString known = HolidayTables::knownCode(code);
    if (known.isEmpty())
        return false;
    // A path no file can have, so the same list is added once.
    const QString path = QStringLiteral("holidays:%1:%2").arg(known, language);
    // The language is part of the path, so the same code in a second language counts as a new
    // list.
    for (const auto &source : m_sources) {
        if (source->path == path)
            return true;
    }
    auto source = std::make_shared<CalendarSource>();
    source->path = path;
    const QList<Holiday> holidays =
            HolidayTables::holidays(known, QDate(HolidayTables::firstYear, 1, 1),
                                    QDate(HolidayTables::lastYear, 12, 31), language);
    source->events.reserve(size_t(holidays.size()));
    for (const Holiday &holiday : holidays) {
        EventRecord record;
        record.summary = holiday.name;
        record.name = holiday.name;
        // The null date is already marked as a date without time or zone, so only year, month and
        // day need filling in.
        record.start = icaltime_null_date();
        record.start.year = holiday.date.year();
        record.start.month = holiday.date.month();
        record.start.day = holiday.date.day();
        // In whole days: the last day shown is start + 1 - 1, the holiday itself.
        record.length = 1;
        source->events.push_back(std::move(record));
    }
    m_sources.push_back(std::move(source));
    // Before the first expand there is no range to work out again.
    if (m_expansion)
        expand(m_expansion->from, m_expansion->to);
    return true;
}
