#include "canvas/translation.h"
#include "events/eventcalendar.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QTranslator>

#include <thread>
#include <vector>

namespace {

QString fixture(const QString &name)
{
    return QStringLiteral(TESSARAYS_FIXTURES "/events/") + name;
}

// One occurrence as a line: date, "all-day" or the times, "<" where it goes on from the
// day before and ">" where it goes on to the next, then the summary.
QString describe(const EventOccurrence &occurrence)
{
    const QString when = occurrence.allDay
            ? QStringLiteral("all-day")
            : occurrence.start.toString(u"HH:mm") + u'-' + occurrence.end.toString(u"HH:mm");
    return occurrence.date.toString(Qt::ISODate) + u' ' + when
            + (occurrence.continuesFromPreviousDay ? QStringLiteral(" <") : QString())
            + (occurrence.continuesToNextDay ? QStringLiteral(" >") : QString()) + u' '
            + occurrence.summary;
}

// Every occurrence from..to in the order shown, checking on the way that each day's
// queries agree with its list.
QStringList shown(const EventCalendar &calendar, QDate from, QDate to)
{
    QStringList lines;
    for (QDate date = from; date <= to; date = date.addDays(1)) {
        const QList<EventOccurrence> day = calendar.occurrencesOn(date);
        bool allDay = false;
        for (const EventOccurrence &occurrence : day) {
            if (occurrence.date != date)
                return { QStringLiteral("wrong date in ") + describe(occurrence) };
            allDay = allDay || occurrence.allDay;
            lines << describe(occurrence);
        }
        if (calendar.hasEvent(date) != !day.isEmpty() || calendar.hasAllDayEvent(date) != allDay)
            return { QStringLiteral("queries disagree on ") + date.toString(Qt::ISODate) };
    }
    return lines;
}

void writeFile(const QString &path, const QByteArray &contents)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(contents), contents.size());
}

QByteArray calendarText(const QByteArray &events)
{
    return "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//Quorvel Tessarays//tests//EN\r\n" + events
            + "END:VCALENDAR\r\n";
}

} // namespace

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
    void copiesQueriedOnThreads();
    void translatedTexts_data();
    void translatedTexts();
};

void TestEvents::occurrences_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QByteArray>("zone");
    QTest::addColumn<QDate>("from");
    QTest::addColumn<QDate>("to");
    QTest::addColumn<QStringList>("expected");

    QTest::newRow("all-day, sorted before timed, then by time and summary")
            << "allday.ics" << QByteArray("Europe/Berlin") << QDate(2027, 3, 9)
            << QDate(2027, 3, 13)
            << QStringList { "2027-03-10 all-day alpha day", "2027-03-10 all-day Holiday",
                             "2027-03-10 07:00-07:30 Zebra walk",
                             "2027-03-10 08:00-09:00 Breakfast",
                             "2027-03-12 all-day No end given" };
    QTest::newRow("New York events read in Berlin across both summer-time changes")
            << "newyork.ics" << QByteArray("Europe/Berlin") << QDate(2027, 3, 1)
            << QDate(2027, 4, 30)
            << QStringList {
                   "2027-03-03 15:00-15:30 Stand-up",     "2027-03-06 01:00-02:00 Late call",
                   "2027-03-10 15:00-15:30 Stand-up",     "2027-03-11 00:30-01:00 UTC note",
                   "2027-03-17 14:00-14:30 Stand-up",     "2027-03-24 14:00-14:30 Stand-up",
                   "2027-03-30 13:00-14:00 London lunch", "2027-03-31 15:00-15:30 Stand-up"
               };
    QTest::newRow("New York events read in New York")
            << "newyork.ics" << QByteArray("America/New_York") << QDate(2027, 3, 1)
            << QDate(2027, 4, 30)
            << QStringList {
                   "2027-03-03 09:00-09:30 Stand-up",     "2027-03-05 19:00-20:00 Late call",
                   "2027-03-10 09:00-09:30 Stand-up",     "2027-03-10 18:30-19:00 UTC note",
                   "2027-03-17 09:00-09:30 Stand-up",     "2027-03-24 09:00-09:30 Stand-up",
                   "2027-03-30 07:00-08:00 London lunch", "2027-03-31 09:00-09:30 Stand-up"
               };
    QTest::newRow("only the part inside the range")
            << "newyork.ics" << QByteArray("Europe/Berlin") << QDate(2027, 3, 10)
            << QDate(2027, 3, 17)
            << QStringList { "2027-03-10 15:00-15:30 Stand-up", "2027-03-11 00:30-01:00 UTC note",
                             "2027-03-17 14:00-14:30 Stand-up" };
    QTest::newRow("several days across a month end")
            << "multiday.ics" << QByteArray("Europe/Berlin") << QDate(2027, 1, 1)
            << QDate(2027, 5, 31)
            << QStringList { "2027-01-30 all-day > Trip",
                             "2027-01-31 all-day < > Trip",
                             "2027-02-01 all-day < Trip",
                             "2027-04-30 22:00-06:00 > Night shift",
                             "2027-05-01 22:00-06:00 < Night shift",
                             "2027-05-15 20:00-00:00 Evening until midnight" };
    QTest::newRow("a multi-day event begun before the range")
            << "multiday.ics" << QByteArray("Europe/Berlin") << QDate(2027, 1, 31)
            << QDate(2027, 1, 31) << QStringList { "2027-01-31 all-day < > Trip" };
    QTest::newRow("excluded, added and moved starts")
            << "exceptions.ics" << QByteArray("Europe/Berlin") << QDate(2027, 1, 1)
            << QDate(2027, 2, 28) << QStringList { "2027-01-04 10:00-11:00 Team meeting",
                                                   "2027-01-05 all-day Gym",
                                                   "2027-01-11 10:00-11:00 Team meeting",
                                                   "2027-01-19 all-day Gym",
                                                   "2027-01-20 15:00-16:00 Team meeting",
                                                   "2027-01-26 14:00-15:00 Team meeting (moved)",
                                                   "2027-02-01 10:00-11:00 Team meeting" };
    QTest::newRow("a range after the series' end")
            << "exceptions.ics" << QByteArray("Europe/Berlin") << QDate(2027, 3, 1)
            << QDate(2027, 3, 31) << QStringList();
    QTest::newRow("a range before a series' first start")
            << "birthday.ics" << QByteArray("Europe/Berlin") << QDate(1999, 1, 1)
            << QDate(1999, 12, 31) << QStringList { "1999-07-04 all-day Summer birthday" };
    QTest::newRow("cancelled events and a cancelled start left out")
            << "cancelled.ics" << QByteArray("Europe/Berlin") << QDate(2027, 3, 1)
            << QDate(2027, 3, 31)
            << QStringList { "2027-03-01 all-day Kept", "2027-03-01 09:00-09:15 Daily",
                             "2027-03-03 09:00-09:15 Daily" };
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
    calendar.setTimeZone(QTimeZone(zone));
    QString error;
    QVERIFY2(calendar.addFile(fixture(file), &error), qPrintable(error));
    QVERIFY(error.isEmpty());
    calendar.expand(from, to);
    QCOMPARE(shown(calendar, from, to), expected);
}

// A yearly event on 29 February recurs in leap years only (the recurrence rules skip dates
// a year does not have), as common calendar programs show it.
void TestEvents::leapDayBirthday()
{
    EventCalendar calendar;
    QVERIFY(calendar.addFile(fixture(QStringLiteral("birthday.ics"))));
    calendar.expand(QDate(2027, 1, 1), QDate(2028, 12, 31));
    QCOMPARE(shown(calendar, QDate(2027, 1, 1), QDate(2028, 12, 31)),
             QStringList({ "2027-07-04 all-day Summer birthday", "2028-02-29 all-day Leap birthday",
                           "2028-07-04 all-day Summer birthday" }));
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
    calendar.setTimeZone(QTimeZone("Asia/Tokyo"));
    QCOMPARE(calendar.expandedFrom(), QDate(2027, 3, 5));
    QCOMPARE(shown(calendar, QDate(2027, 3, 5), QDate(2027, 3, 6)),
             QStringList { "2027-03-06 09:00-10:00 Late call" });
}

void TestEvents::summaryIsPlainText()
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("control.ics"));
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
    QCOMPARE(day.first().summary, QStringLiteral("Bell and escape next line, <b>bold</b>"));
}

void TestEvents::byteOrderMarkIsSkipped()
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("bom.ics"));
    writeFile(path,
              "\xEF\xBB\xBF"
                      + calendarText("BEGIN:VEVENT\r\nUID:b\r\nDTSTART;VALUE=DATE:20270601\r\n"
                                     "SUMMARY:Caf\xC3\xA9\r\nEND:VEVENT\r\n"));
    EventCalendar calendar;
    QString error;
    QVERIFY2(calendar.addFile(path, &error), qPrintable(error));
    calendar.expand(QDate(2027, 6, 1), QDate(2027, 6, 1));
    QCOMPARE(shown(calendar, QDate(2027, 6, 1), QDate(2027, 6, 1)),
             QStringList { QString::fromUtf8("2027-06-01 all-day Caf\xC3\xA9") });
}

void TestEvents::unreadableFile_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("message");

    const QString missing = fixture(QStringLiteral("no-such-file.ics"));
    QTest::newRow("missing") << missing
                             << QStringLiteral("Calendar file %1 does not exist.").arg(missing);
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
    const QString date = fixture(QStringLiteral("baddate.ics"));
    QTest::newRow("thirteenth month")
            << date << QStringLiteral("%1: 20271345 is not a valid date or time.").arg(date);
}

void TestEvents::unreadableFile()
{
    QFETCH(QString, path);
    QFETCH(QString, message);

    EventCalendar calendar;
    QVERIFY(calendar.addFile(fixture(QStringLiteral("allday.ics"))));
    QString error;
    QVERIFY(!calendar.addFile(path, &error));
    QCOMPARE(error, message);
    QVERIFY(!error.contains(u'\n'));
    QCOMPARE(calendar.fileCount(), 1);
}

void TestEvents::endlessRuleStopsAtRangeEnd_data()
{
    QTest::addColumn<QByteArray>("rule");
    QTest::addColumn<int>("days");
    QTest::addColumn<QDate>("first");

    // The first start is Monday, 1 January 1990.
    QTest::newRow("daily without end") << QByteArray("FREQ=DAILY") << 365 << QDate(2027, 1, 1);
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
    QCOMPARE(lines.size(), days);
    QCOMPARE(lines.first(), first.toString(Qt::ISODate) + QStringLiteral(" 12:00-13:00 Again"));
    QVERIFY(!calendar.hasEvent(QDate(2028, 1, 1)));
}

void TestEvents::entriesPerEventAreCapped()
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("minutely.ics"));
    writeFile(path,
              calendarText("BEGIN:VEVENT\r\nUID:m\r\nDTSTART:20270101T000000\r\n"
                           "RRULE:FREQ=MINUTELY\r\nSUMMARY:Tick\r\nEND:VEVENT\r\n"
                           "BEGIN:VEVENT\r\nUID:long\r\nDTSTART;VALUE=DATE:19000101\r\n"
                           "DTEND;VALUE=DATE:29000101\r\nSUMMARY:Era\r\nEND:VEVENT\r\n"));
    EventCalendar calendar;
    QVERIFY(calendar.addFile(path));
    const QDate from(2000, 1, 1);
    const QDate to(2049, 12, 31);
    calendar.expand(from, to);
    int ticks = 0;
    int era = 0;
    for (QDate date = from; date <= to; date = date.addDays(1)) {
        for (const EventOccurrence &occurrence : calendar.occurrencesOn(date))
            ++(occurrence.summary == QStringLiteral("Tick") ? ticks : era);
    }
    QCOMPARE(ticks, EventCalendar::maxEntriesPerEvent);
    QCOMPARE(era, EventCalendar::maxEntriesPerEvent);
    QCOMPARE(calendar.occurrencesOn(QDate(2027, 1, 1)).size(), 1 + 24 * 60);
    QVERIFY(calendar.hasAllDayEvent(from));
}

void TestEvents::severalFiles()
{
    EventCalendar calendar;
    calendar.setTimeZone(QTimeZone("Europe/Berlin"));
    calendar.expand(QDate(2027, 3, 1), QDate(2027, 3, 31));
    QVERIFY(calendar.addFile(fixture(QStringLiteral("allday.ics"))));
    QVERIFY(calendar.addFile(fixture(QStringLiteral("cancelled.ics"))));
    QCOMPARE(calendar.fileCount(), 2);
    const QStringList lines = shown(calendar, QDate(2027, 3, 1), QDate(2027, 3, 31));
    QCOMPARE(lines.size(), 8);
    QVERIFY(lines.contains(QStringLiteral("2027-03-01 all-day Kept")));
    QVERIFY(lines.contains(QStringLiteral("2027-03-10 all-day Holiday")));
}

void TestEvents::outsideRangeIsEmpty()
{
    EventCalendar calendar;
    QVERIFY(calendar.addFile(fixture(QStringLiteral("allday.ics"))));
    QVERIFY(!calendar.hasEvent(QDate(2027, 3, 10)));
    calendar.expand(QDate(2027, 3, 11), QDate(2027, 3, 31));
    QVERIFY(!calendar.hasEvent(QDate(2027, 3, 10)));
    QVERIFY(calendar.hasEvent(QDate(2027, 3, 12)));
    calendar.expand(QDate(2027, 3, 31), QDate(2027, 3, 1));
    QVERIFY(!calendar.hasEvent(QDate(2027, 3, 12)));
}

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
}

void TestEvents::timeZoneNamed()
{
    QFETCH(QString, name);
    QFETCH(bool, known);

    QString error;
    const QTimeZone zone = EventCalendar::timeZoneNamed(name, &error);
    QCOMPARE(zone.isValid(), known);
    if (known) {
        QCOMPARE(QString::fromUtf8(zone.id()), name);
        QVERIFY(error.isEmpty());
    } else {
        QCOMPARE(error,
                 QStringLiteral("Unknown time zone %1: give a name such as Europe/Berlin.")
                         .arg(name));
    }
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
    QCOMPARE(expected.size(), 13);

    std::vector<QStringList> results(4);
    std::vector<std::thread> threads;
    for (QStringList &result : results) {
        threads.emplace_back([copy = calendar, &result, from, to] {
            for (int round = 0; round < 20; ++round)
                result = shown(copy, from, to);
        });
    }
    for (std::thread &thread : threads)
        thread.join();
    for (const QStringList &result : results)
        QCOMPARE(result, expected);
}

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
    QVERIFY(loadCatalogue(translator, locale,
                          QString::fromLocal8Bit(qgetenv("TESSARAYS_BIN_DIR"))));
    QCoreApplication::installTranslator(&translator);
    EventCalendar calendar;
    QVERIFY(calendar.addFile(fixture(QStringLiteral("notitle.ics"))));
    calendar.expand(QDate(2027, 4, 1), QDate(2027, 4, 1));
    const QList<EventOccurrence> day = calendar.occurrencesOn(QDate(2027, 4, 1));
    const QString path = fixture(QStringLiteral("no-such-file.ics"));
    QString error;
    const bool added = calendar.addFile(path, &error);
    QCoreApplication::removeTranslator(&translator);

    QVERIFY(!added);
    QCOMPARE(error, missing.arg(path));
    QCOMPARE(day.size(), 2);
    QCOMPARE(day.first().summary, untitled);
}

QTEST_GUILESS_MAIN(TestEvents)
#include "tst_events.moc"
