// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/calendarfilespanel.h"
#include "canvas/pageengine.h"
#include "settings/settingsfile.h"
#include "settings/settingsoptions.h"
#include "canvasfixture.h"
#include "events/eventcalendar.h"
#include "events/holidaytables.h"
#include "settings/printsettings.h"
#include "templates/monthpage.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QPainter>
#include <QTest>

#include <map>
#include <set>

namespace {

// The data set's own holidays by place and year, as "yyyy-MM-dd name" lines.
std::map<std::pair<QString, int>, std::set<QString>> referenceHolidays()
{
    // The key is the place code and the year. The line "DE 2027-01-01 Neujahr" becomes the entry
    // "2027-01-01 Neujahr" under DE and 2027.
    std::map<std::pair<QString, int>, std::set<QString>> reference;
    QFile file(QStringLiteral(TESSARAYS_FIXTURES "/holidays-reference.txt"));
    // A file that cannot be opened gives an empty map, not a failure. The caller has to check that
    // it got something.
    if (!file.open(QIODevice::ReadOnly))
        return reference;
    const QStringList lines = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'));
    for (const QString &line : lines) {
        if (line.isEmpty() || line.startsWith(QLatin1Char('#')))
            continue;
        const QString code = line.section(QLatin1Char(' '), 0, 0);
        // Takes everything after the first space, so names of several words stay whole.
        const QString rest = line.section(QLatin1Char(' '), 1);
        // The first four characters of the rest are the year. The set orders the entries and folds
        // repeated lines into one.
        reference[{ code, rest.left(4).toInt() }].insert(rest);
    }
    return reference;
}

// The public holidays of 2026 to 2028 as the governments publish them (the US Office of Personnel
// Management's federal holidays, GOV.UK's bank holidays of England and Wales, Ontario's
// Employment Standards Act, the holiday laws of Germany, Bavaria, Austria, France, Italy,
// Poland, Sweden, Ireland, Belgium, Portugal and Norway): MMDD, with s for a day off in place of
// a holiday on a weekend.
struct PublishedYear
{
    // A country code, or a country and region joined by a hyphen such as DE-BY, in the form that
    // HolidayTables::holidays() takes.
    const char *code;
    int year;
    const char *days;
};

// In the US row of 2027, 0704 is a Sunday and 0705s the Monday off for it, while 1231s is the
// Friday off for New Year's Day 2028, a Saturday. Some rows give only the day off: GB-ENG 2028 has
// 0103s but no 0101. governmentsLists() allows the tables to name such a weekend day as well.
const PublishedYear publishedYears[] = {
    { "US", 2026, "0101 0119 0216 0525 0619 0703s 0704 0907 1012 1111 1126 1225" },
    { "US", 2027, "0101 0118 0215 0531 0618s 0619 0704 0705s 0906 1011 1111 1125 1224s 1225 1231s" },
    { "US", 2028, "0101 0117 0221 0529 0619 0704 0904 1009 1110s 1111 1123 1225" },
    { "DE", 2026, "0101 0403 0406 0501 0514 0525 1003 1225 1226" },
    { "DE", 2027, "0101 0326 0329 0501 0506 0517 1003 1225 1226" },
    { "DE", 2028, "0101 0414 0417 0501 0525 0605 1003 1225 1226" },
    { "AT", 2026, "0101 0106 0406 0501 0514 0525 0604 0815 1026 1101 1208 1225 1226" },
    { "AT", 2027, "0101 0106 0329 0501 0506 0517 0527 0815 1026 1101 1208 1225 1226" },
    { "AT", 2028, "0101 0106 0417 0501 0525 0605 0615 0815 1026 1101 1208 1225 1226" },
    { "FR", 2026, "0101 0406 0501 0508 0514 0525 0714 0815 1101 1111 1225" },
    { "FR", 2027, "0101 0329 0501 0506 0508 0517 0714 0815 1101 1111 1225" },
    { "FR", 2028, "0101 0417 0501 0508 0525 0605 0714 0815 1101 1111 1225" },
    { "IT", 2026, "0101 0106 0405 0406 0425 0501 0602 0815 1004 1101 1208 1225 1226" },
    { "IT", 2027, "0101 0106 0328 0329 0425 0501 0602 0815 1004 1101 1208 1225 1226" },
    { "IT", 2028, "0101 0106 0416 0417 0425 0501 0602 0815 1004 1101 1208 1225 1226" },
    { "PL", 2026, "0101 0106 0405 0406 0501 0503 0524 0604 0815 1101 1111 1224 1225 1226" },
    { "PL", 2027, "0101 0106 0328 0329 0501 0503 0516 0527 0815 1101 1111 1224 1225 1226" },
    { "PL", 2028, "0101 0106 0416 0417 0501 0503 0604 0615 0815 1101 1111 1224 1225 1226" },
    { "SE", 2026, "0101 0106 0403 0405 0406 0501 0514 0524 0606 0620 1031 1225 1226" },
    { "SE", 2027, "0101 0106 0326 0328 0329 0501 0506 0516 0606 0626 1106 1225 1226" },
    { "SE", 2028, "0101 0106 0414 0416 0417 0501 0525 0604 0606 0624 1104 1225 1226" },
    { "IE", 2026, "0101 0202 0317 0406 0504 0601 0803 1026 1225 1226" },
    { "IE", 2027, "0101 0201 0317 0329 0503 0607 0802 1025 1225 1226" },
    { "IE", 2028, "0101 0207 0317 0417 0501 0605 0807 1030 1225 1226" },
    { "BE", 2026, "0101 0406 0501 0514 0525 0721 0815 1101 1111 1225" },
    { "BE", 2027, "0101 0329 0501 0506 0517 0721 0815 1101 1111 1225" },
    { "BE", 2028, "0101 0417 0501 0525 0605 0721 0815 1101 1111 1225" },
    { "PT", 2026, "0101 0403 0405 0425 0501 0604 0610 0815 1005 1101 1201 1208 1225" },
    { "PT", 2027, "0101 0326 0328 0425 0501 0527 0610 0815 1005 1101 1201 1208 1225" },
    { "PT", 2028, "0101 0414 0416 0425 0501 0610 0615 0815 1005 1101 1201 1208 1225" },
    { "NO", 2026, "0101 0402 0403 0405 0406 0501 0514 0517 0524 0525 1225 1226" },
    { "NO", 2027, "0101 0325 0326 0328 0329 0501 0506 0516 0517 1225 1226" },
    { "NO", 2028, "0101 0413 0414 0416 0417 0501 0517 0525 0604 0605 1225 1226" },
    { "DE-BY", 2026, "0101 0106 0403 0406 0501 0514 0525 0604 1003 1101 1225 1226" },
    { "DE-BY", 2027, "0101 0106 0326 0329 0501 0506 0517 0527 1003 1101 1225 1226" },
    { "DE-BY", 2028, "0101 0106 0414 0417 0501 0525 0605 0615 1003 1101 1225 1226" },
    { "CA-ON", 2026, "0101 0216 0403 0518 0701 0907 1012 1225 1226" },
    { "CA-ON", 2027, "0101 0215 0326 0524 0701 0906 1011 1225 1226" },
    { "CA-ON", 2028, "0101 0221 0414 0522 0701 0904 1009 1225 1226" },
    { "GB-ENG", 2026, "0101 0403 0406 0504 0525 0831 1225 1228s" },
    { "GB-ENG", 2027, "0101 0326 0329 0503 0531 0830 1227s 1228s" },
    { "GB-ENG", 2028, "0103s 0414 0417 0501 0529 0828 1225 1226" },
};

} // namespace

// The tests climb from the data to the screen. The first ones ask HolidayTables directly for
// dates, names and languages. The next go through SettingsOptions, as a command line would, and
// through the EventCalendar that loadEventCalendar() fills. The last ones check the drawn month
// page, a settings file written and read back, and the designer's panel.
class TestHolidays : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // QTest calls this once, before any of the tests below.
    void initTestCase() { initTestEnvironment(); }
    void tablesGiveTheDataSetsDates();
    void governmentsLists();
    void governmentsNames_data();
    void governmentsNames();
    void namesInThePageLanguage_data();
    void namesInThePageLanguage();
    void codes_data();
    void codes();
    void typesShown_data();
    void typesShown();
    void drawnAsSpecialDates_data();
    void drawnAsSpecialDates();
    void keptInSettingsFiles();
    void designerFollowsPageLanguage();
};

// Every holiday of the sampled places and years, and no other, with the same name.
void TestHolidays::tablesGiveTheDataSetsDates()
{
    const auto reference = referenceHolidays();
    // Without this a missing or empty reference file would leave the loop nothing to compare, and
    // the test would pass.
    QVERIFY(reference.size() >= 10);
    for (const auto &[place, expected] : reference) {
        const auto &[code, year] = place;
        std::set<QString> fromTables;
        for (const Holiday &holiday :
             HolidayTables::holidays(code, QDate(year, 1, 1), QDate(year, 12, 31), QString()))
            fromTables.insert(holiday.date.toString(Qt::ISODate) + QLatin1Char(' ')
                              + holiday.name
                              + (holiday.substitute ? QStringLiteral(" [substitute]")
                                                    : QString()));
        // The sets are compared whole first. Only on a mismatch are the two one-way differences
        // worked out, so that the message can name both what is absent and what is too many.
        if (fromTables != expected) {
            QStringList missing;
            QStringList extra;
            for (const QString &entry : expected)
                if (!fromTables.count(entry))
                    missing << entry;
            for (const QString &entry : fromTables)
                if (!expected.count(entry))
                    extra << entry;
            // Ends the test at the first place and year that differ, so later ones go unreported
            // until this one agrees. The two lists go into one arg() call, so that a percent sign
            // in the first could not be taken for a place marker.
            QFAIL(qPrintable(QStringLiteral("%1 %2: missing %3; not in the data set %4")
                                     .arg(code)
                                     .arg(year)
                                     .arg(missing.join(QStringLiteral(", ")),
                                          extra.join(QStringLiteral(", ")))));
        }
    }
}

// Every day of a government's list is a public holiday of the tables (a substitute day where
// the list gives the day off in place of a holiday on a weekend), and the tables add no other
// day but a holiday's own day on a weekend whose substitute the list gives.
void TestHolidays::governmentsLists()
{
    for (const PublishedYear &published : publishedYears) {
        const QString code = QString::fromLatin1(published.code);
        const int year = published.year;
        // The flag is part of the key: a day off that the tables give as an ordinary holiday is
        // reported as missing, although its date is right.
        std::set<std::pair<QDate, bool>> expected;
        // "0705s" in 2027 becomes 5 July 2027 with the flag true, and "0704" becomes 4 July with
        // the flag false.
        for (const QString &day : QString::fromLatin1(published.days).split(QLatin1Char(' ')))
            expected.insert({ QDate(year, day.left(2).toInt(), day.mid(2, 2).toInt()),
                              day.endsWith(QLatin1Char('s')) });
        const QList<Holiday> holidays =
                HolidayTables::holidays(code, QDate(year, 1, 1), QDate(year, 12, 31), QString());
        std::set<std::pair<QDate, bool>> fromTables;
        // Filled for the whole year before the second check below, because a day off can come
        // after its holiday: 27 December stands in for 25 December.
        QStringList observedNames;
        for (const Holiday &holiday : holidays) {
            fromTables.insert({ holiday.date, holiday.substitute });
            if (holiday.substitute)
                observedNames << holiday.name;
        }
        // First direction: whatever the list has must be in the tables.
        for (const auto &day : expected)
            QVERIFY2(fromTables.count(day),
                     qPrintable(QStringLiteral("%1: %2%3 is missing")
                                        .arg(code, day.first.toString(Qt::ISODate),
                                             day.second ? QStringLiteral(" (substitute)")
                                                        : QString())));
        // Second direction: whatever else the tables have must be excused by a substitute day of
        // the same name.
        for (const Holiday &holiday : holidays) {
            if (expected.count({ holiday.date, holiday.substitute }))
                continue;
            // Qt numbers Saturday 6 and Sunday 7, so the comparison covers just the weekend. In
            // England in 2027 Christmas Day is a Saturday and the list has only its day off,
            // 1227s. An entry for 25 December passes if a substitute day of that year bears the
            // same name; without one it would fail.
            const bool weekendWithSubstitute = holiday.date.dayOfWeek() >= Qt::Saturday
                    && !holiday.substitute && observedNames.contains(holiday.name);
            QVERIFY2(weekendWithSubstitute,
                     qPrintable(QStringLiteral("%1: %2 %3 is not on the list")
                                        .arg(code, holiday.date.toString(Qt::ISODate),
                                             holiday.name)));
        }
    }
}

void TestHolidays::governmentsNames_data()
{
    // QTest turns a plain literal streamed into a row into a QString, so the code and locale
    // columns have to stay QString.
    QTest::addColumn<QString>("code");
    QTest::addColumn<QDate>("date");
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("name");

    QTest::newRow("US, English") << "US" << QDate(2026, 7, 4) << "en_US"
                                 << QStringLiteral("Independence Day");
    // The same day as the row above in another language of the same country: the name must follow
    // the locale and not only the place.
    QTest::newRow("US, Spanish (USA.gov en español)")
            << "US" << QDate(2026, 7, 4) << "es_US" << QStringLiteral("Día de la Independencia");
    QTest::newRow("US, English, 2028") << "US" << QDate(2028, 9, 4) << "en_US"
                                       << QStringLiteral("Labor Day");
    QTest::newRow("Ontario, English") << "CA-ON" << QDate(2027, 7, 1) << "en_CA"
                                      << QStringLiteral("Canada Day");
    QTest::newRow("Ontario, French") << "CA-ON" << QDate(2027, 7, 1) << "fr_CA"
                                     << QStringLiteral("Fête du Canada");
    QTest::newRow("Belgium, Dutch") << "BE" << QDate(2027, 7, 21) << "nl_BE"
                                    << QStringLiteral("Nationale feestdag");
    QTest::newRow("Belgium, French") << "BE" << QDate(2027, 7, 21) << "fr_BE"
                                     << QStringLiteral("Fête nationale");
    QTest::newRow("Poland, Polish") << "PL" << QDate(2028, 11, 11) << "pl_PL"
                                    << QStringLiteral("Narodowe Święto Niepodległości");
    // Language and country need not belong together: a British locale gets the English name of a
    // Polish holiday.
    QTest::newRow("Poland, English") << "PL" << QDate(2028, 11, 11) << "en_GB"
                                     << QStringLiteral("Independence Day");
    QTest::newRow("Germany") << "DE" << QDate(2026, 10, 3) << "de_DE"
                             << QStringLiteral("Tag der Deutschen Einheit");
    QTest::newRow("Bavaria") << "DE-BY" << QDate(2027, 1, 6) << "de_DE"
                             << QStringLiteral("Heilige Drei Könige");
    QTest::newRow("Austria") << "AT" << QDate(2027, 10, 26) << "de_AT"
                             << QStringLiteral("Nationalfeiertag");
    QTest::newRow("France") << "FR" << QDate(2028, 11, 11) << "fr_FR"
                            << QStringLiteral("Armistice 1918");
    QTest::newRow("Italy") << "IT" << QDate(2026, 6, 2) << "it_IT"
                           << QStringLiteral("Festa della Repubblica");
    QTest::newRow("Sweden") << "SE" << QDate(2027, 6, 26) << "sv_SE"
                            << QStringLiteral("midsommardagen");
    QTest::newRow("Ireland") << "IE" << QDate(2027, 12, 25) << "en_IE"
                             << QStringLiteral("Christmas Day");
    QTest::newRow("Portugal") << "PT" << QDate(2026, 12, 1) << "pt_PT"
                              << QStringLiteral("Restauração da Independência");
    QTest::newRow("Norway") << "NO" << QDate(2027, 5, 17) << "nb_NO"
                            << QStringLiteral("Grunnlovsdagen");
    QTest::newRow("England") << "GB-ENG" << QDate(2026, 5, 4) << "en_GB"
                             << QStringLiteral("Early May bank holiday");
}

void TestHolidays::governmentsNames()
{
    QFETCH(QString, code);
    QFETCH(QDate, date);
    QFETCH(QString, locale);
    QFETCH(QString, name);
    QStringList names;
    // The same date at both ends asks for that single day, since both ends of the range count.
    for (const Holiday &holiday : HolidayTables::holidays(code, date, date, locale))
        names << holiday.name;
    // The name only has to be among those of the day, so a second holiday on the same date does no
    // harm. The message lists what was found instead.
    QVERIFY2(names.contains(name), qPrintable(names.join(QStringLiteral(", "))));
}

void TestHolidays::namesInThePageLanguage_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QDate>("date");
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("name");
    // Tells the day off from the holiday itself. The name is the same for both, as the two
    // Independence Day rows show, so only this flag separates them.
    QTest::addColumn<bool>("substitute");

    QTest::newRow("German holiday in French")
            << "DE-BY" << QDate(2027, 1, 1) << "fr" << QStringLiteral("Nouvel An") << false;
    // An empty language means the country's own, as in the tests of whole years above.
    QTest::newRow("in the country's language")
            << "DE-BY" << QDate(2027, 1, 1) << QString() << QStringLiteral("Neujahr") << false;
    // No Swedish name exists for this day, so the Greek one is expected and not an empty name or
    // an English one.
    QTest::newRow("a language the data lacks: the country's")
            << "GR" << QDate(2027, 10, 28) << "sv"
            << QStringLiteral("Επέτειος του Όχι") << false;
    QTest::newRow("US in American English, the holiday itself")
            << "US" << QDate(2027, 7, 4) << "en_US" << QStringLiteral("Independence Day")
            << false;
    QTest::newRow("US in American English, the day off")
            << "US" << QDate(2027, 7, 5) << "en_US" << QStringLiteral("Independence Day")
            << true;
    // 19 June 2027 is a Saturday, so the day off in the next row is the Friday before. These two
    // rows write the language with a hyphen and others with an underscore; both forms must work.
    QTest::newRow("Juneteenth itself") << "US" << QDate(2027, 6, 19) << "en-US"
                                       << QStringLiteral("Juneteenth") << false;
    QTest::newRow("Juneteenth observed") << "US" << QDate(2027, 6, 18) << "en-US"
                                         << QStringLiteral("Juneteenth") << true;
    // New Year's Day 2028 is a Saturday, so its day off falls on the last day of 2027. It has to
    // be found although the holiday itself lies outside the dates asked for.
    QTest::newRow("New Year observed the year before")
            << "US" << QDate(2027, 12, 31) << "en_US" << QStringLiteral("New Year’s Day") << true;
    QTest::newRow("US Labor Day in American English")
            << "US" << QDate(2027, 9, 6) << "en_US" << QStringLiteral("Labor Day") << false;
    // The same day as the row above: the American spelling belongs to en_US alone, and en_GB falls
    // back to the name kept for plain English.
    QTest::newRow("US Labor Day, the base language when the region has none")
            << "US" << QDate(2027, 9, 6) << "en_GB" << QStringLiteral("Labour Day") << false;
    QTest::newRow("US in German, the day off")
            << "US" << QDate(2027, 7, 5) << "de_DE" << QStringLiteral("Unabhängigkeitstag")
            << true;
    // Austrian German has a word of its own for Christmas Day, which must win over the general
    // German name when the locale is de_AT.
    QTest::newRow("Austria in Austrian German")
            << "AT" << QDate(2027, 12, 25) << "de_AT" << QStringLiteral("Christtag") << false;
    QTest::newRow("Austria in German") << "AT" << QDate(2027, 12, 26) << "de_DE"
                                       << QStringLiteral("2. Weihnachtstag") << false;
    QTest::newRow("Appenzell Innerrhoden in Swiss German")
            << "CH-AI" << QDate(2027, 12, 26) << "de_CH" << QStringLiteral("Stephanstag")
            << false;
    // The holiday is on 31 March, a Sunday in 2024, so its day off moves forward to Monday, 1
    // April.
    QTest::newRow("California's César Chávez Day observed on Monday")
            << "US-CA" << QDate(2024, 4, 1) << "en_US" << QStringLiteral("César Chávez Day")
            << true;
    // The holiday is on 26 March, a Saturday in 2022, so here the day off moves back to the
    // Friday.
    QTest::newRow("Hawaii's Kuhio Day observed on Friday")
            << "US-HI" << QDate(2022, 3, 25) << "en_US"
            << QStringLiteral("Prince Jonah Kuhio Kalanianaole Day") << true;
}

void TestHolidays::namesInThePageLanguage()
{
    QFETCH(QString, code);
    QFETCH(QDate, date);
    QFETCH(QString, language);
    QFETCH(QString, name);
    QFETCH(bool, substitute);
    const QList<Holiday> holidays = HolidayTables::holidays(code, date, date, language);
    // Exactly one entry is allowed: a holiday and a day off both given for the same date would
    // fail. The check also keeps first() below from an empty list.
    QCOMPARE(holidays.size(), 1);
    QCOMPARE(holidays.first().name, name);
    QCOMPARE(holidays.first().substitute, substitute);
}

void TestHolidays::codes_data()
{
    QTest::addColumn<QString>("given");
    QTest::addColumn<QString>("error"); // part of the message; empty when taken
    QTest::addColumn<QStringList>("taken");

    // Lower case is accepted, and the settings hold the code in capitals.
    QTest::newRow("country and states") << "us" << QString() << QStringList { "US" };
    QTest::newRow("state") << "GB-SCT" << QString() << QStringList { "GB-SCT" };
    // Refused codes leave the last column empty, since codes() does not look at the settings after
    // an error.
    QTest::newRow("unknown state: its country's codes")
            << "DE-XY" << "the nearest codes are DE-" << QStringList();
    QTest::newRow("unknown country") << "QQ" << "no public holidays are known for QQ"
                                     << QStringList();
}

void TestHolidays::codes()
{
    QFETCH(QString, given);
    QFETCH(QString, error);
    QFETCH(QStringList, taken);
    PageSettings settings;
    PrintSettings print;
    // Goes through the same reading of arguments as typesShown(). An empty message means that the
    // options were taken.
    const QString message = SettingsOptions::read(
            SettingsOptions::fromArguments({ "--holidays=" + given, "--from=2027-01-01" }),
            settings, print);
    // Rows that expect success end here. The check of the offered codes below is for refusals
    // only.
    if (error.isEmpty()) {
        QVERIFY2(message.isEmpty(), qPrintable(message));
        QCOMPARE(settings.holidays, taken);
        return;
    }
    QVERIFY2(message.contains(error), qPrintable(message));
    // Five codes are offered, each one the tables have.
    const QStringList offered =
            message.section(QStringLiteral("are "), -1).split(QStringLiteral(", "));
    QCOMPARE(offered.size(), 5);
    for (const QString &code : offered)
        QVERIFY2(!HolidayTables::knownCode(code).isEmpty(), qPrintable(code));
}

void TestHolidays::typesShown_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QDate>("date");
    QTest::addColumn<QString>("types");
    QTest::addColumn<QString>("shown"); // empty when none

    // Christmas Day 2027 is a Saturday, so the Friday before it is the public day off. By default
    // that is what 24 December shows, with the marker for a substitute day.
    QTest::newRow("Christmas Eve in the US, by default")
            << "US" << QDate(2027, 12, 24) << QString()
            << QStringLiteral("Christmas Day (substitute day)");
    // The same date as above with another kind asked for: now only the optional day shows, and the
    // public day off is gone.
    QTest::newRow("Christmas Eve in the US, optional days asked for")
            << "US" << QDate(2027, 12, 24) << "optional" << QStringLiteral("Christmas Eve");
    // An empty name expects nothing at all on the day. The next row has the same date and shows
    // that the tables do know it, as an optional day.
    QTest::newRow("Easter Monday in Ontario is no public holiday")
            << "CA-ON" << QDate(2026, 4, 6) << QString() << QString();
    // Several kinds are given as one argument, separated by a comma.
    QTest::newRow("Easter Monday in Ontario, optional days asked for")
            << "CA-ON" << QDate(2026, 4, 6) << "public,optional" << QStringLiteral("Easter Monday");
    QTest::newRow("Mother's Day, an observance")
            << "GB-ENG" << QDate(2026, 3, 15) << "observance" << QStringLiteral("Mother’s Day");
    QTest::newRow("Mother's Day not by default")
            << "GB-ENG" << QDate(2026, 3, 15) << QString() << QString();
    // The name is in English although the place is Austria, because typesShown() sets the locale
    // to en_US for every row.
    QTest::newRow("Austria's bank holiday on Christmas Eve")
            << "AT" << QDate(2027, 12, 24) << "bank" << QStringLiteral("Christmas Eve");
}

// Public holidays by default; the other kinds only where asked for, and then only they.
void TestHolidays::typesShown()
{
    QFETCH(QString, code);
    QFETCH(QDate, date);
    QFETCH(QString, types);
    QFETCH(QString, shown);
    QStringList arguments { "--holidays=" + code, "--locale=en_US", "--from=2026-01-01" };
    // With no kinds in the row the option is left out altogether, which is what tests the default.
    if (!types.isEmpty())
        arguments << "--holiday-types=" + types;
    PageSettings settings;
    PrintSettings print;
    const QString error =
            SettingsOptions::read(SettingsOptions::fromArguments(arguments), settings, print);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    EventCalendar calendar;
    // The settings just read, codes, kinds and locale together, decide what goes into the
    // calendar. An empty result means that loading reported no problem.
    QVERIFY(loadEventCalendar(settings, calendar).isEmpty());
    // The tests here expand the calendar over the dates they need before they ask for the
    // occurrences on a day.
    calendar.expand(date, date);
    QStringList names;
    for (const EventOccurrence &occurrence : calendar.occurrencesOn(date))
        names << occurrence.summary;
    // The whole list must match, so another event on the day fails too. An empty name stands for
    // an empty list, not for a list with one empty name.
    QCOMPARE(names, shown.isEmpty() ? QStringList() : QStringList { shown });
}

// The holidays reach the pages as all-day special dates, in the page language; only the day
// off in place of a holiday on a weekend says it is a substitute day.
void TestHolidays::drawnAsSpecialDates_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("holiday");
    // The text for the day off, with its marker in the page language. The holiday column has the
    // same name without it.
    QTest::addColumn<QString>("substitute");

    QTest::newRow("American English") << "en_US" << QStringLiteral("Independence Day")
                                      << QStringLiteral("Independence Day (substitute day)");
    QTest::newRow("German") << "de_DE" << QStringLiteral("Unabhängigkeitstag")
                            << QStringLiteral("Unabhängigkeitstag (Ersatztag)");
    QTest::newRow("Polish, which the data set gives no marker")
            << "pl_PL" << QStringLiteral("Narodowe Święto Niepodległości")
            << QStringLiteral("Narodowe Święto Niepodległości (dzień zastępczy)");
}

void TestHolidays::drawnAsSpecialDates()
{
    QFETCH(QString, locale);
    QFETCH(QString, holiday);
    QFETCH(QString, substitute);
    PageEngine canvas;
    setUpCanvas(canvas, QDate(2027, 7, 1), 20);
    // The holidays and the locale have to be in place before loadEventCalendar() below reads the
    // canvas's settings.
    changeSettings(canvas, [&](PageSettings &settings) {
        settings.holidays = QStringList { "US" };
        settings.locale = locale;
    });
    EventCalendar calendar;
    QVERIFY(loadEventCalendar(canvas.settings(), calendar).isEmpty());
    // The canvas gets its calendar first, then the dates to cover, and only then is it asked about
    // single days.
    canvas.setEventCalendar(calendar);
    canvas.coverEvents(20, QDate(2027, 7, 1));
    canvas.setDate(QDate(2027, 7, 1));
    QVERIFY(canvas.hasAllDayEventOn(QDate(2027, 7, 5)));
    // The day off is Monday, 5 July, and must not run on into the Tuesday.
    QVERIFY(!canvas.hasAllDayEventOn(QDate(2027, 7, 6)));

    // Holds the calendar by reference, so it sees the dates that the expand() call below adds.
    const auto namesOn = [&](const QDate &date) {
        QStringList names;
        for (const EventOccurrence &occurrence : calendar.occurrencesOn(date))
            names << occurrence.summary;
        return names;
    };
    calendar.expand(QDate(2027, 7, 1), QDate(2027, 7, 31));
    // 4 July 2027 is a Sunday: the holiday itself has the plain name, and the Monday after it the
    // name with the marker.
    QCOMPARE(namesOn(QDate(2027, 7, 4)), QStringList { holiday });
    QCOMPARE(namesOn(QDate(2027, 7, 5)), QStringList { substitute });

    RecordingDevice device;
    record(device, [&](QPainter &painter) { drawMonthPage(canvas, painter, true); });
    // Only the first six characters have to match, "Indepe" for the English row, so the name is
    // found whether it is drawn whole, cut short or followed by the marker. It is enough that one
    // such text is on the page.
    const std::vector<DrawCall> texts = device.select([&](const DrawCall &call) {
        return call.kind == DrawCall::Text && call.text.startsWith(holiday.left(6));
    });
    QVERIFY(!texts.empty());
}

// A settings file holds the codes as a list and the moon as a flag, and gives them back.
void TestHolidays::keptInSettingsFiles()
{
    // The directory and the file in it are removed when this object goes out of scope, after a
    // failed check too.
    QTemporaryDir dir;
    const QString fileName = dir.filePath(QStringLiteral("holidays.json"));
    // Each option has a list of values. A flag such as the moon has an empty list, and being
    // present at all is what turns it on.
    const PresetValues values { { "holidays", { "DE-BY", "GB-SCT" } }, { "moon", {} } };
    QString error;
    QVERIFY2(PresetFile::write(fileName, values, error), qPrintable(error));
    QFile file(fileName);
    QVERIFY(file.open(QIODevice::ReadOnly));
    // Parses the file as plain JSON, apart from PresetFile::read(), so that a mistake shared by
    // writing and reading would still show. The codes must be an array of two and the flag a JSON
    // true.
    const QJsonObject object = QJsonDocument::fromJson(file.readAll()).object();
    QCOMPARE(object.value(QStringLiteral("holidays")).toArray().size(), 2);
    QCOMPARE(object.value(QStringLiteral("moon")).toBool(), true);

    PresetValues read;
    QStringList ignored;
    QVERIFY2(PresetFile::read(fileName, read, ignored, error), qPrintable(error));
    // The flag went out as an empty list and into the file as true, and it has to come back as an
    // empty list for the two to be equal.
    QCOMPARE(read, values);
    PageSettings settings;
    PrintSettings print;
    // The last step takes the values that were read, not the ones written, into the settings, so
    // the check covers the whole way from file to page settings.
    QVERIFY(SettingsOptions::read(read, settings, print).isEmpty());
    QCOMPARE(settings.holidays, QStringList({ "DE-BY", "GB-SCT" }));
    QVERIFY(settings.moon);
}

// The designer names the holidays again when the page language changes.
void TestHolidays::designerFollowsPageLanguage()
{
    SpecialDatesPanel panel;
    int reads = 0;
    EventCalendar calendar;
    // Connected before the panel gets any settings, so no reading is missed. Each signal replaces
    // the calendar kept here and is counted.
    connect(&panel, &SpecialDatesPanel::calendarRead, this, [&](const EventCalendar &given) {
        ++reads;
        calendar = given;
    });
    const QDate newYear(2027, 1, 1);
    // Looks up the first event of 1 January in the calendar received last. With no events it
    // returns an empty name, so that first() is not called on an empty list.
    const auto shownName = [&]() {
        calendar.expand(newYear, newYear);
        const QList<EventOccurrence> shown = calendar.occurrencesOn(newYear);
        return shown.isEmpty() ? QString() : shown.first().summary;
    };
    PageSettings settings;
    settings.locale = QStringLiteral("de_DE");
    settings.holidays = QStringList { "DE-BY" };
    panel.followSettings(settings);
    panel.setSettings(settings);
    // Either of the two calls above may have caused a reading, so only its having happened is
    // asked for, not how often.
    QVERIFY(reads > 0);
    QCOMPARE(shownName(), QStringLiteral("Neujahr"));

    settings.locale = QStringLiteral("fr_FR");
    // Only the locale has changed and only this call is made. If the panel did not read again, the
    // calendar kept here would still say "Neujahr".
    panel.followSettings(settings);
    QCOMPARE(shownName(), QStringLiteral("Nouvel An"));
    // Other changes read nothing again.
    const int before = reads;
    // A setting that has no bearing on holiday names. The count must stay exactly where it was, or
    // every small change in the designer would read the calendars afresh.
    settings.spacingMm = 5;
    panel.followSettings(settings);
    QCOMPARE(reads, before);
}

// Creates the application object that the panel and the painting need before any test runs.
QTEST_MAIN(TestHolidays)
#include "tst_holidays.moc"
