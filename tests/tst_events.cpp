// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/translation.h"
#include "events/eventcalendar.h"
#include "givenwarnings.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>
#include <QTranslator>

#include <cstdio>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <unistd.h>

namespace {

// TESSARAYS_FIXTURES has to be defined by the build as a string literal, since the compiler joins
// it to "/events/" inside QStringLiteral. An empty name gives the folder itself with a slash at
// its end, which unreadableFile_data uses as a path that exists but is no file.
QString fixture(const QString &name)
{
    return QStringLiteral(TESSARAYS_FIXTURES "/events/") + name;
}

// One occurrence as a line: date, "all-day" or the times, "<" where it goes on from the
// day before and ">" where it goes on to the next, then the summary.
QString describe(const EventOccurrence &occurrence)
{
    // The times are those of the whole event, not of the part that falls on this day: a night
    // shift from 22:00 to 06:00 reads "22:00-06:00" on both of its days, and only the marks tell
    // them apart.
    const QString when = occurrence.allDay
            ? QStringLiteral("all-day")
            : occurrence.start.toString(u"HH:mm") + u'-' + occurrence.end.toString(u"HH:mm");
    // Each mark brings its own leading space, so a day without marks has a single space before the
    // summary, and a middle day reads "2027-01-31 all-day < > Trip".
    return occurrence.date.toString(Qt::ISODate) + u' ' + when
            + (occurrence.continuesFromPreviousDay ? QStringLiteral(" <") : QString())
            + (occurrence.continuesToNextDay ? QStringLiteral(" >") : QString()) + u' '
            + occurrence.summary;
}

// Every occurrence from..to in the order shown, checking on the way that each day's
// queries agree with its list.
QStringList shown(const EventCalendar &calendar, QDate from, QDate to)
{
    // Failures come back as a one-line list instead of being checked here, because the QTest
    // macros leave a function with a plain return. The caller's comparison with its expected list
    // then fails and prints that line.
    QStringList lines;
    // Both ends belong to the range. With from after to the loop does not run and the list is
    // empty.
    for (QDate date = from; date <= to; date = date.addDays(1)) {
        const QList<EventOccurrence> day = calendar.occurrencesOn(date);
        bool allDay = false;
        for (const EventOccurrence &occurrence : day) {
            if (occurrence.date != date)
                return { QStringLiteral("wrong date in ") + describe(occurrence) };
            allDay = allDay || occurrence.allDay;
            lines << describe(occurrence);
        }
        // Checked for days without entries too, so a day that hasEvent reports but occurrencesOn
        // leaves empty is caught, as is the reverse. A timed entry alone must not make
        // hasAllDayEvent true.
        if (calendar.hasEvent(date) != !day.isEmpty() || calendar.hasAllDayEvent(date) != allDay)
            return { QStringLiteral("queries disagree on ") + date.toString(Qt::ISODate) };
    }
    return lines;
}

// A check that fails in here marks the test as failed but leaves only this function; the calling
// test runs on.
void writeFile(const QString &path, const QByteArray &contents)
{
    // The file is closed, and its buffer written out, when this object goes at the end of the
    // function. Callers can therefore hand the path to addFile at once.
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(contents), contents.size());
}

QByteArray calendarText(const QByteArray &events)
{
    return "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//Quorvel Tessarays//tests//EN\r\n" + events
            + "END:VCALENDAR\r\n";
}

// One event of "Repeats" from start by rule, as a calendar file in folder.
QString repeatingEvent(const QTemporaryDir &folder, const QByteArray &start, const QByteArray &rule)
{
    // The name is fixed, so a second call with the same folder would replace the first file.
    const QString path = folder.filePath(QStringLiteral("repeats.ics"));
    // start follows DTSTART directly and must bring its own separator and parameters, as in
    // ":20250101T000000", ";VALUE=DATE:20270301" or ";TZID=Europe/Berlin:20270104T080000". rule
    // comes without "RRULE:". The fixed half hour is why a start at 09:00 is expected as
    // "09:00-09:30".
    writeFile(path,
              calendarText("BEGIN:VEVENT\r\nUID:r\r\nDTSTART" + start
                           + "\r\nDURATION:PT30M\r\nRRULE:" + rule
                           + "\r\nSUMMARY:Repeats\r\nEND:VEVENT\r\n"));
    return path;
}

} // namespace

// QTest runs each private slot as a test of its own. A slot ending in _data is not a test: it
// fills a table, and the slot of the same name without the ending then runs once per row, reading
// the columns by name with QFETCH. Column names and types must agree in both. Every test builds
// its own EventCalendar, so their order does not matter.
class TestEvents : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void occurrences_data();
    void occurrences();
    void leapDayBirthday();
    void zoneChangeExpandsAgain();
    void summaryIsPlainText();
    void byteOrderMarkIsSkipped();
    void unreadableFile_data();
    void unreadableFile();
    void endlessRuleStopsAtRangeEnd_data();
    void endlessRuleStopsAtRangeEnd();
    void entriesPerEventAreCapped();
    void severalFiles();
    void outsideRangeIsEmpty();
    void timeZoneNamed_data();
    void timeZoneNamed();
    void everySystemZoneKnown();
    void copiesQueriedOnThreads();
    void translatedTexts_data();
    void translatedTexts();
    void refusedRules_data();
    void refusedRules();
    void unusualRulesKept_data();
    void unusualRulesKept();
    void steadyRules_data();
    void steadyRules();
    void strangeZones_data();
    void strangeZones();
    void ruleTakingTooLong_data();
    void ruleTakingTooLong();
    void workOfAnExpansionIsBounded();
    void sameFileTwice();
    void emptyName();
    void sizeLimit();
    void endBeforeBeginPrintsNothingElse();
    void manyExceptions();
};

// Each row reads one fixture in a given zone and lists every line that shown must return for the
// range, in order. An entry too many fails a row just as a missing one does.
void TestEvents::occurrences_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QByteArray>("zone");
    QTest::addColumn<QDate>("from");
    QTest::addColumn<QDate>("to");
    QTest::addColumn<QStringList>("expected");

    // "alpha day" before "Holiday" needs a comparison that ignores case, since a capital H has a
    // lower code than a small a. "Zebra walk" before "Breakfast" shows that the start time counts
    // before the summary.
    QTest::newRow("all-day, sorted before timed, then by time and summary")
            << "allday.ics" << QByteArray("Europe/Berlin") << QDate(2027, 3, 9)
            << QDate(2027, 3, 13)
            << QStringList { "2027-03-10 all-day alpha day", "2027-03-10 all-day Holiday",
                             "2027-03-10 07:00-07:30 Zebra walk",
                             "2027-03-10 08:00-09:00 Breakfast",
                             "2027-03-12 all-day No end given" };
    // New York changes its clocks on 14 March 2027 and Berlin on 28 March. The 09:00 stand-up is
    // therefore at 15:00 in Berlin on 10 March, at 14:00 on 17 and 24 March while the two are five
    // hours apart, and at 15:00 again on 31 March.
    QTest::newRow("New York events read in Berlin across both summer-time changes")
            << "newyork.ics" << QByteArray("Europe/Berlin") << QDate(2027, 3, 1)
            << QDate(2027, 4, 30)
            << QStringList {
                   "2027-03-03 15:00-15:30 Stand-up",     "2027-03-06 01:00-02:00 Late call",
                   "2027-03-10 15:00-15:30 Stand-up",     "2027-03-11 00:30-01:00 UTC note",
                   "2027-03-17 14:00-14:30 Stand-up",     "2027-03-24 14:00-14:30 Stand-up",
                   "2027-03-30 13:00-14:00 London lunch", "2027-03-31 15:00-15:30 Stand-up"
               };
    // The same instants in the zone the stand-up is given in: it stays at 09:00 throughout. The
    // late call and the UTC note move to the evening before, because 01:00 on 6 March in Berlin is
    // 19:00 on 5 March here.
    QTest::newRow("New York events read in New York")
            << "newyork.ics" << QByteArray("America/New_York") << QDate(2027, 3, 1)
            << QDate(2027, 4, 30)
            << QStringList {
                   "2027-03-03 09:00-09:30 Stand-up",     "2027-03-05 19:00-20:00 Late call",
                   "2027-03-10 09:00-09:30 Stand-up",     "2027-03-10 18:30-19:00 UTC note",
                   "2027-03-17 09:00-09:30 Stand-up",     "2027-03-24 09:00-09:30 Stand-up",
                   "2027-03-30 07:00-08:00 London lunch", "2027-03-31 09:00-09:30 Stand-up"
               };
    // The first and the last day both hold a stand-up, so the row fails if either end of the range
    // is left out.
    QTest::newRow("only the part inside the range")
            << "newyork.ics" << QByteArray("Europe/Berlin") << QDate(2027, 3, 10)
            << QDate(2027, 3, 17)
            << QStringList { "2027-03-10 15:00-15:30 Stand-up", "2027-03-11 00:30-01:00 UTC note",
                             "2027-03-17 14:00-14:30 Stand-up" };
    // An event over several days gives one entry per day it touches. The one ending at 00:00 does
    // not touch the next day: it has no ">" mark and there is no entry for 16 May.
    QTest::newRow("several days across a month end")
            << "multiday.ics" << QByteArray("Europe/Berlin") << QDate(2027, 1, 1)
            << QDate(2027, 5, 31)
            << QStringList { "2027-01-30 all-day > Trip",
                             "2027-01-31 all-day < > Trip",
                             "2027-02-01 all-day < Trip",
                             "2027-04-30 22:00-06:00 > Night shift",
                             "2027-05-01 22:00-06:00 < Night shift",
                             "2027-05-15 20:00-00:00 Evening until midnight" };
    // The trip began on 30 January, the day before the range, so expansion has to find events by
    // the days they cover and not just by their start. The entry still has both marks, although
    // neither neighbouring day is in the range.
    QTest::newRow("a multi-day event begun before the range")
            << "multiday.ics" << QByteArray("Europe/Berlin") << QDate(2027, 1, 31)
            << QDate(2027, 1, 31) << QStringList { "2027-01-31 all-day < > Trip" };
    // The meeting's pattern is Mondays at 10:00. The Mondays 18 and 25 January have no entry,
    // while 20 and 26 January are entries off the pattern, the latter with a summary of its own.
    // The gym's Tuesdays lack 12 January in the same way.
    QTest::newRow("excluded, added and moved starts")
            << "exceptions.ics" << QByteArray("Europe/Berlin") << QDate(2027, 1, 1)
            << QDate(2027, 2, 28) << QStringList { "2027-01-04 10:00-11:00 Team meeting",
                                                   "2027-01-05 all-day Gym",
                                                   "2027-01-11 10:00-11:00 Team meeting",
                                                   "2027-01-19 all-day Gym",
                                                   "2027-01-20 15:00-16:00 Team meeting",
                                                   "2027-01-26 14:00-15:00 Team meeting (moved)",
                                                   "2027-02-01 10:00-11:00 Team meeting" };
    // The expected list is empty, but shown still checks for each of the 31 days that both queries
    // answer false.
    QTest::newRow("a range after the series' end")
            << "exceptions.ics" << QByteArray("Europe/Berlin") << QDate(2027, 3, 1)
            << QDate(2027, 3, 31) << QStringList();
    QTest::newRow("a range before a series' first start")
            << "birthday.ics" << QByteArray("Europe/Berlin") << QDate(1999, 1, 1)
            << QDate(1999, 12, 31) << QStringList { "1999-07-04 all-day Summer birthday" };
    // The daily event is there on 1 and 3 March but not on 2 March, so a single cancelled start is
    // taken out without ending the series.
    QTest::newRow("cancelled events and a cancelled start left out")
            << "cancelled.ics" << QByteArray("Europe/Berlin") << QDate(2027, 3, 1)
            << QDate(2027, 3, 31)
            << QStringList { "2027-03-01 all-day Kept", "2027-03-01 09:00-09:15 Daily",
                             "2027-03-03 09:00-09:15 Daily" };
    // The placeholder stands in for the summary of all-day and timed events alike. The second
    // entry starts and ends at 12:00: an event without length still shows on its day.
    QTest::newRow("events without a summary")
            << "notitle.ics" << QByteArray("Europe/Berlin") << QDate(2027, 4, 1)
            << QDate(2027, 4, 1)
            << QStringList { "2027-04-01 all-day (no title)", "2027-04-01 12:00-12:00 (no title)" };
}

void TestEvents::occurrences()
{
    QFETCH(QString, file);
    QFETCH(QByteArray, zone);
    QFETCH(QDate, from);
    QFETCH(QDate, to);
    QFETCH(QStringList, expected);

    EventCalendar calendar;
    // The zone decides the day as well as the time of an entry, so each row names one instead of
    // depending on the zone of the machine.
    calendar.setTimeZone(QTimeZone(zone));
    QString error;
    QVERIFY2(calendar.addFile(fixture(file), &error), qPrintable(error));
    // A successful addFile must leave the error text empty.
    QVERIFY(error.isEmpty());
    // Queries answer only from the range expanded last, so this has to come before shown.
    calendar.expand(from, to);
    QCOMPARE(shown(calendar, from, to), expected);
}

// A yearly event on 29 February recurs in leap years only (the recurrence rules skip dates
// a year does not have), as common calendar programs show it.
void TestEvents::leapDayBirthday()
{
    EventCalendar calendar;
    QVERIFY(calendar.addFile(fixture(QStringLiteral("birthday.ics"))));
    // The range holds one ordinary year and one leap year. The leap birthday is expected once, in
    // 2028, and the summer birthday in both years.
    calendar.expand(QDate(2027, 1, 1), QDate(2028, 12, 31));
    QCOMPARE(shown(calendar, QDate(2027, 1, 1), QDate(2028, 12, 31)),
             QStringList({ "2027-07-04 all-day Summer birthday", "2028-02-29 all-day Leap birthday",
                           "2028-07-04 all-day Summer birthday" }));
    // In 2027 the birthday must not be moved to either neighbour of the date that year lacks.
    QVERIFY(!calendar.hasEvent(QDate(2027, 2, 28)));
    QVERIFY(!calendar.hasEvent(QDate(2027, 3, 1)));
    QVERIFY(calendar.hasAllDayEvent(QDate(2028, 2, 29)));
}

void TestEvents::zoneChangeExpandsAgain()
{
    EventCalendar calendar;
    calendar.setTimeZone(QTimeZone("America/New_York"));
    QVERIFY(calendar.addFile(fixture(QStringLiteral("newyork.ics"))));
    calendar.expand(QDate(2027, 3, 5), QDate(2027, 3, 6));
    QCOMPARE(shown(calendar, QDate(2027, 3, 5), QDate(2027, 3, 6)),
             QStringList { "2027-03-05 19:00-20:00 Late call" });
    // There is no second call of expand: setting the zone must work out the entries anew for the
    // range already given. 19:00 on 5 March in New York is midnight UTC, which is 09:00 on 6 March
    // in Tokyo, so the entry changes its day too.
    calendar.setTimeZone(QTimeZone("Asia/Tokyo"));
    // The range is kept as dates; it does not shift with the zone.
    QCOMPARE(calendar.expandedFrom(), QDate(2027, 3, 5));
    QCOMPARE(shown(calendar, QDate(2027, 3, 5), QDate(2027, 3, 6)),
             QStringList { "2027-03-06 09:00-10:00 Late call" });
}

void TestEvents::summaryIsPlainText()
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("control.ics"));
    // The file holds the control characters 0x07 and 0x1B, the iCalendar escapes \n and \, and
    // some markup. The space after each hex escape matters in the source: without it the compiler
    // would read a following letter such as the a of "and" as another hex digit.
    writeFile(path,
              calendarText("BEGIN:VEVENT\r\nUID:c\r\nDTSTART;VALUE=DATE:20270601\r\n"
                           "SUMMARY:Bell\x07 and\x1b escape\\nnext line\\, <b>bold</b>\r\n"
                           "END:VEVENT\r\n"));
    EventCalendar calendar;
    QString error;
    QVERIFY2(calendar.addFile(path, &error), qPrintable(error));
    calendar.expand(QDate(2027, 6, 1), QDate(2027, 6, 1));
    const QList<EventOccurrence> day = calendar.occurrencesOn(QDate(2027, 6, 1));
    QCOMPARE(day.size(), 1);
    // Control characters are dropped, the escaped line break becomes a space, the escaped comma a
    // plain one, and the markup stays as the letters it is written with.
    QCOMPARE(day.first().summary, QStringLiteral("Bell and escape next line, <b>bold</b>"));
}

void TestEvents::byteOrderMarkIsSkipped()
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("bom.ics"));
    // The three bytes are the UTF-8 byte order mark. They stand before BEGIN:VCALENDAR, so a
    // reader that kept them would not see a calendar's first line there.
    writeFile(path,
              "\xEF\xBB\xBF"
                      + calendarText("BEGIN:VEVENT\r\nUID:b\r\nDTSTART;VALUE=DATE:20270601\r\n"
                                     "SUMMARY:Caf\xC3\xA9\r\nEND:VEVENT\r\n"));
    EventCalendar calendar;
    QString error;
    QVERIFY2(calendar.addFile(path, &error), qPrintable(error));
    calendar.expand(QDate(2027, 6, 1), QDate(2027, 6, 1));
    // The summary is compared as decoded UTF-8: the bytes C3 A9 must arrive as one letter, with or
    // without a mark at the start of the file.
    QCOMPARE(shown(calendar, QDate(2027, 6, 1), QDate(2027, 6, 1)),
             QStringList { QString::fromUtf8("2027-06-01 all-day Caf\xC3\xA9") });
}

// Each row pairs a path with the whole message expected for it. The path is filled in exactly as
// it is handed to addFile, so the message has to repeat the name as given, not a resolved form of
// it.
void TestEvents::unreadableFile_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("message");

    const QString missing = fixture(QStringLiteral("no-such-file.ics"));
    QTest::newRow("missing") << missing
                             << QStringLiteral("Calendar file %1 does not exist.").arg(missing);
    // The folder exists, so it must get the message about reading and not the one about a missing
    // file.
    const QString folder = fixture(QString());
    QTest::newRow("a folder") << folder
                              << QStringLiteral("Cannot read calendar file %1.").arg(folder);
    const QString text = fixture(QStringLiteral("notcalendar.ics"));
    QTest::newRow("plain text") << text << QStringLiteral("%1 is not an iCalendar file.").arg(text);
    const QString value = fixture(QStringLiteral("badvalue.ics"));
    QTest::newRow("unreadable start after a folded line")
            << value << QStringLiteral("%1, line 7: the DTSTART value cannot be read.").arg(value);
    const QString line = fixture(QStringLiteral("badline.ics"));
    QTest::newRow("line without a value")
            << line << QStringLiteral("%1, line 6: not an iCalendar line.").arg(line);
    const QString cut = fixture(QStringLiteral("truncated.ics"));
    QTest::newRow("cut off")
            << cut
            << QStringLiteral("%1, line 6: the file ends before the calendar does.").arg(cut);
    // Both the month 13 and the day 45 are out of range. This message quotes the value and has no
    // line number, unlike those for lines that cannot be read.
    const QString date = fixture(QStringLiteral("baddate.ics"));
    QTest::newRow("thirteenth month")
            << date << QStringLiteral("%1: 20271345 is not a valid date or time.").arg(date);
}

void TestEvents::unreadableFile()
{
    QFETCH(QString, path);
    QFETCH(QString, message);

    EventCalendar calendar;
    // A good file goes in first, so that the count of 1 at the end shows two things: the refused
    // file was not counted, and the one added before it was kept.
    QVERIFY(calendar.addFile(fixture(QStringLiteral("allday.ics"))));
    QString error;
    QVERIFY(!calendar.addFile(path, &error));
    QCOMPARE(error, message);
    // Messages must fit on one line.
    QVERIFY(!error.contains(u'\n'));
    QCOMPARE(calendar.fileCount(), 1);
}

// A rule that begins 37 years before the range must give the range's own starts and then stop.
// 2027 has 365 days, and its 52 Mondays run from 4 January to 27 December.
void TestEvents::endlessRuleStopsAtRangeEnd_data()
{
    QTest::addColumn<QByteArray>("rule");
    QTest::addColumn<int>("days");
    QTest::addColumn<QDate>("first");

    // The first start is Monday, 1 January 1990.
    QTest::newRow("daily without end") << QByteArray("FREQ=DAILY") << 365 << QDate(2027, 1, 1);
    // 1 January 2027 is 13,514 days after the first start, so the year takes up starts 13,515 to
    // 13,879. A count of 20,000 is not used up by then, and the result equals that of the endless
    // rule.
    QTest::newRow("daily with a count reaching past the range")
            << QByteArray("FREQ=DAILY;COUNT=20000") << 365 << QDate(2027, 1, 1);
    QTest::newRow("weekly without end") << QByteArray("FREQ=WEEKLY") << 52 << QDate(2027, 1, 4);
    QTest::newRow("yearly without end") << QByteArray("FREQ=YEARLY") << 1 << QDate(2027, 1, 1);
}

void TestEvents::endlessRuleStopsAtRangeEnd()
{
    QFETCH(QByteArray, rule);
    QFETCH(int, days);
    QFETCH(QDate, first);

    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("endless.ics"));
    writeFile(path,
              calendarText("BEGIN:VEVENT\r\nUID:e\r\nDTSTART:19900101T120000\r\n"
                           "DURATION:PT1H\r\nRRULE:"
                           + rule + "\r\nSUMMARY:Again\r\nEND:VEVENT\r\n"));
    EventCalendar calendar;
    QVERIFY(calendar.addFile(path));
    calendar.expand(QDate(2027, 1, 1), QDate(2027, 12, 31));
    const QStringList lines = shown(calendar, QDate(2027, 1, 1), QDate(2027, 12, 31));
    // Compared before the first line is read, since first() must not be called on an empty list.
    QCOMPARE(lines.size(), days);
    QCOMPARE(lines.first(), first.toString(Qt::ISODate) + QStringLiteral(" 12:00-13:00 Again"));
    // The daily and yearly rules do fall on 1 January 2028. It is empty because the expansion
    // ended the day before.
    QVERIFY(!calendar.hasEvent(QDate(2028, 1, 1)));
}

void TestEvents::entriesPerEventAreCapped()
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("minutely.ics"));
    // Two ways to a huge number of entries: one event that starts every minute, and one that lasts
    // a thousand years and so has an entry for each day. DTEND is exclusive for dates, so the
    // second ends on 31 December 2899.
    writeFile(path,
              calendarText("BEGIN:VEVENT\r\nUID:m\r\nDTSTART:20270101T000000\r\n"
                           "RRULE:FREQ=MINUTELY\r\nSUMMARY:Tick\r\nEND:VEVENT\r\n"
                           "BEGIN:VEVENT\r\nUID:long\r\nDTSTART;VALUE=DATE:19000101\r\n"
                           "DTEND;VALUE=DATE:29000101\r\nSUMMARY:Era\r\nEND:VEVENT\r\n"));
    EventCalendar calendar;
    QVERIFY(calendar.addFile(path));
    // Uncapped, the 50 years would hold 18,263 entries for the long event and about twelve million
    // for the one that starts every minute.
    const QDate from(2000, 1, 1);
    const QDate to(2049, 12, 31);
    calendar.expand(from, to);
    int ticks = 0;
    int era = 0;
    for (QDate date = from; date <= to; date = date.addDays(1)) {
        // The conditional expression yields one of the two counters itself, so the increment
        // changes that counter. Whatever is not a tick counts as the long event.
        for (const EventOccurrence &occurrence : calendar.occurrencesOn(date))
            ++(occurrence.summary == QStringLiteral("Tick") ? ticks : era);
    }
    // Both events reach the full limit, so it holds for each event separately; a limit shared
    // between them would leave at least one count lower.
    QCOMPARE(ticks, EventCalendar::maxEntriesPerEvent);
    QCOMPARE(era, EventCalendar::maxEntriesPerEvent);
    // The long event's single entry plus 1,440 ticks. The day is full because the limit is spent
    // from the earliest entry on.
    QCOMPARE(calendar.occurrencesOn(QDate(2027, 1, 1)).size(), 1 + 24 * 60);
    // The limit must be counted from the start of the range. This date is 36,524 days after the
    // event began, and days before the range must not use the limit up.
    QVERIFY(calendar.hasAllDayEvent(from));
}

void TestEvents::severalFiles()
{
    EventCalendar calendar;
    calendar.setTimeZone(QTimeZone("Europe/Berlin"));
    // The range is given before there is any file. Each addFile after it has to expand its events
    // into that range, as expand is not called again.
    calendar.expand(QDate(2027, 3, 1), QDate(2027, 3, 31));
    QVERIFY(calendar.addFile(fixture(QStringLiteral("allday.ics"))));
    QVERIFY(calendar.addFile(fixture(QStringLiteral("cancelled.ics"))));
    QCOMPARE(calendar.fileCount(), 2);
    const QStringList lines = shown(calendar, QDate(2027, 3, 1), QDate(2027, 3, 31));
    // Five entries from the first file and three from the second, the same ones the rows of
    // occurrences_data list for them.
    QCOMPARE(lines.size(), 8);
    QVERIFY(lines.contains(QStringLiteral("2027-03-01 all-day Kept")));
    QVERIFY(lines.contains(QStringLiteral("2027-03-10 all-day Holiday")));
}

void TestEvents::outsideRangeIsEmpty()
{
    EventCalendar calendar;
    QVERIFY(calendar.addFile(fixture(QStringLiteral("allday.ics"))));
    // Nothing has been expanded yet, so even a date the file has an event on answers no.
    QVERIFY(!calendar.hasEvent(QDate(2027, 3, 10)));
    calendar.expand(QDate(2027, 3, 11), QDate(2027, 3, 31));
    QVERIFY(!calendar.hasEvent(QDate(2027, 3, 10)));
    QVERIFY(calendar.hasEvent(QDate(2027, 3, 12)));
    // A range that ends before it begins is empty and replaces the one before it: 12 March, found
    // a moment ago, is gone.
    calendar.expand(QDate(2027, 3, 31), QDate(2027, 3, 1));
    QVERIFY(!calendar.hasEvent(QDate(2027, 3, 12)));
}

// A name counts as known only if it is the identifier itself. "Europe/../Europe/Berlin" would lead
// to a zone's file if it were used as a path, yet must be refused. Names beginning with Etc/GMT
// have the sign reversed, so Etc/GMT-14 lies east of Greenwich.
void TestEvents::timeZoneNamed_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("known");

    QTest::newRow("Berlin") << QStringLiteral("Europe/Berlin") << true;
    QTest::newRow("New York") << QStringLiteral("America/New_York") << true;
    QTest::newRow("UTC") << QStringLiteral("UTC") << true;
    QTest::newRow("made up") << QStringLiteral("Mars/Olympus_Mons") << false;
    QTest::newRow("empty") << QString() << false;
    QTest::newRow("a path") << QStringLiteral("../../etc/passwd") << false;
    QTest::newRow("a path inside the database")
            << QStringLiteral("Europe/../Europe/Berlin") << false;
    QTest::newRow("fourteen hours east") << QStringLiteral("Etc/GMT-14") << true;
    QTest::newRow("twelve hours west") << QStringLiteral("Etc/GMT+12") << true;
}

void TestEvents::timeZoneNamed()
{
    QFETCH(QString, name);
    QFETCH(bool, known);

    QString error;
    const QTimeZone zone = EventCalendar::timeZoneNamed(name, &error);
    QCOMPARE(zone.isValid(), known);
    if (known) {
        // The zone must carry the very name asked for; an alias is not to be swapped for another
        // name.
        QCOMPARE(QString::fromUtf8(zone.id()), name);
        QVERIFY(error.isEmpty());
    } else {
        QCOMPARE(error,
                 QStringLiteral("Unknown time zone %1: give a name such as Europe/Berlin.")
                         .arg(name));
    }
}

// Every zone and alias of the system's time-zone database is taken by its name.
void TestEvents::everySystemZoneKnown()
{
    QFile database(QStringLiteral("/usr/share/zoneinfo/tzdata.zi"));
    if (!database.open(QIODevice::ReadOnly))
        QSKIP("no time-zone database source on this system");
    QStringList refused;
    int zones = 0;
    // In this file a line "Z name ..." defines a zone and a line "L target alias" gives a second
    // name, so the name is field 1 in the one and field 2 in the other.
    for (const QByteArray &line : database.readAll().split('\n')) {
        const QList<QByteArray> fields = line.simplified().split(' ');
        QString name;
        if (fields.size() >= 2 && fields[0] == "Z")
            name = QString::fromLatin1(fields[1]);
        else if (fields.size() >= 3 && fields[0] == "L")
            name = QString::fromLatin1(fields[2]);
        // Rules, comments and the further lines of a zone match neither form and leave the name
        // empty.
        if (name.isEmpty())
            continue;
        ++zones;
        if (!EventCalendar::timeZoneNamed(name).isValid())
            refused << name;
    }
    // Guards against passing for nothing: if the format were not understood, no name would be
    // tried and the list of refused ones would be empty as well.
    QVERIFY(zones > 300);
    // Refused names are collected first, so one failure prints all of them.
    QVERIFY2(refused.isEmpty(), qPrintable(refused.join(QLatin1Char(' '))));
}

void TestEvents::copiesQueriedOnThreads()
{
    EventCalendar calendar;
    calendar.setTimeZone(QTimeZone("Europe/Berlin"));
    QVERIFY(calendar.addFile(fixture(QStringLiteral("exceptions.ics"))));
    QVERIFY(calendar.addFile(fixture(QStringLiteral("multiday.ics"))));
    const QDate from(2027, 1, 1);
    const QDate to(2027, 6, 30);
    calendar.expand(from, to);
    const QStringList expected = shown(calendar, from, to);
    // Seven entries from exceptions.ics and six from multiday.ics. The check also rules out
    // comparing empty lists with each other below.
    QCOMPARE(expected.size(), 13);

    // Sized before the threads start and not changed afterwards, so the reference each thread
    // holds to its own element stays valid.
    std::vector<QStringList> results(4);
    std::vector<std::thread> threads;
    for (QStringList &result : results) {
        // The capture copies the calendar here on the main thread, one copy per thread. The lambda
        // is not mutable, so its copy is const and only const queries run at the same time. Each
        // thread writes to its own result, which is why no lock is needed.
        threads.emplace_back([copy = calendar, &result, from, to] {
            for (int round = 0; round < 20; ++round)
                result = shown(copy, from, to);
        });
    }
    // All threads are joined before any comparison. A failing comparison returns from the test,
    // and destroying a std::thread that has not been joined ends the program.
    for (std::thread &thread : threads)
        thread.join();
    for (const QStringList &result : results)
        QCOMPARE(result, expected);
}

// The third column keeps its %1, which the test fills in with the path once it has one.
void TestEvents::translatedTexts_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("untitled");
    QTest::addColumn<QString>("missing");

    QTest::newRow("German") << "de_DE"
                            << "(ohne Titel)"
                            << "Die Kalenderdatei %1 existiert nicht.";
    QTest::newRow("French") << "fr_FR"
                            << "(sans titre)"
                            << "Le fichier de calendrier %1 n'existe pas.";
}

void TestEvents::translatedTexts()
{
    QFETCH(QString, locale);
    QFETCH(QString, untitled);
    QFETCH(QString, missing);

    QTranslator translator;
    // The catalogue is looked for in the folder named by the environment variable
    // TESSARAYS_BIN_DIR, so the test depends on the variable being set by whatever runs it.
    QVERIFY(loadCatalogue(translator, locale,
                          QString::fromLocal8Bit(qgetenv("TESSARAYS_BIN_DIR"))));
    // Installed before the file is added and expanded, so that the placeholder for a missing
    // summary is in the other language whichever of the two steps makes it.
    QCoreApplication::installTranslator(&translator);
    EventCalendar calendar;
    QVERIFY(calendar.addFile(fixture(QStringLiteral("notitle.ics"))));
    calendar.expand(QDate(2027, 4, 1), QDate(2027, 4, 1));
    const QList<EventOccurrence> day = calendar.occurrencesOn(QDate(2027, 4, 1));
    const QString path = fixture(QStringLiteral("no-such-file.ics"));
    QString error;
    // The outcome is kept in a variable and checked only after the translator is taken out again,
    // because a failing check returns at once and the other tests compare with English texts.
    const bool added = calendar.addFile(path, &error);
    QCoreApplication::removeTranslator(&translator);

    QVERIFY(!added);
    QCOMPARE(error, missing.arg(path));
    QCOMPARE(day.size(), 2);
    QCOMPARE(day.first().summary, untitled);
}

// The shown column holds what is left in 2025 once the rule is gone. An event starting on 1
// January 2025 keeps that one start; those starting in 1582, 1900 or 2024 have nothing in the
// year.
void TestEvents::refusedRules_data()
{
    QTest::addColumn<QByteArray>("start");
    QTest::addColumn<QByteArray>("rule");
    QTest::addColumn<QString>("problem");
    QTest::addColumn<QStringList>("shown");

    const QString unsafe = QStringLiteral("cannot be followed safely");
    const QString never = QStringLiteral("falls on no date");
    const QStringList firstOnly { "2025-01-01 00:00-00:30 Repeats" };
    // Week -53 is the 53rd counted from the end of the year, and a year of 52 weeks such as 2025
    // has none.
    QTest::newRow("week -53, from a year of 52 weeks")
            << QByteArray(":20250101T000000") << QByteArray("FREQ=YEARLY;BYWEEKNO=-53")
            << unsafe << firstOnly;
    QTest::newRow("weeks -53 and 53 from 2024")
            << QByteArray(":20240101T000000") << QByteArray("FREQ=YEARLY;BYWEEKNO=-53,53")
            << unsafe << QStringList();
    QTest::newRow("week numbers from 1582")
            << QByteArray(":15820101T000000") << QByteArray("FREQ=YEARLY;BYWEEKNO=20") << unsafe
            << QStringList();
    // The count does not bound the search: it goes down only when a date is found, and none ever
    // is.
    QTest::newRow("30 February")
            << QByteArray(":20250101T000000")
            << QByteArray("FREQ=YEARLY;BYMONTH=2;BYMONTHDAY=30;COUNT=5") << never << firstOnly;
    QTest::newRow("hourly on the fifth Monday from the end")
            << QByteArray(":19000101T000000") << QByteArray("FREQ=HOURLY;BYDAY=-5MO") << never
            << QStringList();
    // BYSETPOS picks from the set the other parts give for each month. A month has at most five
    // Mondays, so there is no sixth to pick.
    QTest::newRow("the sixth Monday of a month")
            << QByteArray(":20250101T000000") << QByteArray("FREQ=MONTHLY;BYDAY=MO;BYSETPOS=6")
            << never << firstOnly;
    // Steps of twelve months from January reach only Januaries, and BYMONTH=2 then drops each of
    // them. Either part alone would be ordinary.
    QTest::newRow("every twelfth month from January, in February")
            << QByteArray(":20250101T000000") << QByteArray("FREQ=MONTHLY;INTERVAL=12;BYMONTH=2")
            << never << firstOnly;
    // Week 1 is the one that contains 4 January, so its Monday lies between 29 December and 4
    // January and never in June.
    QTest::newRow("week 1 in June")
            << QByteArray(":20250101T000000")
            << QByteArray("FREQ=YEARLY;BYWEEKNO=1;BYMONTH=6;BYDAY=MO") << never << firstOnly;
    QTest::newRow("daily on 31 April")
            << QByteArray(":20250101T000000") << QByteArray("FREQ=DAILY;BYMONTH=4;BYMONTHDAY=31")
            << never << firstOnly;
}

// A rule libical cannot follow safely, or that falls on no date (which libical would search
// thousands of years for), is left out with a warning naming the event; its first start stays.
void TestEvents::refusedRules()
{
    QFETCH(QByteArray, start);
    QFETCH(QByteArray, rule);
    QFETCH(QString, problem);
    QFETCH(QStringList, shown);

    QTemporaryDir folder;
    const QString path = repeatingEvent(folder, start, rule);
    EventCalendar calendar;
    calendar.setTimeZone(QTimeZone::utc());
    QString error;
    QStringList warnings;
    // A rule that is left out does not make the file fail: addFile still succeeds and reports the
    // rule through the list of warnings.
    QVERIFY2(calendar.addFile(path, &error, &warnings), qPrintable(error));
    QCOMPARE(warnings.size(), 1);
    // The rule's text is matched only up to FREQ=, since its parts may be written in another order
    // than in the file; a row of strangeZones_data shows such a case.
    QVERIFY2(warnings.first().startsWith(path + QStringLiteral(": the repeat rule FREQ=")),
             qPrintable(warnings.first()));
    QVERIFY2(warnings.first().endsWith(QStringLiteral(" of the event \"Repeats\" ") + problem
                                       + QStringLiteral(" and is left out.")),
             qPrintable(warnings.first()));
    calendar.expand(QDate(2025, 1, 1), QDate(2025, 12, 31));
    // The fetched variable shown hides the function of that name, so the function has to be called
    // with the leading colons.
    QCOMPARE(::shown(calendar, QDate(2025, 1, 1), QDate(2025, 12, 31)), shown);
}

// Each range begins after the event's first start. That start would be shown whatever the rule
// does, so the lines expected here can only come from the rule itself.
void TestEvents::unusualRulesKept_data()
{
    QTest::addColumn<QByteArray>("start");
    QTest::addColumn<QByteArray>("rule");
    QTest::addColumn<QDate>("from");
    QTest::addColumn<QDate>("to");
    QTest::addColumn<QStringList>("shown");

    QTest::newRow("29 February")
            << QByteArray(":20240229T080000") << QByteArray("FREQ=YEARLY;BYMONTH=2;BYMONTHDAY=29")
            << QDate(2025, 1, 1) << QDate(2028, 12, 31)
            << QStringList { "2028-02-29 08:00-08:30 Repeats" };
    // Both parts must hold at once, the 13th and a Friday. In 2027 that happens only in August.
    QTest::newRow("Friday the 13th")
            << QByteArray(":20270101T080000") << QByteArray("FREQ=MONTHLY;BYMONTHDAY=13;BYDAY=FR")
            << QDate(2027, 1, 2) << QDate(2027, 12, 31)
            << QStringList { "2027-08-13 08:00-08:30 Repeats" };
    // From 2025 on, 29 February falls on a Tuesday, Sunday, Friday and Wednesday before it is a
    // Monday in 2044. A search for dates that gave up after a few leap years would wrongly call
    // this rule empty.
    QTest::newRow("29 February on a Monday")
            << QByteArray(":20250101T080000")
            << QByteArray("FREQ=YEARLY;BYMONTH=2;BYMONTHDAY=29;BYDAY=MO") << QDate(2025, 1, 2)
            << QDate(2044, 12, 31) << QStringList { "2044-02-29 08:00-08:30 Repeats" };
    // A month has a fifth Monday only if its 29th, 30th or 31st is one, as in four months of 2027.
    // The other months are skipped without falling back to the fourth.
    QTest::newRow("the fifth Monday of a month")
            << QByteArray(":20270101T080000") << QByteArray("FREQ=MONTHLY;BYDAY=5MO")
            << QDate(2027, 1, 2) << QDate(2027, 12, 31)
            << QStringList { "2027-03-29 08:00-08:30 Repeats", "2027-05-31 08:00-08:30 Repeats",
                             "2027-08-30 08:00-08:30 Repeats",
                             "2027-11-29 08:00-08:30 Repeats" };
    // Steps of two years from 2024 reach 2026 and 2028. Day -1 is worked out for each year, which
    // gives the 28th in one and the 29th in the other.
    QTest::newRow("every other year on the last day of February")
            << QByteArray(":20240229T080000")
            << QByteArray("FREQ=YEARLY;INTERVAL=2;BYMONTH=2;BYMONTHDAY=-1") << QDate(2025, 1, 1)
            << QDate(2028, 12, 31)
            << QStringList { "2026-02-28 08:00-08:30 Repeats", "2028-02-29 08:00-08:30 Repeats" };
}

// Rules that fall on dates rarely, or only in some years, are not taken for ones that never do.
void TestEvents::unusualRulesKept()
{
    QFETCH(QByteArray, start);
    QFETCH(QByteArray, rule);
    QFETCH(QDate, from);
    QFETCH(QDate, to);
    QFETCH(QStringList, shown);

    QTemporaryDir folder;
    const QString path = repeatingEvent(folder, start, rule);
    EventCalendar calendar;
    calendar.setTimeZone(QTimeZone::utc());
    QStringList warnings;
    QVERIFY(calendar.addFile(path, nullptr, &warnings));
    // The rules must pass without any warning, not merely give the right dates.
    QCOMPARE(warnings, QStringList());
    calendar.expand(from, to);
    QCOMPARE(::shown(calendar, from, to), shown);
}

void TestEvents::steadyRules_data()
{
    QTest::addColumn<QByteArray>("start");
    QTest::addColumn<QByteArray>("rule");
    QTest::addColumn<QDate>("from");
    QTest::addColumn<QDate>("to");
    QTest::addColumn<QStringList>("shown");

    // The tenth start is nine steps of three days after the first, on 28 January. The range runs
    // on to the end of February to show that the count ends the series.
    QTest::newRow("every third day, ten times")
            << QByteArray(":20270101T090000") << QByteArray("FREQ=DAILY;INTERVAL=3;COUNT=10")
            << QDate(2027, 1, 1) << QDate(2027, 2, 28)
            << QStringList { "2027-01-01 09:00-09:30 Repeats", "2027-01-04 09:00-09:30 Repeats",
                             "2027-01-07 09:00-09:30 Repeats", "2027-01-10 09:00-09:30 Repeats",
                             "2027-01-13 09:00-09:30 Repeats", "2027-01-16 09:00-09:30 Repeats",
                             "2027-01-19 09:00-09:30 Repeats", "2027-01-22 09:00-09:30 Repeats",
                             "2027-01-25 09:00-09:30 Repeats",
                             "2027-01-28 09:00-09:30 Repeats" };
    // Start number 13,515 is 13,514 days after 1 January 1990, which is 1 January 2027. Skipping
    // ahead to the range has to charge the skipped starts to the count; one off either way would
    // add or lose a day here.
    QTest::newRow("a count begun long before the range")
            << QByteArray(":19900101T090000") << QByteArray("FREQ=DAILY;COUNT=13515")
            << QDate(2026, 12, 30) << QDate(2027, 1, 10)
            << QStringList { "2026-12-30 09:00-09:30 Repeats", "2026-12-31 09:00-09:30 Repeats",
                             "2027-01-01 09:00-09:30 Repeats" };
    // 08:00 in Berlin is 07:00 UTC in winter. The next step would be 1 March at 07:00 UTC, seven
    // hours after the UNTIL instant, so 15 February is the last.
    QTest::newRow("every other week until an instant, in Berlin")
            << QByteArray(";TZID=Europe/Berlin:20270104T080000")
            << QByteArray("FREQ=WEEKLY;INTERVAL=2;UNTIL=20270301T000000Z") << QDate(2027, 1, 1)
            << QDate(2027, 3, 31)
            << QStringList { "2027-01-04 07:00-07:30 Repeats", "2027-01-18 07:00-07:30 Repeats",
                             "2027-02-01 07:00-07:30 Repeats",
                             "2027-02-15 07:00-07:30 Repeats" };
    // The steps are five hours on Berlin's clock: 20:00, 01:00, 06:00 and 11:00. The clock skips
    // from 02:00 to 03:00 on 28 March, so in UTC the second and third starts are only four hours
    // apart.
    QTest::newRow("every five hours of the clock across the spring change")
            << QByteArray(";TZID=Europe/Berlin:20270327T200000")
            << QByteArray("FREQ=HOURLY;INTERVAL=5;COUNT=4") << QDate(2027, 3, 27)
            << QDate(2027, 3, 28)
            << QStringList { "2027-03-27 19:00-19:30 Repeats", "2027-03-28 00:00-00:30 Repeats",
                             "2027-03-28 04:00-04:30 Repeats",
                             "2027-03-28 09:00-09:30 Repeats" };
    // A plain date in UNTIL means the beginning of that day for a timed event, so the start at
    // 09:00 on 3 January comes too late.
    QTest::newRow("until a date, which a timed start on that date is after")
            << QByteArray(":20270101T090000") << QByteArray("FREQ=DAILY;UNTIL=20270103")
            << QDate(2027, 1, 1) << QDate(2027, 1, 31)
            << QStringList { "2027-01-01 09:00-09:30 Repeats",
                             "2027-01-02 09:00-09:30 Repeats" };
    // For an all-day event the UNTIL date is itself still a start, so 22 March is included.
    QTest::newRow("all-day, weekly, until a date")
            << QByteArray(";VALUE=DATE:20270301") << QByteArray("FREQ=WEEKLY;UNTIL=20270322")
            << QDate(2027, 3, 1) << QDate(2027, 3, 31)
            << QStringList { "2027-03-01 all-day Repeats", "2027-03-08 all-day Repeats",
                             "2027-03-15 all-day Repeats", "2027-03-22 all-day Repeats" };
}

// Rules without BY parts start once every step of the clock; they are worked out from the
// range on, whatever their COUNT, giving the starts libical gives.
void TestEvents::steadyRules()
{
    QFETCH(QByteArray, start);
    QFETCH(QByteArray, rule);
    QFETCH(QDate, from);
    QFETCH(QDate, to);
    QFETCH(QStringList, shown);

    QTemporaryDir folder;
    const QString path = repeatingEvent(folder, start, rule);
    EventCalendar calendar;
    calendar.setTimeZone(QTimeZone::utc());
    QVERIFY(calendar.addFile(path));
    calendar.expand(from, to);
    QCOMPARE(::shown(calendar, from, to), shown);
}

void TestEvents::strangeZones_data()
{
    QTest::addColumn<QByteArray>("tzid");
    QTest::addColumn<QByteArray>("observance");
    QTest::addColumn<QString>("problem");
    QTest::addColumn<QString>("shown");

    const QByteArray yearly = "RRULE:FREQ=YEARLY;BYMONTH=10;BYDAY=-1SU\r\n";
    QByteArray manyRules;
    // One rule more than the 100 named in the warning.
    for (int i = 0; i < 101; ++i)
        manyRules += yearly;
    // With its zone gone, the event's time is shown as written, 09:00.
    const QString floating = QStringLiteral("2025-01-03 09:00-10:00 Zoned call");
    QTest::newRow("every second from 1601")
            << QByteArray("Custom/Busy") << QByteArray("RRULE:FREQ=SECONDLY\r\n")
            << QStringLiteral("a rule more frequent than yearly") << floating;
    QTest::newRow("hourly") << QByteArray("Custom/Busy") << QByteArray("RRULE:FREQ=HOURLY\r\n")
                            << QStringLiteral("a rule more frequent than yearly") << floating;
    // This adds a second TZOFFSETTO to the one of +0000 that the test always writes, and the
    // warning has to come from this one.
    QTest::newRow("an offset of 19 hours")
            << QByteArray("Custom/Far") << QByteArray("TZOFFSETTO:+1900\r\n" + yearly)
            << QStringLiteral("an offset of more than 18 hours") << floating;
    QTest::newRow("101 rules") << QByteArray("Custom/Busy") << manyRules
                               << QStringLiteral("more than 100 rules") << floating;
    // The file has BYMONTH before BYMONTHDAY, but the warning is expected with the two the other
    // way round: it quotes the rule as written out again, not as it stands in the file.
    QTest::newRow("a rule that falls on no date")
            << QByteArray("Custom/Never")
            << QByteArray("RRULE:FREQ=YEARLY;BYMONTH=2;BYMONTHDAY=30\r\n")
            << QStringLiteral("the rule FREQ=YEARLY;BYMONTHDAY=30;BYMONTH=2") << floating;
    // The name is that of a real zone, so the event is read in it after the file's own definition
    // is taken out. 09:00 in New York in January is 14:00 UTC; the file's definition, with its
    // offset of zero, would have given 09:00.
    QTest::newRow("a real zone's name, then read as that zone")
            << QByteArray("America/New_York") << QByteArray("RRULE:FREQ=SECONDLY\r\n")
            << QStringLiteral("a rule more frequent than yearly")
            << QStringLiteral("2025-01-03 14:00-15:00 Zoned call");
}

// A time zone no real zone is like is taken out with a warning naming it before libical
// expands it; the events given in it are still shown.
void TestEvents::strangeZones()
{
    QFETCH(QByteArray, tzid);
    QFETCH(QByteArray, observance);
    QFETCH(QString, problem);
    QFETCH(QString, shown);

    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("zone.ics"));
    // observance is put inside the STANDARD part and must consist of whole lines ending in CRLF.
    // The event uses the same TZID as the zone, so it loses its definition when the zone is left
    // out.
    writeFile(path,
              calendarText("BEGIN:VTIMEZONE\r\nTZID:" + tzid
                           + "\r\nBEGIN:STANDARD\r\nDTSTART:16010101T000000\r\n"
                             "TZOFFSETFROM:+0100\r\nTZOFFSETTO:+0000\r\n"
                           + observance
                           + "END:STANDARD\r\nEND:VTIMEZONE\r\n"
                             "BEGIN:VEVENT\r\nUID:z\r\nDTSTART;TZID="
                           + tzid
                           + ":20250103T090000\r\nDURATION:PT1H\r\nSUMMARY:Zoned call\r\n"
                             "END:VEVENT\r\n"));
    EventCalendar calendar;
    calendar.setTimeZone(QTimeZone::utc());
    QString error;
    QStringList warnings;
    QVERIFY2(calendar.addFile(path, &error, &warnings), qPrintable(error));
    // The three values are given in a single call of arg, which replaces them in one pass. A
    // percent sign in the path or the zone's name therefore cannot be taken for a placeholder.
    QCOMPARE(warnings,
             QStringList { QStringLiteral("%1: the time zone %2 is left out: it has %3.")
                                   .arg(path, QString::fromLatin1(tzid), problem) });
    calendar.expand(QDate(2025, 1, 1), QDate(2025, 1, 31));
    QCOMPARE(::shown(calendar, QDate(2025, 1, 1), QDate(2025, 1, 31)), QStringList { shown });
}

void TestEvents::ruleTakingTooLong_data()
{
    QTest::addColumn<QByteArray>("start");
    QTest::addColumn<QByteArray>("rule");

    // From 1 January to 1 December there are 334 days, or 28,857,600 seconds, to pass over before
    // the first match, which lies beyond the range looked at.
    QTest::newRow("every second in December, looked for in January")
            << QByteArray(":20250101T000000") << QByteArray("FREQ=SECONDLY;BYMONTH=12");
    // Two starts an hour from 1900 make 2,191,488 before January 2025. The count is what makes
    // them matter: each has to be counted to know whether any are left.
    QTest::newRow("twice an hour for ever, counted from 1900")
            << QByteArray(":19000101T000000")
            << QByteArray("FREQ=HOURLY;BYMINUTE=0,30;COUNT=1000000000");
}

// A rule that libical would take minutes over is left out after a bounded amount of work,
// with one warning naming the event however often the file is expanded.
void TestEvents::ruleTakingTooLong()
{
    QFETCH(QByteArray, start);
    QFETCH(QByteArray, rule);

    QTemporaryDir folder;
    const QString path = repeatingEvent(folder, start, rule);
    // Set up before the expansion, since it gathers the warnings this test reads back through
    // lines().
    const GivenWarnings given;
    EventCalendar calendar;
    calendar.setTimeZone(QTimeZone::utc());
    QStringList warnings;
    QVERIFY(calendar.addFile(path, nullptr, &warnings));
    // Adding the file raises no objection to these rules; the limit is only met while expanding.
    QCOMPARE(warnings, QStringList());
    calendar.expand(QDate(2025, 1, 1), QDate(2025, 1, 31));
    // A second, different range makes the calendar follow the rule again, and there must still be
    // just one warning.
    calendar.expand(QDate(2025, 1, 2), QDate(2025, 1, 30));
    QCOMPARE(given.lines().size(), 1);
    const QString &line = given.lines().first();
    QVERIFY2(line.startsWith(QCoreApplication::applicationName() + QStringLiteral(": ") + path
                             + QStringLiteral(": the repeat rule FREQ=")),
             qPrintable(line));
    QVERIFY2(line.endsWith(QStringLiteral(" of the event \"Repeats\" takes too long to follow "
                                          "and is left out.")),
             qPrintable(line));
    QVERIFY(!calendar.hasEvent(QDate(2025, 1, 3)));
}

// Many rules that may each take much work (each minute of the range looked at for the ones at
// noon) are followed until the work allowed for one expansion is spoken for; the rest are
// left out, with a warning each up to a screenful.
void TestEvents::workOfAnExpansionIsBounded()
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("costly.ics"));
    QByteArray events;
    // Each event has its own UID, as the UID is what tells events apart in iCalendar. At one step
    // a minute, the 90 days expanded below hold 129,600 minutes for each rule.
    for (int i = 0; i < 40; ++i) {
        events += "BEGIN:VEVENT\r\nUID:c" + QByteArray::number(i)
                + "\r\nDTSTART:20250101T000000\r\n"
                  "RRULE:FREQ=MINUTELY;BYHOUR=12;BYMINUTE=0;COUNT=2\r\nSUMMARY:Noon "
                + QByteArray::number(i) + "\r\nEND:VEVENT\r\n";
    }
    writeFile(path, calendarText(events));
    const GivenWarnings given;
    EventCalendar calendar;
    calendar.setTimeZone(QTimeZone::utc());
    QVERIFY(calendar.addFile(path));
    calendar.expand(QDate(2025, 1, 1), QDate(2025, 3, 31));
    // A rule that was followed gives noon on 1 and 2 January and then ends by its count. The first
    // start is on 1 January, so the entries on 2 January are exactly the rules followed.
    const int followed = int(calendar.occurrencesOn(QDate(2025, 1, 2)).size());
    // Some rules must be followed and some left out; how many is left open, so the allowance can
    // change without breaking the test.
    QVERIFY2(followed > 0 && followed < 40, qPrintable(QString::number(followed)));
    // Ten warnings about rules and one closing line saying that no more will be shown.
    QCOMPARE(given.lines().size(), 11);
    QVERIFY(given.lines().last().endsWith(path + QStringLiteral(": further warnings are not shown.")));
    QVERIFY(given.lines().first().contains(QStringLiteral("takes too long to follow")));
}

// The same file given twice, under two names, shows its events once.
void TestEvents::sameFileTwice()
{
    const QString path = fixture(QStringLiteral("allday.ics"));
    // The same file by a different string: "../events/" leads out of the folder and back in.
    // Comparing the names as text would not notice it.
    const QString again = fixture(QStringLiteral("../events/allday.ics"));
    EventCalendar calendar;
    QVERIFY(calendar.addFile(path));
    QVERIFY(calendar.addFile(again));
    // Adding a file again counts as success, not as an error, while the count stays at 1.
    QVERIFY(calendar.addFile(path));
    QCOMPARE(calendar.fileCount(), 1);
    calendar.expand(QDate(2027, 3, 12), QDate(2027, 3, 12));
    QCOMPARE(shown(calendar, QDate(2027, 3, 12), QDate(2027, 3, 12)),
             QStringList { "2027-03-12 all-day No end given" });
}

void TestEvents::emptyName()
{
    EventCalendar calendar;
    QString error;
    QVERIFY(!calendar.addFile(QString(), &error));
    // An empty name has a message of its own, since the one for a missing file would have no name
    // to show.
    QCOMPARE(error, QStringLiteral("No calendar file given: the file name is empty."));
    QCOMPARE(calendar.fileCount(), 0);
}

// A file of a size no calendar comes near is not read, with a message saying so.
void TestEvents::sizeLimit()
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("huge.ics"));
    {
        // The inner block closes the file before the calendar opens it. Resizing sets the length
        // to 67,108,865 bytes, one more than 64 MB, without having to write any contents.
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        QVERIFY(file.resize(qint64(64) * 1024 * 1024 + 1));
    }
    EventCalendar calendar;
    QString error;
    QVERIFY(!calendar.addFile(path, &error));
    QCOMPARE(error,
             QStringLiteral("Calendar file %1 is larger than 64 MB, more than any calendar "
                            "holds; it is not read.")
                     .arg(path));
}

// An END with no component open is refused by the program alone: libical says nothing on
// standard error.
void TestEvents::endBeforeBeginPrintsNothingElse()
{
    QTemporaryDir folder;
    const QString errors = folder.filePath(QStringLiteral("stderr.txt"));
    const QString path = fixture(QStringLiteral("end-before-begin.ics"));
    EventCalendar calendar;
    QString error;
    // Text still waiting in the buffer is written out first, so that it reaches the real standard
    // error and not the file checked below.
    fflush(stderr);
    // A second descriptor for the real standard error, needed to put it back afterwards.
    const int kept = dup(STDERR_FILENO);
    const int captured = ::open(QFile::encodeName(errors).constData(),
                                O_WRONLY | O_CREAT | O_TRUNC, 0600);
    // Swapping the descriptor itself also catches what a C library writes directly, which a Qt
    // message handler would not see.
    dup2(captured, STDERR_FILENO);
    const bool added = calendar.addFile(path, &error);
    // Whatever was written during addFile must reach the file before the descriptor is swapped
    // back; otherwise it would turn up on the real standard error and the file would look empty.
    fflush(stderr);
    // Put back before any check, since a failing one prints its message and leaves the test.
    dup2(kept, STDERR_FILENO);
    ::close(kept);
    ::close(captured);
    QVERIFY(!added);
    QCOMPARE(error, QStringLiteral("%1, line 11: the END value cannot be read.").arg(path));
    QCOMPARE(QFileInfo(errors).size(), qint64(0));
}

// Thousands of left-out starts, in any order, cost a look-up each rather than a search
// through all of them.
void TestEvents::manyExceptions()
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("exdates.ics"));
    QByteArray exdates;
    // Every second day from 1 January 2000 to 30 December 2024, 4,566 dates in all. Putting each
    // in front writes the latest first, opposite to the order in which the daily rule reaches
    // them.
    for (QDate date(2000, 1, 1); date.year() < 2025; date = date.addDays(2))
        exdates.prepend("EXDATE;VALUE=DATE:" + date.toString(u"yyyyMMdd").toLatin1() + "\r\n");
    writeFile(path,
              calendarText("BEGIN:VEVENT\r\nUID:x\r\nDTSTART;VALUE=DATE:20000101\r\n"
                           "RRULE:FREQ=DAILY\r\n"
                           + exdates + "SUMMARY:Odd days\r\nEND:VEVENT\r\n"));
    EventCalendar calendar;
    QVERIFY(calendar.addFile(path));
    calendar.expand(QDate(2000, 1, 1), QDate(2024, 12, 31));
    // An excluded date also takes out the event's very first start.
    QVERIFY(!calendar.hasEvent(QDate(2000, 1, 1)));
    QVERIFY(calendar.hasEvent(QDate(2000, 1, 2)));
    // This day is 9,130 days after the first start, an even number, so it is the last of the
    // excluded dates and stands first in the file.
    QVERIFY(!calendar.hasEvent(QDate(2024, 12, 30)));
}

// Makes a main with a QCoreApplication and no GUI, so the tests run without a display. The moc
// output is included below because the Q_OBJECT class is defined in this source file and not in a
// header.
QTEST_GUILESS_MAIN(TestEvents)
#include "tst_events.moc"
