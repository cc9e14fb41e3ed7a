// SPDX-License-Identifier: GPL-3.0-or-later
#include "canvas/pageengine.h"
#include "settings/pagesettings.h"
#include "settings/weeknumbers.h"
#include "canvasfixture.h"
#include "templates/monthpage.h"
#include "templates/weekpage.h"

#include <QPainter>
#include <QRegularExpression>
#include <QTest>

#include <algorithm>

// Checks week numbers first as computed values, for a single date and for a calendar row of seven
// days, and then as drawn text on the month page, in the small calendar and in the week page's
// heading. The drawing tests change the settings, record the output and pick the numbers out by
// their position or wording. Dates around New Year dominate, since there the ISO and US rules
// differ most visibly. The metatype declaration lets the data tables carry WeekNumbering as a
// column type.
Q_DECLARE_METATYPE(WeekNumbering)

namespace {

// Takes yyyy-MM-dd; anything else yields an invalid QDate rather than an error, so a mistyped date
// shows up only in the comparison that uses it.
QDate day(const char *iso)
{
    return QDate::fromString(QString::fromLatin1(iso), Qt::ISODate);
}

// The texts that are whole numbers and lie left of x, top to bottom.
QStringList numbersLeftOf(const RecordingDevice &device, qreal x)
{
    // Day numbers are whole numbers too, so only the limit x keeps them out. toInt() sets the flag
    // to false for any other text, such as month or weekday names.
    std::vector<DrawCall> calls = device.select([x](const DrawCall &call) {
        bool number = false;
        call.text.toInt(&number);
        return call.kind == DrawCall::Text && number && call.baseline.x() < x;
    });
    // Sorted by baseline, the list can be compared with the rows from the top even if the numbers
    // were drawn in another order.
    std::sort(calls.begin(), calls.end(),
              [](const DrawCall &a, const DrawCall &b) { return a.baseline.y() < b.baseline.y(); });
    QStringList texts;
    for (const DrawCall &call : calls)
        texts << call.text;
    return texts;
}

} // namespace

class TestWeekNumbers : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { initTestEnvironment(); }
    void weekOfDate_data();
    void weekOfDate();
    void weekOfRow_data();
    void weekOfRow();
    void monthPageColumn_data();
    void monthPageColumn();
    void smallCalendarColumn();
    void weekPageHeading_data();
    void weekPageHeading();
};

// An ISO week runs from Monday and belongs to the year of its Thursday: 1 January 2027 is a
// Friday, its Thursday is 31 December 2026, hence 53. A US week runs from Sunday, and week 1 is
// the one that holds 1 January, so the last days of December can already be week 1.
void TestWeekNumbers::weekOfDate_data()
{
    QTest::addColumn<QDate>("date");
    QTest::addColumn<WeekNumbering>("numbering");
    QTest::addColumn<int>("week");

    const auto iso = WeekNumbering::Iso;
    const auto us = WeekNumbering::Us;
    // 2026 is a 53-week ISO year: its last week runs into January 2027.
    QTest::newRow("iso 53rd week in the new year") << day("2027-01-01") << iso << 53;
    QTest::newRow("iso 53rd week, last day") << day("2027-01-03") << iso << 53;
    QTest::newRow("iso week 1 on its Monday") << day("2027-01-04") << iso << 1;
    QTest::newRow("iso week 1 in December") << day("2025-12-31") << iso << 1;
    QTest::newRow("iso 2020's 53rd week") << day("2021-01-03") << iso << 53;
    QTest::newRow("iso leap year end") << day("2028-12-31") << iso << 52;
    // Without numbering the result is 0, which neither scheme gives to a real week.
    QTest::newRow("none") << day("2027-06-15") << WeekNumbering::None << 0;
    QTest::newRow("us 1 January") << day("2027-01-01") << us << 1;
    QTest::newRow("us December days of week 1") << day("2026-12-31") << us << 1;
    QTest::newRow("us first Sunday after the new year") << day("2027-01-03") << us << 2;
    QTest::newRow("us week before the new year's") << day("2026-12-26") << us << 52;
    // 2028 starts on a Saturday and is a leap year: its 53rd week ends on 30 December.
    QTest::newRow("us 53rd week") << day("2028-12-30") << us << 53;
    QTest::newRow("us Sunday before 1 January") << day("2028-12-31") << us << 1;
    QTest::newRow("us a Sunday 1 January") << day("2023-01-01") << us << 1;
    QTest::newRow("us the day before it") << day("2022-12-31") << us << 53;
}

void TestWeekNumbers::weekOfDate()
{
    QFETCH(QDate, date);
    QFETCH(WeekNumbering, numbering);
    QFETCH(int, week);
    QCOMPARE(weekNumberOf(date, numbering), week);
}

// Each expected number is that of the week holding most of the row's seven days. This matters
// where the row starts on another weekday than the numbering's weeks.
void TestWeekNumbers::weekOfRow_data()
{
    QTest::addColumn<QDate>("rowStart");
    QTest::addColumn<WeekNumbering>("numbering");
    QTest::addColumn<int>("week");

    const auto iso = WeekNumbering::Iso;
    const auto us = WeekNumbering::Us;
    QTest::newRow("iso, Monday row: its first day's week") << day("2026-12-28") << iso << 53;
    QTest::newRow("iso, Monday row over the new year") << day("2024-12-30") << iso << 1;
    // The Sunday is the last day of week 53; the six days after it are week 1.
    QTest::newRow("iso, Sunday row: most days' week") << day("2027-01-03") << iso << 1;
    // 27 December 2026 closes ISO week 52, but the six days after it are in week 53, so the row
    // gets 53.
    QTest::newRow("iso, Sunday row before it") << day("2026-12-27") << iso << 53;
    // Saturday and Sunday are still week 53; the five days from Monday, 4 January, are week 1.
    QTest::newRow("iso, Saturday row") << day("2027-01-02") << iso << 1;
    QTest::newRow("us, Sunday row: its first day's week") << day("2028-12-31") << us << 1;
    QTest::newRow("us, Sunday row of week 53") << day("2028-12-24") << us << 53;
    // Monday to Wednesday are week 1 of 2027 as the Thursday is; Sunday is week 2.
    QTest::newRow("us, Monday row over the new year") << day("2026-12-28") << us << 1;
    QTest::newRow("us, Monday row after it") << day("2027-01-04") << us << 2;
    // Only the row's Sunday, 1 January 2023, is in week 1; its six days before are week 53.
    QTest::newRow("us, Monday row ending on a Sunday 1 January") << day("2022-12-26") << us << 53;
}

void TestWeekNumbers::weekOfRow()
{
    QFETCH(QDate, rowStart);
    QFETCH(WeekNumbering, numbering);
    QFETCH(int, week);
    QCOMPARE(rowWeekNumber(rowStart, numbering), week);
}

// The first weekday travels as an int and is cast back to Qt::DayOfWeek in the test. From Monday,
// January 2027 needs only five rows, starting on 28 December, 4, 11, 18 and 25 January.
void TestWeekNumbers::monthPageColumn_data()
{
    QTest::addColumn<int>("weekStart");
    QTest::addColumn<WeekNumbering>("numbering");
    QTest::addColumn<QStringList>("numbers");

    // January 2027 from Sunday has six rows, the sixth (31 January) beside the fifth's
    // lower half.
    QTest::newRow("iso beside Sunday rows") << int(Qt::Sunday) << WeekNumbering::Iso
                                            << QStringList { "53", "1", "2", "3", "4", "5" };
    QTest::newRow("iso beside Monday rows")
            << int(Qt::Monday) << WeekNumbering::Iso << QStringList { "53", "1", "2", "3", "4" };
    QTest::newRow("us beside Monday rows")
            << int(Qt::Monday) << WeekNumbering::Us << QStringList { "1", "2", "3", "4", "5" };
    QTest::newRow("none") << int(Qt::Sunday) << WeekNumbering::None << QStringList();
}

void TestWeekNumbers::monthPageColumn()
{
    QFETCH(int, weekStart);
    QFETCH(WeekNumbering, numbering);
    QFETCH(QStringList, numbers);
    PageEngine canvas;
    setUpCanvas(canvas, day("2027-01-01"), 20);
    changeSettings(canvas, [&](PageSettings &settings) {
        settings.weekStart = Qt::DayOfWeek(weekStart);
        settings.weekNumbers = numbering;
    });
    // Set after the settings, so that the page is laid out for the date under the new first
    // weekday and numbering.
    canvas.setDate(day("2027-01-01"));
    RecordingDevice device;
    record(device, [&](QPainter &painter) { drawMonthPage(canvas, painter, true); });

    const QRectF r = canvas.margins();
    // The column takes 1/28 of the width, a quarter of a day cell on a page without it. In a frame
    // 280 wide that is 10, and the seven cells share the other 270.
    const qreal column = numbering == WeekNumbering::None ? 0 : r.width() / 28;
    QCOMPARE(numbersLeftOf(device, r.x() + column), numbers);
    // The day cells start right of the column and still fill the width.
    const std::vector<DrawCall> outlines = device.select([&](const DrawCall &call) {
        return call.kind == DrawCall::Rect && !call.hasBrush()
                && near(call.rect.width(), (r.width() - column) / 7);
    });
    // Must come before the search: on an empty vector min_element returns the end iterator, which
    // may not be dereferenced.
    QVERIFY(!outlines.empty());
    const auto leftmost = std::min_element(
            outlines.cbegin(), outlines.cend(),
            [](const DrawCall &a, const DrawCall &b) { return a.rect.x() < b.rect.x(); });
    QVERIFY(near(leftmost->rect.x(), r.x() + column, 1e-3));
}

void TestWeekNumbers::smallCalendarColumn()
{
    PageEngine canvas;
    setUpCanvas(canvas, day("2028-12-01"));
    changeSettings(canvas, [](PageSettings &settings) {
        settings.weekStart = Qt::Sunday;
        settings.weekNumbers = WeekNumbering::Us;
    });
    // The number column is an eighth of the block, 200 of 1600, so week numbers must start left of
    // x = 1200 and days right of it.
    const QRectF block(1000, 1000, 1600, 1200);
    RecordingDevice device;
    record(device, [&](QPainter &painter) {
        canvas.drawMiniMonth(painter, day("2028-12-01"), block, false);
    });
    // December 2028 from Sunday: rows from 26 November to 31 December, the last being the
    // week of 1 January 2029.
    QCOMPARE(numbersLeftOf(device, block.x() + block.width() / 8),
             QStringList({ "49", "50", "51", "52", "53", "1" }));
    // The days keep their seven columns in what is left of the block.
    const std::vector<DrawCall> firstDay = device.texts(QStringLiteral("31"));
    // 31 December 2028 is a Sunday and so stands in the first day column, the one nearest to the
    // week numbers. The leading days from November end at 30, so the text is unique.
    QCOMPARE(firstDay.size(), size_t(1));
    QVERIFY(firstDay.front().baseline.x() > block.x() + block.width() / 8);
}

// The week from Monday, 28 December 2026, is the 53rd by ISO and the 1st by US counting, so a
// heading made with the wrong scheme cannot match. An empty heading means that none may be drawn.
void TestWeekNumbers::weekPageHeading_data()
{
    QTest::addColumn<int>("templateNumber");
    QTest::addColumn<WeekNumbering>("numbering");
    QTest::addColumn<QString>("heading");

    QTest::newRow("lines, iso") << 10 << WeekNumbering::Iso << "Week 53";
    QTest::newRow("block, us") << 11 << WeekNumbering::Us << "Week 1";
    QTest::newRow("lines, none") << 10 << WeekNumbering::None << QString();
}

void TestWeekNumbers::weekPageHeading()
{
    QFETCH(int, templateNumber);
    QFETCH(WeekNumbering, numbering);
    QFETCH(QString, heading);
    PageEngine canvas;
    setUpCanvas(canvas, day("2026-12-28"), templateNumber);
    changeSettings(canvas, [&](PageSettings &settings) { settings.weekNumbers = numbering; });
    canvas.setDate(day("2026-12-28"));
    RecordingDevice device;
    record(device,
           [&](QPainter &painter) { drawWeekPage(canvas, painter, true, templateNumber == 10); });
    const std::vector<DrawCall> headings = device.select([](const DrawCall &call) {
        // The anchors demand that the whole text is the heading, with spaces allowed around it;
        // the comparison below trims them. Being static, the expression is compiled once and not
        // for each call.
        static const QRegularExpression label(QStringLiteral("^ *Week [0-9]+ *$"));
        return call.kind == DrawCall::Text && label.match(call.text).hasMatch();
    });
    // Without numbering the test ends here, as the checks below need exactly one heading.
    if (heading.isEmpty()) {
        QVERIFY(headings.empty());
        return;
    }
    QCOMPARE(headings.size(), size_t(1));
    QCOMPARE(headings.front().text.trimmed(), heading);
}

QTEST_MAIN(TestWeekNumbers)
#include "tst_weeknumbers.moc"
