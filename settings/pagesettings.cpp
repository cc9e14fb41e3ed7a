// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/pagesettings.h"

#include "events/eventcalendar.h"

#include <QLocale>

// Compares two settings field by field, and fills an event calendar from the files and holiday
// codes a settings value lists. Each field of PageSettings takes part in the comparison; one added
// to the struct has to be added here too, or a change to it goes unnoticed. The lists are equal
// only with the same entries in the same order.
bool PageSettings::operator==(const PageSettings &other) const
{
    return pageMm == other.pageMm && paper == other.paper && orientation == other.orientation
            && topMm == other.topMm && bottomMm == other.bottomMm && innerMm == other.innerMm
            && outerMm == other.outerMm && spacingMm == other.spacingMm
            && penWidth == other.penWidth && templateNumber == other.templateNumber
            && span == other.span && from == other.from && to == other.to
            && weekStart == other.weekStart && weekNumbers == other.weekNumbers
            && firstAppointment == other.firstAppointment && firstHour == other.firstHour
            && lastHour == other.lastHour && hourStep == other.hourStep && clock == other.clock
            && title == other.title && titleAlignment == other.titleAlignment
            && locale == other.locale && calendarFiles == other.calendarFiles
            && holidays == other.holidays && holidayTypes == other.holidayTypes && moon == other.moon && creditLine == other.creditLine && timeZone == other.timeZone
            && theme == other.theme && accent == other.accent && wordsFont == other.wordsFont
            && numbersFont == other.numbersFont && notesStyle == other.notesStyle
            && tabs == other.tabs && leftHanded == other.leftHanded && planner == other.planner;
}

QString loadEventCalendar(const PageSettings &settings, EventCalendar &calendar)
{
    // Starts from an empty calendar, so nothing of an earlier load remains. The time zone comes
    // after this, as the assignment would discard it. On an error the calendar keeps what was
    // added before the failing entry.
    calendar = EventCalendar();
    if (!settings.timeZone.isEmpty())
        calendar.setTimeZone(EventCalendar::timeZoneNamed(settings.timeZone));
    for (const QString &file : settings.calendarFiles) {
        QString error;
        if (!calendar.addFile(file, &error))
            return error;
    }
    for (const QString &code : settings.holidays) {
        // A code listed twice is no error: addHolidays() finds its source and returns true.
        if (!calendar.addHolidays(code, settings.locale, settings.holidayTypes))
            return EventCalendar::tr("No public holidays are known for %1.").arg(code);
    }
    return QString();
}
