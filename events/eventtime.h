// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef EVENTTIME_H
#define EVENTTIME_H

#include "events/calendarsource.h"

#include <QString>

#include <libical/ical.h>

constexpr qint64 secondsPerDay = 86400;
constexpr qint64 unixEpochJulianDay = 2440588;

bool isValidTime(const icaltimetype &time);
qint64 julianDay(const icaltimetype &time);
// UTC seconds of a time in its zone; for a floating time, the seconds of its clock reading
// as if it were UTC.
qint64 instantOf(const icaltimetype &time);
// The length of an event from start to end or by a duration: whole days for an all-day
// start, seconds otherwise.
qint64 lengthBetween(const icaltimetype &start, const icaltimetype &end);
qint64 lengthOf(const icaltimetype &start, const icaldurationtype &duration);
// Leaves out the start given by time: a date leaves out the starts on that date.
void addException(EventRecord &record, const icaltimetype &time);
// A summary as plain text on one line: line breaks and tabs become spaces, other control
// characters are dropped.
QString plainSummary(const char *text);

#endif // EVENTTIME_H
