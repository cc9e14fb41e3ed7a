// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/translation.h"
#include "output/pagedispatch.h"
#include "canvas/pageengine.h"
#include "settings/templatetable.h"
#include "canvasfixture.h"
#include "events/eventcalendar.h"
#include "output/pageplan.h"

#include <QDebug>
#include <QFile>
#include <QFontMetricsF>
#include <QPainter>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QTranslator>

#include <cmath>

namespace {

// Layout in dots, fonts measured to 1/64 pixel: a text may end this far past its box.
constexpr qreal inkTolerance = 2.0;
// Joins several all-day events on one drawn line, as in "alpha day · Holiday". eventsCounted
// splits lines at the same string, so both have to match what the engine draws.
const QString separator = QStringLiteral(" \u00b7 ");

// TESSARAYS_FIXTURES has to be a string literal set by the build, because it is joined to
// "/events/" at compile time by literal concatenation.
QString fixture(const QString &name)
{
    return QStringLiteral(TESSARAYS_FIXTURES "/events/") + name;
}

// A name without a slash is looked up among the fixtures, while one with a slash, such as a file
// written into the temporary folder, is opened as it stands. A file that fails to load gives only
// a warning and is missing from the calendar returned, so a test that depends on it must check for
// that, as texts() does with fileCount().
EventCalendar calendarOf(const QStringList &files, const QByteArray &zone = "Europe/Berlin")
{
    EventCalendar calendar;
    // The zone is set here so that the clock times the tests expect do not follow the zone of the
    // machine they run on.
    calendar.setTimeZone(QTimeZone(zone));
    for (const QString &file : files) {
        QString error;
        if (!calendar.addFile(file.contains(QLatin1Char('/')) ? file : fixture(file), &error))
            qWarning() << error;
    }
    return calendar;
}

// The engine as the designer sets it up for a template and date, with the calendar given;
// the landscape variants on landscape paper.
void setUp(PageEngine &engine, const QDate &date, int number, const EventCalendar &calendar)
{
    setUpCanvas(engine, date, number);
    // The span has to suit the template, since page plans are made from these settings. pageDate
    // reads the same defaultSpan when it picks a starting date.
    changeSettings(engine, [&](PageSettings &s) { s.span = defaultSpan(number); });
    // These two are the landscape variants. The margin rectangle is the area inside the margins,
    // in millimetres: 215.9 - 2 * 6.35 = 203.2 wide and 139.7 - 2 * 6.35 = 127.0 high, placed 6.35
    // from the left and the top.
    if (number == 114 || number == 121) {
        changeSettings(engine, [&](PageSettings &s) { s.setPageSizeKeepingContent((QRectF(0, 0, 215.9, 139.7)).size()); });
        changeSettings(engine, [&](PageSettings &s) { s.setMarginRectMm(QRectF(6.35, 6.35, 203.2, 127.0)); });
    }
    engine.setEventCalendar(calendar);
}

// Everything the page or spread of a template draws (a spread's right page beside the left).
std::vector<DrawCall> drawn(PageEngine &engine)
{
    // The painting goes to a device that keeps a list of calls instead of pixels, so the tests can
    // ask for texts, positions and colours. The list is returned by value and outlives the device.
    RecordingDevice device;
    record(device, [&engine](QPainter &painter) {
        templateDispatcher(engine, engine.currentTemplate(), PageEngine::ScreenOutput, painter);
    });
    return device.calls();
}

std::vector<DrawCall> drawn(int number, const QDate &date, const EventCalendar &calendar)
{
    // A new engine for each call, so that neither settings nor expanded dates carry over from one
    // drawing to the next. Tests that need an engine's geometry set up another one with the same
    // arguments.
    PageEngine engine;
    setUp(engine, date, number, calendar);
    return drawn(engine);
}

// The texts of a page with a calendar that the page without one does not have, in the
// order drawn.
std::vector<DrawCall> addedTexts(int number, const QDate &date, const EventCalendar &calendar)
{
    // Works as a difference of multisets, with plain as the stock of texts still to be matched. If
    // the page without events draws "10" twice and the page with them three times, one "10" is
    // reported, and it is the last one drawn.
    QStringList plain;
    for (const DrawCall &call : drawn(number, date, EventCalendar())) {
        if (call.kind == DrawCall::Text)
            plain << call.text;
    }
    std::vector<DrawCall> added;
    for (const DrawCall &call : drawn(number, date, calendar)) {
        // removeOne does the matching as a side effect: it takes one equal text out of plain and
        // returns true, or returns false when none is left. Testing the kind first keeps other
        // calls from using up entries.
        if (call.kind == DrawCall::Text && !plain.removeOne(call.text))
            added.push_back(call);
    }
    return added;
}

QStringList textsOf(const std::vector<DrawCall> &calls)
{
    QStringList texts;
    for (const DrawCall &call : calls)
        texts << call.text;
    return texts;
}

// Where a text's glyphs may reach: its advance (condensed by the painter's scale) from the
// start of its baseline, the font's ascent above and descent below.
QRectF inkBox(const DrawCall &call)
{
    // Only the width is multiplied by the horizontal scale m11; the height is that of the unscaled
    // font. A text with an advance of 200 drawn at a scale of 0.75 gets a box 150 wide.
    const QFontMetricsF metrics(call.font);
    return QRectF(call.baseline.x(), call.baseline.y() - metrics.ascent(),
                  metrics.horizontalAdvance(call.text) * call.transform.m11(),
                  metrics.ascent() + metrics.descent());
}

// The tolerance applies on each of the four sides, so a box from 100 to 200 accepts ink from 98 to
// 202.
bool inside(const QRectF &ink, const QRectF &box)
{
    return ink.left() >= box.left() - inkTolerance && ink.right() <= box.right() + inkTolerance
            && ink.top() >= box.top() - inkTolerance && ink.bottom() <= box.bottom() + inkTolerance;
}

QString describe(const DrawCall &call)
{
    QString text;
    // The temporary QDebug writes into text and is gone at the end of the statement, so text is
    // complete when it is returned.
    QDebug(&text) << call.text << inkBox(call);
    return text;
}

// One line per call with everything the recording device keeps of it.
QString signature(const DrawCall &call)
{
    // Calls are compared as strings, so that a failed comparison shows readable values. A path
    // takes part by its bounding rectangle only, so two different outlines with equal bounds read
    // the same.
    QString text;
    QDebug(&text) << call.kind << call.rect << call.line << call.path.boundingRect()
                  << call.points << call.text << call.baseline << call.transform
                  << call.pen.color() << call.pen.widthF() << call.pen.style()
                  << call.brush.color() << call.brush.style() << call.font.family()
                  << call.font.pixelSize() << call.font.bold();
    return text;
}

// The events are inserted as they are, so each one must be a complete VEVENT block ending in its
// own CRLF, the line end that iCalendar requires.
QByteArray calendarText(const QByteArray &events)
{
    return "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//Quorvel Tessarays//tests//EN\r\n" + events
            + "END:VCALENDAR\r\n";
}

// The date is written as yyyyMMdd. Adding the summary in hexadecimal to the UID keeps events of
// one date apart as long as their summaries differ; the same date and summary twice would give the
// same UID. The summary is not escaped, so it must not contain commas, semicolons, backslashes or
// line breaks.
QByteArray allDayEvent(const QByteArray &date, const QByteArray &summary)
{
    return "BEGIN:VEVENT\r\nUID:" + date + summary.toHex() + "\r\nDTSTART;VALUE=DATE:" + date
            + "\r\nSUMMARY:" + summary + "\r\nEND:VEVENT\r\n";
}

// The start, such as 20270310T081500, has neither a Z nor a zone, so it is a local time of
// whatever zone the calendar is read in. The half hour's length makes the 9:00 event end just as
// the 9:30 one begins.
QByteArray timedEvent(const QByteArray &start, const QByteArray &summary)
{
    return "BEGIN:VEVENT\r\nUID:" + start + summary.toHex() + "\r\nDTSTART:" + start
            + "\r\nDURATION:PT30M\r\nSUMMARY:" + summary + "\r\nEND:VEVENT\r\n";
}

// Nine all-day and six timed events on 10 March 2027, with summaries too long for any line.
constexpr int crowdedCount = 15;
// Must stay the same date as the 20270310 written into the events below: tests choose their page
// by this constant, and the file has events on no other day.
const QDate crowdedDay(2027, 3, 10);

bool writeCrowdedCalendar(const QString &path)
{
    QByteArray events;
    for (int k = 1; k <= 9; ++k)
        events += allDayEvent("20270310",
                              "Whole day " + QByteArray::number(k)
                                      + " of a crowded date whose name runs on and on");
    // Six times picked for the day page's hour rows: one hour with a single event, two hours with
    // a pair each, and 21:00, which lies past the last row. Adding or removing one changes
    // crowdedCount and the numbers in crowdedDayPage.
    for (const char *time : { "081500", "090000", "093000", "130000", "133000", "210000" })
        events += timedEvent(QByteArray("20270310T") + time,
                             QByteArray("Meeting at ") + time + " with a long list of people");
    QFile file(path);
    // The file is closed by its destructor when the function returns, so the data is on disk
    // before a calendar reads it. A file that cannot be opened or written gives false.
    return file.open(QIODevice::WriteOnly) && file.write(calendarText(events)) > 0;
}

// Every day of 2026 to 2028 crowded: three all-day events and four timed ones, one going on
// past midnight, all with long summaries.
bool writeEveryDayCalendar(const QString &path)
{
    QByteArray events;
    // The start argument is everything that follows the word DTSTART: a parameter and a date for
    // all-day events, or a colon, a time and a further DURATION line for timed ones. That lets one
    // lambda write both kinds.
    const auto daily = [&events](const QByteArray &uid, const QByteArray &start,
                                 const QByteArray &summary) {
        events += "BEGIN:VEVENT\r\nUID:" + uid + "\r\nDTSTART" + start
                + "\r\nRRULE:FREQ=DAILY;UNTIL=20281231\r\nSUMMARY:" + summary + "\r\nEND:VEVENT\r\n";
    };
    for (int k = 1; k <= 3; ++k)
        daily("all-day-" + QByteArray::number(k), ";VALUE=DATE:20260101",
              "Whole day " + QByteArray::number(k) + " with a name that runs on and on and on");
    for (const char *time : { "081500", "123000", "180000" })
        daily(QByteArray("timed-") + time, QByteArray(":20260101T") + time + "\r\nDURATION:PT45M",
              QByteArray("Meeting at ") + time + " with a long list of people to see");
    // From 23:30 for two hours, so it ends at 1:30 on the next day. Each day after the first
    // therefore also has the end of the night before on it, besides its own seven events.
    daily("overnight", ":20260101T233000\r\nDURATION:PT2H", "Night train");
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(calendarText(events)) > 0;
}

// How many events the lines stand for: one per text, and N for each "+N more".
int eventsCounted(const QStringList &lines)
{
    // Matches the English wording only, and only when the whole part has this form, so a summary
    // that merely contains the word "more" still counts as one event.
    static const QRegularExpression more(QStringLiteral("^\\+(\\d+) more$"));
    int count = 0;
    for (const QString &line : lines) {
        // A line may join several texts, the count among them. "Whole day 3… · +6 more" splits
        // into two parts and stands for 1 + 6 = 7 events.
        for (const QString &part : line.split(separator)) {
            const QRegularExpressionMatch match = more.match(part);
            count += match.hasMatch() ? match.captured(1).toInt() : 1;
        }
    }
    return count;
}

// The date a page of a template shows first when the range starts on date: the 1st of the
// month for month and year pages, the Monday of the week for week pages.
QDate pageDate(int number, const QDate &date)
{
    // Qt numbers weekdays from Monday 1 to Sunday 7, so adding 1 - dayOfWeek days goes back to the
    // Monday: Wednesday 10 March 2027 gives 1 - 3 = -2 and so 8 March. A year template gets the
    // 1st of the given month, not 1 January, and a day template keeps the date unchanged.
    switch (defaultSpan(number)) {
    case Span::Week:
        return date.addDays(1 - date.dayOfWeek());
    case Span::Month:
    case Span::Year:
        return QDate(date.year(), date.month(), 1);
    case Span::Day:
        break;
    }
    return date;
}

// Reads the numbers from the template table itself, so a calendar template added there gets its
// rows in the data-driven tests without a change here.
std::vector<int> calendarTemplates()
{
    std::vector<int> numbers;
    for (const TemplateEntry &entry : templateTable()) {
        if (entry.family == TemplateFamily::Calendars)
            numbers.push_back(entry.number);
    }
    return numbers;
}

} // namespace

// QtTest runs the private slots as tests, initTestCase once before the others, and calls a slot
// whose name ends in _data first to fill the rows for its partner. The files written in
// initTestCase are shared by the tests and only read after that.
class TestEventPages : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void samePageWithoutEvents_data();
    void samePageWithoutEvents();
    void texts_data();
    void texts();
    void dayPagePlacement_data();
    void dayPagePlacement();
    void eventTexts_data();
    void eventTexts();
    void crowdedMonthCell();
    void crowdedDayPage();
    void insideTheirBoxes_data();
    void insideTheirBoxes();
    void everyPaper_data();
    void everyPaper();
    void smallCalendarsBold();
    void yearPageMarks_data();
    void yearPageMarks();
    void academicMarks();
    void specialDatesOverflow();
    void expansionCoversThePlan_data();
    void expansionCoversThePlan();
    void pageExpandsWhatItShows();
    void moreInCatalogues_data();
    void moreInCatalogues();

private:
    // The directory and its files are deleted together with the test object, so the paths below
    // stay valid through the whole run.
    QTemporaryDir folder;
    // Full paths, set in initTestCase. They contain a slash, so calendarOf opens them directly
    // instead of searching the fixtures.
    QString crowded;
    QString everyDay;
};

void TestEventPages::initTestCase()
{
    initTestEnvironment();
    // A failure in initTestCase makes QtTest skip the remaining tests, so a folder or file that
    // could not be made is reported once here and not as a row of misleading failures.
    QVERIFY(folder.isValid());
    crowded = folder.filePath(QStringLiteral("crowded.ics"));
    QVERIFY(writeCrowdedCalendar(crowded));
    everyDay = folder.filePath(QStringLiteral("everyday.ics"));
    QVERIFY(writeEveryDayCalendar(everyDay));
}

void TestEventPages::samePageWithoutEvents_data()
{
    QTest::addColumn<int>("number");
    for (int number : calendarTemplates())
        QTest::addRow("template %d", number) << number;
}

// Without a file, or with one whose events lie on no date of the page, every call is the
// same as before calendars existed.
void TestEventPages::samePageWithoutEvents()
{
    QFETCH(int, number);
    // A date years after the events of allday.ics, so that loading the file should leave the page
    // unchanged.
    const QDate date = pageDate(number, QDate(2031, 6, 10));
    PageEngine plain;
    setUp(plain, date, number, EventCalendar());
    QStringList expected;
    for (const DrawCall &call : drawn(plain))
        expected << signature(call);
    // Guards against a hollow pass: two pages on which nothing was drawn would also compare equal.
    QVERIFY(expected.size() > 3);

    // The round with the empty calendar also shows that drawing is repeatable, since it compares
    // two separate engines with the same settings.
    for (const EventCalendar &calendar : { EventCalendar(), calendarOf({ "allday.ics" }) }) {
        QStringList actual;
        for (const DrawCall &call : drawn(number, date, calendar))
            actual << signature(call);
        QCOMPARE(actual, expected);
    }
}

void TestEventPages::texts_data()
{
    // The expected texts are in drawing order, not sorted, so a row also fixes the order of pages,
    // days and events.
    QTest::addColumn<QStringList>("files");
    QTest::addColumn<int>("number");
    QTest::addColumn<QDate>("date");
    QTest::addColumn<QStringList>("expected");

    const QStringList allDay { "allday.ics" };
    const QStringList dayPage { "alpha day", "Holiday", "7:00 am Zebra walk",
                                "8:00 am Breakfast" };
    QTest::newRow("day page: all-day events, then timed ones by their hour")
            << allDay << 0 << QDate(2027, 3, 10) << dayPage;
    QTest::newRow("right-hand day page") << allDay << 1 << QDate(2027, 3, 10) << dayPage;
    // Templates 100 and 101 hold the same two pages the other way round. As the expected list
    // follows the drawing order, the journal's joined line comes last here and first in the next
    // row.
    QTest::newRow("day page and journal: the journal's line under its heading")
            << allDay << 100 << QDate(2027, 3, 10)
            << dayPage + QStringList { "alpha day \u00b7 Holiday" };
    QTest::newRow("journal and day page")
            << allDay << 101 << QDate(2027, 3, 10)
            << QStringList { "alpha day \u00b7 Holiday" } + dayPage;
    for (int number : { 3, 4, 5 })
        QTest::addRow("dated journal %d: all-day events only", number)
                << allDay << number << QDate(2027, 3, 10)
                << QStringList { "alpha day \u00b7 Holiday" };
    QTest::newRow("an event without a summary")
            << QStringList { "notitle.ics" } << 0 << QDate(2027, 4, 1)
            << QStringList { "(no title)", "12:00 pm (no title)" };

    // Between the American change to summer time on 14 March 2027 and the European one on 28
    // March, New York is five hours behind Berlin instead of six. The 9:00 meeting is therefore at
    // 2:00 pm on 17 March, but at 3:00 pm on 10 March in the next row.
    QTest::newRow("New York times in Berlin before Europe's change")
            << QStringList { "newyork.ics" } << 0 << QDate(2027, 3, 17)
            << QStringList { "2:00 pm Stand-up" };
    QTest::newRow("New York times in Berlin before America's change")
            << QStringList { "newyork.ics" } << 0 << QDate(2027, 3, 10)
            << QStringList { "3:00 pm Stand-up" };
    // Berlin is one hour ahead of UTC in winter, so 12:30 am on the 11th is 23:30 UTC on the 10th:
    // the conversion moves the event to another page, not just to another hour.
    QTest::newRow("a UTC time after midnight in Berlin")
            << QStringList { "newyork.ics" } << 0 << QDate(2027, 3, 11)
            << QStringList { "12:30 am UTC note" };
    QTest::newRow("overnight event: its start on the first day")
            << QStringList { "multiday.ics" } << 0 << QDate(2027, 4, 30)
            << QStringList { "10:00 pm Night shift" };
    // A timed event that began the day before shows its end after an en dash in place of a start
    // time.
    QTest::newRow("overnight event: its end on the second day")
            << QStringList { "multiday.ics" } << 0 << QDate(2027, 5, 1)
            << QStringList { "\u20136:00 am Night shift" };

    const QStringList exceptions { "exceptions.ics" };
    // The regular Monday meeting of the 18th is struck out by the exception date. What remains is
    // the all-day Gym on Tuesday the 19th and the added meeting on Wednesday the 20th, in the
    // order of the days.
    const QStringList weekOf18th { "Gym", "3:00 pm Team meeting" };
    QTest::newRow("week page: an exception date, a moved start and an added one")
            << exceptions << 10 << QDate(2027, 1, 18) << weekOf18th;
    QTest::newRow("week page in blocks: the moved start only")
            << exceptions << 11 << QDate(2027, 1, 25)
            << QStringList { "2:00 pm Team meeting (moved)" };
    QTest::newRow("week blocks spread") << exceptions << 110 << QDate(2027, 1, 18) << weekOf18th;
    QTest::newRow("notebook spread") << exceptions << 113 << QDate(2027, 1, 18) << weekOf18th;
    QTest::newRow("landscape notebook spread")
            << exceptions << 114 << QDate(2027, 1, 18) << weekOf18th;
    QTest::newRow("the week before, the first weekly start and the rule's own")
            << exceptions << 10 << QDate(2027, 1, 4)
            << QStringList { "10:00 am Team meeting", "Gym" };

    const QStringList multiday { "multiday.ics" };
    // The trip covers 30 and 31 January and 1 February, and each day's cell repeats its text. So
    // January has it twice, February once, and the week from 25 to 31 January twice.
    QTest::newRow("month page: a trip to the month's end")
            << multiday << 20 << QDate(2027, 1, 1) << QStringList { "Trip", "Trip" };
    QTest::newRow("month page: the same trip into the next month")
            << multiday << 20 << QDate(2027, 2, 1) << QStringList { "Trip" };
    QTest::newRow("portrait month spread: the trip on its right page")
            << multiday << 120 << QDate(2027, 1, 1) << QStringList { "Trip", "Trip" };
    QTest::newRow("landscape month spread") << multiday << 121 << QDate(2027, 1, 1)
                                            << QStringList { "Trip", "Trip" };
    QTest::newRow("week page across the month's end")
            << multiday << 10 << QDate(2027, 1, 25) << QStringList { "Trip", "Trip" };
    QTest::newRow("month page: a cancelled event and a cancelled start left out")
            << QStringList { "cancelled.ics" } << 20 << QDate(2027, 3, 1)
            << QStringList { "Kept", "9:00 am Daily", "9:00 am Daily" };

    const QStringList birthday { "birthday.ics" };
    QTest::newRow("a birthday on 29 February in a leap year")
            << birthday << 20 << QDate(2028, 2, 1) << QStringList { "Leap birthday" };
    // A yearly rule on 29 February gives nothing in a year without that date; the birthday does
    // not move to 28 February or 1 March.
    QTest::newRow("no 29 February in other years")
            << birthday << 20 << QDate(2027, 2, 1) << QStringList();
    QTest::newRow("one-year page: the special dates with their dates")
            << birthday << 30 << QDate(2027, 1, 1)
            << QStringList { "4 Jul 2027", "Summer birthday" };
    // Each special date is drawn as two texts, first the date and then the summary, so three
    // events make six strings. They run on by date across the two years, which puts 29 February
    // 2028 after 4 July 2027.
    QTest::newRow("two-years page: both years' special dates in order")
            << birthday << 31 << QDate(2027, 1, 1)
            << QStringList { "4 Jul 2027", "Summer birthday", "29 Feb 2028", "Leap birthday",
                             "4 Jul 2028", "Summer birthday" };
    // The events are merged by day and not listed file by file: those of the second file fall
    // earlier in March and so come first.
    QTest::newRow("two files together")
            << QStringList { "allday.ics", "cancelled.ics" } << 20 << QDate(2027, 3, 1)
            << QStringList { "Kept", "9:00 am Daily", "9:00 am Daily", "alpha day",
                             "Holiday", "7:00 am Zebra walk", "8:00 am Breakfast",
                             "No end given" };
}

void TestEventPages::texts()
{
    QFETCH(QStringList, files);
    QFETCH(int, number);
    QFETCH(QDate, date);
    QFETCH(QStringList, expected);
    const EventCalendar calendar = calendarOf(files);
    // calendarOf only warns when a file fails to load. Without this check the row that expects no
    // texts would pass with an empty calendar.
    QCOMPARE(calendar.fileCount(), files.size());
    const std::vector<DrawCall> added = addedTexts(number, date, calendar);
    QCOMPARE(textsOf(added), expected);
    // Event texts have a font of their own, while the day numbers of the calendars use Monaco,
    // which other tests here rely on to tell them apart.
    for (const DrawCall &call : added)
        QVERIFY2(call.font.family() == QLatin1String("Blue Highway"), qPrintable(call.text));
}

void TestEventPages::dayPagePlacement_data()
{
    QTest::addColumn<bool>("leftPage");
    QTest::newRow("left-hand page") << true;
    QTest::newRow("right-hand page") << false;
}

// All-day events in the bottom third of the date header, on the date's side; timed events
// in the hour row of their start, with hours outside the rows on the first or last.
void TestEventPages::dayPagePlacement()
{
    QFETCH(bool, leftPage);
    const EventCalendar calendar = calendarOf({ "allday.ics", "multiday.ics" });
    PageEngine engine;
    setUp(engine, QDate(2027, 3, 10), leftPage ? 0 : 1, calendar);
    // The boxes below are worked out from the page frame with the same proportions as the layout,
    // not asked from the engine, so a change of the day page's proportions needs the same change
    // here.
    const QRectF r = engine.pageFrame(leftPage);
    const qreal line = engine.spacingDots();
    const qreal column = r.width() * 63 / 128;
    const qreal header = r.height() / 4;
    // The date stands at the outer edge of the page: at the left on a left-hand page, at the right
    // on a right-hand one. The box is half a column wide and takes the last third of the header,
    // which is itself a quarter of the page.
    const QRectF dateBox(leftPage ? r.x() : r.x() + r.width() - column / 2,
                         r.y() + header * 2 / 3, column / 2, header / 3);
    // The appointment column lies on the inner side, opposite the date, and starts one and a half
    // ruled lines below the top of the frame.
    const qreal apptX = leftPage ? r.x() + r.width() - column : r.x();
    const qreal firstTop = r.y() + 1.5 * line;
    // An hour takes two ruled lines. The cast drops a part line and the integer division an odd
    // one: 21.6 lines give 21, then 10 rows. Twelve is the most, so a full column runs from 7:00
    // to 18:00.
    const int rows = std::min(int((r.y() + r.height() - firstTop) / line) / 2, 12);
    const auto hourRow = [&](int row) {
        return QRectF(apptX, firstTop + row * 2 * line, column, 2 * line);
    };

    // addedTexts draws with an engine of its own. Its positions can be held against the boxes
    // above only because both engines are set up with the same arguments.
    const std::vector<DrawCall> added = addedTexts(leftPage ? 0 : 1, QDate(2027, 3, 10), calendar);
    QCOMPARE(added.size(), size_t(4));
    for (int i = 0; i < 2; ++i) {
        QVERIFY2(inside(inkBox(added[i]), dateBox), qPrintable(describe(added[i])));
        // On the right-hand page the texts end at the outer edge, as the date does.
        const qreal edge = leftPage ? inkBox(added[i]).left() - dateBox.left()
                                    : dateBox.right() - inkBox(added[i]).right();
        QVERIFY2(std::abs(edge) < inkTolerance, qPrintable(describe(added[i])));
        QCOMPARE(added[i].pen.color(), engine.greys()[0]);
    }
    QVERIFY(added[0].baseline.y() < added[1].baseline.y());
    QVERIFY2(inside(inkBox(added[2]), hourRow(0)), qPrintable(describe(added[2]))); // 7:00
    QVERIFY2(inside(inkBox(added[3]), hourRow(1)), qPrintable(describe(added[3]))); // 8:00

    // The shift starts at 10:00 pm, after the last hour row, and has to be drawn in that row
    // instead of below the column or not at all.
    const std::vector<DrawCall> late = addedTexts(leftPage ? 0 : 1, QDate(2027, 4, 30), calendar);
    QCOMPARE(late.size(), size_t(1));
    QVERIFY2(inside(inkBox(late[0]), hourRow(rows - 1)), qPrintable(describe(late[0])));
    // The second day has only the end of the shift at 6:00 am, before the first row's 7:00, so it
    // goes into row 0.
    const std::vector<DrawCall> early = addedTexts(leftPage ? 0 : 1, QDate(2027, 5, 1), calendar);
    QCOMPARE(early.size(), size_t(1));
    QVERIFY2(inside(inkBox(early[0]), hourRow(0)), qPrintable(describe(early[0])));
}

void TestEventPages::eventTexts_data()
{
    QTest::addColumn<int>("clock");
    QTest::addColumn<QStringList>("expected");
    QTest::newRow("12-hour clock") << 1
                                   << QStringList { "Trip", "10:00 pm Night shift",
                                                    "\u20136:00 am Night shift" };
    QTest::newRow("24-hour clock") << 2
                                   << QStringList { "Trip", "22:00 Night shift",
                                                    "\u20136:00 Night shift" };
    QTest::newRow("no clock: 24 hours") << 0
                                        << QStringList { "Trip", "22:00 Night shift",
                                                         "\u20136:00 Night shift" };
}

void TestEventPages::eventTexts()
{
    QFETCH(int, clock);
    QFETCH(QStringList, expected);
    PageEngine engine;
    setUp(engine, QDate(2027, 1, 1), 0, calendarOf({ "multiday.ics" }));
    changeSettings(engine, [&](PageSettings &s) { s.clock = clock; });
    // eventsOn is asked directly here, without drawing a page, so the dates must be covered first.
    // Covering a day page takes in the months of its small calendars, so 30 April brings 1 May
    // with it. The second call must keep January's dates, as the loop reads them afterwards.
    engine.coverEvents(0, QDate(2027, 1, 31));
    engine.coverEvents(0, QDate(2027, 4, 30));
    QStringList texts;
    for (const QDate &date : { QDate(2027, 1, 31), QDate(2027, 4, 30), QDate(2027, 5, 1) }) {
        for (const EventOccurrence &occurrence : engine.eventsOn(date, PageEngine::EventKinds::All))
            texts << engine.eventText(occurrence, true);
    }
    QCOMPARE(texts, expected);
}

// The day's cell holds as many lines as fit below its band, the last counting the rest.
void TestEventPages::crowdedMonthCell()
{
    PageEngine engine;
    setUp(engine, QDate(2027, 3, 1), 20, calendarOf({ crowded }));
    const QRectF r = engine.margins();
    const qreal c = r.width() / 7;
    const qreal d = c; // a tall page: square cells
    const qreal gridTop = r.y() + r.height() / 11;
    // Monday first: 10 March 2027 is the Wednesday of the second week row.
    const QRectF cell(r.x() + 2 * c, gridTop + d, c, d);
    // A line is at most a fifth of the cell high, and lower where the ruling is narrow.
    const qreal lineHeight = std::min(d / 5, 0.75 * engine.spacingDots());
    // When the line height is exactly d / 5, the quotient should be 4 but can come out a hair
    // below it in floating point, and floor would then give 3. The small addend prevents that.
    const int lines = int(std::floor((d - d / 5) / lineHeight + 1e-9));
    // With a single line there would be no room for both an event's text and a count of the rest,
    // and the checks below on the first and the last text would look at the same string.
    QVERIFY(lines >= 2);

    const std::vector<DrawCall> added = addedTexts(20, QDate(2027, 3, 1), calendarOf({ crowded }));
    QCOMPARE(int(added.size()), lines);
    const QRectF below(cell.x(), cell.y() + d / 5, c, d - d / 5);
    for (const DrawCall &call : added) {
        QVERIFY2(inside(inkBox(call), below), qPrintable(describe(call)));
        QCOMPARE(call.pen.color(), engine.greys()[1]);
        // The limit is a scale of three quarters; 0.74 leaves room for rounding.
        QVERIFY2(call.transform.m11() >= 0.74, qPrintable(describe(call)));
    }
    QVERIFY(textsOf(added).last().contains(QLatin1String(" more")));
    // Nothing may get lost between the texts and the count. With four lines, three single texts
    // and "+12 more" would give 3 + 12 = 15.
    QCOMPARE(eventsCounted(textsOf(added)), crowdedCount);
    // Whole texts first, shortened with an ellipsis where even condensed they are too long.
    QVERIFY(textsOf(added).first().endsWith(QStringLiteral("\u2026")));
}

void TestEventPages::crowdedDayPage()
{
    const std::vector<DrawCall> added = addedTexts(0, crowdedDay, calendarOf({ crowded }));
    QStringList allDay;
    QStringList timed;
    // Sorted by a word that only the timed summaries contain. It stands near the start of the
    // text, right after the time, so it is still there when the end is cut off.
    for (const DrawCall &call : added)
        (call.text.contains(QLatin1String("Meeting")) ? timed : allDay) << call.text;
    // Three lines under the weekday: two shortened texts, then a third with "+6 more".
    QCOMPARE(allDay.size(), 3);
    QVERIFY(allDay.first().endsWith(QStringLiteral("\u2026")));
    QVERIFY(allDay.last().endsWith(QStringLiteral(" \u00b7 +6 more")));
    // One event on each of the first two lines, and 1 + 6 on the third.
    QCOMPARE(eventsCounted(allDay), 9);
    // Two lines an hour row: 8:15 alone, 9:00 and 9:30 together, 13:00 and 13:30, 21:00 in
    // the last row.
    QCOMPARE(timed.size(), 6);
    // Each text counts as one event, so none of the six meetings may have been folded into a "+N
    // more".
    QCOMPARE(eventsCounted(timed), 6);
    QVERIFY(timed.first().startsWith(QLatin1String("8:15 am")));
}

void TestEventPages::insideTheirBoxes_data()
{
    QTest::addColumn<int>("number");
    for (int number : calendarTemplates())
        QTest::addRow("template %d", number) << number;
}

// On every calendar template the events of a crowded day stay on their page, inside its
// content rectangle, condensed no further than three quarters.
void TestEventPages::insideTheirBoxes()
{
    QFETCH(int, number);
    const QDate date = pageDate(number, crowdedDay);
    PageEngine engine;
    setUp(engine, date, number, calendarOf({ crowded }));
    const std::vector<DrawCall> added = addedTexts(number, date, calendarOf({ crowded }));
    // The academic spread marks its days without texts.
    QVERIFY(!added.empty() || number == 130);
    // On a spread the right page is drawn one page width further along. Ink that starts there is
    // moved back by that width, so it can be compared with a frame given in a single page's
    // coordinates.
    const qreal pageWidth = engine.page().width();
    const QRectF left = engine.pageFrame(true);
    const QRectF right = engine.pageFrame(false);
    for (const DrawCall &call : added) {
        QRectF ink = inkBox(call);
        if (ink.left() >= pageWidth)
            ink.translate(-pageWidth, 0);
        // The left and the right frame can differ, and a drawn call does not tell which page it
        // belongs to, so fitting either one is enough.
        QVERIFY2(inside(ink, left) || inside(ink, right), qPrintable(describe(call)));
        QVERIFY2(call.transform.m11() >= 0.74 && call.transform.m11() <= 1,
                 qPrintable(describe(call)));
        // In Qt a font sized in points reports a pixel size of -1, so this checks both that the
        // size was set in pixels and that shrinking did not bring it to zero.
        QVERIFY(call.font.pixelSize() >= 1);
    }
}

void TestEventPages::everyPaper_data()
{
    QTest::addColumn<int>("number");
    QTest::addColumn<QSizeF>("paperMm");
    QTest::addColumn<double>("spacingMm");

    // Sizes are width by height in millimetres. Only the last one is wider than it is high, so
    // layouts that depend on the page's proportions are tried both ways.
    const std::pair<const char *, QSizeF> papers[] = {
        { "A6", QSizeF(105, 148) },
        { "Statement", QSizeF(139.7, 215.9) },
        { "A4", QSizeF(210, 297) },
        { "landscape Letter", QSizeF(279.4, 215.9) },
    };
    for (int number : calendarTemplates()) {
        for (const auto &[name, size] : papers) {
            // Each template gets eight rows, four papers by two rulings. The spacing is part of
            // the row's name, so that a failure can be traced to its combination.
            for (const double spacing : { 5.0, 8.7 })
                QTest::addRow("%d, %s, %.1f mm", number, name, spacing)
                        << number << size << spacing;
        }
    }
}

// Every day crowded, on small and large papers with narrow and wide rulings: every text of
// every page lies whole inside the page's content rectangle (the credit line on the page),
// uncut by any clip.
void TestEventPages::everyPaper()
{
    QFETCH(int, number);
    QFETCH(QSizeF, paperMm);
    QFETCH(double, spacingMm);
    const EventCalendar calendar = calendarOf({ everyDay });
    int eventTexts = 0;
    // Dates at the ends of months and of a year. For month pages they mean August 2026, February
    // 2027 and December 2027, which fill six, four and five week rows on a grid that starts on
    // Monday: August begins on a Saturday (5 + 31 = 36 cells), while February begins on a Monday
    // and has 28 days.
    for (const QDate &date : { QDate(2026, 8, 31), QDate(2027, 2, 28), QDate(2027, 12, 27) }) {
        PageEngine engine;
        setUp(engine, pageDate(number, date), number, calendar);
        // These three changes come after setUp because they replace the paper it chose, also for
        // the two landscape templates. The margins are 6.35 mm on each side, so A6 keeps 92.3 by
        // 135.3 mm of content.
        changeSettings(engine, [&](PageSettings &s) { s.spacingMm = spacingMm; });
        changeSettings(engine, [&](PageSettings &s) { s.setPageSizeKeepingContent((QRectF(QPointF(0, 0), paperMm)).size()); });
        changeSettings(engine, [&](PageSettings &s) { s.setMarginRectMm(QRectF(6.35, 6.35, paperMm.width() - 12.7, paperMm.height() - 12.7)); });
        const PagePlan plan = PagePlan::forStep(engine, number, engine.shownDate());
        // Unlike drawn(), this gives each page of a spread a device of its own. A right page is
        // therefore not shifted by a page width and is compared with its own frame only.
        for (const PlannedPage &page : plan.pages()) {
            RecordingDevice device;
            size_t creditStart = 0;
            record(device, [&](QPainter &painter) {
                // The page's routine is called directly and not through templateDispatcher, so its
                // dates are covered here first.
                engine.coverEvents(page.templateNumber, page.date);
                page.routine(engine, painter, page.leftPage);
                // The number of calls made so far marks where the credit line begins. Calls from
                // this index on are left out below, because that line does not have to keep to the
                // content rectangle.
                creditStart = device.calls().size();
                engine.drawCreditLine(painter);
            });
            const QRectF content = engine.pageFrame(page.leftPage);
            for (size_t i = 0; i < creditStart; ++i) {
                const DrawCall &call = device.calls()[i];
                if (call.kind != DrawCall::Text)
                    continue;
                const QRectF ink = device.inkRect(call);
                QVERIFY2(inside(ink, content), qPrintable(describe(call)));
                // A text can lie inside the content rectangle and still be cut by a narrower clip,
                // such as that of a single cell, so the clip is checked separately.
                QVERIFY2(!call.clipped || inside(ink, call.clip), qPrintable(describe(call)));
                // Recognises event texts by words from writeEveryDayCalendar, and the lines that
                // count the rest by their plus sign. The tally only proves that events were drawn
                // at all; without it a page that left them out would pass.
                if (call.text.startsWith(QLatin1String("Whole"))
                    || call.text.contains(QLatin1String("Meeting"))
                    || call.text.contains(QLatin1String("Night"))
                    || call.text.contains(QLatin1Char('+')))
                    ++eventTexts;
            }
        }
    }
    // The academic spread only marks its days.
    QVERIFY(eventTexts > 0 || number == 130);
}

void TestEventPages::smallCalendarsBold()
{
    const std::vector<DrawCall> calls = drawn(0, QDate(2027, 3, 10), calendarOf({ "allday.ics" }));
    QStringList bold;
    int numbers = 0;
    for (const DrawCall &call : calls) {
        // Monaco is the font of the small calendars' numbers, so other texts on the page do not
        // enter the count.
        if (call.kind != DrawCall::Text || call.font.family() != QLatin1String("Monaco"))
            continue;
        ++numbers;
        if (call.font.bold())
            bold << call.text;
    }
    // The days of March with an all-day event; the timed-only days and the small calendars
    // of February and April have none.
    QCOMPARE(bold, QStringList({ "10", "12" }));
    // February, March and April 2027 have 28 + 31 + 30 = 89 days. The check makes sure that the
    // three small calendars were drawn and found by their font.
    QVERIFY(numbers > 80);

    // Seen from February, March is the next month's small calendar, and its all-day dates must be
    // bold there too. This loop does not filter by font, so it also shows that nothing else on the
    // page is bold.
    const std::vector<DrawCall> nextMonth =
            drawn(0, QDate(2027, 2, 10), calendarOf({ "allday.ics" }));
    QStringList boldNext;
    for (const DrawCall &call : nextMonth) {
        if (call.kind == DrawCall::Text && call.font.bold())
            boldNext << call.text;
    }
    QCOMPARE(boldNext, QStringList({ "10", "12" }));
}

void TestEventPages::yearPageMarks_data()
{
    // The marks are listed by day number in drawing order. A day gets one mark however many events
    // it has: 10 March has events from both files of the first row, yet 10 appears once.
    QTest::addColumn<int>("number");
    QTest::addColumn<QStringList>("files");
    QTest::addColumn<QStringList>("marked");

    // Timed events mark their days too.
    QTest::newRow("one-year page") << 30 << QStringList { "allday.ics", "newyork.ics" }
                                   << QStringList { "3", "6", "10", "11", "12", "17", "24",
                                                    "30", "31" };
    // The three marks are 4 July 2027, 29 February 2028 and 4 July 2028.
    QTest::newRow("two-years page: a leap birthday in the second year")
            << 31 << QStringList { "birthday.ics" } << QStringList { "4", "29", "4" };
}

// A filled corner at the top right of each marked day's cell, the same on every year page.
void TestEventPages::yearPageMarks()
{
    QFETCH(int, number);
    QFETCH(QStringList, files);
    QFETCH(QStringList, marked);
    PageEngine engine;
    setUp(engine, QDate(2027, 1, 1), number, calendarOf(files));
    const std::vector<DrawCall> calls = drawn(engine);
    std::vector<DrawCall> marks;
    std::vector<DrawCall> numbers;
    for (const DrawCall &call : calls) {
        // The marks are recognised by their shape, a polygon of three points that is filled but
        // not outlined.
        if (call.kind == DrawCall::Polygon && !call.hasPen() && call.points.size() == 3)
            marks.push_back(call);
        if (call.kind == DrawCall::Text && call.font.family() == QLatin1String("Monaco"))
            numbers.push_back(call);
    }
    QCOMPARE(int(marks.size()), marked.size());
    QStringList nearest;
    for (const DrawCall &mark : marks) {
        QCOMPARE(mark.brush.color(), engine.greys()[1]);
        // The right angle at the cell's top-right corner; the day's number is the one whose
        // ink lies closest below and to its left.
        const QPointF corner(mark.points[1]);
        // The points run from the top edge to the corner and then down the right edge, so the
        // first shares the corner's height and the last its horizontal position. The corner must
        // stay the middle point, as academicMarks reads it from the same index.
        QCOMPARE(mark.points[0].y(), corner.y());
        QCOMPARE(mark.points[2].x(), corner.x());
        const DrawCall *closest = nullptr;
        qreal best = 0;
        for (const DrawCall &call : numbers) {
            const QRectF ink = inkBox(call);
            // Numbers to the right of the corner or above it belong to neighbouring cells. They
            // can be nearer to the corner than the cell's own number, so they are ruled out before
            // distances are compared.
            if (ink.center().x() > corner.x() || ink.center().y() < corner.y())
                continue;
            const qreal distance = QLineF(ink.center(), corner).length();
            if (!closest || distance < best) {
                closest = &call;
                best = distance;
            }
        }
        // With no candidate at all the pointer would still be null, so this check has to come
        // before it is used.
        QVERIFY(closest);
        nearest << closest->text;
    }
    QCOMPARE(nearest, marked);
}

void TestEventPages::academicMarks()
{
    PageEngine engine;
    setUp(engine, QDate(2027, 1, 1), 130, calendarOf({ "exceptions.ics" }));
    const std::vector<DrawCall> calls = drawn(engine);
    std::vector<QPointF> corners;
    for (const DrawCall &call : calls) {
        if (call.kind == DrawCall::Polygon && !call.hasPen() && call.points.size() == 3)
            corners.push_back(call.points[1]);
    }
    // Team meeting on 4, 11 and 20 (added) January, 26 (moved) January and 1 February; gym on
    // 5 and 19 January.
    QCOMPARE(corners.size(), size_t(7));
    QStringList days;
    for (const QPointF &corner : corners) {
        // The day cell whose top-right corner it is, and the day drawn in it.
        for (size_t i = 0; i < calls.size(); ++i) {
            // This relies on the drawing order: the filled rectangle of a day's cell is followed
            // directly by the text with its number. Anything drawn between the two would put a
            // wrong string into days.
            const DrawCall &cell = calls[i];
            // The filled rectangle is matched by its top-right corner, with a small allowance for
            // floating point. The last condition keeps the look at the next call within the list.
            if (cell.kind != DrawCall::Rect || !cell.hasBrush()
                || QLineF(cell.rect.topRight(), corner).length() > 1e-6 || i + 1 >= calls.size())
                continue;
            days << calls[i + 1].text;
        }
    }
    // In the order drawn: the Monday column, then Tuesday's, then Wednesday's.
    QCOMPARE(days, QStringList({ "4", "11", "1", "5", "19", "26", "20" }));
}

// As many special dates as the two-years page's rows hold, the last row counting the rest.
void TestEventPages::specialDatesOverflow()
{
    QByteArray events;
    // Nine days apart, the last of the 80 events lies 79 * 9 = 711 days after 1 January 2027. That
    // is within the 731 days of 2027 and 2028, so each of them belongs on the page.
    const int count = 80;
    for (int k = 0; k < count; ++k)
        events += allDayEvent(QDate(2027, 1, 1).addDays(k * 9).toString(u"yyyyMMdd").toLatin1(),
                              "Day " + QByteArray::number(k));
    const QString path = folder.filePath(QStringLiteral("many.ics"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(calendarText(events));
    // Closed explicitly, because the calendar reads the file further down while this QFile still
    // exists and could hold unwritten data in its buffer.
    file.close();

    PageEngine engine;
    setUp(engine, QDate(2027, 1, 1), 31, calendarOf({ path }));
    const std::vector<DrawCall> added = addedTexts(31, QDate(2027, 1, 1), calendarOf({ path }));
    const QRectF r = engine.margins();
    // The special dates have the last third of the page's width to themselves.
    const QRectF column(r.x() + 2 * r.width() / 3, r.y(), r.width() / 3, r.height());
    for (const DrawCall &call : added)
        QVERIFY2(inside(inkBox(call), column), qPrintable(describe(call)));
    const QStringList texts = textsOf(added);
    QStringList dates;
    QStringList summaries;
    // Whatever is not a summary goes to dates, and that includes the closing "+N more".
    for (const QString &text : texts)
        (text.startsWith(QLatin1String("Day ")) ? summaries : dates) << text;
    QVERIFY(texts.last().endsWith(QLatin1String(" more")));
    // Takes that closing line out again, so that each remaining date has its summary.
    dates.removeLast();
    QCOMPARE(dates.size(), summaries.size());
    QCOMPARE(summaries.first(), QStringLiteral("Day 0"));
    QCOMPARE(dates.first(), QStringLiteral("1 Jan 2027"));
    // The first word of the last line without its plus sign is the number left out: "+52 more"
    // gives "+52" and then 52, which would go with 28 dates shown to make 80.
    QCOMPARE(dates.size() + texts.last().section(QLatin1Char(' '), 0, 0).mid(1).toInt(), count);
}

void TestEventPages::expansionCoversThePlan_data()
{
    QTest::addColumn<int>("number");
    QTest::addColumn<QDate>("from");
    QTest::addColumn<QDate>("to");
    QTest::addColumn<QDate>("first");
    QTest::addColumn<QDate>("last");

    // Each day page also shows the months before and after its own, so January needs dates from 1
    // December to the end of February, which has 29 days in 2028.
    QTest::newRow("a month of days and their small calendars")
            << 0 << QDate(2028, 1, 1) << QDate(2028, 1, 31) << QDate(2027, 12, 1)
            << QDate(2028, 2, 29);
    // The outer months follow from the Mondays: the first week starts in December, so its small
    // calendars reach back to November; the last starts on 31 January and reaches on to the end of
    // February.
    QTest::newRow("weeks") << 10 << QDate(2027, 12, 27) << QDate(2028, 1, 31)
                           << QDate(2027, 11, 1) << QDate(2028, 2, 29);
    QTest::newRow("months of a spread") << 120 << QDate(2027, 1, 1) << QDate(2027, 12, 1)
                                        << QDate(2026, 12, 1) << QDate(2028, 1, 31);
    QTest::newRow("two-years page") << 31 << QDate(2027, 1, 1) << QDate(2027, 1, 1)
                                    << QDate(2027, 1, 1) << QDate(2028, 12, 31);
    QTest::newRow("one-year page: its own year only")
            << 30 << QDate(2027, 1, 1) << QDate(2027, 1, 1) << QDate(2027, 1, 1)
            << QDate(2027, 12, 31);
    QTest::newRow("academic year: 54 weeks from the week of the month's 1st")
            << 130 << QDate(2026, 9, 1) << QDate(2026, 9, 1) << QDate(2026, 8, 26)
            << QDate(2027, 9, 14);
}

void TestEventPages::expansionCoversThePlan()
{
    QFETCH(int, number);
    QFETCH(QDate, from);
    QFETCH(QDate, to);
    QFETCH(QDate, first);
    QFETCH(QDate, last);
    PageEngine engine;
    // setUp gives the range its start and the next line its end. Both must be in place before the
    // plan is made from them.
    setUp(engine, from, number, calendarOf({ "birthday.ics" }));
    changeSettings(engine, [&](PageSettings &s) { s.to = to; });
    engine.prepareEvents(PagePlan::forRange(engine).pages());
    // A reference to the engine's own calendar and not a copy, so it would follow any later
    // expansion. That is why the two dates are copied before coverEvents is called again below.
    const EventCalendar &calendar = engine.eventCalendar();
    // Every date the pages show, and no more: expanding costs time for each date.
    QCOMPARE(calendar.expandedFrom(), first);
    QCOMPARE(calendar.expandedTo(), last);
    // Prepared once, the plan's pages expand no more.
    const QDate expandedFrom = calendar.expandedFrom();
    const QDate expandedTo = calendar.expandedTo();
    const PagePlan plan = PagePlan::forRange(engine);
    for (const PlannedPage &page : plan.pages())
        engine.coverEvents(page.templateNumber, page.date);
    QCOMPARE(engine.eventCalendar().expandedFrom(), expandedFrom);
    QCOMPARE(engine.eventCalendar().expandedTo(), expandedTo);
}

// A calendar expanded over part of what a page shows is expanded again before the page is
// drawn: the next month's small calendar gets its all-day dates.
void TestEventPages::pageExpandsWhatItShows()
{
    EventCalendar calendar = calendarOf({ "birthday.ics" });
    // Expanded for a single day only, and before the engine gets the calendar, so the engine
    // starts with a range that is too small for the page.
    calendar.expand(QDate(2028, 1, 31), QDate(2028, 1, 31));
    PageEngine engine;
    setUp(engine, QDate(2028, 1, 31), 0, calendar);
    QStringList bold;
    for (const DrawCall &call : drawn(engine)) {
        if (call.kind == DrawCall::Text && call.font.bold())
            bold << call.text;
    }
    // The one all-day date in the three months shown is the birthday on 29 February, in the small
    // calendar of the month after the page's own.
    QCOMPARE(bold, QStringList { "29" });
    QVERIFY(engine.eventCalendar().expandedTo() >= QDate(2028, 2, 29));
}

void TestEventPages::moreInCatalogues_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("one");
    QTest::addColumn<QString>("three");
    QTest::newRow("German") << "de_DE" << "+1 weiterer" << "+3 weitere";
    QTest::newRow("French") << "fr_FR" << "+1 autre" << "+3 autres";
}

void TestEventPages::moreInCatalogues()
{
    QFETCH(QString, locale);
    QFETCH(QString, one);
    QFETCH(QString, three);
    QTranslator translator;
    // The catalogues are looked for in the directory named by an environment variable, so the test
    // needs TESSARAYS_BIN_DIR set when it is run.
    QVERIFY(loadCatalogue(translator, locale,
                          QString::fromLocal8Bit(qgetenv("TESSARAYS_BIN_DIR"))));
    QCoreApplication::installTranslator(&translator);
    // The count picks the singular or plural form in the catalogue and replaces %n. Both texts are
    // fetched while the translator is installed.
    const QString translatedOne = PageEngine::tr("+%n more", nullptr, 1);
    const QString translatedThree = PageEngine::tr("+%n more", nullptr, 3);
    // Removed before the comparisons, because a failing QCOMPARE returns from the function at
    // once.
    QCoreApplication::removeTranslator(&translator);
    QCOMPARE(translatedOne, one);
    QCOMPARE(translatedThree, three);
}

// Supplies main(), which creates the application object and runs the slots. The moc file is
// included below because the class with Q_OBJECT is defined in this source and not in a header;
// its meta-object code needs the definition above it.
QTEST_MAIN(TestEventPages)
#include "tst_eventpages.moc"
