// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef EVENTEXPANSION_H
#define EVENTEXPANSION_H

#include "events/eventcalendar.h"

#include <QDate>
#include <QList>
#include <QTimeZone>

#include <memory>
#include <vector>

struct CalendarSource;

// The sorted occurrences of one date.
struct EventDay
{
    qint64 julianDay = 0;
    bool hasAllDay = false;
    QList<EventOccurrence> occurrences;
};

// The dates of a range that have events, in date order.
struct EventExpansion
{
    QDate from;
    QDate to;
    std::vector<EventDay> days;

    const EventDay *day(QDate date) const;
};

// Shows the events of sources from..to in zone; untitled stands for a missing summary.
std::shared_ptr<const EventExpansion>
expandEvents(const std::vector<std::shared_ptr<const CalendarSource>> &sources,
             const QTimeZone &zone, QDate from, QDate to, const QString &untitled);

#endif // EVENTEXPANSION_H
