// SPDX-License-Identifier: GPL-3.0-or-later
#include "canvas/pageengine.h"
#include "output/pagedispatch.h"
#include "canvasfixture.h"

#include <QPainter>
#include <QTest>

#include <cmath>

namespace {

// Draws dated journal pages into a recording device and checks the recorded calls against geometry
// worked out independently from margins and line spacing. Each test sets up a fresh canvas,
// replays the current template through the dispatcher, then filters the calls by kind, colour and
// position to find the header, rows or grid. Expected values are in the dots of the canvas, while
// settings go in as millimetres. Which side a page takes depends on its day offset from the start
// day: the even offsets used here give left pages, the odd ones right pages.
const QDate startDay(2009, 6, 2);

// Statement portrait with an outer margin of 20 mm and an inner one of 10 mm.
void setUpJournal(PageEngine &canvas, int number, int dayOffset)
{
    setUpCanvas(canvas, startDay, number);
    canvas.setDate(startDay.addDays(dayOffset));
    // The right-hand margin is what remains of the width: 139.7 - 20 - 109.7 = 10 mm. Unequal side
    // margins are what make mirroring visible to the tests.
    changeSettings(canvas, [&](PageSettings &s) { s.setMarginRectMm(QRectF(20, 10, 139.7 - 30, 190)); });
}

// The content rectangle: the margins, mirrored about the page's centre line on a right page.
QRectF expectedFrame(const PageEngine &canvas, bool left)
{
    const QRectF m = canvas.margins();
    if (left)
        return m;
    // In millimetres, x becomes 139.7 - 109.7 - 20 = 10, so the 20 mm margin moves to the right
    // edge.
    return QRectF(canvas.page().width() - m.width() - m.x(), m.y(), m.width(), m.height());
}

std::vector<DrawCall> recordPage(PageEngine &canvas)
{
    RecordingDevice device;
    record(device, [&canvas](QPainter &painter) {
        templateDispatcher(canvas, canvas.currentTemplate(), PageEngine::ScreenOutput, painter);
    });
    return device.calls();
}

// Keeps the order of drawing, which the row and grid checks rely on when they index results by k.
std::vector<DrawCall> select(const std::vector<DrawCall> &calls,
                             const std::function<bool(const DrawCall &)> &match)
{
    std::vector<DrawCall> selected;
    for (const DrawCall &call : calls) {
        if (match(call))
            selected.push_back(call);
    }
    return selected;
}

// The header band: the one path filled with a gradient.
QRectF headerBand(const std::vector<DrawCall> &calls)
{
    const auto bands = select(calls, [](const DrawCall &call) {
        return call.kind == DrawCall::Path && call.brush.style() == Qt::LinearGradientPattern;
    });
    // No match and several matches both give a null rectangle, which then fails the caller's
    // comparison with a real band.
    return bands.size() == 1 ? bands.front().path.boundingRect() : QRectF();
}

// The header's label box: the white rectangle standing on the top edge of the content.
QRectF labelBox(const std::vector<DrawCall> &calls, const QRectF &frame, qreal l)
{
    // Colour alone is not enough, since the page may hold other white fills; the top edge and the
    // height of one line single out the box.
    const auto boxes = select(calls, [&frame, l](const DrawCall &call) {
        return call.kind == DrawCall::Rect && call.brush.color() == QColor(Qt::white)
                && call.hasBrush() && near(call.rect.y(), frame.y()) && near(call.rect.height(), l);
    });
    return boxes.size() == 1 ? boxes.front().rect : QRectF();
}

bool sameRect(const QRectF &a, const QRectF &b)
{
    return near(a.x(), b.x()) && near(a.y(), b.y()) && near(a.width(), b.width())
            && near(a.height(), b.height());
}

} // namespace

// Qt Test runs each test slot once per row of the _data slot with the matching name, so a row that
// fails does not stop the others.
class TestDatedJournal : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { initTestEnvironment(); }

    void sides_data();
    void sides();
    void gridCentredUnderHeader_data();
    void gridCentredUnderHeader();
    void linedLastRow_data();
    void linedLastRow();
    void unusableSpacingLeavesPageWhite_data();
    void unusableSpacingLeavesPageWhite();
};

void TestDatedJournal::sides_data()
{
    QTest::addColumn<int>("number");
    QTest::addColumn<int>("dayOffset");
    QTest::addColumn<bool>("left");
    QTest::addColumn<QString>("date");

    QTest::newRow("lined, start day") << 3 << 0 << true << "Tuesday 2 June 2009";
    QTest::newRow("lined, next day") << 3 << 1 << false << "Wednesday 3 June 2009";
    // A negative offset that also crosses a month boundary: dates before the start day must keep
    // the same left and right alternation.
    QTest::newRow("plain, two days before") << 5 << -2 << true << "Sunday 31 May 2009";
    QTest::newRow("plain, three days after") << 5 << 3 << false << "Friday 5 June 2009";
}

void TestDatedJournal::sides()
{
    QFETCH(int, number);
    QFETCH(int, dayOffset);
    QFETCH(bool, left);
    QFETCH(QString, date);

    PageEngine canvas;
    setUpJournal(canvas, number, dayOffset);
    const qreal l = canvas.spacingDots();
    const QRectF r = expectedFrame(canvas, left);
    const auto calls = recordPage(canvas);

    // The outer margin stays at the outside edge of the page.
    const qreal outer = canvas.margins().x();
    if (left)
        QVERIFY(near(r.left(), outer));
    else
        QVERIFY(near(canvas.page().width() - r.right(), outer));

    // The band starts a sixth of a line below the label box and both end one line below the top of
    // the content. With l = 60 dots it runs from 10 to 60.
    QVERIFY(sameRect(headerBand(calls), QRectF(r.x(), r.y() + l / 6, r.width(), 5 * l / 6)));
    const QRectF label = labelBox(calls, r, l);
    QVERIFY(!label.isNull());
    if (left)
        QVERIFY(near(label.left(), r.left()));
    else
        QVERIFY(near(label.right(), r.right()));

    const auto texts = select(calls, [&date](const DrawCall &call) {
        return call.kind == DrawCall::Text && call.text == date;
    });
    // The macro returns from the test on a mismatch, so front() below is never reached with an
    // empty list.
    QCOMPARE(int(texts.size()), 1);
    QVERIFY(label.contains(texts.front().baseline));

    // Lined rows and the plain page's bottom box span the content width.
    const QColor grey3 = canvas.greys()[3];
    const auto body = select(calls, [&grey3](const DrawCall &call) {
        return call.kind == DrawCall::Rect
                && (call.pen.color() == grey3 || call.pen.color() == Qt::black);
    });
    QVERIFY(!body.empty());
    for (const DrawCall &call : body) {
        // Rectangles in the header line, such as any outline there, need not span the content and
        // are passed over.
        if (call.rect.y() > r.y() + l) {
            QVERIFY(near(call.rect.left(), r.left()));
            QVERIFY(near(call.rect.right(), r.right()));
        }
    }
}

void TestDatedJournal::gridCentredUnderHeader_data()
{
    QTest::addColumn<int>("dayOffset");
    QTest::addColumn<bool>("left");

    QTest::newRow("left page") << 0 << true;
    QTest::newRow("right page") << 1 << false;
}

void TestDatedJournal::gridCentredUnderHeader()
{
    QFETCH(int, dayOffset);
    QFETCH(bool, left);

    PageEngine canvas;
    setUpJournal(canvas, 4, dayOffset);
    const qreal l = canvas.spacingDots();
    const QRectF r = expectedFrame(canvas, left);
    // Only whole cells count. A 5 mm spacing, for example, would fit 21 columns into 109.7 mm and
    // leave 4.7 mm, or 2.35 mm on each side once centred.
    const int columns = int(std::floor(r.width() / l));
    // The grid starts 1.5 lines below the top of the content, so that height is taken off before
    // counting rows.
    const int rows = int(std::floor((r.height() - 1.5 * l) / l));
    // Guards the test itself: without more than a dot left over, a centred grid could not be told
    // from one set flush with the margin.
    QVERIFY(columns * l < r.width() - 1);
    const auto calls = recordPage(canvas);

    const auto grids = select(calls, [&r, l](const DrawCall &call) {
        return call.kind == DrawCall::Rect && call.pen.color() == Qt::black
                && near(call.rect.y(), r.y() + 1.5 * l);
    });
    QCOMPARE(int(grids.size()), 1);
    const QRectF grid = grids.front().rect;
    QVERIFY(near(grid.width(), columns * l));
    QVERIFY(near(grid.height(), rows * l));
    QVERIFY(near(grid.left() - r.left(), r.right() - grid.right()));

    // The header follows the grid's narrower width here, not the content width as on the lined and
    // plain pages.
    QVERIFY(sameRect(headerBand(calls),
                     QRectF(grid.x(), r.y() + l / 6, grid.width(), 5 * l / 6)));
    const QRectF label = labelBox(calls, r, l);
    if (left)
        QVERIFY(near(label.left(), grid.left()));
    else
        QVERIFY(near(label.right(), grid.right()));

    const auto lines = select(calls, [](const DrawCall &call) {
        return call.kind == DrawCall::Line && call.pen.color() == Qt::black;
    });
    std::vector<QLineF> horizontal;
    std::vector<QLineF> vertical;
    for (const DrawCall &call : lines)
        (call.line.y1() == call.line.y2() ? horizontal : vertical).push_back(call.line);
    // One line per row and per column, starting on the top and left edges; the bottom and right
    // edges come from the outer rectangle alone.
    QCOMPARE(int(horizontal.size()), rows);
    QCOMPARE(int(vertical.size()), columns);
    for (int k = 0; k < rows; ++k) {
        QVERIFY(near(horizontal[k].y1(), grid.top() + k * l));
        QVERIFY(near(horizontal[k].x1(), grid.left()));
        QVERIFY(near(horizontal[k].x2(), grid.right()));
    }
    for (int k = 0; k < columns; ++k) {
        QVERIFY(near(vertical[k].x1(), grid.left() + k * l));
        QVERIFY(near(vertical[k].y1(), grid.top()));
        QVERIFY(near(vertical[k].y2(), grid.bottom()));
    }
}

void TestDatedJournal::linedLastRow_data()
{
    QTest::addColumn<qreal>("heightMm");
    QTest::addColumn<int>("rows");

    // 8 mm lines under a header of 1.5 lines.
    QTest::newRow("last row ends on the bottom edge") << 12.0 + 20 * 8 << 20;
    // 159.99 mm remain under the header, which is 19.99 rows, so only 19 fit. The row above must
    // still reach 20 despite rounding in the conversion to dots.
    QTest::newRow("a hair short of it") << 12.0 + 20 * 8 - 0.01 << 19;
    // Taking the 12 mm header from 5 mm leaves less than nothing, yet one row is expected, running
    // past the bottom margin.
    QTest::newRow("content lower than a row: still one") << 5.0 << 1;
}

void TestDatedJournal::linedLastRow()
{
    QFETCH(qreal, heightMm);
    QFETCH(int, rows);

    PageEngine canvas;
    setUpJournal(canvas, 3, 0);
    changeSettings(canvas, [&](PageSettings &s) { s.spacingMm = 8; });
    changeSettings(canvas, [&](PageSettings &s) { s.setMarginRectMm(QRectF(10, 10, 119.7, heightMm)); });
    const qreal l = canvas.spacingDots();
    // Day offset 0 is a left page, so the margins serve as the content frame without mirroring.
    const QRectF r = canvas.margins();
    const QColor grey3 = canvas.greys()[3];
    const auto drawn = select(recordPage(canvas), [&grey3](const DrawCall &call) {
        return call.kind == DrawCall::Rect && call.pen.color() == grey3 && !call.hasBrush();
    });

    QCOMPARE(int(drawn.size()), rows);
    for (int k = 0; k < rows; ++k)
        QVERIFY(sameRect(drawn[k].rect, QRectF(r.x(), r.y() + 1.5 * l + k * l, r.width(), l)));
    // Only the exact fit touches the bottom edge; 19 rows stop 7.99 mm short of it and the single
    // row overshoots.
    if (rows == 20)
        QVERIFY(near(drawn.back().rect.bottom(), r.bottom()));
}

void TestDatedJournal::unusableSpacingLeavesPageWhite_data()
{
    QTest::addColumn<int>("number");
    QTest::addColumn<qreal>("spacing");

    QTest::newRow("lined, zero") << 3 << 0.0;
    QTest::newRow("grid, negative") << 4 << -7.1;
    // NaN makes every ordered comparison false, so a plain "zero or less" test would let it
    // through.
    QTest::newRow("plain, not a number") << 5 << qQNaN();
}

void TestDatedJournal::unusableSpacingLeavesPageWhite()
{
    QFETCH(int, number);
    QFETCH(qreal, spacing);

    PageEngine canvas;
    setUpJournal(canvas, number, 0);
    changeSettings(canvas, [&](PageSettings &s) { s.spacingMm = spacing; });
    const auto calls = recordPage(canvas);
    // Text is left out of the count, so the page may still carry some; the one shape allowed is
    // the rectangle covering the whole page.
    const auto shapes = select(calls, [](const DrawCall &call) {
        return call.kind != DrawCall::Text;
    });
    QCOMPARE(int(shapes.size()), 1);
    QVERIFY(sameRect(shapes.front().rect, canvas.page()));
}

QTEST_MAIN(TestDatedJournal)
#include "tst_datedjournal.moc"
