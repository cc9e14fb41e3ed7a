// SPDX-License-Identifier: GPL-3.0-or-later
#include "canvas/pageengine.h"
#include "output/pagedispatch.h"
#include "canvasfixture.h"
#include "templates/notebookspreads.h"

#include <QPainter>
#include <QTest>

#include <algorithm>
#include <cmath>
#include <set>

namespace {

// Text is laid out in 1/64 of a dot, so its baseline may sit that far outside its box.
constexpr double slack = 1.0 / 32;

// Tests a text by its baseline point, not by its outline: a text counts as inside a row when its
// baseline starts there, widened by slack on all four sides.
bool inside(const QPointF &p, const QRectF &r)
{
    return p.x() >= r.left() - slack && p.x() <= r.right() + slack && p.y() >= r.top() - slack
            && p.y() <= r.bottom() + slack;
}

// The frame of a page in the dispatcher's device coordinates: the right page lies one page
// width to the right and is mirrored.
QRectF frameOf(const PageEngine &canvas, bool leftPage)
{
    const QRectF m = canvas.margins();
    if (leftPage)
        return m;
    // The outer margins match: the right edge of this frame is 2 * pageWidth - m.x(), as far from
    // the outer edge of the right page as the left frame is from the outer edge of the left page.
    const double pageWidth = canvas.page().width();
    return QRectF(2 * pageWidth - m.width() - m.x(), m.y(), m.width(), m.height());
}

bool onPage(const PageEngine &canvas, bool leftPage, double x)
{
    // A point exactly one page width from the left counts as the right page, so a point belongs to
    // one page and not to both.
    return leftPage == (x < canvas.page().width());
}

std::vector<DrawCall> linesOf(const RecordingDevice &device, const PageEngine &canvas,
                              bool leftPage)
{
    // A line is assigned to a page by its starting point alone.
    return device.select([&](const DrawCall &c) {
        return c.kind == DrawCall::Line && onPage(canvas, leftPage, c.line.x1());
    });
}

std::vector<DrawCall> textsOf(const RecordingDevice &device, const PageEngine &canvas,
                              bool leftPage, const QString &text)
{
    // The text has to match in full, so a month heading with a leading space is not found by the
    // bare month name.
    return device.select([&](const DrawCall &c) {
        return c.kind == DrawCall::Text && c.text == text
                && onPage(canvas, leftPage, c.baseline.x());
    });
}

// The distinct heights of horizontal lines starting at x, sorted.
std::vector<double> ruleHeights(const std::vector<DrawCall> &lines, double x, double length)
{
    std::vector<double> heights;
    for (const DrawCall &c : lines) {
        // Start and signed length both have to match, so a line drawn from right to left, or one
        // belonging to a narrower column, is left out.
        if (!near(c.line.x1(), x) || !near(c.line.dx(), length) || !near(c.line.dy(), 0))
            continue;
        const double y = c.line.y1();
        // A rule drawn twice at one height is kept once. Tests that must rule out doubled lines
        // compare this result with the number of recorded lines.
        if (std::none_of(heights.begin(), heights.end(), [y](double h) { return near(h, y); }))
            heights.push_back(y);
    }
    std::sort(heights.begin(), heights.end());
    return heights;
}

void setFrameHeight(PageEngine &canvas, double heightMm)
{
    // Only the height varies; the frame keeps its corner and its width of 127 mm. Tests that give
    // a height in spacings multiply it by 7.1, the spacing in mm that the canvas starts with.
    changeSettings(canvas, [&](PageSettings &s) { s.setMarginRectMm(QRectF(6.35, 6.35, 127.0, heightMm)); });
}

} // namespace

// The tests share one path: set up a canvas for a date and a template number, change settings,
// draw through templateDispatcher into a RecordingDevice, then pick the recorded lines and texts
// by page and position. hourColumn differs in calling drawHourColumn directly. Qt Test runs a slot
// once for each row of the slot with the same name and the suffix _data.
class TestNotebookSpreads : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { initTestEnvironment(); }

    void notebookBlockRules_data();
    void notebookBlockRules();
    void notebookTooFewSpacings();
    void notebookLastRuleOnFrame_data();
    void notebookLastRuleOnFrame();
    void monthTitle_data();
    void monthTitle();
    void isoWeekNumber_data();
    void isoWeekNumber();
    void landscapeWeekendColumn_data();
    void landscapeWeekendColumn();
    void landscapeFourthColumn_data();
    void landscapeFourthColumn();
    void landscapeSmallMonth_data();
    void landscapeSmallMonth();
    void hourColumn_data();
    void hourColumn();
    void unusableSpacingDrawsNoRules_data();
    void unusableSpacingDrawsNoRules();
};

void TestNotebookSpreads::notebookBlockRules_data()
{
    QTest::addColumn<double>("spacing");
    QTest::addColumn<double>("height");
    QTest::addColumn<int>("n");
    QTest::addColumn<int>("q");
    QTest::addColumn<double>("offMm");
    // n is the number of whole spacings in the height, q = n / 7 the whole spacings in each of the
    // seven blocks, and offMm half of what the blocks leave over. Here 203.2 / 7.1 gives 28, q is
    // 4, and (203.2 - 28 * 7.1) / 2 = 2.2.
    QTest::newRow("7.1 mm on 203.2 mm") << 7.1 << 203.2 << 28 << 4 << 2.2;
    QTest::newRow("6.35 mm on 190 mm") << 6.35 << 190.0 << 29 << 4 << 6.1;
    QTest::newRow("5 mm on 152 mm") << 5.0 << 152.0 << 30 << 4 << 6.0;
    // Here the blocks take 63 of the 67 spacings, so the offset of (203.2 - 189) / 2 = 7.1 mm is
    // more than two spacings and rules are needed above the first block too.
    QTest::newRow("3 mm on 203.2 mm") << 3.0 << 203.2 << 67 << 9 << 7.1;
}

void TestNotebookSpreads::notebookBlockRules()
{
    QFETCH(double, spacing);
    QFETCH(double, height);
    QFETCH(int, n);
    QFETCH(int, q);
    QFETCH(double, offMm);
    PageEngine canvas;
    setUpCanvas(canvas, QDate(2026, 3, 2), 113);
    changeSettings(canvas, [&](PageSettings &s) { s.spacingMm = spacing; });
    setFrameHeight(canvas, height);
    RecordingDevice device;
    record(device, [&](QPainter &p) { templateDispatcher(canvas, 113, 0, p); });

    const double ls = canvas.spacingDots();
    const double off = offMm * PageEngine::dotsPerMm;
    const QRectF left = frameOf(canvas, true);
    const QRectF right = frameOf(canvas, false);

    const auto leftLines = linesOf(device, canvas, true);
    const auto blockLines = ruleHeights(leftLines, left.x(), left.width());
    // Seven blocks have six lines between them; the top of the first and the foot of the last are
    // not drawn as block lines.
    QCOMPARE(int(blockLines.size()), 6);
    for (int j = 1; j <= 6; ++j)
        QVERIFY(near(blockLines[j - 1], left.y() + off + j * q * ls));
    QCOMPARE(leftLines.front().pen.color(), canvas.greys()[0]);

    // The right page is ruled from one spacing or less below the frame top, in steps of one
    // spacing, through every height of the facing block lines down to the frame's foot.
    const auto rightLines = linesOf(device, canvas, false);
    const auto rules = ruleHeights(rightLines, right.x(), right.width());
    // The count depends on where the first rule falls. With 7.1 mm it lies at 2.2 mm and 28 more
    // fit, which makes n + 1 = 29; with 6.35 mm it lies at 6.1 mm and only 28 more fit, which
    // makes n = 29.
    QVERIFY(int(rules.size()) == n || int(rules.size()) == n + 1);
    // Equal counts mean that the page has no line besides these rules and none drawn twice.
    QCOMPARE(rightLines.size(), rules.size());
    QCOMPARE(rightLines.front().pen.color(), canvas.greys()[2]);
    // Steps back from the top of the first block by whole spacings while staying inside the frame.
    // With an offset of 6 mm and 5 mm spacing that is one step, to 1 mm; with 2.2 mm and 7.1 mm
    // there is no step.
    const double first = off - std::floor(offMm / spacing) * ls;
    QVERIFY(near(rules.front(), right.y() + first));
    for (size_t k = 1; k < rules.size(); ++k)
        QVERIFY(near(rules[k] - rules[k - 1], ls));
    QVERIFY(rules.back() <= right.bottom() + 1e-6);
    // One more rule would fall below the frame, so the ruling does not stop early.
    QVERIFY(rules.back() + ls > right.bottom());
    for (double y : blockLines) {
        QVERIFY(std::any_of(rules.begin(), rules.end(),
                            [y](double r) { return near(r, y, 1e-6); }));
    }
}

void TestNotebookSpreads::notebookTooFewSpacings()
{
    PageEngine canvas;
    setUpCanvas(canvas, QDate(2026, 3, 2), 113);
    // Only 6 whole spacings of 30 mm fit in 203.2 mm, fewer than the seven blocks, so a block gets
    // 6 / 7 = 0 spacings and half the frame height is left above it. The block lines therefore
    // fall together at the middle.
    changeSettings(canvas, [&](PageSettings &s) { s.spacingMm = 30; });
    RecordingDevice device;
    record(device, [&](QPainter &p) { templateDispatcher(canvas, 113, 0, p); });

    const QRectF left = frameOf(canvas, true);
    const double ls = canvas.spacingDots();
    const double middle = left.y() + left.height() / 2;
    const auto lines = linesOf(device, canvas, true);
    // Without this check the loop below would pass on a page with no lines.
    QVERIFY(!lines.empty());
    for (const DrawCall &c : lines)
        QVERIFY(near(c.line.y1(), middle) && near(c.line.y2(), middle));
    // Texts below the frame, such as the credit line, are kept out of the count.
    const auto texts = device.select([&](const DrawCall &c) {
        return c.kind == DrawCall::Text && onPage(canvas, true, c.baseline.x())
                && c.baseline.y() < left.bottom();
    });
    // Heading, week number, seven day names and seven day numbers.
    QCOMPARE(int(texts.size()), 16);
    for (const DrawCall &c : texts)
        QVERIFY2(inside(c.baseline, QRectF(left.x(), middle, left.width(), ls)),
                 qPrintable(c.text));
}

void TestNotebookSpreads::notebookLastRuleOnFrame_data()
{
    QTest::addColumn<double>("spacings");
    // Both heights hold 29 whole spacings, of which the blocks take 28. At 29.4 the offset is 0.7
    // of a spacing and the last rule lies at 28.7, which is 0.7 = (1 + 0.4) / 2 above the foot. At
    // 29.8 both distances are 0.9.
    QTest::newRow("f = 0.4") << 29.4;
    QTest::newRow("f = 0.8") << 29.8;
}

// The spacing after the last whole one is shared above and below the blocks: the rules stop
// above the frame's foot instead of running one past it.
void TestNotebookSpreads::notebookLastRuleOnFrame()
{
    QFETCH(double, spacings);
    PageEngine canvas;
    setUpCanvas(canvas, QDate(2026, 3, 2), 113);
    setFrameHeight(canvas, spacings * 7.1);
    RecordingDevice device;
    record(device, [&](QPainter &p) { templateDispatcher(canvas, 113, 0, p); });

    const QRectF right = frameOf(canvas, false);
    const double ls = canvas.spacingDots();
    const double f = right.height() / ls - std::floor(right.height() / ls);
    const auto rules = ruleHeights(linesOf(device, canvas, false), right.x(), right.width());
    QCOMPARE(int(rules.size()), 29);
    QVERIFY(near(rules.back(), right.bottom() - (1 + f) / 2 * ls));
}

void TestNotebookSpreads::monthTitle_data()
{
    QTest::addColumn<int>("number");
    QTest::addColumn<QDate>("date");
    QTest::addColumn<QString>("title");
    // Both templates must give the same title for the same week. It names two months when the
    // seventh day lies in another month: 30 March 2026 leads to 5 April, and 23 February to 1
    // March, the closest case.
    for (int number : { 113, 114 }) {
        const QByteArray t = QByteArray::number(number);
        QTest::newRow(t + ", within March") << number << QDate(2026, 3, 2) << " March";
        QTest::newRow(t + ", into April") << number << QDate(2026, 3, 30) << " March - April";
        QTest::newRow(t + ", last day in the next month")
                << number << QDate(2026, 2, 23) << " February - March";
        QTest::newRow(t + ", across New Year")
                << number << QDate(2026, 12, 28) << " December - January";
    }
}

void TestNotebookSpreads::monthTitle()
{
    QFETCH(int, number);
    QFETCH(QDate, date);
    QFETCH(QString, title);
    PageEngine canvas;
    setUpCanvas(canvas, date, number);
    RecordingDevice device;
    record(device, [&](QPainter &p) { templateDispatcher(canvas, number, 0, p); });

    const QRectF left = frameOf(canvas, true);
    const double ls = canvas.spacingDots();
    const auto texts = textsOf(device, canvas, true, title);
    QCOMPARE(int(texts.size()), 1);
    // Template 113 heads its first block, 114 its first row.
    const double top = number == 113 ? left.y() + 2.2 * PageEngine::dotsPerMm : left.y();
    QVERIFY(inside(texts.front().baseline,
                   QRectF(left.x(), top, left.width(), number == 113 ? ls / 2 : ls)));
}

void TestNotebookSpreads::isoWeekNumber_data()
{
    QTest::addColumn<int>("number");
    QTest::addColumn<QDate>("date");
    QTest::addColumn<QString>("week");
    for (int number : { 113, 114 }) {
        const QByteArray t = QByteArray::number(number);
        // An ISO week belongs to the year of its Thursday. The week of 29 December 2025 has its
        // Thursday on 1 January 2026 and is week 1; that of 28 December 2026 has it on 31 December
        // and is week 53, which still holds on Friday, 1 January 2027.
        QTest::newRow(t + ", week 52") << number << QDate(2025, 12, 22) << "Week 52";
        QTest::newRow(t + ", week 1 starting in December")
                << number << QDate(2025, 12, 29) << "Week 1";
        QTest::newRow(t + ", week 53") << number << QDate(2026, 12, 28) << "Week 53";
        QTest::newRow(t + ", Friday New Year's Day in week 53")
                << number << QDate(2027, 1, 1) << "Week 53";
        QTest::newRow(t + ", week 1") << number << QDate(2027, 1, 4) << "Week 1";
    }
}

void TestNotebookSpreads::isoWeekNumber()
{
    QFETCH(int, number);
    QFETCH(QDate, date);
    QFETCH(QString, week);
    PageEngine canvas;
    setUpCanvas(canvas, date, number);
    RecordingDevice device;
    record(device, [&](QPainter &p) { templateDispatcher(canvas, number, 0, p); });
    // 113 numbers the week on the left page, 114 on the right.
    QCOMPARE(int(textsOf(device, canvas, number == 113, week).size()), 1);
    // The other page must not repeat the number.
    QCOMPARE(int(textsOf(device, canvas, number != 113, week).size()), 0);
}

void TestNotebookSpreads::landscapeWeekendColumn_data()
{
    QTest::addColumn<double>("spacings");
    QTest::addColumn<int>("m");
    QTest::addColumn<int>("nameRow");
    // m is the number of whole rows left below the four header rows, and nameRow is m / 2 rounded
    // down: 28.62 - 4 gives 24 and row 12, 29.5 - 4 gives 25 and again row 12, 11.5 - 4 gives 7
    // and row 3.
    QTest::newRow("even, m = 24") << 28.62 << 24 << 12;
    QTest::newRow("odd, m = 25") << 29.5 << 25 << 12;
    QTest::newRow("odd, m = 7") << 11.5 << 7 << 3;
}

void TestNotebookSpreads::landscapeWeekendColumn()
{
    QFETCH(double, spacings);
    QFETCH(int, m);
    QFETCH(int, nameRow);
    PageEngine canvas;
    const QDate date(2026, 3, 2);
    setUpCanvas(canvas, date, 114);
    setFrameHeight(canvas, spacings * 7.1);
    RecordingDevice device;
    record(device, [&](QPainter &p) { templateDispatcher(canvas, 114, 0, p); });

    const QRectF right = frameOf(canvas, false);
    const double ls = canvas.spacingDots();
    // The third of four equal columns, which starts at the middle of the frame.
    const double x3 = right.x() + right.width() / 2;
    const double w4 = right.width() / 4;
    const double rowsTop = right.y() + 4 * ls;
    const QDate seventh = date.addDays(6);

    auto inWeekendColumn = [&](const DrawCall &c, int row) {
        return inside(c.baseline, QRectF(x3, rowsTop + row * ls, w4, ls));
    };
    const auto name = textsOf(device, canvas, false, seventh.toString(QStringLiteral("dddd")));
    QCOMPARE(int(name.size()), 1);
    QVERIFY(inWeekendColumn(name.front(), nameRow));
    // The search is limited to the cell under the name, because the small month calendar on the
    // same page can show the same number.
    const auto day = device.select([&](const DrawCall &c) {
        return c.kind == DrawCall::Text && c.text == QString::number(seventh.day())
                && inWeekendColumn(c, nameRow + 1);
    });
    QCOMPARE(int(day.size()), 1);

    // Every row of the column is ruled below except the row of the seventh day's name.
    std::vector<double> expected;
    for (int i = 0; i < m; ++i) {
        if (i != nameRow)
            expected.push_back(rowsTop + (i + 1) * ls);
    }
    // Rules are 0.92 of the column width, leaving a gap before the next column; the length also
    // helps to tell them from other lines starting at the same x.
    const auto rules = ruleHeights(linesOf(device, canvas, false), x3, 0.92 * w4);
    QCOMPARE(int(rules.size()), int(expected.size()));
    for (size_t i = 0; i < expected.size(); ++i)
        QVERIFY(near(rules[i], expected[i]));
}

void TestNotebookSpreads::landscapeFourthColumn_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("leftPage");
    QTest::addColumn<int>("row");
    QTest::addColumn<QList<int>>("ruleRows");
    // 203.2 mm with 7.1 mm rules: 24 rows below the four header rows.
    QTest::newRow("To Do") << "To Do" << true << 3 << QList<int> { 16, 17, 28 };
    QTest::newRow("Errands half-way") << "Errands" << true << 16 << QList<int> { 16, 17, 28 };
    QTest::newRow("Notes") << "Notes" << false << 3 << QList<int> { 18, 28 };
}

void TestNotebookSpreads::landscapeFourthColumn()
{
    QFETCH(QString, text);
    QFETCH(bool, leftPage);
    QFETCH(int, row);
    QFETCH(QList<int>, ruleRows);
    PageEngine canvas;
    setUpCanvas(canvas, QDate(2026, 3, 2), 114);
    RecordingDevice device;
    record(device, [&](QPainter &p) { templateDispatcher(canvas, 114, 0, p); });

    const QRectF frame = frameOf(canvas, leftPage);
    const double ls = canvas.spacingDots();
    const double x4 = frame.x() + 0.75 * frame.width();
    const double w4 = frame.width() / 4;
    const auto texts = textsOf(device, canvas, leftPage, text);
    QCOMPARE(int(texts.size()), 1);
    QVERIFY(inside(texts.front().baseline, QRectF(x4, frame.y() + row * ls, w4, ls)));

    const auto rules = ruleHeights(linesOf(device, canvas, leftPage), x4, 0.92 * w4);
    QCOMPARE(int(rules.size()), int(ruleRows.size()));
    for (int i = 0; i < ruleRows.size(); ++i)
        QVERIFY(near(rules[i], frame.y() + ruleRows[i] * ls));
}

void TestNotebookSpreads::landscapeSmallMonth_data()
{
    QTest::addColumn<QDate>("date");
    QTest::addColumn<QString>("month");
    QTest::newRow("week within March") << QDate(2026, 3, 2) << "March";
    // The month shown is that of the seventh day, not of the first: 26 January 2026 leads to 1
    // February, and 28 December 2026 to 3 January.
    QTest::newRow("seventh day on 1 February") << QDate(2026, 1, 26) << "February";
    QTest::newRow("seventh day in the new year") << QDate(2026, 12, 28) << "January";
}

void TestNotebookSpreads::landscapeSmallMonth()
{
    QFETCH(QDate, date);
    QFETCH(QString, month);
    PageEngine canvas;
    setUpCanvas(canvas, date, 114);
    RecordingDevice device;
    record(device, [&](QPainter &p) { templateDispatcher(canvas, 114, 0, p); });

    const QRectF right = frameOf(canvas, false);
    const double ls = canvas.spacingDots();
    const int m = int(std::floor((right.height() - 4 * ls) / ls));
    // With m = 24 the box starts 4 + 12 + 2 = 18 spacings below the frame top and ends at 28, so
    // it is 10 spacings high and its title has to lie in the first sixth.
    const double top = right.y() + 4 * ls + (m / 2 + 2) * ls;
    const double height = right.y() + 4 * ls + m * ls - top;
    const QRectF box(right.x() + 0.75 * right.width(), top, right.width() / 4, height);

    const auto title = textsOf(device, canvas, false, month);
    QCOMPARE(int(title.size()), 1);
    QVERIFY(inside(title.front().baseline, QRectF(box.x(), box.y(), box.width(), height / 6)));
    // The last day of the seventh day's month is in the calendar.
    const QDate seventh = date.addDays(6);
    // Finding 31, or 28 for February 2026, shows that the calendar reaches the end of the month.
    const QString lastDay = QString::number(seventh.daysInMonth());
    const auto numbers = device.select([&](const DrawCall &c) {
        return c.kind == DrawCall::Text && c.text == lastDay && inside(c.baseline, box);
    });
    QCOMPARE(int(numbers.size()), 1);
}

void TestNotebookSpreads::hourColumn_data()
{
    QTest::addColumn<double>("rows");
    QTest::addColumn<int>("clock");
    QTest::addColumn<QTime>("start");
    QTest::addColumn<QStringList>("labels");
    QTest::addColumn<int>("lastRule");
    // The labels number one fewer than the whole rows, so 5.5 rows give four, and the 12-hour
    // clock goes from 12 to 1. The last rule closes the fifth row.
    QTest::newRow("12-hour") << 5.5 << 1 << QTime(11, 0) << QStringList { "11", "12", "1", "2" }
                             << 5;
    QTest::newRow("24-hour past midnight")
            << 4.2 << 2 << QTime(22, 0) << QStringList { "22", "23", "0" } << 4;
    QTest::newRow("no clock") << 5.5 << 0 << QTime(8, 0) << QStringList() << 5;
    QTest::newRow("one row") << 1.5 << 1 << QTime(8, 0) << QStringList() << 1;
    // Less than one row still gets a single rule, one spacing below the top, and no label.
    QTest::newRow("no row") << 0.5 << 1 << QTime(8, 0) << QStringList() << 1;
}

void TestNotebookSpreads::hourColumn()
{
    QFETCH(double, rows);
    QFETCH(int, clock);
    QFETCH(QTime, start);
    QFETCH(QStringList, labels);
    QFETCH(int, lastRule);
    PageEngine canvas;
    setUpCanvas(canvas, QDate(2026, 3, 2), 114);
    changeSettings(canvas, [&](PageSettings &s) { s.clock = clock; });
    changeSettings(canvas, [&](PageSettings &s) { s.firstAppointment = start; });
    const double ls = canvas.spacingDots();
    // The position and width are free choices, as the column is drawn without a page around it;
    // only the height, in spacings, decides the rows.
    const QRectF column(1000, 2000, 1500, rows * ls);
    RecordingDevice device;
    record(device, [&](QPainter &p) { drawHourColumn(canvas, p, column); });

    auto texts = device.select(DrawCall::Text);
    // Sorted from top to bottom, so the labels can be compared row by row whatever order they were
    // drawn in.
    std::sort(texts.begin(), texts.end(), [](const DrawCall &a, const DrawCall &b) {
        return a.baseline.y() < b.baseline.y();
    });
    QCOMPARE(int(texts.size()), int(labels.size()));
    for (int r = 0; r < labels.size(); ++r) {
        QCOMPARE(texts[r].text, labels[r]);
        QVERIFY(inside(texts[r].baseline, QRectF(column.x(), column.y() + r * ls, 1500, ls)));
    }
    const auto rules = ruleHeights(device.select(DrawCall::Line), column.x(), 0.92 * 1500);
    // There is one rule below each labelled row and a closing one. The maximum keeps the count at
    // 1 when there is no whole row, where int(rows) - 1 would be -1.
    QCOMPARE(int(rules.size()), std::max(int(rows) - 1, 0) + 1);
    QVERIFY(near(rules.back(), column.y() + lastRule * ls));
    for (size_t r = 0; r + 1 < rules.size(); ++r)
        QVERIFY(near(rules[r], column.y() + (r + 1) * ls));
}

void TestNotebookSpreads::unusableSpacingDrawsNoRules_data()
{
    QTest::addColumn<int>("number");
    QTest::addColumn<double>("spacing");
    // Row counts come from dividing the frame height by the spacing, which gives no usable number
    // for zero or a negative value. The page must then stay unruled but still be drawn.
    QTest::newRow("113, zero") << 113 << 0.0;
    QTest::newRow("113, negative") << 113 << -7.1;
    QTest::newRow("114, zero") << 114 << 0.0;
    QTest::newRow("114, negative") << 114 << -7.1;
}

void TestNotebookSpreads::unusableSpacingDrawsNoRules()
{
    QFETCH(int, number);
    QFETCH(double, spacing);
    PageEngine canvas;
    setUpCanvas(canvas, QDate(2026, 3, 2), number);
    changeSettings(canvas, [&](PageSettings &s) { s.spacingMm = spacing; });
    RecordingDevice device;
    record(device, [&](QPainter &p) { templateDispatcher(canvas, number, 0, p); });
    QVERIFY(device.select(DrawCall::Line).empty());
    // Two white pages, each with its credit line.
    QCOMPARE(int(device.select(DrawCall::Rect).size()), 2);
    QCOMPARE(int(device.select(DrawCall::Text).size()), 2);
}

QTEST_MAIN(TestNotebookSpreads)
#include "tst_notebookspreads.moc"
