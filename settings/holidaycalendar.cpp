// SPDX-License-Identifier: GPL-3.0-or-later
#include "events/calendarsource.h"
#include "events/eventcalendar.h"
#include "events/eventexpansion.h"
#include "events/holidaytables.h"

#include "settings/pagelanguage.h"

// Adds the holidays of one country or state to the calendar as a source of its own, next to those
// already in m_sources. The code is resolved first, then a made-up path serves as the key that
// finds an earlier copy. After that the names are put in the page language, turned into event
// records and appended. Only an unknown code gives false; a list already present counts as
// success.
bool EventCalendar::addHolidays(const QString &code, const QString &localeName,
                                const QStringList &types)
{
    const QString known = HolidayTables::knownCode(code);
    if (known.isEmpty())
        return false;
    // A path no file can have, so the same list is added once.
    const QString path = QStringLiteral("holidays:%1:%2:%3")
                                 .arg(known, localeName, types.join(QLatin1Char(',')));
    // The path holds the code knownCode() returned, so spellings it maps to one code share a
    // source. The types are joined as given, so another order makes another key.
    for (const auto &source : m_sources) {
        if (source->path == path)
            return true;
    }
    auto source = std::make_shared<CalendarSource>();
    source->path = path;
    const std::optional<QLocale> locale = knownLocale(localeName);
    // The substitute day's marker in the page language, which may not be the application's.
    const std::shared_ptr<const PageLanguage> pageLanguage =
            localeName.isEmpty() || !locale
            ? nullptr
            : PageLanguage::load(*locale, QCoreApplication::applicationDirPath());
    // Has to be in place before active() is read below, and stays so until the function returns.
    // It holds a bare pointer, so pageLanguage is declared before it and outlives it. A null
    // language leads to the application's translation.
    const PageLanguage::Scope scope(pageLanguage.get());
    // The macro only marks the text for the translation tools; the lookup follows.
    const char *const marker = QT_TRANSLATE_NOOP("EventCalendar", "%1 (substitute day)");
    const QString substituteName = PageLanguage::active()
            ? PageLanguage::active()->translate("EventCalendar", marker, nullptr, -1)
            : QCoreApplication::translate("EventCalendar", marker);
    // A type's index in typeNames() is cast to HolidayType, so the two must keep the same order.
    // Unknown names are dropped.
    QList<HolidayType> wanted;
    const QStringList typeNames = HolidayTables::typeNames();
    for (const QString &type : types) {
        if (typeNames.contains(type))
            wanted << HolidayType(typeNames.indexOf(type));
    }
    const QString language = (locale && !localeName.isEmpty() ? *locale : QLocale()).name();
    const QList<Holiday> holidays =
            HolidayTables::holidays(known, QDate(HolidayTables::firstYear, 1, 1),
                                    QDate(HolidayTables::lastYear, 12, 31), language, wanted);
    source->events.reserve(size_t(holidays.size()));
    for (const Holiday &holiday : holidays) {
        EventRecord record;
        record.summary = holiday.substitute ? substituteName.arg(holiday.name) : holiday.name;
        record.name = record.summary;
        record.start = icaltime_null_date();
        record.start.year = holiday.date.year();
        record.start.month = holiday.date.month();
        record.start.day = holiday.date.day();
        record.length = 1;
        source->events.push_back(std::move(record));
    }
    m_sources.push_back(std::move(source));
    // An expansion made earlier lacks the new source, so its range is expanded again; without one
    // there is nothing to redo.
    if (m_expansion)
        expand(m_expansion->from, m_expansion->to);
    return true;
}
