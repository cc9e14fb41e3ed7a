// SPDX-License-Identifier: GPL-3.0-or-later
#include "canvas/pageengine.h"
#include "output/pagedispatch.h"
#include "canvasfixture.h"

#include <QPainter>
#include <QTest>

#include <algorithm>
#include <cmath>

namespace {

// Text is laid out in 1/64 of a dot, so its baseline may sit that far outside its box.
constexpr double slack = 1.0 / 32;

// Draws the two-page week spread of template 110 into a recording device and compares the recorded
// calls with geometry worked out from the canvas's margins, page width and line spacing. The
// spread has eight blocks, four to a page in two rows of two: seven days, then the notes. Each
// test sets up a canvas, changes its settings, draws through templateDispatcher and then picks
// calls by kind, colour, size and place. Since headings, labels and rows are found by where they
// lie, the rectangles computed here must follow the same divisions as the drawing.
bool inside(const QPointF &p, const QRectF &r)
{
    return p.x() >= r.left() - slack && p.x() <= r.right() + slack && p.y() >= r.top() - slack
            && p.y() <= r.bottom() + slack;
}

// Two opposite corners are enough as long as inner has no negative width or height; the slack of
// the point test then applies on all four sides.
bool inside(const QRectF &inner, const QRectF &outer)
{
    return inside(inner.topLeft(), outer) && inside(inner.bottomRight(), outer);
}

// Block (row i, column j) of a page whose frame is f, in the device coordinates of the
// dispatcher (the right page lies one page width to the right).
QRectF blockRect(const QRectF &f, int i, int j)
{
    // The height counts as 55 parts: 3 for the title strip and 26 for each of the two rows of
    // blocks. In a frame 550 high the rows start 30 and 290 below the top, and the second ends at
    // 550, flush with the frame.
    const double h = f.height();
    return QRectF(f.x() + j * f.width() / 2, f.y() + 3 * h / 55 + i * 26 * h / 55, f.width() / 2,
                  26 * h / 55);
}

QRectF leftFrame(const PageEngine &canvas)
{
    return canvas.margins();
}

QRectF rightFrame(const PageEngine &canvas)
{
    const QRectF m = canvas.margins();
    const double pageWidth = canvas.page().width();
    // The frame is mirrored, so the outer margins of both pages are equal. With a page 1000 wide
    // and margins from x = 150, 800 wide, it starts at 2000 - 800 - 150 = 1050 and ends at 1850,
    // again 150 short of the outer edge.
    return QRectF(pageWidth + pageWidth - m.width() - m.x(), m.y(), m.width(), m.height());
}

std::vector<DrawCall> textsIn(const RecordingDevice &device, const QRectF &r)
{
    // Only the baseline point is tested, so a text that starts in r and runs out of it still
    // counts.
    return device.select(
            [&r](const DrawCall &c) { return c.kind == DrawCall::Text && inside(c.baseline, r); });
}

std::vector<DrawCall> sortedByY(std::vector<DrawCall> calls)
{
    // Text is ordered by its baseline, everything else by the top of its rectangle. Calls at equal
    // height come out in no fixed order, as std::sort is not stable.
    std::sort(calls.begin(), calls.end(), [](const DrawCall &a, const DrawCall &b) {
        const double ya = a.kind == DrawCall::Text ? a.baseline.y() : a.rect.y();
        const double yb = b.kind == DrawCall::Text ? b.baseline.y() : b.rect.y();
        return ya < yb;
    });
    return calls;
}

// Everything the painter was asked to draw, as comparable text.
QStringList signature(const RecordingDevice &device)
{
    // The list keeps the drawing order, so two signatures are equal only if the same calls came in
    // the same sequence. Differences that vanish at three decimals do not count, nor does alpha,
    // which name() leaves out.
    QStringList result;
    for (const DrawCall &call : device.calls()) {
        QString line = QString::number(call.kind) + QLatin1Char(' ') + call.text;
        // A line's end points are stored as two corners. Width or height may turn negative, which
        // keeps the line's direction in the text.
        const QRectF r = call.kind == DrawCall::Line ? QRectF(call.line.p1(), call.line.p2())
                                                     : call.rect;
        for (double v : { r.x(), r.y(), r.width(), r.height(), call.baseline.x(),
                          call.baseline.y() })
            line += QLatin1Char(' ') + QString::number(v, 'f', 3);
        line += QLatin1Char(' ') + call.pen.color().name() + call.brush.color().name();
        result << line;
    }
    return result;
}

} // namespace

// QtTest runs the private slots and calls a test once for each row of the _data slot of the same
// name. Every run builds its own canvas and device, so no state passes from one row to the next.
class TestWeekBlocks : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { initTestEnvironment(); }

    void eighthBlockIsNotes_data();
    void eighthBlockIsNotes();
    void hourRows_data();
    void hourRows();
    void yearTitle_data();
    void yearTitle();
    void weekStartsAtShownDate_data();
    void weekStartsAtShownDate();
    void unusableSpacingKeepsTitles();
};

void TestWeekBlocks::eighthBlockIsNotes_data()
{
    QTest::addColumn<QDate>("date");
    QTest::addColumn<double>("spacing");
    QTest::newRow("Monday, college ruling") << QDate(2026, 3, 2) << 7.1;
    QTest::newRow("Sunday, narrow ruling") << QDate(2026, 3, 8) << 4.2;
}

void TestWeekBlocks::eighthBlockIsNotes()
{
    QFETCH(QDate, date);
    QFETCH(double, spacing);
    PageEngine canvas;
    setUpCanvas(canvas, date, 110);
    changeSettings(canvas, [&](PageSettings &s) { s.spacingMm = spacing; });
    RecordingDevice device;
    record(device, [&](QPainter &p) { templateDispatcher(canvas, 110, 0, p); });

    const QRectF notes = blockRect(rightFrame(canvas), 1, 1);
    const double ls = canvas.spacingDots();
    // Only whole rows count, and the first belongs to the heading: a block 13.5 spacings high has
    // 13 rows and so 12 bands.
    const int rows = int(std::floor(notes.height() / ls));
    const QColor pale = canvas.greys()[6];

    // Sorting makes index r the r-th band from the top, whatever the order of drawing.
    const auto bands = sortedByY(device.select([&](const DrawCall &c) {
        return c.kind == DrawCall::Rect && c.hasBrush() && c.brush.color() == pale;
    }));
    QCOMPARE(int(bands.size()), rows - 1);
    for (int r = 0; r < rows - 1; ++r) {
        // The bands begin one spacing down, below the heading, and are inset by 2 % of the width
        // on either side, which leaves 0.96 of it.
        const QRectF expected(notes.x() + 0.02 * notes.width(), notes.y() + ls + r * ls,
                              0.96 * notes.width(), ls);
        QVERIFY2(near(bands[r].rect.x(), expected.x()) && near(bands[r].rect.y(), expected.y())
                         && near(bands[r].rect.width(), expected.width())
                         && near(bands[r].rect.height(), expected.height()),
                 qPrintable(QString::number(r)));
        QCOMPARE(bands[r].pen.color(), canvas.greys()[1]);
    }

    // No check boxes in the notes block, and its only text is the heading.
    const auto boxes = device.select([&](const DrawCall &c) {
        return c.kind == DrawCall::Rect && near(c.rect.width(), 0.75 * ls)
                && inside(c.rect, notes);
    });
    QVERIFY(boxes.empty());
    const auto texts = textsIn(device, notes);
    QCOMPARE(int(texts.size()), 1);
    QCOMPARE(texts.front().text, QStringLiteral("* Notes *"));

    // Every heading's letters, descenders too, end a visible gap above its block's outline.
    int headingsSeen = 0;
    // Blocks count left page first, then row by row: block 6 is on the right page with 6 % 4 = 2,
    // hence row 1, column 0, and block 7 is the notes.
    for (int block = 0; block < 8; ++block) {
        const bool right = block >= 4;
        const QRectF area = blockRect(right ? rightFrame(canvas) : leftFrame(canvas),
                                      (block % 4) / 2, block % 2);
        const auto headings = textsIn(device, area);
        // The height limit tells the outline around all rows from smaller unfilled rectangles in
        // the same block.
        const auto outline = device.select([&](const DrawCall &c) {
            return c.kind == DrawCall::Rect && !c.hasBrush() && inside(c.rect.center(), area)
                    && c.rect.height() > area.height() / 2;
        });
        // Skipping keeps front() off an empty vector; the count after the loop still fails the
        // test if a block was passed over.
        if (headings.empty() || outline.empty())
            continue;
        const DrawCall &heading = headings.front();
        QVERIFY2(device.inkRect(heading).bottom()
                         < outline.front().rect.top() - 1.5 * canvas.pen(),
                 qPrintable(heading.text));
        ++headingsSeen;
    }
    QCOMPARE(headingsSeen, 8);
}

// With a clock, labelCount is the number of rows less three: the heading, the first ruled row and
// the last row carry no hour. 13 rows give 10 labels, 24 give 21.
void TestWeekBlocks::hourRows_data()
{
    QTest::addColumn<double>("spacing");
    QTest::addColumn<int>("clock");
    QTest::addColumn<QTime>("start");
    QTest::addColumn<int>("labelCount");
    QTest::addColumn<QStringList>("leadingLabels");

    QTest::newRow("12-hour, 13 rows") << 7.1 << 1 << QTime(8, 0) << 10
                                      << QStringList { "8", "9", "10", "11", "12", "1", "2" };
    QTest::newRow("24-hour past midnight, 24 rows")
            << 4.0 << 2 << QTime(20, 0) << 21 << QStringList { "20", "21", "22", "23", "0", "1" };
    QTest::newRow("no clock") << 7.1 << 0 << QTime(8, 0) << 0 << QStringList();
    QTest::newRow("N = 4") << 24.0 << 1 << QTime(8, 0) << 1 << QStringList { "8" };
    QTest::newRow("N = 3") << 30.0 << 1 << QTime(8, 0) << 0 << QStringList();
    QTest::newRow("N = 2") << 40.0 << 1 << QTime(8, 0) << 0 << QStringList();
    // A single row leaves nothing below the heading, so the outline closes around zero rows and is
    // just two pen widths high.
    QTest::newRow("N = 1: heading and outline only") << 50.0 << 1 << QTime(8, 0) << 0
                                                     << QStringList();
}

void TestWeekBlocks::hourRows()
{
    QFETCH(double, spacing);
    QFETCH(int, clock);
    QFETCH(QTime, start);
    QFETCH(int, labelCount);
    QFETCH(QStringList, leadingLabels);
    PageEngine canvas;
    setUpCanvas(canvas, QDate(2026, 3, 2), 110);
    changeSettings(canvas, [&](PageSettings &s) { s.spacingMm = spacing; });
    changeSettings(canvas, [&](PageSettings &s) { s.clock = clock; });
    changeSettings(canvas, [&](PageSettings &s) { s.firstAppointment = start; });
    RecordingDevice device;
    record(device, [&](QPainter &p) { templateDispatcher(canvas, 110, 0, p); });

    const QRectF block = blockRect(leftFrame(canvas), 0, 0);
    const double ls = canvas.spacingDots();
    const double pen = canvas.pen();
    const int rows = int(std::floor(block.height() / ls));
    // Ties the table to the frame really in use: should the block height change, this fails before
    // the labels are compared. Without a clock the expected count is 0 whatever the rows.
    if (clock != 0)
        QCOMPARE(labelCount, std::max(rows - 3, 0));

    const double boxX = block.x() + 0.02 * block.width();
    // The heading's baseline lies in the first row, so the lower limit on y keeps it out of the
    // labels.
    const auto labels = sortedByY(device.select([&](const DrawCall &c) {
        return c.kind == DrawCall::Text && c.baseline.y() > block.y() + ls
                && inside(c.baseline, QRectF(boxX, block.y(), 0.75 * ls, block.height()));
    }));
    QCOMPARE(int(labels.size()), labelCount);
    for (int i = 0; i < labelCount; ++i) {
        // Label i stands in row i + 2, counting the heading as row 0: the first label sits two
        // spacings below the block's top.
        const QRectF box(boxX, block.y() + ls + (i + 1) * ls, 0.75 * ls, 0.75 * ls);
        QVERIFY2(inside(labels[i].baseline, box), qPrintable(labels[i].text));
        if (i < leadingLabels.size())
            QCOMPARE(labels[i].text, leadingLabels[i]);
    }

    // Per row a shadow, a box and the row itself, plus the outline around all rows, which
    // stands one pen width outside them.
    const QRectF withOutline = block.adjusted(0, 0, pen, pen);
    const auto rects = device.select([&](const DrawCall &c) {
        return c.kind == DrawCall::Rect && inside(c.rect, withOutline);
    });
    // 13 rows give 1 + 3 * 12 = 37 rectangles; a single row gives only the outline.
    QCOMPARE(int(rects.size()), 1 + 3 * (rows - 1));
    const QRectF outline(boxX - pen, block.y() + ls - pen, 0.96 * block.width() + 2 * pen,
                         (rows - 1) * ls + 2 * pen);
    const auto outlines = device.select([&](const DrawCall &c) {
        return c.kind == DrawCall::Rect && !c.hasBrush() && near(c.rect.x(), outline.x())
                && near(c.rect.y(), outline.y()) && near(c.rect.width(), outline.width())
                && near(c.rect.height(), outline.height());
    });
    QCOMPARE(int(outlines.size()), 1);
    const auto texts = textsIn(device, block);
    QCOMPARE(int(texts.size()), 1 + labelCount);
}

// The title depends on the year of the seventh day, six days after the date: 25 December leads to
// the 31st, 26 December to 1 January and so to two years.
void TestWeekBlocks::yearTitle_data()
{
    QTest::addColumn<QDate>("date");
    QTest::addColumn<QString>("title");
    QTest::newRow("last week within the year") << QDate(2026, 12, 25) << QStringLiteral("2026");
    QTest::newRow("seventh day on New Year's Day")
            << QDate(2026, 12, 26) << QStringLiteral("2026 - 2027");
    QTest::newRow("week across New Year") << QDate(2026, 12, 28) << QStringLiteral("2026 - 2027");
    QTest::newRow("first full week") << QDate(2027, 1, 1) << QStringLiteral("2027");
}

void TestWeekBlocks::yearTitle()
{
    QFETCH(QDate, date);
    QFETCH(QString, title);
    PageEngine canvas;
    setUpCanvas(canvas, date, 110);
    RecordingDevice device;
    record(device, [&](QPainter &p) { templateDispatcher(canvas, 110, 0, p); });

    const QRectF right = rightFrame(canvas);
    const QRectF left = leftFrame(canvas);
    const auto texts = device.texts(title);
    QCOMPARE(int(texts.size()), 1);
    QVERIFY(inside(texts.front().baseline,
                   QRectF(right.x(), right.y(), right.width(), 3 * right.height() / 55)));
    const auto planning = device.texts(QStringLiteral("Weekly Planning:"));
    QCOMPARE(int(planning.size()), 1);
    QVERIFY(inside(planning.front().baseline,
                   QRectF(left.x(), left.y(), left.width(), 3 * left.height() / 55)));
}

void TestWeekBlocks::weekStartsAtShownDate_data()
{
    QTest::addColumn<QDate>("date");
    QTest::newRow("Wednesday") << QDate(2026, 3, 4);
    QTest::newRow("Sunday") << QDate(2026, 3, 8);
}

void TestWeekBlocks::weekStartsAtShownDate()
{
    QFETCH(QDate, date);
    PageEngine canvas;
    setUpCanvas(canvas, date, 110);
    RecordingDevice monday;
    record(monday, [&](QPainter &p) { templateDispatcher(canvas, 110, 0, p); });
    changeSettings(canvas, [&](PageSettings &s) { s.weekStart = Qt::Sunday; });
    // The date is set again so that the second drawing takes it up under the new first weekday;
    // the spread must still begin on that date.
    canvas.setDate(date);
    RecordingDevice sunday;
    record(sunday, [&](QPainter &p) { templateDispatcher(canvas, 110, 0, p); });
    QCOMPARE(signature(sunday), signature(monday));

    const double ls = canvas.spacingDots();
    for (int k = 0; k < 7; ++k) {
        // Days 0 to 3 fill the left page and 4 to 6 the right: k = 5 gives row 0, column 1 there.
        const QRectF block = blockRect(k < 4 ? leftFrame(canvas) : rightFrame(canvas),
                                       (k % 4) / 2, k % 2);
        const auto heading = sunday.texts(date.addDays(k).toString(QStringLiteral("dddd d MMM")));
        QCOMPARE(int(heading.size()), 1);
        QVERIFY(inside(heading.front().baseline,
                       QRectF(block.x(), block.y(), block.width(), ls)));
    }
}

void TestWeekBlocks::unusableSpacingKeepsTitles()
{
    PageEngine canvas;
    setUpCanvas(canvas, QDate(2026, 3, 2), 110);
    // No row count can be derived from a spacing of 0, so drawing has to get by without dividing
    // by it and still put out both titles.
    changeSettings(canvas, [&](PageSettings &s) { s.spacingMm = 0; });
    RecordingDevice device;
    record(device, [&](QPainter &p) { templateDispatcher(canvas, 110, 0, p); });
    QCOMPARE(int(device.texts(QStringLiteral("Weekly Planning:")).size()), 1);
    QCOMPARE(int(device.texts(QStringLiteral("2026")).size()), 1);
    // Only the two white page fills remain as rectangles; no block is ruled.
    QCOMPARE(int(device.select(DrawCall::Rect).size()), 2);
    QVERIFY(device.select(DrawCall::Line).empty());
}

QTEST_MAIN(TestWeekBlocks)
#include "tst_weekblocks.moc"
