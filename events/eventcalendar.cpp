#include "events/eventcalendar.h"
#include "events/calendarsource.h"
#include "events/eventexpansion.h"

EventCalendar::EventCalendar()
    : m_zone(QTimeZone::systemTimeZone())
{
}

bool EventCalendar::addFile(const QString &path, QString *error)
{
    std::shared_ptr<const CalendarSource> source = readCalendarFile(path, error);
    if (!source)
        return false;
    m_sources.push_back(std::move(source));
    if (m_expansion)
        expand(m_expansion->from, m_expansion->to);
    return true;
}

int EventCalendar::fileCount() const
{
    return int(m_sources.size());
}

void EventCalendar::setTimeZone(const QTimeZone &zone)
{
    m_zone = zone.isValid() ? zone : QTimeZone::systemTimeZone();
    if (m_expansion)
        expand(m_expansion->from, m_expansion->to);
}

QTimeZone EventCalendar::timeZone() const
{
    return m_zone;
}

QTimeZone EventCalendar::timeZoneNamed(const QString &name, QString *error)
{
    const QByteArray id = name.toUtf8();
    if (QTimeZone::isTimeZoneIdAvailable(id)) {
        const QTimeZone zone(id);
        if (zone.isValid())
            return zone;
    }
    if (error)
        *error = tr("Unknown time zone %1: give a name such as Europe/Berlin.").arg(name);
    return QTimeZone();
}

void EventCalendar::expand(QDate from, QDate to)
{
    m_expansion = expandEvents(m_sources, m_zone, from, to, tr("(no title)"));
}

QDate EventCalendar::expandedFrom() const
{
    return m_expansion ? m_expansion->from : QDate();
}

QDate EventCalendar::expandedTo() const
{
    return m_expansion ? m_expansion->to : QDate();
}

QList<EventOccurrence> EventCalendar::occurrencesOn(QDate date) const
{
    const EventDay *day = m_expansion ? m_expansion->day(date) : nullptr;
    return day ? day->occurrences : QList<EventOccurrence>();
}

bool EventCalendar::hasAllDayEvent(QDate date) const
{
    const EventDay *day = m_expansion ? m_expansion->day(date) : nullptr;
    return day && day->hasAllDay;
}

bool EventCalendar::hasEvent(QDate date) const
{
    return m_expansion && m_expansion->day(date);
}
