#include "canvas/pagesettings.h"

#include "events/eventcalendar.h"

bool PageSettings::operator==(const PageSettings &other) const
{
    return pageMm == other.pageMm && paper == other.paper && orientation == other.orientation && topMm == other.topMm
            && bottomMm == other.bottomMm && innerMm == other.innerMm
            && outerMm == other.outerMm && spacingMm == other.spacingMm
            && penWidth == other.penWidth && templateNumber == other.templateNumber
            && span == other.span && from == other.from && to == other.to
            && weekStart == other.weekStart && firstAppointment == other.firstAppointment
            && clock == other.clock && title == other.title
            && titleAlignment == other.titleAlignment && locale == other.locale
            && calendarFiles == other.calendarFiles && timeZone == other.timeZone
            && theme == other.theme && accent == other.accent && wordsFont == other.wordsFont
            && numbersFont == other.numbersFont
            && notesStyle == other.notesStyle && tabs == other.tabs
            && leftHanded == other.leftHanded;
}

QString loadEventCalendar(const PageSettings &settings, EventCalendar &calendar)
{
    calendar = EventCalendar();
    if (!settings.timeZone.isEmpty())
        calendar.setTimeZone(EventCalendar::timeZoneNamed(settings.timeZone));
    for (const QString &file : settings.calendarFiles) {
        QString error;
        if (!calendar.addFile(file, &error))
            return error;
    }
    return QString();
}
