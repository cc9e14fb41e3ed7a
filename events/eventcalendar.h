// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef EVENTCALENDAR_H
#define EVENTCALENDAR_H

#include <QCoreApplication>
#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>
#include <QTime>
#include <QTimeZone>

#include <memory>
#include <vector>

struct CalendarSource;
struct EventExpansion;

// One event as shown on one date. An event that spans several dates gives one occurrence
// per date, flagged where it goes on from the day before or to the day after.
struct EventOccurrence
{
    QDate date;
    bool allDay = false;
    QTime start; // local start and end of a timed event; invalid for all-day events
    QTime end;
    QString summary; // plain text without control characters, never empty
    bool continuesFromPreviousDay = false;
    bool continuesToNextDay = false;
};

// The events of one or more iCalendar files, expanded over a date range in one time zone.
// Copies share the expanded dates, which never change once built: a copy is cheap, and the
// const queries may run on any number of threads at once.
class EventCalendar
{
    Q_DECLARE_TR_FUNCTIONS(EventCalendar)

public:
    // An event never gives more entries than this in one expansion (an entry is one event
    // on one date), so a rule such as "every minute, forever" stays bounded.
    static constexpr int maxEntriesPerEvent = 10000;
    // Nor the events of one file together, so that many such events in a small file stay
    // bounded too; the events past it are cut short with a warning.
    static constexpr int maxEntriesPerFile = 200000;

    EventCalendar();

    // Reads an iCalendar file. On failure nothing is added and error gets a one-line message
    // naming the file (and the line where one is to blame). What is left out of a file read
    // (a repeat rule or time zone that cannot be followed) is said in lines added to
    // warnings, or on standard error when warnings is null. A file already added is not
    // added again. A file read by any calendar that is still alive is not read again as long
    // as its size and times are unchanged.
    bool addFile(const QString &path, QString *error = nullptr, QStringList *warnings = nullptr);
    // Adds the holidays of the types named (HolidayTables::typeNames()) of a country or state
    // of the holiday tables ("DE", "DE-BY") as all-day events over all the years the tables
    // cover, named in the language of the page locale localeName (a QLocale name such as
    // en_US; empty is the application's) as HolidayTables::holidays chooses; a substitute day
    // says so in that language. False for a code the tables lack.
    bool addHolidays(const QString &code, const QString &localeName,
                     const QStringList &types = { QStringLiteral("public") });
    // The files and holiday lists added.
    int fileCount() const;

    // The zone that timed events are shown in; the machine's own zone by default.
    void setTimeZone(const QTimeZone &zone);
    QTimeZone timeZone() const;
    // The zone of an IANA name such as "Europe/Berlin"; an invalid zone and a message for
    // an unknown name.
    static QTimeZone timeZoneNamed(const QString &name, QString *error = nullptr);

    // Works out the occurrences from..to (inclusive) for the queries below; dates outside
    // the last range given have none. Adding a file or changing the zone expands again.
    // Recurrence follows libical, which skips dates a period does not have: a yearly event
    // on 29 February shows in leap years only. The work is bounded whatever the files hold:
    // a rule that would take too long to follow is left out, with one warning on standard
    // error naming its event.
    void expand(QDate from, QDate to);
    QDate expandedFrom() const;
    QDate expandedTo() const;

    // Sorted: all-day events first, then timed events by start time (those going on from
    // the day before first), then by summary.
    QList<EventOccurrence> occurrencesOn(QDate date) const;
    bool hasAllDayEvent(QDate date) const;
    bool hasEvent(QDate date) const;

private:
    std::vector<std::shared_ptr<const CalendarSource>> m_sources;
    QTimeZone m_zone;
    std::shared_ptr<const EventExpansion> m_expansion;
};

#endif // EVENTCALENDAR_H
