// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef CALENDARSOURCE_H
#define CALENDARSOURCE_H

#include <QString>
#include <QStringList>

#include <libical/ical.h>

#include <memory>
#include <mutex>
#include <set>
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
    QString name; // what messages call it: the summary, else the UID
    icaltimetype start = icaltime_null_time();
    qint64 length = 0; // days for an all-day event (at least 1), else seconds
    std::vector<icalrecurrencetype> rules;
    std::vector<ExtraStart> extraStarts;
    // Starts left out: EXDATE values and the starts that a RECURRENCE-ID event replaces,
    // sorted. Instants are UTC seconds (clock seconds for floating times), days Julian day
    // numbers.
    std::vector<qint64> exceptionInstants;
    std::vector<qint64> exceptionDays;

    bool allDay() const { return start.is_date; }
};

struct CalendarFree
{
    void operator()(icalcomponent *component) const { icalcomponent_free(component); }
};

// The parsed calendars of one file. Cancelled events are already left out; the records'
// time zones point into the time zones kept here or into libical's built-in zones.
struct CalendarSource
{
    QString path;
    std::vector<std::unique_ptr<icalcomponent, CalendarFree>> calendars;
    std::vector<EventRecord> events;

    // Gives a warning about an event once however often the file is expanded, and no more
    // than a screenful of them for the file.
    void warnAbout(size_t event, const QString &message) const;

private:
    mutable std::mutex warningMutex;
    mutable std::set<size_t> warnedEvents;
};

// A file of a calendar is refused beyond this size: real calendars are far smaller.
constexpr qint64 maxCalendarFileBytes = qint64(64) << 20;
// Warnings about one file beyond this many are counted, not listed.
constexpr int maxWarningsPerFile = 10;

// Reads a calendar file. Warnings about what is left out of it go to warnings, or are given
// at once when warnings is null.
std::shared_ptr<const CalendarSource> readCalendarFile(const QString &path, QString *error,
                                                       QStringList *warnings);

// Gives a calendar warning on the program's standard error, after the program's name.
void giveCalendarWarning(const QString &message);

#endif // CALENDARSOURCE_H
