// SPDX-License-Identifier: GPL-3.0-or-later
#include "canvas/pageengine.h"
#include "output/pagedispatch.h"
#include "canvasfixture.h"
#include "givenwarnings.h"
#include "cli/batchexport.h"
#include "clirun.h"
#include "events/eventcalendar.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPainter>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <cstdio>
#include <cstring>
#include <functional>
#include <random>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Ends in a slash, so a file's name is joined straight on to it. The same joined text is looked
// for in the messages the tests check.
const QString fixtures = QStringLiteral(TESSARAYS_FIXTURES "/events/");

// A file that cannot be opened gives the same empty result as an empty one. A page that was not
// written therefore fails later, where its text is looked for.
QByteArray contents(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// QVERIFY and QCOMPARE return from this function only: a failed write marks the test as failed,
// but the caller goes on to its next line. They also need a function that returns nothing.
void writeFile(const QString &path, const QByteArray &data)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(data), data.size());
}

// One hour on 2 January 2025, inside the days the export tests ask for. It goes in after the other
// events, so finding it on a page shows that the reader got past everything before it.
const QByteArray dentist = "BEGIN:VEVENT\r\nUID:dentist\r\nDTSTART:20250102T100000\r\n"
                           "DTEND:20250102T110000\r\nSUMMARY:Dentist\r\nEND:VEVENT\r\n";

// A calendar of count events made by event(i), and the dentist's appointment.
QByteArray manyEvents(int count, const std::function<QByteArray(int)> &event)
{
    QByteArray text = "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//tests//EN\r\n";
    // The lines from event(i) go between UID and SUMMARY, so each of them has to bring its own
    // CRLF. Names count from 0: the first is "Event 0" and the last "Event count-1".
    for (int i = 0; i < count; ++i)
        text += "BEGIN:VEVENT\r\nUID:e" + QByteArray::number(i) + "\r\n" + event(i)
                + "SUMMARY:Event " + QByteArray::number(i) + "\r\nEND:VEVENT\r\n";
    // The appointment has to stay last: manyEntriesCutShort() counts on it coming after the point
    // where the budget runs out.
    return text + dentist + "END:VCALENDAR\r\n";
}

// Sends what is written to standard error to a file while it lives, so that a library's own
// lines can be seen.
class CapturedStandardError
{
public:
    // Works on the file descriptor rather than on Qt's message handling, so lines that C code
    // prints to stderr are caught too.
    explicit CapturedStandardError(const QString &path)
    {
        // Text buffered before this point belongs to the old destination and has to leave before
        // the descriptor is switched.
        std::fflush(stderr);
        kept = dup(STDERR_FILENO);
        // O_TRUNC empties the file each time, so a file used again round after round holds only
        // the latest capture.
        const int file =
                ::open(QFile::encodeName(path).constData(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        // From here descriptor 2 refers to the file by itself, which is why the first descriptor
        // can be closed straight away.
        dup2(file, STDERR_FILENO);
        ::close(file);
    }
    ~CapturedStandardError()
    {
        // Flushed while descriptor 2 still leads to the file; after the next line, buffered text
        // would go to the real standard error and be missed by the test.
        std::fflush(stderr);
        dup2(kept, STDERR_FILENO);
        ::close(kept);
    }
    // A copy would put back and close the same kept descriptor a second time, when that number may
    // already belong to another file.
    CapturedStandardError(const CapturedStandardError &) = delete;
    CapturedStandardError &operator=(const CapturedStandardError &) = delete;

private:
    // A duplicate of the standard error found at construction, owned by this object until the
    // destructor puts it back and closes it.
    int kept;
};

// Lines and values that reach the corners of a reader: rules libical mishandles, zones and
// counts no real calendar has, and the lines that open and close components.
const char *const lines[] = {
    "BEGIN:VEVENT",
    "END:VEVENT",
    "END:VCALENDAR",
    "BEGIN:VTIMEZONE",
    "END:VTIMEZONE",
    "BEGIN:STANDARD",
    "TZOFFSETTO:+9900",
    "RRULE:FREQ=SECONDLY",
    "RRULE:FREQ=YEARLY;BYWEEKNO=-53",
    "RRULE:FREQ=HOURLY;BYDAY=-5MO",
    "RRULE:FREQ=MONTHLY;BYDAY=MO;BYSETPOS=6",
    "RRULE:FREQ=SECONDLY;COUNT=1000000000",
    "RRULE:FREQ=MINUTELY;BYMONTH=12",
    "DTSTART:15820101T000000",
    "DTSTART;TZID=America/New_York:20270101T000000",
    "EXDATE:20270105T100000",
    "RDATE;VALUE=PERIOD:20270101T000000Z/P1D",
    "DURATION:P9999W",
};
// Pieces put in front of an existing value by mutated(). The rule parts end in ';' so that what
// follows stays a part of its own: BYWEEKNO=-53; put into RRULE:FREQ=DAILY gives
// RRULE:BYWEEKNO=-53;FREQ=DAILY. The last piece is a two-byte UTF-8 letter.
const char *const values[] = {
    "BYWEEKNO=-53;", "BYWEEKNO=53;", "FREQ=SECONDLY;", "COUNT=1000000000;", "INTERVAL=12;",
    "BYMONTHDAY=30;", "BYMONTH=2;",  "BYSETPOS=-1;",   "BYDAY=-5MO;",       "15820101",
    "16010101T",      "99999999",    "Z",              "T",                 "-",
    ",",              "\xC3\xA9",
};

// The size is deduced from the array passed in, so lines and values can grow without a count to
// keep in step. Growing either one changes which pieces a given seed picks.
template<size_t size>
QByteArray anyOf(const char *const (&list)[size], std::mt19937 &random)
{
    return QByteArray(list[random() % size]);
}

// Just after a ':', ';' or ',' from a place in text, where a value or rule part begins.
qsizetype valuePlace(const QByteArray &text, qsizetype at)
{
    // The search goes forward only and may run on into later lines. From 0 in DTSTART:2025 the ':'
    // is at 7, so the result is 8. A separator at the very end gives text.size(), where an insert
    // is still valid.
    for (qsizetype i = at; i < text.size(); ++i) {
        if (text[i] == ':' || text[i] == ';' || text[i] == ',')
            return i + 1;
    }
    // No separator is left after this place, so the place itself is used.
    return at;
}

// A valid calendar changed at one to three places.
QByteArray mutated(const QByteArray &valid, std::mt19937 &random)
{
    QByteArray text = valid;
    const int changes = 1 + int(random() % 3);
    // The emptiness test comes before each change because the place is taken modulo the size, and
    // a removal can empty a very short text.
    for (int c = 0; c < changes && !text.isEmpty(); ++c) {
        const qsizetype at = qsizetype(random() % quint32(text.size()));
        // With no line end before it, lastIndexOf gives -1 and the line starts at 0. When at is
        // itself on a '\n', that one is found, so lineStart is at + 1, the start of the next line,
        // while lineEnd is at.
        const qsizetype lineStart = text.lastIndexOf('\n', at) + 1;
        const qsizetype lineEnd = text.indexOf('\n', at);
        // Each case draws its own count of random numbers, so adding or reordering a draw changes
        // every later mutant, not just this one.
        switch (random() % 6) {
        case 0:
            text[at] = char(random() % 256);
            break;
        case 1:
            // Takes out 1 to 12 bytes, fewer when the text ends first. It can cross a line end and
            // so join two lines.
            text.remove(at, 1 + qsizetype(random() % 12));
            break;
        case 2:
            text.insert(valuePlace(text, at), anyOf(values, random));
            break;
        case 3:
            // Goes in as a whole line of its own, so a lone BEGIN or END leaves the components
            // unbalanced.
            text.insert(lineStart, anyOf(lines, random) + "\r\n");
            break;
        case 4:
            // Doubles the line with its '\n'. A last line without one is copied to the end of the
            // text (-1) and runs together with itself. When at is on a '\n', the length is at -
            // (at + 1) + 1 = 0 and nothing is added.
            text.insert(lineStart, text.mid(lineStart, lineEnd < 0 ? -1 : lineEnd - lineStart + 1));
            break;
        default:
            // Copies 1 to 40 bytes from one random place to another, with no regard for where
            // lines begin or end.
            text.insert(at, text.mid(qsizetype(random() % quint32(text.size())),
                                     1 + qsizetype(random() % 40)));
            break;
        }
    }
    return text;
}

} // namespace

// Qt Test runs each slot once for every row of the slot with the same name and _data, or once when
// there is none. Most tests go through runCli(); oneLineOnStandardError() starts the built program
// as a process of its own, and mutatedCalendars() and manyEntriesCutShort() call EventCalendar
// directly. Each test works in its own temporary directory, so the tests share no files they
// write.
class TestCalendarFuzz : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Qt Test calls this by its name, once, before the first test.
    void initTestCase();
    void hostileFiles_data();
    void hostileFiles();
    void oneLineOnStandardError_data();
    void oneLineOnStandardError();
    void mutatedCalendars();
    void deepNesting_data();
    void deepNesting();
    void manyEntriesCutShort_data();
    void manyEntriesCutShort();
    void pipesAndDevicesRefused_data();
    void pipesAndDevicesRefused();
};

void TestCalendarFuzz::initTestCase()
{
    initTestEnvironment();
}

// A row fills either fixture or generated; an empty fixture tells the test to write the generated
// bytes to a file. The warnings are pieces of the expected lines, in the order they are given, and
// an empty list means that no warning may appear.
void TestCalendarFuzz::hostileFiles_data()
{
    QTest::addColumn<QString>("fixture");
    QTest::addColumn<QByteArray>("generated");
    QTest::addColumn<QStringList>("warnings");

    // The text passed in starts with a space because it is joined straight on to "of the event".
    const auto rule = [](const char *problem) {
        return QStringList { QStringLiteral("of the event") + QLatin1String(problem) };
    };
    const QStringList zone { "the time zone Custom/Busy is left out: it has a rule more "
                             "frequent than yearly" };
    QTest::newRow("week -53") << "weekno-minus53.ics" << QByteArray()
                              << rule(" \"Last week\" cannot be followed safely");
    QTest::newRow("weeks from 1582")
            << "weekno-1582.ics" << QByteArray()
            << rule(" \"Spring week\" cannot be followed safely");
    QTest::newRow("a zone changing every second from 1601")
            << "zone-secondly.ics" << QByteArray() << zone;
    QTest::newRow("a zone changing every hour") << "zone-hourly.ics" << QByteArray() << zone;
    QTest::newRow("hourly on the fifth Monday from the end, from 1900")
            << "hourly-fifth-monday.ics" << QByteArray()
            << rule(" \"Fifth Monday\" falls on no date");
    // No warning is expected here: the rule is accepted although its count is huge.
    QTest::newRow("every second, a billion times")
            << "secondly-count.ics" << QByteArray() << QStringList();
    QTest::newRow("every second of December")
            << "secondly-in-december.ics" << QByteArray()
            << rule(" \"December second\" takes too long to follow");
    QTest::newRow("3000 events in one hour")
            << QString() << manyEvents(3000, [](int) { return QByteArray("DTSTART:20250102T093000\r\n"); })
            << QStringList();
    QTest::newRow("2000 events repeating daily")
            << QString()
            << manyEvents(2000,
                          [](int i) {
                              // The start time stays six digits long: i % 8 is 0 to 7, which gives
                              // 100000 (10:00) up to 170000 (17:00), then starts again at 10:00.
                              return "DTSTART:20240101T" + QByteArray::number(100000 + i % 8 * 10000)
                                      + "\r\nDURATION:PT1H\r\nRRULE:FREQ=DAILY\r\n";
                          })
            << QStringList();
    // The first ten events are named one by one and the rest are summed up in one line: 2000 - 10
    // = 1990. That makes eleven lines, compared in this order.
    QStringList never;
    for (int i = 0; i < 10; ++i)
        never << QStringLiteral("of the event \"Event %1\" falls on no date").arg(i);
    never << QStringLiteral("1990 more warnings like these.");
    QTest::newRow("2000 events on 30 February")
            << QString()
            << manyEvents(2000,
                          [](int) {
                              // February has no 30th day, so the rule never finds a date and
                              // COUNT=5 is never reached, however far it is followed.
                              return QByteArray("DTSTART:20250101T090000\r\n"
                                                "RRULE:FREQ=YEARLY;BYMONTH=2;BYMONTHDAY=30;COUNT=5\r\n");
                          })
            << never;
}

// The calendar files that crashed the program or kept it busy for minutes: each is drawn in
// bounded time with the rest of its events, and says what it left out in one line each.
void TestCalendarFuzz::hostileFiles()
{
    QFETCH(QString, fixture);
    QFETCH(QByteArray, generated);
    QFETCH(QStringList, warnings);

    QTemporaryDir dir;
    QString path = fixtures + fixture;
    if (fixture.isEmpty()) {
        path = dir.filePath(QStringLiteral("generated.ics"));
        writeFile(path, generated);
    }
    // Made before the run, so that the warnings the run gives are gathered. They are read from
    // here and not from run.err, which has to stay empty.
    const GivenWarnings given;
    const CliRun run = runCli({ "--export", "{dir}/plan.svg", "--quiet", "--from", "2025-01-01",
                                "--to", "2025-01-03", "--events", path },
                              dir.path());
    QCOMPARE(run.code, int(BatchExport::Success));
    QCOMPARE(run.err, QString());
    // If the page was not written, this is empty and the next check fails.
    const QString day = QString::fromUtf8(contents(dir.filePath(QStringLiteral("plan.svg.001.svg"))));
    QVERIFY(day.contains(QStringLiteral("Dentist")));
    // Compared before the loop, which uses the same index on both lists. It also makes a warning
    // that no row expects fail the test.
    QCOMPARE(given.lines().size(), warnings.size());
    for (int i = 0; i < warnings.size(); ++i) {
        QVERIFY2(given.lines()[i].startsWith(QCoreApplication::applicationName()
                                             + QStringLiteral(": ") + path + QStringLiteral(": ")),
                 qPrintable(given.lines()[i]));
        QVERIFY2(given.lines()[i].contains(warnings[i]), qPrintable(given.lines()[i]));
    }
}

// Each row holds the whole line after the program's name, so a change to a message's wording has
// to be made here too.
void TestCalendarFuzz::oneLineOnStandardError_data()
{
    QTest::addColumn<QString>("fixture");
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("line");

    QTest::newRow("an END with nothing open")
            << "end-before-begin.ics" << int(BatchExport::BadInput)
            << fixtures + QStringLiteral("end-before-begin.ics, line 11: the END value cannot be "
                                         "read.");
    QTest::newRow("components nested 17 deep")
            << "nested-17.ics" << int(BatchExport::BadInput)
            << fixtures + QStringLiteral("nested-17.ics, line 19: the components nest more than "
                                         "16 deep, deeper than any calendar; the file is not "
                                         "read.");
    // Leaving out a rule is only a warning: the code is still Success, unlike the two refused
    // files above.
    QTest::newRow("a rule left out")
            << "weekno-minus53.ics" << int(BatchExport::Success)
            << fixtures + QStringLiteral("weekno-minus53.ics: the repeat rule FREQ=YEARLY;"
                                         "BYWEEKNO=-53 of the event \"Last week\" cannot be "
                                         "followed safely and is left out.");
}

// The program run as a user runs it says one line, after its name; libical adds none.
void TestCalendarFuzz::oneLineOnStandardError()
{
    QFETCH(QString, fixture);
    QFETCH(int, code);
    QFETCH(QString, line);

    QTemporaryDir dir;
    QProcess process;
    // A process of its own gives a standard error that holds everything printed in it, by the
    // program or by libical. The directory of the program has to be set in the environment.
    process.start(qEnvironmentVariable("TESSARAYS_BIN_DIR") + QStringLiteral("/tessarays"),
                  { QStringLiteral("--export"), dir.filePath(QStringLiteral("plan.pdf")),
                    QStringLiteral("--quiet"), QStringLiteral("--from"),
                    QStringLiteral("2025-01-01"), QStringLiteral("--events"),
                    fixtures + fixture });
    // A program that hangs fails here after two minutes instead of holding up the whole run.
    QVERIFY(process.waitForFinished(120000));
    // Checked first because the exit code means something only when the process ended normally.
    QCOMPARE(process.exitStatus(), QProcess::NormalExit);
    QCOMPARE(process.exitCode(), code);
    // The whole output is compared, so one extra line fails. The program's name is written out
    // because applicationName() here would be that of the test.
    QCOMPARE(QString::fromUtf8(process.readAllStandardError()),
             QStringLiteral("tessarays: ") + line + QLatin1Char('\n'));
}

// Valid calendars changed 600 times at random places (the same places every run):
// each is read, or refused with a one-line message, and expanded and drawn without a crash,
// a hang or a line of libical's own on standard error.
void TestCalendarFuzz::mutatedCalendars()
{
    const QStringList bases { "exceptions.ics", "newyork.ics", "multiday.ics", "allday.ics",
                              "birthday.ics",   "cancelled.ics" };
    QTemporaryDir dir;
    const QString errors = dir.filePath(QStringLiteral("stderr.txt"));
    const QString path = dir.filePath(QStringLiteral("mutant.ics"));
    // A fixed seed lets a failure be repeated: the round number in the message leads to the same
    // mutant. The generator runs on through all rounds, so a round cannot be repeated alone
    // without the draws before it.
    std::mt19937 random(29);
    int read = 0;
    for (int round = 0; round < 600; ++round) {
        // Six files taken in turn over 600 rounds give 100 mutants of each.
        const QByteArray text = mutated(contents(fixtures + bases[round % bases.size()]), random);
        writeFile(path, text);
        const GivenWarnings given;
        bool added = false;
        QString error;
        QStringList warnings;
        {
            // Declared before the calendar, so it is destroyed after it: lines printed while the
            // calendar is freed are caught as well. The block ends before the checks, whose own
            // output then goes to the real standard error.
            const CapturedStandardError captured(errors);
            EventCalendar calendar;
            // A set zone keeps the result from depending on the zone of the machine.
            calendar.setTimeZone(QTimeZone("Europe/Berlin"));
            added = calendar.addFile(path, &error, &warnings);
            if (added) {
                ++read;
                calendar.expand(QDate(2027, 1, 1), QDate(2027, 12, 31));
                // The occurrences are thrown away; what is tested is that asking for each day of
                // the expanded year comes back.
                for (QDate date(2027, 1, 1); date.year() == 2027; date = date.addDays(1))
                    calendar.occurrencesOn(date);
                // Only every tenth round is drawn, at most 60 of the 600, and only when its file
                // was read.
                if (round % 10 == 0) {
                    PageEngine engine;
                    setUpCanvas(engine, QDate(2027, 3, 10), 20);
                    engine.setEventCalendar(calendar);
                    RecordingDevice device;
                    record(device, [&engine](QPainter &painter) {
                        templateDispatcher(engine, 20, PageEngine::PdfOutput, painter);
                    });
                }
            }
        }
        const QByteArray printed = contents(errors);
        QVERIFY2(printed.isEmpty(),
                 qPrintable(QStringLiteral("round %1: %2").arg(round).arg(QString::fromUtf8(printed))));
        // A refused file has to say why: an empty error fails just as one with a line break does.
        QVERIFY2(added || (!error.isEmpty() && !error.contains(u'\n')),
                 qPrintable(QStringLiteral("round %1: %2").arg(round).arg(error)));
        // Both ways a warning can come out are checked: the list filled by addFile() and the lines
        // gathered by given.
        for (const QString &line : warnings + given.lines())
            QVERIFY2(!line.contains(u'\n'), qPrintable(line));
    }
    // Enough of the changed files are read for expanding and drawing to be tried on them.
    QVERIFY2(read > 150, qPrintable(QString::number(read)));
}

// A calendar whose events nest depth components deep (with the calendar), each closed when
// closed is set, with the dentist's appointment after them.
QByteArray nested(int depth, bool closed)
{
    QByteArray text = "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//tests//EN\r\n";
    // The calendar itself counts as one level, so depth 16 means 15 events inside one another.
    text += QByteArray("BEGIN:VEVENT\r\n").repeated(depth - 1);
    if (!closed)
        return text;
    // With its own events all closed, the appointment stands directly in the calendar, only two
    // levels deep.
    return text + QByteArray("END:VEVENT\r\n").repeated(depth - 1) + dentist + "END:VCALENDAR\r\n";
}

void TestCalendarFuzz::deepNesting_data()
{
    QTest::addColumn<QByteArray>("calendar");
    QTest::addColumn<bool>("refused");

    // The two sides of the limit: 16 levels are still read, and 17 is the first depth refused.
    QTest::newRow("16 deep, closed") << nested(16, true) << false;
    QTest::newRow("17 deep, closed") << nested(17, true) << true;
    // The files that overflowed the stack while libical freed them: 7.8 and 14 MB.
    QTest::newRow("300,000 deep, never closed") << nested(300000, false) << true;
    QTest::newRow("1,000,000 deep, closed") << nested(1000000, true) << true;
}

// Components nested deeper than a calendar's are refused at the line that goes too deep,
// before anything is built from them; up to there, the file is read.
void TestCalendarFuzz::deepNesting()
{
    QFETCH(QByteArray, calendar);
    QFETCH(bool, refused);

    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("nested.ics"));
    writeFile(path, calendar);
    const CliRun run = runCli({ "--export", "{dir}/plan.pdf", "--quiet", "--from", "2025-01-01",
                                "--to", "2025-01-03", "--events", path },
                              dir.path());
    // The error text is compared before the code, so a file refused by mistake shows its message
    // in the test's output.
    if (!refused) {
        QCOMPARE(run.err, QString());
        QCOMPARE(run.code, int(BatchExport::Success));
        return;
    }
    QCOMPARE(run.code, int(BatchExport::BadInput));
    QCOMPARE(run.err,
             QCoreApplication::applicationName()
                     + QStringLiteral(": %1, line 19: the components nest more than 16 deep, "
                                      "deeper than any calendar; the file is not read.\n")
                               .arg(path));
    // A refused calendar leaves no output file behind.
    QVERIFY(!QFile::exists(dir.filePath(QStringLiteral("plan.pdf"))));
}

// perEvent is how many entries one event gives when it is shown whole. The events column leaves
// out the appointment that manyEvents() adds.
void TestCalendarFuzz::manyEntriesCutShort_data()
{
    QTest::addColumn<QByteArray>("calendar");
    QTest::addColumn<int>("perEvent");
    QTest::addColumn<int>("events");

    // Over a year: 525,600 starts each, 10,000 of them shown.
    QTest::newRow("2,000 minutely events of a minute")
            << manyEvents(2000,
                          [](int) {
                              return QByteArray("DTSTART:20250101T000000Z\r\nDURATION:PT1M\r\n"
                                                "RRULE:FREQ=MINUTELY\r\n");
                          })
            << EventCalendar::maxEntriesPerEvent << 2000;
    QTest::newRow("20,000 minutely events of a minute")
            << manyEvents(20000,
                          [](int) {
                              return QByteArray("DTSTART:20250101T000000Z\r\nDURATION:PT1M\r\n"
                                                "RRULE:FREQ=MINUTELY\r\n");
                          })
            << EventCalendar::maxEntriesPerEvent << 20000;
    // An hourly event has 365 * 24 = 8,760 starts in 2025, fewer than the 10,000 shown of one
    // event, so here the year sets the count and not the limit for each event.
    QTest::newRow("20,000 hourly events")
            << manyEvents(20000,
                          [](int) {
                              return QByteArray("DTSTART:20250101T000000Z\r\nDURATION:PT1M\r\n"
                                                "RRULE:FREQ=HOURLY\r\n");
                          })
            << 365 * 24 << 20000;
}

// The entries of one file's events together are bounded: once they reach the file's budget,
// the events after are cut short, with one warning naming them.
void TestCalendarFuzz::manyEntriesCutShort()
{
    QFETCH(QByteArray, calendar);
    QFETCH(int, perEvent);
    QFETCH(int, events);

    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("many.ics"));
    writeFile(path, calendar);
    const GivenWarnings given;
    EventCalendar calendar2025;
    // The events start at midnight UTC on 1 January, so in this zone their first entries fall
    // inside the expanded year.
    calendar2025.setTimeZone(QTimeZone::utc());
    QString error;
    QVERIFY2(calendar2025.addFile(path, &error), qPrintable(error));
    calendar2025.expand(QDate(2025, 1, 1), QDate(2025, 12, 31));
    qint64 entries = 0;
    bool dentist = false;
    // The entries last a minute, so adding up the days counts each of them once.
    for (QDate date(2025, 1, 1); date.year() == 2025; date = date.addDays(1)) {
        const QList<EventOccurrence> occurrences = calendar2025.occurrencesOn(date);
        entries += occurrences.size();
        for (const EventOccurrence &occurrence : occurrences)
            dentist = dentist || occurrence.summary == QLatin1String("Dentist");
    }
    // Exactly the budget, not merely at most: the event where it ends is shown in part.
    QCOMPARE(entries, qint64(EventCalendar::maxEntriesPerFile));
    // The events shown whole, then one cut short where the budget ends, and all after it,
    // the dentist's appointment among them.
    const int whole = EventCalendar::maxEntriesPerFile / perEvent;
    // If 100 events fitted whole, 2000 - 100 + 1 = 1901 would be cut short, the 1 being the
    // appointment. As names count from 0, the first one cut is then "Event 100", which is why
    // whole also serves as its number below.
    const int cut = events - whole + 1;
    QVERIFY(!dentist);
    QCOMPARE(given.lines().size(), 1);
    const QString line = given.lines().constFirst();
    QVERIFY2(line.startsWith(QCoreApplication::applicationName()
                             + QStringLiteral(": %1: the events give more than %2 entries "
                                            "on these pages; %3 events are cut short: "
                                            "\"Event %4\", ")
                                     .arg(path)
                                     .arg(EventCalendar::maxEntriesPerFile)
                                     .arg(cut)
                                     .arg(whole)),
             qPrintable(line));
    // The warning does not list all the names: it breaks off with dots, so it stays one readable
    // line even for thousands of events.
    QVERIFY2(line.endsWith(QStringLiteral("...")), qPrintable(line));
}

// The directory does not exist yet when the rows are made, so {dir} stands for it in both columns.
// The test fills it in for the message.
void TestCalendarFuzz::pipesAndDevicesRefused_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("message");

    QTest::newRow("a pipe as the calendar")
            << QStringList { "--events", "{dir}/pipe.ics" }
            << QStringLiteral("Calendar file {dir}/pipe.ics is a pipe, a device or a socket, not "
                              "a file; it is not read.");
    QTest::newRow("a device as the calendar")
            << QStringList { "--events", "/dev/zero" }
            << QStringLiteral("Calendar file /dev/zero is a pipe, a device or a socket, not a "
                              "file; it is not read.");
    QTest::newRow("a pipe as the settings file")
            << QStringList { "--preset", "{dir}/pipe.ics" }
            << QStringLiteral("cannot read {dir}/pipe.ics: it is a pipe, a device or a socket, "
                              "not a file");
    // The pipe is reached through a settings file here, and the message is the same as when it is
    // given directly.
    QTest::newRow("a pipe named in a settings file")
            << QStringList { "--preset", "{dir}/names-pipe.json" }
            << QStringLiteral("Calendar file {dir}/pipe.ics is a pipe, a device or a socket, not "
                              "a file; it is not read.");
}

// A pipe nobody writes to, or a device, is refused at once rather than waited on or read
// without end.
void TestCalendarFuzz::pipesAndDevicesRefused()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, message);

    QTemporaryDir dir;
    // Opening a pipe for reading normally waits until someone opens it for writing, and nobody
    // does so here: without the refusal, the run would not come back.
    QCOMPARE(::mkfifo(QFile::encodeName(dir.filePath(QStringLiteral("pipe.ics"))).constData(),
                      0600),
             0);
    // The real path is written because this text goes straight into a file, where {dir} would stay
    // as it is.
    writeFile(dir.filePath(QStringLiteral("names-pipe.json")),
              "{ \"version\": 2, \"events\": [\"" + QFile::encodeName(dir.filePath(QStringLiteral("pipe.ics")))
                      + "\"] }");
    const CliRun run = runCli(QStringList { "--export", "{dir}/plan.pdf", "--quiet", "--from",
                                            "2025-01-01" }
                                      + arguments,
                              dir.path());
    QCOMPARE(run.code, int(BatchExport::BadInput));
    // replace() changes the string it is called on, so it works on a copy of the message.
    QCOMPARE(run.err,
             QCoreApplication::applicationName() + QStringLiteral(": ") + QString(message).replace(QStringLiteral("{dir}"), dir.path())
                     + QLatin1Char('\n'));
}

// Makes the main function, which creates the application object before the tests run. The include
// after it is needed because a class with Q_OBJECT is defined in this source file and not in a
// header.
QTEST_MAIN(TestCalendarFuzz)
#include "tst_calendarfuzz.moc"
