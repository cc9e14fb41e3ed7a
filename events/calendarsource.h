#ifndef CALENDARSOURCE_H
#define CALENDARSOURCE_H

#include <QString>

#include <libical/ical.h>

#include <memory>
#include <vector>

// A start given by RDATE, with the length of its own period where it has one.
struct ExtraStart
{
    icaltimetype start = icaltime_null_time();
    qint64 length = -1; // in the same unit as EventRecord::length; -1: the event's own
};

// A VEVENT as read from a file, reduced to what places it on dates. Every time carries its
// resolved zone (null for a floating time, shown at the same clock time in any zone).
struct EventRecord
{
    QString summary; // plain text; empty when the event has none
    icaltimetype start = icaltime_null_time();
    qint64 length = 0; // days for an all-day event (at least 1), else seconds
    std::vector<icalrecurrencetype> rules;
    std::vector<ExtraStart> extraStarts;
    // Starts left out: EXDATE values and the starts that a RECURRENCE-ID event replaces.
    // Instants are UTC seconds (clock seconds for floating times), days Julian day numbers.
    std::vector<qint64> exceptionInstants;
    std::vector<qint64> exceptionDays;

    bool allDay() const { return start.is_date; }
};

struct CalendarFree
{
    void operator()(icalcomponent *component) const { icalcomponent_free(component); }
};

// The parsed calendars of one file. Cancelled events are already left out; the records'
// time zones point into the components kept here or into libical's built-in zones.
struct CalendarSource
{
    std::vector<std::unique_ptr<icalcomponent, CalendarFree>> calendars;
    std::vector<EventRecord> events;
};

std::shared_ptr<const CalendarSource> readCalendarFile(const QString &path, QString *error);

#endif // CALENDARSOURCE_H
