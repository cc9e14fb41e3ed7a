// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/weeknumbers.h"

int weekNumberOf(const QDate &date, WeekNumbering numbering)
{
    if (!date.isValid())
        return 0;
    switch (numbering) {
    case WeekNumbering::None:
        return 0;
    case WeekNumbering::Iso:
        return date.weekNumber();
    case WeekNumbering::Us:
        break;
    }
    // A week that runs over the new year holds 1 January, so it is week 1 of the year its
    // Saturday falls in; counting from that Saturday's year covers both halves.
    const QDate saturday = date.addDays(6 - date.dayOfWeek() % 7);
    const int janFirstOffset = QDate(saturday.year(), 1, 1).dayOfWeek() % 7;
    return (saturday.dayOfYear() - 1 + janFirstOffset) / 7 + 1;
}

int rowWeekNumber(const QDate &rowStart, WeekNumbering numbering)
{
    // Seven days meet at most two weeks of the numbering, and the one holding the row's
    // middle day holds at least four of them.
    return weekNumberOf(rowStart.addDays(3), numbering);
}
