// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef WEEKNUMBERS_H
#define WEEKNUMBERS_H

#include <QDate>

// How the weeks of a year are numbered on the pages.
enum class WeekNumbering {
    None,
    Iso, // weeks from Monday; week 1 holds the year's first Thursday
    Us, // weeks from Sunday; week 1 holds 1 January
};

// The number of the week that holds date.
int weekNumberOf(const QDate &date, WeekNumbering numbering);

// The number shown beside a calendar row of seven days from rowStart: that of the week holding
// most of the row's days, which is the row's first day's own week when the row starts on the
// numbering's first weekday. 0 without a numbering.
int rowWeekNumber(const QDate &rowStart, WeekNumbering numbering);

#endif // WEEKNUMBERS_H
