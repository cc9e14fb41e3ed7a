#ifndef HOLIDAYTABLES_H
#define HOLIDAYTABLES_H

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

// One public holiday on one date.
struct Holiday
{
    QDate date;
    QString name;
};

// The public holidays of countries and their states (codes such as "DE", "DE-BY", "GB-SCT"),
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
// The holidays of code from..to in date order, named in language (a two-letter code such as
// "de") where the tables have that name, else in the country's own language.
QList<Holiday> holidays(const QString &code, const QDate &from, const QDate &to,
                        const QString &language);
// Where the tables come from: the data set's name and version.
QString source();

} // namespace HolidayTables

#endif // HOLIDAYTABLES_H
