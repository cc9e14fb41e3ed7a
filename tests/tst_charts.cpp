// SPDX-License-Identifier: GPL-3.0-or-later
#include "canvas/pageengine.h"
#include "canvasfixture.h"
#include "events/eventcalendar.h"
#include "output/pagedispatch.h"

#include <QPainter>
#include <QTest>
#include <QTimeZone>

#include <algorithm>
#include <cmath>

namespace {

// Text is laid out in 1/64 of a dot, so its baseline may sit that far outside its box.
constexpr double slack = 1.0 / 32;

// All four edges count as inside and are widened by slack, so a baseline that layout rounding puts
// just past a cell's border still passes. At 1/32 of a dot the tolerance is twice the layout step.
bool inside(const QPointF &p, const QRectF &r)
{
    return p.x() >= r.left() - slack && p.x() <= r.right() + slack && p.y() >= r.top() - slack
            && p.y() <= r.bottom() + slack;
}

// The week start goes in after setUpCanvas and the date is set again after that, so the page is
// drawn from settings that are complete. The canvas belongs to the caller, who reads margins and
// spacing from it afterwards to work out where things should be.
void drawPage(RecordingDevice &device, PageEngine &canvas, int number, const QDate &date,
              Qt::DayOfWeek weekStart = Qt::Monday)
{
    setUpCanvas(canvas, date, number);
    changeSettings(canvas, [&](PageSettings &s) { s.weekStart = weekStart; });
    canvas.setDate(date);
    record(device, [&](QPainter &p) { templateDispatcher(canvas, number, 0, p); });
}

// The frame under the title band.
QRectF bodyOf(const PageEngine &canvas)
{
    // The same 1.5 spacings come off the top and the height, so the bottom edge stays on the
    // margin: a frame from 0 to 100 with a spacing of 10 gives a body from 15 to 100.
    const QRectF f = canvas.margins();
    const double ls = canvas.spacingDots();
    return QRectF(f.x(), f.y() + 1.5 * ls, f.width(), f.height() - 1.5 * ls);
}

// The numbers, from left to right or, down a column, from the top.
std::vector<DrawCall> monacoTexts(const RecordingDevice &device, bool down)
{
    // Numbers are told from other text by their font family alone, so a page that set any other
    // text in Monaco would upset the counts in the tests.
    auto calls = device.select([&](const DrawCall &c) {
        return c.kind == DrawCall::Text && c.font.family() == QLatin1String("Monaco");
    });
    // One coordinate decides the order, which is enough for numbers standing in a single row or
    // column. Texts with equal positions would come out in no fixed order.
    std::sort(calls.begin(), calls.end(), [down](const DrawCall &a, const DrawCall &b) {
        return down ? a.baseline.y() < b.baseline.y() : a.baseline.x() < b.baseline.x();
    });
    return calls;
}

} // namespace

// Each test draws a page of template 60, 61 or 62 into a RecordingDevice, works out the expected
// grid again from margins and spacing, and compares it with the recorded draw calls. A change to a
// template's proportions therefore has to be made here too.
class TestCharts : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { initTestEnvironment(); }

    void yearInPixels_data();
    void yearInPixels();
    void trackerChartDays_data();
    void trackerChartDays();
    void timelineWeeks_data();
    void timelineWeeks();
    void eventMarks_data();
    void eventMarks();
};

void TestCharts::yearInPixels_data()
{
    // Both papers leave 203.2 mm between the margins, so a cell is at most 203.2 / 34.5 = 5.9 mm
    // by height, while the width would allow 9.8 mm on Statement and 20.5 mm on Letter. The height
    // decides in both rows.
    QTest::addColumn<QDate>("date");
    QTest::addColumn<QSizeF>("paperMm");
    QTest::newRow("2027 on Statement") << QDate(2027, 1, 1) << QSizeF(139.7, 215.9);
    QTest::newRow("leap year 2028 from March, landscape Letter")
            << QDate(2028, 3, 1) << QSizeF(279.4, 215.9);
}

// A square for each date of the shown year and none for the dates a month lacks, square
// cells, the day numbers beside them and five key boxes with their lines under them.
void TestCharts::yearInPixels()
{
    QFETCH(QDate, date);
    QFETCH(QSizeF, paperMm);
    PageEngine canvas;
    setUpCanvas(canvas, date, 60);
    // The size changes before the margins, so that the rectangle set next, 6.35 mm in from each
    // side, has the last word on the content area.
    changeSettings(canvas, [&](PageSettings &s) { s.setPageSizeKeepingContent(paperMm); });
    changeSettings(canvas, [&](PageSettings &s) {
        s.setMarginRectMm(QRectF(6.35, 6.35, paperMm.width() - 12.7, paperMm.height() - 12.7));
    });
    canvas.setDate(date);
    RecordingDevice device;
    record(device, [&](QPainter &p) { templateDispatcher(canvas, 60, 0, p); });

    const QRectF body = bodyOf(canvas);
    // Column 0 holds the day numbers and columns 1 to 12 the months; day d stands in row d and the
    // key in row 33. Taking the smaller of the two fits keeps the cells square and the whole chart
    // inside the body.
    const double cell = std::min(body.width() / 13, body.height() / 34.5);
    // Width left over is split evenly, so the chart is centred across the page, while its rows
    // start at the top of the body.
    const double x0 = body.x() + (body.width() - 13 * cell) / 2;
    const int year = date.year();

    const auto squares = device.select([&](const DrawCall &c) {
        return c.kind == DrawCall::Rect && c.pen.color() == canvas.greys()[2]
                && near(c.rect.width(), cell) && near(c.rect.height(), cell);
    });
    // A date in March still expects the full calendar year: 366 squares for 2028, not the months
    // from March on.
    QCOMPARE(int(squares.size()), QDate(year, 1, 1).daysInYear());
    for (const DrawCall &c : squares) {
        // Column and row give month and day directly, because column 0 and row 0 hold no squares.
        // One at column 2, row 30 would be 30 February and fail as an invalid date.
        const int month = int(std::lround((c.rect.x() - x0) / cell));
        const int day = int(std::lround((c.rect.y() - body.y()) / cell));
        QVERIFY(QDate(year, month, day).isValid());
    }

    const auto numbers = monacoTexts(device, true);
    // The number column is shared by all months, so it runs to 31 whatever the year.
    QCOMPARE(int(numbers.size()), 31);
    for (int d = 1; d <= 31; ++d) {
        QCOMPARE(numbers[size_t(d - 1)].text, QString::number(d));
        QVERIFY(inside(numbers[size_t(d - 1)].baseline,
                       QRectF(x0, body.y() + d * cell, cell, cell)));
    }

    // Row 32 stays empty between the last day and the key.
    const double legendTop = body.y() + 33 * cell;
    const auto keys = device.select([&](const DrawCall &c) {
        return c.kind == DrawCall::Rect && c.pen.color() == canvas.greys()[0]
                && near(c.rect.width(), cell) && near(c.rect.y(), legendTop);
    });
    QCOMPARE(int(keys.size()), 5);
    const auto lines = device.select([&](const DrawCall &c) {
        return c.kind == DrawCall::Line && near(c.line.y1(), legendTop + cell)
                && near(c.line.dy(), 0);
    });
    QCOMPARE(int(lines.size()), 5);
    // The key ends at row 34, half a cell short of the 34.5 rows the height was divided by.
    QVERIFY(legendTop + cell <= body.bottom());
}

void TestCharts::trackerChartDays_data()
{
    // One row for each length a month can have, since the column width is the chart's width
    // divided by that length.
    QTest::addColumn<QDate>("month");
    QTest::newRow("February, 28 days") << QDate(2027, 2, 1);
    QTest::newRow("February of a leap year") << QDate(2028, 2, 1);
    QTest::newRow("September, 30 days") << QDate(2027, 9, 1);
    QTest::newRow("December, 31 days") << QDate(2027, 12, 1);
}

// The days of the month in order under the chart, one column each, and value rows one
// spacing apart over them.
void TestCharts::trackerChartDays()
{
    QFETCH(QDate, month);
    PageEngine canvas;
    RecordingDevice device;
    drawPage(device, canvas, 61, month);

    const QRectF body = bodyOf(canvas);
    const double ls = canvas.spacingDots();
    const int days = month.daysInMonth();
    // Of the whole spacings that fit, two lie above the value rows and one below them for the day
    // numbers. A body 28.4 spacings high has 28 - 3 = 25 value rows, with the axis at spacing 27.
    const int valueRows = int(std::floor(body.height() / ls)) - 3;
    const double axisX = body.x() + 2 * ls;
    const double c = (body.right() - axisX) / days;
    const double axisY = body.y() + (2 + valueRows) * ls;

    const auto numbers = monacoTexts(device, false);
    QCOMPARE(int(numbers.size()), days);
    for (int d = 0; d < days; ++d) {
        QCOMPARE(numbers[size_t(d)].text, QString::number(d + 1));
        QVERIFY(inside(numbers[size_t(d)].baseline, QRectF(axisX + d * c, axisY, c, ls)));
    }
    // Full-width lines in the first 1.5 spacings belong to the top of the page and are left out of
    // the count.
    const auto rows = device.select([&](const DrawCall &call) {
        return call.kind == DrawCall::Line && near(call.line.x1(), body.x())
                && near(call.line.dx(), body.width()) && call.line.y1() > body.y() + 1.5 * ls;
    });
    QCOMPARE(int(rows.size()), valueRows);
    const auto columns = device.select([&](const DrawCall &call) {
        return call.kind == DrawCall::Line && near(call.line.dx(), 0)
                && near(call.line.dy(), valueRows * ls);
    });
    // The scale's axis and a line after each day.
    QCOMPARE(int(columns.size()), days + 1);
}

void TestCharts::timelineWeeks_data()
{
    QTest::addColumn<int>("weekStart");
    // Wednesday shows that the boundaries follow the setting and are not tied to the two usual
    // week starts.
    QTest::newRow("weeks from Monday") << int(Qt::Monday);
    QTest::newRow("weeks from Sunday") << int(Qt::Sunday);
    QTest::newRow("weeks from Wednesday") << int(Qt::Wednesday);
}

// A darker line before each week's first day inside the month, weekends shaded.
void TestCharts::timelineWeeks()
{
    QFETCH(int, weekStart);
    const QDate month(2027, 3, 1);
    PageEngine canvas;
    RecordingDevice device;
    drawPage(device, canvas, 62, month, Qt::DayOfWeek(weekStart));

    const QRectF body = bodyOf(canvas);
    const double x0 = body.x() + 0.25 * body.width();
    const double c = 0.75 * body.width() / 31;
    std::vector<int> expected;
    // The loop starts at the second day because a week that begins on the 1st gets no line. March
    // 2027 starts on a Monday, so Monday weeks expect offsets 7, 14, 21 and 28, and Wednesday
    // weeks 2, 9, 16, 23 and 30.
    for (int d = 1; d < 31; ++d) {
        if (month.addDays(d).dayOfWeek() == weekStart)
            expected.push_back(d);
    }
    std::vector<int> boundaries;
    // The half-column limit drops a line of the same grey at the left edge of the 1st or further
    // left. The rest are turned back into day offsets by rounding.
    for (const DrawCall &call : device.select(DrawCall::Line)) {
        if (near(call.line.dx(), 0) && call.pen.color() == canvas.greys()[0]
            && call.line.x1() > x0 + c / 2)
            boundaries.push_back(int(std::lround((call.line.x1() - x0) / c)));
    }
    std::sort(boundaries.begin(), boundaries.end());
    QCOMPARE(boundaries, expected);

    const auto shaded = device.select([&](const DrawCall &call) {
        return call.kind == DrawCall::Rect && call.brush.color() == canvas.greys()[5]
                && near(call.rect.width(), c);
    });
    // The weekends of March 2027 are 6-7, 13-14, 20-21 and 27-28, whatever day the week starts on.
    QCOMPARE(int(shaded.size()), 8);
}

void TestCharts::eventMarks_data()
{
    QTest::addColumn<int>("number");
    QTest::addColumn<QDate>("date");
    // The year page is given January and must still show the marks in March.
    QTest::newRow("year in pixels") << 60 << QDate(2027, 1, 1);
    QTest::newRow("tracker chart") << 61 << QDate(2027, 3, 1);
    QTest::newRow("project timeline") << 62 << QDate(2027, 3, 1);
}

// The days of a calendar file's events (10 and 12 March 2027) get the corner mark of the year
// pages on their square or number, and no other day does.
void TestCharts::eventMarks()
{
    QFETCH(int, number);
    QFETCH(QDate, date);
    PageEngine canvas;
    setUpCanvas(canvas, date, number);
    EventCalendar calendar;
    // A fixed zone is set before the file is added, rather than leaving the calendar with the zone
    // it starts with.
    calendar.setTimeZone(QTimeZone("Europe/Berlin"));
    QString error;
    QVERIFY2(calendar.addFile(QStringLiteral(TESSARAYS_FIXTURES "/events/allday.ics"), &error),
             qPrintable(error));
    canvas.setEventCalendar(calendar);
    RecordingDevice device;
    record(device, [&](QPainter &p) { templateDispatcher(canvas, number, 0, p); });

    const auto marks = device.select([&](const DrawCall &c) {
        return c.kind == DrawCall::Polygon && c.brush.color() == canvas.greys()[1];
    });
    // The exact count is what shows that no other day is marked.
    QCOMPARE(int(marks.size()), 2);
    // The marks sit in the corners of the day's cell: at the 10th and 12th, in the order drawn.
    const auto numbers = device.select([&](const DrawCall &c) {
        return c.kind == DrawCall::Text && c.font.family() == QLatin1String("Monaco")
                && (c.text == QLatin1String("10") || c.text == QLatin1String("12"));
    });
    // On the year page one number column serves twelve months, so a mark in March is far from its
    // number and the comparison would not hold. On the other two pages each day has a number of
    // its own.
    if (number != 60) {
        QCOMPARE(int(numbers.size()), 2);
        for (size_t i = 0; i < 2; ++i)
            QVERIFY(std::abs(marks[i].points.boundingRect().center().x() - numbers[i].baseline.x())
                    < canvas.spacingDots());
    }
}

QTEST_MAIN(TestCharts)
#include "tst_charts.moc"
