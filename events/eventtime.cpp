// SPDX-License-Identifier: GPL-3.0-or-later
#include "events/eventtime.h"

#include <QDate>

bool isValidTime(const icaltimetype &time)
{
    if (icaltime_is_null_time(time) || !QDate::isValid(time.year, time.month, time.day))
        return false;
    // Second 60 passes, so a leap second is accepted; a date without a time is judged by its date
    // alone.
    return time.is_date
            || (time.hour >= 0 && time.hour < 24 && time.minute >= 0 && time.minute < 60
                && time.second >= 0 && time.second <= 60);
}

// Needs a valid date: for an invalid one QDate gives a huge negative number, which would spoil
// sums made with it.
qint64 julianDay(const icaltimetype &time)
{
    return QDate(time.year, time.month, time.day).toJulianDay();
}

qint64 instantOf(const icaltimetype &time)
{
    if (time.is_date)
        return (julianDay(time) - unixEpochJulianDay) * secondsPerDay;
    if (time.zone)
        return icaltime_as_timet_with_zone(time, time.zone);
    return icaltime_as_timet(time);
}

qint64 lengthBetween(const icaltimetype &start, const icaltimetype &end)
{
    // The end is exclusive: 24 to 27 December gives 3 days.
    if (start.is_date)
        return julianDay(end) - julianDay(start);
    return instantOf(end) - instantOf(start);
}

qint64 lengthOf(const icaltimetype &start, const icaldurationtype &duration)
{
    const qint64 seconds = icaldurationtype_as_int(duration);
    // Part days are cut off: 36 hours on an all-day start is 129600 / 86400 = 1 day.
    return start.is_date ? seconds / secondsPerDay : seconds;
}

void addException(EventRecord &record, const icaltimetype &time)
{
    // Both lists grow unsorted here, but Expander::isException uses a binary search, so they must
    // be sorted before an expansion.
    if (time.is_date)
        record.exceptionDays.push_back(julianDay(time));
    else
        record.exceptionInstants.push_back(instantOf(time));
}

QString plainSummary(const char *text)
{
    const QString raw = QString::fromUtf8(text);
    QString plain;
    plain.reserve(raw.size());
    for (const QChar c : raw) {
        if (c == u'\n' || c == u'\r' || c == u'\t' || c == QChar::LineSeparator
            || c == QChar::ParagraphSeparator)
            plain += u' ';
        else if (c.category() != QChar::Other_Control)
            plain += c;
    }
    // Also joins runs of spaces, so CR LF leaves one.
    return plain.simplified();
}
