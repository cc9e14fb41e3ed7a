// SPDX-License-Identifier: GPL-3.0-or-later
#include "canvas/pageengine.h"
#include "output/pagedispatch.h"
#include "canvasfixture.h"
#include "templates/daypages.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QRegularExpression>
#include <QTest>

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// Draws the day page templates into a recording device and compares the recorded calls with
// geometry worked out separately from the canvas margins and line spacing. Before each data row
// the shared canvas is set up afresh; a test then changes settings, takes a Layout, draws, and
// picks rows, heading bands and texts out of the recording by colour, position and size. A Layout
// is a snapshot, so it has to be taken after the last settings change. Several tests first check
// their own expected counts against the formula, so a wrong table row fails before the drawing is
// judged.
const QDate day(2009, 2, 11);
// Heights given in lines are turned into millimetres with this, so it has to equal the canvas's
// line spacing.
constexpr qreal spacingMm = 7.1;
// Outer margin 10 mm, inner 9.7 mm: the two sides of a spread differ.
constexpr qreal outerMm = 10;
constexpr qreal topMm = 6.35;
constexpr qreal widthMm = 120;
// 203.2 / 7.1 is about 28.6 lines, so the rows named "28.6 lines" stand close to the height that
// init() sets.
constexpr qreal heightMm = 203.2;

// The day page's layout worked out from the canvas state.
struct Layout
{
    // The content frame in canvas dots, already mirrored for a right-hand page and shifted for the
    // second page of a spread.
    QRectF r;
    qreal line;
    // Two columns of 63/128 leave 2/128 of the width as the gap between them.
    qreal column;
    qreal header;
    // Tasks and expenses stand in the column at the outer edge, appointments in the one at the
    // spine, so the two x values swap sides with the page.
    qreal mainX;
    qreal apptX;
};

// Mirrors the margins for a right-hand page: with a 139.7 mm page and content from 10 mm, 120 mm
// wide, the frame starts at 139.7 - 120 - 10 = 9.7 mm. pageShift moves the result on to the second
// page of a spread.
Layout layoutOf(const PageEngine &canvas, bool leftPage, qreal pageShift = 0)
{
    const QRectF m = canvas.margins();
    Layout d;
    d.r = leftPage ? m
                   : QRectF(canvas.page().width() - m.width() - m.x(), m.y(), m.width(),
                            m.height());
    d.r.translate(pageShift, 0);
    d.line = canvas.spacingDots();
    d.column = d.r.width() * 63 / 128;
    d.header = d.r.height() / 4;
    d.mainX = leftPage ? d.r.x() : d.r.right() - d.column;
    d.apptX = leftPage ? d.r.right() - d.column : d.r.x();
    return d;
}

using Calls = std::vector<DrawCall>;

// The missing brush matters: a filled rectangle with the same pen colour is not a ruled row.
bool outlined(const DrawCall &call, const QColor &pen)
{
    return call.kind == DrawCall::Rect && call.hasPen() && call.pen.color() == pen
            && !call.hasBrush();
}

// Task rows start 0.3 line in, beside their check boxes, and are narrower by as much. That inset
// is what keeps them apart from the expense rows, which have the same pen and stand in the same
// column.
Calls taskRows(const RecordingDevice &device, const Layout &d, const QColor &grey3)
{
    return device.select([&](const DrawCall &call) {
        return outlined(call, grey3) && near(call.rect.x(), d.mainX + 0.3 * d.line)
                && near(call.rect.width(), d.column - 0.3 * d.line);
    });
}

// The width decides which list is found: the column width gives expenses, the whole frame width
// gives journal rows.
Calls fullRows(const RecordingDevice &device, qreal x, qreal width, const QColor &grey3)
{
    return device.select([&](const DrawCall &call) {
        return outlined(call, grey3) && near(call.rect.x(), x) && near(call.rect.width(), width);
    });
}

// Hour rows are two lines high and the single rows below them one, so the height alone tells them
// apart.
Calls slotRows(const RecordingDevice &device, const Layout &d, const QColor &grey2, int lines)
{
    return device.select([&](const DrawCall &call) {
        return outlined(call, grey2) && near(call.rect.x(), d.apptX + d.line / 8)
                && near(call.rect.height(), lines * d.line);
    });
}

// Only the heading bands are paths with a gradient brush. They come back in drawing order, which
// the tests rely on when they index the result.
Calls bands(const RecordingDevice &device)
{
    return device.select([](const DrawCall &call) {
        return call.kind == DrawCall::Path && call.brush.gradient();
    });
}

// Rows drawn one line apart from the first top on.
void verifyConsecutive(const Calls &rows, qreal firstTop, qreal step)
{
    // The tolerance grows with the index, as tops reached by repeated addition gather rounding
    // error. An empty list passes, so callers check the number of rows themselves.
    for (size_t i = 0; i < rows.size(); ++i)
        QVERIFY2(near(rows[i].rect.y(), firstTop + i * step, 1e-6 * (i + 1)),
                 qPrintable(QStringLiteral("row %1 at %2").arg(i).arg(rows[i].rect.y())));
}

// A list that always shows its first row, then continues while the next row ends above the
// bottom edge.
void verifyFillsDown(const Calls &rows, qreal bottom)
{
    // A failing check returns from this helper only; the calling test goes on with its next line.
    QVERIFY(!rows.empty());
    const QRectF last = rows.back().rect;
    // A single row may run past the bottom, since the first one is drawn whether it fits or not.
    if (rows.size() > 1)
        QVERIFY(last.bottom() < bottom);
    // One more row of the same height would reach the edge, so the list did not stop early.
    QVERIFY(last.bottom() + last.height() >= bottom);
}

// The advance is measured in the painter's units, so m11 scales it to the units of the recorded
// baseline. This holds for text that is not rotated.
qreal textRight(const DrawCall &call)
{
    return call.baseline.x()
            + QFontMetricsF(call.font).horizontalAdvance(call.text) * call.transform.m11();
}

} // namespace

// Qt Test runs init() before every data row, so a setting changed in one row does not reach the
// next although canvas and device are members.
class TestDayPages : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void mirroredSides_data();
    void mirroredSides();
    void taskCount_data();
    void taskCount();
    void hourRows_data();
    void hourRows();
    void hourLabels_data();
    void hourLabels();
    void journalRows_data();
    void journalRows();
    void alternatingSides_data();
    void alternatingSides();
    void unusableSpacing_data();
    void unusableSpacing();
    void degenerateFrame_data();
    void degenerateFrame();

private:
    QColor grey(int n) const { return canvas.greys()[n]; }
    void setContentHeight(qreal lines);
    void draw(int templateNumber);

    PageEngine canvas;
    // Holds the latest drawing only; a test that needs two drawings copies the first.
    RecordingDevice device;
};

void TestDayPages::initTestCase()
{
    initTestEnvironment();
}

void TestDayPages::init()
{
    // Any warning fails the test. Qt Test drops these patterns after each test function, so they
    // are set here and not once in initTestCase().
    QTest::failOnWarning(QRegularExpression(QStringLiteral(".*")));
    // The margins go on after the general set-up, which would otherwise replace them.
    setUpCanvas(canvas, day);
    changeSettings(canvas, [&](PageSettings &s) { s.setMarginRectMm(QRectF(outerMm, topMm, widthMm, heightMm)); });
}

// Only the height changes: 9.5 lines become 67.45 mm, while top, side and width stay as init() set
// them.
void TestDayPages::setContentHeight(qreal lines)
{
    changeSettings(canvas, [&](PageSettings &s) { s.setMarginRectMm(QRectF(outerMm, topMm, widthMm, lines * spacingMm)); });
}

void TestDayPages::draw(int templateNumber)
{
    record(device, [&](QPainter &painter) {
        templateDispatcher(canvas, templateNumber, PageEngine::ScreenOutput, painter);
    });
}

void TestDayPages::mirroredSides_data()
{
    QTest::addColumn<int>("templateNumber");
    QTest::addColumn<bool>("leftPage");
    QTest::addColumn<bool>("secondPage");

    QTest::newRow("0 left") << 0 << true << false;
    QTest::newRow("1 right") << 1 << false << false;
    QTest::newRow("100 day page on the left") << 100 << true << false;
    QTest::newRow("101 day page on the right") << 101 << false << true;
}

// The page is drawn twice: once straight through drawDayPage() to see the painter it hands back,
// then through the dispatcher for the geometry.
void TestDayPages::mirroredSides()
{
    QFETCH(int, templateNumber);
    QFETCH(bool, leftPage);
    QFETCH(bool, secondPage);
    changeSettings(canvas, [&](PageSettings &s) { s.templateNumber = templateNumber; });
    QBrush brushAfter;
    record(device, [&](QPainter &painter) {
        drawDayPage(canvas, painter, leftPage);
        brushAfter = painter.brush();
    });
    // Whatever is drawn next with the same painter would be filled if a brush were left set.
    QCOMPARE(brushAfter.style(), Qt::NoBrush);
    draw(templateNumber);
    // canvas.page() is a single page even for a spread, so its width is the distance to the second
    // page.
    const Layout d = layoutOf(canvas, leftPage, secondPage ? canvas.page().width() : 0);

    // Daily Tasks, Expenses, Appointments; a journal page's band is as wide as its page.
    Calls headers = bands(device);
    // Keeps the bands of column width, which leaves the three of the day page whether or not a
    // journal page is drawn beside it.
    headers.erase(std::remove_if(headers.begin(), headers.end(),
                                 [&](const DrawCall &call) {
                                     return !near(call.path.boundingRect().width(), d.column);
                                 }),
                  headers.end());
    QCOMPARE(headers.size(), size_t(3));
    const qreal bandXs[] = { d.mainX, d.mainX, d.apptX };
    for (int i = 0; i < 3; ++i)
        QVERIFY(near(headers[i].path.boundingRect().x(), bandXs[i]));
    QVERIFY(!taskRows(device, d, grey(3)).empty());
    QVERIFY(!fullRows(device, d.mainX, d.column, grey(3)).empty());
    QVERIFY(!slotRows(device, d, grey(2), 2).empty());

    // The date reads from the outer edge: left-aligned on a left page, right-aligned on a right.
    for (const QString &text : { QStringLiteral("11"), QStringLiteral("February 2009"),
                                 QStringLiteral("Wednesday") }) {
        // "11" is also an hour label, so the first match is taken: the date is drawn before the
        // hours.
        const Calls texts = device.texts(text);
        QVERIFY2(!texts.empty(), qPrintable(text));
        if (leftPage)
            QVERIFY(std::abs(texts[0].baseline.x() - d.r.x()) < 0.5);
        else
            QVERIFY(std::abs(textRight(texts[0]) - d.r.right()) < 2);
    }
    QCOMPARE(device.texts(QStringLiteral("11"))[0].font.family(), QStringLiteral("Monaco"));

    // Previous month on the left, next month on the right, on both sides.
    const qreal x = leftPage ? d.r.x() + d.column / 2 : d.r.right() - d.column;
    // The small months take half a column, which gives each of them a quarter.
    const qreal q = d.column / 4;
    // Exactly one match is wanted, and only the start of the text is tested, not its end.
    const auto inSpan = [](const Calls &texts, qreal from, qreal to) {
        return texts.size() == 1 && texts[0].baseline.x() > from && texts[0].baseline.x() < to;
    };
    QVERIFY(inSpan(device.texts(QStringLiteral("January")), x, x + q));
    QVERIFY(inSpan(device.texts(QStringLiteral("March")), x + q, x + 2 * q));
    QVERIFY(inSpan(device.texts(QStringLiteral("February")), x, x + 2 * q));
}

void TestDayPages::taskCount_data()
{
    QTest::addColumn<qreal>("heightLines");
    QTest::addColumn<int>("tasks");

    // k = whole lines - header lines; tasks = (5k - 20) / 6, truncated toward zero.
    QTest::newRow("28.6 lines: k 20") << 28.6 << 13;
    // In lines: tasks start at 6, their rows at 7.5, ten rows end at 17.5, expenses start at 18
    // and their rows at 19.5. The third row would end at 22.5, on the edge, so two are drawn.
    QTest::newRow("22.5 lines: k 16, a further expense row would end on the edge") << 22.5 << 10;
    QTest::newRow("9.5 lines: k 6") << 9.5 << 1;
    QTest::newRow("8.5 lines: k 5") << 8.5 << 0;
    QTest::newRow("5.5 lines: k 3, -5/6 truncates to 0") << 5.5 << 0;
    // 4 whole lines less 2 header lines give k = 2, and (10 - 20) / 6 truncates to -1.
    QTest::newRow("4.5 lines: k 2, negative") << 4.5 << -1;
}

void TestDayPages::taskCount()
{
    QFETCH(qreal, heightLines);
    QFETCH(int, tasks);
    setContentHeight(heightLines);
    const Layout d = layoutOf(canvas, true);
    // Whole lines round down and header lines round up: 28.6 lines give 28 - ceil(7.15) = 20.
    const int lines = int(std::floor(d.r.height() / d.line));
    const int headerLines = int(std::ceil(d.r.height() / 4 / d.line));
    QCOMPARE((5 * (lines - headerLines) - 20) / 6, tasks);

    draw(0);

    const Calls headers = bands(device);
    QCOMPARE(headers.size(), size_t(3));
    const qreal tasksTop = d.r.y() + headerLines * d.line;
    QVERIFY(near(headers[0].path.boundingRect().y(), tasksTop + d.line / 6));
    const Calls rows = taskRows(device, d, grey(3));
    // A negative count draws no task rows.
    QCOMPARE(int(rows.size()), std::max(tasks, 0));
    // The heading takes one and a half lines before the first row.
    verifyConsecutive(rows, tasksTop + 1.5 * d.line, d.line);
    // Each task has one check box, 0.6 line wide and outlined in grey 0.
    const Calls boxes = device.select([&](const DrawCall &call) {
        return call.kind == DrawCall::Rect && call.pen.color() == grey(0)
                && near(call.rect.width(), 0.6 * d.line);
    });
    QCOMPARE(boxes.size(), rows.size());

    // The count is clamped here too: an unclamped -1 would put the expenses a line higher, over
    // the tasks heading.
    const qreal expensesTop = tasksTop + 1.5 * d.line + std::max(tasks, 0) * d.line + d.line / 2;
    QVERIFY(near(headers[1].path.boundingRect().y(), expensesTop + d.line / 6));
    if (tasks <= 0)
        QVERIFY(near(expensesTop - tasksTop, 2 * d.line));
    const Calls expenses = fullRows(device, d.mainX, d.column, grey(3));
    verifyConsecutive(expenses, expensesTop + 1.5 * d.line, d.line);
    verifyFillsDown(expenses, d.r.bottom());
}

void TestDayPages::hourRows_data()
{
    QTest::addColumn<qreal>("heightLines");
    QTest::addColumn<int>("rows");

    QTest::newRow("28.6 lines: 13 halved, capped") << 28.6 << 12;
    QTest::newRow("60 lines: capped at 12") << 60.0 << 12;
    QTest::newRow("27.5 lines: the one single row would end on the edge") << 27.5 << 12;
    // From 1.5 lines down, 6.4 lines are left; 6 whole ones halved give 3 hour rows.
    QTest::newRow("7.9 lines: 3") << 7.9 << 3;
    QTest::newRow("4.5 lines: 1, still two rows") << 4.5 << 2;
    // The space left is -0.3 line, which truncates to 0, and the minimum of two rows takes over.
    QTest::newRow("1.2 lines: none fit, still two rows") << 1.2 << 2;
}

void TestDayPages::hourRows()
{
    QFETCH(qreal, heightLines);
    QFETCH(int, rows);
    setContentHeight(heightLines);
    const Layout d = layoutOf(canvas, true);
    const qreal firstTop = d.r.y() + 1.5 * d.line;
    // The cast drops the part line before the integer halving drops an odd one: 27.1 gives 27,
    // then 13, then the cap of 12.
    const int n = std::min(int((d.r.bottom() - firstTop) / d.line) / 2, 12);
    QCOMPARE(std::max(n, 2), rows);

    draw(0);

    const Calls hours = slotRows(device, d, grey(2), 2);
    QCOMPARE(int(hours.size()), rows);
    verifyConsecutive(hours, firstTop, 2 * d.line);
    // The first and last hour rows carry no half-hour mark, so two rows alone have none.
    QCOMPARE(int(device.texts(QStringLiteral(":30")).size()), rows - 2);

    const Calls singles = slotRows(device, d, grey(2), 1);
    // One line stays free between the last hour row and the single rows.
    const qreal singlesTop = hours.back().rect.bottom() + d.line;
    // In the 27.5-line case the hours end at 25.5 and a single row would span 26.5 to 27.5. Ending
    // on the edge does not count as fitting, so none is expected.
    if (singlesTop + d.line < d.r.bottom()) {
        verifyConsecutive(singles, singlesTop, d.line);
        verifyFillsDown(singles, d.r.bottom());
    } else {
        QVERIFY(singles.empty());
    }
}

void TestDayPages::hourLabels_data()
{
    QTest::addColumn<int>("clock");
    QTest::addColumn<QTime>("first");
    QTest::addColumn<QStringList>("labels");

    QTest::newRow("12-hour from 8")
            << 1 << QTime(8, 0)
            << QStringList { "8", "9", "10", "11", "12", "1", "2", "3", "4", "5" };
    QTest::newRow("24-hour from 8")
            << 2 << QTime(8, 0)
            << QStringList { "8", "9", "10", "11", "12", "13", "14", "15", "16", "17" };
    // Only the hour of the first appointment is used, and the count wraps from 23 to 0.
    QTest::newRow("24-hour from 20:30, past midnight")
            << 2 << QTime(20, 30)
            << QStringList { "20", "21", "22", "23", "0", "1", "2", "3", "4", "5" };
    QTest::newRow("none") << 0 << QTime(8, 0) << QStringList();
    // A clock value the template does not know acts like 0: no labels.
    QTest::newRow("unknown clock") << 5 << QTime(8, 0) << QStringList();
}

void TestDayPages::hourLabels()
{
    QFETCH(int, clock);
    QFETCH(QTime, first);
    QFETCH(QStringList, labels);
    changeSettings(canvas, [&](PageSettings &s) { s.clock = clock; });
    changeSettings(canvas, [&](PageSettings &s) { s.firstAppointment = first; });
    const Layout d = layoutOf(canvas, true);

    draw(0);

    const Calls hours = slotRows(device, d, grey(2), 2);
    QCOMPARE(hours.size(), size_t(12));
    QStringList drawn;
    for (size_t j = 0; j < hours.size(); ++j) {
        // A square of one line at the top left of the hour row; the label's baseline has to fall
        // inside it.
        const QRectF hourBox(d.apptX, hours[j].rect.y(), d.line, d.line);
        const Calls texts = device.select([&](const DrawCall &call) {
            return call.kind == DrawCall::Text && hourBox.contains(call.baseline);
        });
        QVERIFY(texts.size() <= 1);
        if (!texts.empty()) {
            QVERIFY2(j > 0 && j < hours.size() - 1, "first and last hour rows stay unlabelled");
            drawn << texts[0].text;
        }
    }
    QCOMPARE(drawn, labels);
    // Rows without an hour label have no half-hour mark either.
    QCOMPARE(int(device.texts(QStringLiteral(":30")).size()), labels.size());
}

void TestDayPages::journalRows_data()
{
    QTest::addColumn<qreal>("heightLines");
    QTest::addColumn<int>("rows");
    QTest::addColumn<bool>("onEdge");

    // 29.5 lines: the 28th row ends on the bottom edge (these values add up exactly in
    // binary floating point).
    QTest::newRow("last row ends on the edge") << 29.5 << 28 << true;
    QTest::newRow("last row ends above the edge") << 29.7 << 28 << false;
    // The row spans 1.5 to 2.5 lines and passes the bottom at 2.0, yet it is drawn.
    QTest::newRow("no row fits: still one") << 2.0 << 1 << false;
}

void TestDayPages::journalRows()
{
    QFETCH(qreal, heightLines);
    QFETCH(int, rows);
    QFETCH(bool, onEdge);
    changeSettings(canvas, [&](PageSettings &s) { s.setMarginRectMm(QRectF(outerMm, topMm, widthMm, heightLines * spacingMm)); });
    changeSettings(canvas, [&](PageSettings &s) { s.templateNumber = 100; });
    const qreal pageWidth = canvas.page().width();
    // Template 100 has its day page on the left, so the journal is the right-hand page, one page
    // width along.
    const Layout d = layoutOf(canvas, false, pageWidth);

    draw(100);

    const Calls journal = fullRows(device, d.r.x(), d.r.width(), grey(3));
    QCOMPARE(int(journal.size()), rows);
    verifyConsecutive(journal, d.r.y() + 1.5 * d.line, d.line);
    if (onEdge)
        QVERIFY(near(journal.back().rect.bottom(), d.r.bottom()));
    else if (rows > 1)
        QVERIFY(journal.back().rect.bottom() < d.r.bottom());
    // The comparison is strict because a journal row may end exactly on the edge, which expense
    // rows may not.
    QVERIFY(journal.back().rect.bottom() + d.line > d.r.bottom());

    const Calls headers = bands(device);
    // The journal heading is the last band drawn.
    QVERIFY(near(headers.back().path.boundingRect().x(), d.r.x()));
    QVERIFY(near(headers.back().path.boundingRect().width(), d.r.width()));
    const Calls caption = device.texts(QStringLiteral("Daily Journal"));
    QCOMPARE(caption.size(), size_t(1));
    QVERIFY(caption[0].baseline.x() > d.r.x() && caption[0].baseline.y() < d.r.y() + d.line);
    const Calls labelBox = device.select([&](const DrawCall &call) {
        return call.kind == DrawCall::Rect && call.hasPen() && call.pen.color() == QColor(Qt::black)
                && near(call.rect.x(), d.r.x()) && near(call.rect.y(), d.r.y());
    });
    QCOMPARE(labelBox.size(), size_t(1));
}

void TestDayPages::alternatingSides_data()
{
    QTest::addColumn<int>("offset");
    QTest::addColumn<bool>("leftPage");

    QTest::newRow("start date") << 0 << true;
    QTest::newRow("next day") << 1 << false;
    // In C++ -1 % 2 is -1, so a rule that compares the remainder with 1 would put this day on the
    // wrong side.
    QTest::newRow("day before") << -1 << false;
    QTest::newRow("two days later") << 2 << true;
    QTest::newRow("two days before") << -2 << true;
}

void TestDayPages::alternatingSides()
{
    QFETCH(int, offset);
    QFETCH(bool, leftPage);
    changeSettings(canvas, [&](PageSettings &s) { s.templateNumber = 2; });
    canvas.setDate(day.addDays(offset));

    draw(2);
    // Copied, since the next draw() records into the same device.
    const std::vector<DrawCall> alternating = device.calls();
    draw(leftPage ? 0 : 1);

    // The sizes are compared first, as the loop indexes both lists with one counter.
    QCOMPARE(alternating.size(), device.calls().size());
    for (size_t i = 0; i < alternating.size(); ++i) {
        QCOMPARE(alternating[i].kind, device.calls()[i].kind);
        QCOMPARE(alternating[i].rect, device.calls()[i].rect);
        QCOMPARE(alternating[i].text, device.calls()[i].text);
    }
    const Layout d = layoutOf(canvas, leftPage);
    // Ties the drawing to the expected side by position as well, not only to the other template's
    // output.
    QVERIFY(near(bands(device).back().path.boundingRect().x(), d.apptX));
}

void TestDayPages::unusableSpacing_data()
{
    QTest::addColumn<qreal>("spacing");
    QTest::addColumn<int>("templateNumber");

    const qreal nan = std::numeric_limits<qreal>::quiet_NaN();
    const qreal inf = std::numeric_limits<qreal>::infinity();
    // Not-a-number fails every ordered comparison, so a plain test for spacing <= 0 would let it
    // through; hence its own row beside zero and negative.
    for (const int number : { 0, 1, 100, 101 }) {
        QTest::addRow("zero, %d", number) << 0.0 << number;
        QTest::addRow("negative, %d", number) << -3.0 << number;
        QTest::addRow("not a number, %d", number) << nan << number;
        QTest::addRow("infinite, %d", number) << inf << number;
    }
}

void TestDayPages::unusableSpacing()
{
    QFETCH(qreal, spacing);
    QFETCH(int, templateNumber);
    changeSettings(canvas, [&](PageSettings &s) { s.templateNumber = templateNumber; });
    changeSettings(canvas, [&](PageSettings &s) { s.spacingMm = spacing; });

    draw(templateNumber);

    // One white fill for each page. A brush that is not set reports black, so outlines are not
    // counted.
    const Calls fills = device.select([&](const DrawCall &call) {
        return call.kind == DrawCall::Rect && call.brush.color() == QColor(Qt::white)
                && near(call.rect.height(), canvas.page().height());
    });
    QCOMPARE(fills.size(), size_t(templateNumber >= 100 ? 2 : 1));
    QCOMPARE(device.texts(QStringLiteral("Wednesday")).size(), size_t(1));
    QCOMPARE(device.texts(QStringLiteral("January")).size(), size_t(1));
    QVERIFY(bands(device).empty());
    QVERIFY(device.select([&](const DrawCall &call) {
                      return call.kind == DrawCall::Rect
                              && (call.pen.color() == grey(2) || call.pen.color() == grey(3));
                  })
                    .empty());
}

void TestDayPages::degenerateFrame_data()
{
    QTest::addColumn<QRectF>("marginsMm");
    QTest::addColumn<int>("templateNumber");

    // A zero size, a negative size and a size beyond the page, each for both single pages and both
    // spreads.
    for (const int number : { 0, 1, 100, 101 }) {
        QTest::addRow("no content, %d", number) << QRectF(10, 10, 0, 0) << number;
        QTest::addRow("margins wider than the page, %d", number)
                << QRectF(100, 150, -60, -84) << number;
        QTest::addRow("content larger than the page, %d", number)
                << QRectF(-20, -20, 400, 600) << number;
    }
}

// Nothing warns or runs away, and every list still shows its first row.
void TestDayPages::degenerateFrame()
{
    QFETCH(QRectF, marginsMm);
    QFETCH(int, templateNumber);
    changeSettings(canvas, [&](PageSettings &s) { s.templateNumber = templateNumber; });
    changeSettings(canvas, [&](PageSettings &s) { s.setMarginRectMm(marginsMm); });

    draw(templateNumber);

    const auto outlinedIn = [&](const QColor &pen) {
        return device.select([&](const DrawCall &call) { return outlined(call, pen); }).size();
    };
    // Expenses and journal rows are outlined in grey 3, hour rows in grey 2.
    QVERIFY(outlinedIn(grey(3)) >= size_t(templateNumber >= 100 ? 2 : 1));
    // The hour list has a minimum of two rows, whatever the height.
    QVERIFY(outlinedIn(grey(2)) >= 2);
}

// The test class is declared in this .cpp file, so its moc output has to be included after it.
QTEST_MAIN(TestDayPages)
#include "tst_daypages.moc"
