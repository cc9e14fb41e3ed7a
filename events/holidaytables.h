// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef HOLIDAYTABLES_H
#define HOLIDAYTABLES_H

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

// The kinds of day the tables know: public holidays, bank holidays, optional holidays (given by
// many employers, by none by law) and observances (days marked, not free).
enum class HolidayType { Public, Bank, Optional, Observance };

// One holiday on one date. A substitute day (the weekday a holiday is observed on when it falls
// on a weekend) carries its holiday's own name.
struct Holiday
{
    QDate date;
    QString name;
    HolidayType type = HolidayType::Public;
    bool substitute = false;
};

// The holidays of countries and their states (codes such as "DE", "DE-BY", "GB-SCT"),
// read from the tables compiled into the program. Thread-safe.
namespace HolidayTables {

// The first and last year the tables cover.
constexpr int firstYear = 1970;
constexpr int lastYear = 2100;

// Every code, sorted.
QStringList codes();
// The code as the tables write it (upper case), or an empty text when they lack it.
QString knownCode(const QString &code);
// The name of the country in English, of a state as the data set gives it (Bayern).
QString placeName(const QString &code);
// Up to count codes nearest to code by spelling: those of its country first.
QStringList nearestCodes(const QString &code, int count);
// The names of the types as options write them ("public", "bank", "optional", "observance"),
// in the order of HolidayType.
QStringList typeNames();
// The holidays of the types asked for of code from..to in date order, named in language (a
// language tag such as "en-us" or "de"): in that tag where the tables have it, else in its
// base language, else in the country's own language.
QList<Holiday> holidays(const QString &code, const QDate &from, const QDate &to,
                        const QString &language,
                        const QList<HolidayType> &types = { HolidayType::Public });
// Where the tables come from: the data set's name and version.
QString source();

} // namespace HolidayTables

#endif // HOLIDAYTABLES_H
