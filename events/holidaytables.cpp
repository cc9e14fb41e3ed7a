// SPDX-License-Identifier: GPL-3.0-or-later
#include "events/holidaytables.h"

#include <QFile>
#include <QHash>
#include <QTextStream>

#include <algorithm>
#include <vector>

namespace {

// A run of years whose dates share one shape.
struct Run
{
    // Both years belong to the run. holidays() narrows them to the years asked for.
    int first = 0;
    int last = 0;
    char shape = 'F'; // F fixed day, E Western Easter, O Orthodox Easter, W weekday of month
    int a = 0; // F, W: the month; E, O: days from Easter
    int b = 0; // F: the day; W: the weekday, 1 Monday
    int c = 0; // W: which one, 1 to 5, or -1 for the last
};

// Places refer to a series by number. Its start dates come from the runs, worked out year by year,
// and from the dates listed outright; both kinds last the same number of days.
struct Series
{
    // Position in Tables::names.
    int name = 0;
    int days = 1;
    HolidayType type = HolidayType::Public;
    bool substitute = false;
    std::vector<Run> runs;
    std::vector<QDate> dates;
};

struct Place
{
    QString code;
    QString name;
    // Positions in Tables::series. They are not checked on reading; holidays() skips those out of
    // range.
    std::vector<int> series;
};

// Names and series are found by position, counted from 0 in the order of their lines, so
// reordering N or S lines in the file changes what the numbers elsewhere in it mean.
struct Tables
{
    QString source;
    std::vector<std::vector<std::pair<QString, QString>>> names; // language, name; own first
    std::vector<Series> series;
    std::vector<Place> places; // sorted by code
    QHash<QString, int> placeIndex;
};

QDate westernEaster(int y)
{
    // The Gregorian Easter computation in integers. For 2024, h = 4, l = 5 and m = 0 give n = 123;
    // 123 / 31 = 3 and 123 % 31 + 1 = 31, so 31 March.
    const int a = y % 19, b = y / 100, c = y % 100, d = b / 4, e = b % 4;
    const int f = (b + 8) / 25, g = (b - f + 1) / 3;
    const int h = (19 * a + b - d - g + 15) % 30, i = c / 4, k = c % 4;
    const int l = (32 + 2 * e + 2 * i - h - k) % 7, m = (a + 11 * h + 22 * l) / 451;
    const int n = h + l - 7 * m + 114;
    return QDate(y, n / 31, n % 31 + 1);
}

// Easter of the Julian calendar, as a date of the Gregorian one.
QDate orthodoxEaster(int y)
{
    const int a = y % 4, b = y % 7, c = y % 19, d = (19 * c + 15) % 30;
    const int e = (2 * a + 4 * b - d + 34) % 7;
    const int n = d + e + 114;
    // The first part is the Julian date, the added days the gap between the calendars. For 2024, n
    // = 145 gives 22 April, and 20 - 5 - 2 = 13 days more give 5 May.
    return QDate(y, n / 31, n % 31 + 1).addDays(y / 100 - y / 400 - 2);
}

QDate weekdayOfMonth(int year, int month, int weekday, int which)
{
    if (which < 0) {
        QDate last = QDate(year, month, 1).addMonths(1).addDays(-1);
        // Steps back from the month's last day. For the last Monday of May 2024, the 31st is a
        // Friday: (5 - 1 + 7) % 7 = 4 days back is the 27th.
        return last.addDays(-((last.dayOfWeek() - weekday + 7) % 7));
    }
    const QDate first(year, month, 1);
    // Adding 7 keeps the remainder from going negative. For the fourth Thursday of November 2024,
    // the 1st is a Friday: 6 days on is the 7th, and 21 more the 28th.
    return first.addDays((weekday - first.dayOfWeek() + 7) % 7 + 7 * (which - 1));
}

QDate runDate(const Run &run, int year)
{
    switch (run.shape) {
    case 'F':
        // 29 February gives an invalid date in a common year. holidays() drops it, because an
        // invalid date compares as earlier than any valid one.
        return QDate(year, run.a, run.b);
    case 'E':
        return westernEaster(year).addDays(run.a);
    case 'O':
        return orthodoxEaster(year).addDays(run.a);
    default:
        return weekdayOfMonth(year, run.a, run.b, run.c);
    }
}

// Takes "first-last:shape": "1990-2100:F1003" is 3 October, "1970-2100:W5.1.-1" the last Monday of
// May, and "1970-2100:E-2" two days before Easter.
Run readRun(const QString &text)
{
    Run run;
    const QString years = text.section(QLatin1Char(':'), 0, 0);
    const QString shape = text.section(QLatin1Char(':'), 1);
    run.first = years.section(QLatin1Char('-'), 0, 0).toInt();
    // A single year has to be written twice, as in 2004-2004: a missing second year reads as 0 and
    // the run then gives no dates.
    run.last = years.section(QLatin1Char('-'), 1).toInt();
    run.shape = shape.isEmpty() ? 'F' : shape.at(0).toLatin1();
    if (run.shape == 'F') {
        run.a = shape.mid(1, 2).toInt();
        run.b = shape.mid(3, 2).toInt();
    } else if (run.shape == 'W') {
        const QStringList parts = shape.mid(1).split(QLatin1Char('.'));
        run.a = parts.value(0).toInt();
        run.b = parts.value(1).toInt();
        run.c = parts.value(2).toInt();
    } else {
        run.a = shape.mid(1).toInt();
    }
    return run;
}

HolidayType typeOfLetter(QChar letter)
{
    switch (letter.toLatin1()) {
    case 'b':
        return HolidayType::Bank;
    case 'o':
        return HolidayType::Optional;
    case 'v':
        return HolidayType::Observance;
    default:
        return HolidayType::Public;
    }
}

// The name for language tag: the tag itself, else its base language, else the first (the
// country's own language).
QString nameIn(const std::vector<std::pair<QString, QString>> &names, const QString &language)
{
    if (names.empty())
        return QString();
    // Entries are compared exactly, so the tables must write their tags in lower case with
    // hyphens. "de_AT" becomes "de-at" and, failing that, "de".
    const QString tag = language.toLower().replace(QLatin1Char('_'), QLatin1Char('-'));
    const QString base = tag.section(QLatin1Char('-'), 0, 0);
    const auto in = [&names](const QString &wanted) {
        return std::find_if(names.begin(), names.end(),
                            [&wanted](const auto &entry) { return entry.first == wanted; });
    };
    auto found = in(tag);
    if (found == names.end())
        found = in(base);
    return found == names.end() ? names.front().second : found->second;
}

Tables readTables()
{
    Tables tables;
    QFile file(QStringLiteral(":/holidays/holidays.txt"));
    // Without the resource the tables stay empty, and lookups then find no place instead of
    // reporting an error.
    if (!file.open(QIODevice::ReadOnly))
        return tables;
    QTextStream in(&file);
    in.setEncoding(QStringConverter::Utf8);
    QString line;
    while (in.readLineInto(&line)) {
        if (line.startsWith(QLatin1Char('#'))) {
            // A comment line without " from " leaves the source empty, so the next one is tried;
            // after the first hit the others are ignored.
            if (tables.source.isEmpty())
                tables.source = line.section(QLatin1String(" from "), 1)
                                        .section(QLatin1String(", written by"), 0, 0);
            continue;
        }
        const QChar kind = line.isEmpty() ? QChar() : line.at(0);
        if (kind == QLatin1Char('N')) {
            std::vector<std::pair<QString, QString>> names;
            // Taking everything from the third field on keeps the spaces inside names.
            for (const QString &entry : line.section(QLatin1Char(' '), 2).split(QLatin1Char('|')))
                names.emplace_back(entry.section(QLatin1Char('='), 0, 0),
                                   entry.section(QLatin1Char('='), 1));
            tables.names.push_back(std::move(names));
        } else if (kind == QLatin1Char('S')) {
            Series series;
            series.name = line.section(QLatin1Char(' '), 2, 2).toInt();
            // A missing or unreadable length reads as 0 and counts as one day.
            series.days = std::max(1, line.section(QLatin1Char(' '), 3, 3).toInt());
            const QString kind = line.section(QLatin1Char(' '), 4, 4);
            series.type = typeOfLetter(kind.isEmpty() ? QChar() : kind.at(0));
            // The first letter gives the type and a final s marks substitute days: "bs" is a bank
            // holiday's substitute, "s" alone a public one's.
            series.substitute = kind.endsWith(QLatin1Char('s'));
            for (const QString &text : line.section(QLatin1Char(' '), 5).split(QLatin1Char(';'))) {
                if (text.startsWith(QLatin1String("D:"))) {
                    // Items starting with D: list single dates, for holidays no run describes; the
                    // other items are runs.
                    for (const QString &date : text.mid(2).split(QLatin1Char(',')))
                        series.dates.push_back(QDate::fromString(date, QStringLiteral("yyyyMMdd")));
                } else if (!text.isEmpty()) {
                    series.runs.push_back(readRun(text));
                }
            }
            tables.series.push_back(std::move(series));
        } else if (kind == QLatin1Char('P')) {
            Place place;
            place.code = line.section(QLatin1Char(' '), 1, 1);
            const QString rest = line.section(QLatin1Char(' '), 3);
            place.name = rest.section(QLatin1Char('|'), 0, 0);
            for (const QString &id : rest.section(QLatin1Char('|'), 1).split(QLatin1Char(',')))
                place.series.push_back(id.toInt());
            tables.places.push_back(std::move(place));
        }
    }
    // Sorting has to come before the index is filled, since the index stores positions in the
    // sorted list.
    std::sort(tables.places.begin(), tables.places.end(),
              [](const Place &a, const Place &b) { return a.code < b.code; });
    for (size_t i = 0; i < tables.places.size(); ++i)
        tables.placeIndex.insert(tables.places[i].code, int(i));
    return tables;
}

const Tables &tables()
{
    // The file is read on the first call only. C++ lets one thread initialise a local static while
    // others wait, and nothing changes it afterwards, so pointers into it stay valid without a
    // lock.
    static const Tables read = readTables();
    return read;
}

const Place *placeOf(const QString &code)
{
    const Tables &all = tables();
    // " de-by " finds "DE-BY"; the tables must therefore hold their codes in upper case.
    const auto found = all.placeIndex.constFind(code.trimmed().toUpper());
    return found == all.placeIndex.cend() ? nullptr : &all.places[size_t(*found)];
}

// Counts the insertions, deletions and replacements that turn a into b, keeping one row of the
// usual table: "DE-BX" to "DE-BY" is 1.
int editDistance(const QString &a, const QString &b)
{
    std::vector<int> row(size_t(b.size()) + 1);
    for (size_t j = 0; j < row.size(); ++j)
        row[j] = int(j);
    for (qsizetype i = 1; i <= a.size(); ++i) {
        int diagonal = row[0];
        row[0] = int(i);
        for (qsizetype j = 1; j <= b.size(); ++j) {
            const int above = row[size_t(j)];
            row[size_t(j)] = std::min({ above + 1, row[size_t(j) - 1] + 1,
                                        diagonal + (a.at(i - 1) == b.at(j - 1) ? 0 : 1) });
            // The old value is the diagonal neighbour of the next column, and the row has already
            // overwritten it.
            diagonal = above;
        }
    }
    return row.back();
}

} // namespace

QStringList HolidayTables::codes()
{
    QStringList result;
    for (const Place &place : tables().places)
        result << place.code;
    return result;
}

QString HolidayTables::knownCode(const QString &code)
{
    const Place *place = placeOf(code);
    return place ? place->code : QString();
}

QString HolidayTables::placeName(const QString &code)
{
    const Place *place = placeOf(code);
    return place ? place->name : QString();
}

QStringList HolidayTables::nearestCodes(const QString &code, int count)
{
    const QString given = code.trimmed().toUpper();
    const QString country = given.section(QLatin1Char('-'), 0, 0);
    struct Candidate
    {
        int distance;
        bool otherCountry;
        QString code;
    };
    std::vector<Candidate> candidates;
    for (const Place &place : tables().places)
        candidates.push_back({ editDistance(given, place.code),
                               place.code.section(QLatin1Char('-'), 0, 0) != country, place.code });
    std::sort(candidates.begin(), candidates.end(), [](const Candidate &a, const Candidate &b) {
        // false sorts before true, so codes of the given country lead, however far their spelling
        // is; the code itself settles ties.
        return std::tie(a.otherCountry, a.distance, a.code)
                < std::tie(b.otherCountry, b.distance, b.code);
    });
    // Without a known country the spelling alone decides.
    if (candidates.empty() || candidates.front().otherCountry)
        std::stable_sort(
                candidates.begin(), candidates.end(),
                [](const Candidate &a, const Candidate &b) { return a.distance < b.distance; });
    QStringList result;
    for (size_t i = 0; i < candidates.size() && result.size() < count; ++i)
        result << candidates[i].code;
    return result;
}

QStringList HolidayTables::typeNames()
{
    // A new HolidayType needs its name here at the same position, and a letter in typeOfLetter().
    return { QStringLiteral("public"), QStringLiteral("bank"), QStringLiteral("optional"),
             QStringLiteral("observance") };
}

QList<Holiday> HolidayTables::holidays(const QString &code, const QDate &from, const QDate &to,
                                       const QString &language, const QList<HolidayType> &types)
{
    QList<Holiday> result;
    const Place *place = placeOf(code);
    if (!place || !from.isValid() || !to.isValid() || to < from)
        return result;
    const Tables &all = tables();
    // Starts one year early because a holiday of several days may begin in December and run into
    // January: two days from 31 December 2024 still reach 1 January 2025.
    const int firstWanted = std::max(firstYear, from.year() - 1);
    const int lastWanted = std::min(lastYear, to.year());
    for (const int id : place->series) {
        if (id < 0 || size_t(id) >= all.series.size())
            continue;
        const Series &series = all.series[size_t(id)];
        if (!types.contains(series.type))
            continue;
        // at() throws when a series names a position that does not exist.
        const QString name = nameIn(all.names.at(size_t(series.name)), language);
        // A copy, because the computed dates are added to it and the shared tables must not
        // change.
        std::vector<QDate> starts = series.dates;
        for (const Run &run : series.runs) {
            for (int year = std::max(run.first, firstWanted);
                 year <= std::min(run.last, lastWanted); ++year)
                starts.push_back(runDate(run, year));
        }
        for (const QDate &start : starts) {
            for (int day = 0; day < series.days; ++day) {
                const QDate date = start.addDays(day);
                // Each day is tested by itself, so a holiday that straddles an end of the range
                // keeps just the days inside.
                if (date >= from && date <= to)
                    result.append({ date, name, series.type, series.substitute });
            }
        }
    }
    // Also puts equal entries side by side, which std::unique needs. They arise when two series of
    // a place give the same name on the same day.
    std::sort(result.begin(), result.end(), [](const Holiday &a, const Holiday &b) {
        return std::tie(a.date, a.name, a.substitute) < std::tie(b.date, b.name, b.substitute);
    });
    result.erase(std::unique(result.begin(), result.end(),
                             [](const Holiday &a, const Holiday &b) {
                                 return a.date == b.date && a.name == b.name
                                         && a.substitute == b.substitute;
                             }),
                 result.end());
    return result;
}

QString HolidayTables::source()
{
    return tables().source;
}
