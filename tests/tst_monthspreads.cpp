// SPDX-License-Identifier: GPL-3.0-or-later
#include "canvas/pageengine.h"
#include "canvasfixture.h"
#include "templates/monthspreads.h"

#include <QPainter>
#include <QTest>

#include <algorithm>
#include <cmath>

namespace {

// The texts whose baseline starts inside r: a day cell's number lies in its number box.
std::vector<DrawCall> textsIn(const RecordingDevice &device, const QRectF &r)
{
    // QRectF::contains() counts points on the edge. Only where a text starts matters: one that
    // begins outside r and runs into it is left out.
    return device.select([&r](const DrawCall &call) {
        return call.kind == DrawCall::Text && r.contains(call.baseline);
    });
}

// Any number other than 120 draws the landscape spread, so the number passed here must be the one
// the canvas was set up with.
void recordPage(RecordingDevice &device, PageEngine &canvas, int number, bool leftPage)
{
    record(device, [&](QPainter &painter) {
        if (number == 120)
            drawMonthSpreadPortrait(canvas, painter, leftPage);
        else
            drawMonthSpreadLandscape(canvas, painter, leftPage);
    });
}

// The content rectangle of a page of the spread. On a right page the margins swap sides: with a
// page 100 wide and content 80 wide at x = 15, the content moves to 100 - 80 - 15 = 5.
QRectF frameOf(const PageEngine &canvas, bool leftPage)
{
    QRectF frame = canvas.margins();
    if (!leftPage)
        frame.moveLeft(canvas.page().width() - frame.width() - frame.x());
    return frame;
}

// The width follows the cell's longer side, the height the cell's own height: a cell of 200 by 500
// gives 100 by 100, one of 500 by 200 gives 100 by 40.
QRectF numberBox(const QRectF &cell)
{
    return QRectF(cell.x(), cell.y(), qMax(cell.width(), cell.height()) / 5, cell.height() / 5);
}

// Cell of template 120: page column i, week row r.
QRectF portraitCell(const PageEngine &canvas, bool leftPage, int i, int r)
{
    // Each page has four columns. On the left page column 0 belongs to the notes, so its three
    // days begin at i = 1, while the right page has four days from i = 0. A strip of 1/11 and five
    // rows of 2/11 make up the full height.
    const QRectF f = frameOf(canvas, leftPage);
    const qreal c = f.width() / 4;
    const qreal d = 2 * f.height() / 11;
    return QRectF(f.x() + i * c, f.y() + f.height() / 11 + r * d, c, d);
}

// "n" for an in-month cell, "-n" for an out-of-month one, "" for a cell left blank.
QString cellNumber(const RecordingDevice &device, const PageEngine &canvas, const QRectF &cell)
{
    // Looks in the number box alone, so other text in the cell does not disturb the result.
    // "several" and "wrong colour" match no expected entry, which makes an odd cell show up by
    // name in the failed comparison.
    const std::vector<DrawCall> found = textsIn(device, numberBox(cell));
    if (found.empty())
        return QString();
    if (found.size() > 1)
        return QStringLiteral("several");
    const QColor colour = found.front().pen.color();
    if (colour == canvas.greys()[1])
        return found.front().text;
    if (colour == canvas.greys()[4])
        return QLatin1Char('-') + found.front().text;
    return QStringLiteral("wrong colour");
}

} // namespace

// Tests the two month spreads, 120 in portrait and 121 in landscape, page by page. The expected
// places are worked out from the margins in each test, and the recorded calls are then searched at
// those places. Drawn cells are turned into short strings, so that a whole row can be compared
// with a list from the data table.
class TestMonthSpreads : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { initTestEnvironment(); }

    void portraitTitleClearOfBand_data();
    void portraitTitleClearOfBand();
    void portraitSixthRow_data();
    void portraitSixthRow();
    void portraitFifthRow_data();
    void portraitFifthRow();
    void headingsFollowGrid_data();
    void headingsFollowGrid();
    void landscapeRows_data();
    void landscapeRows();
    void notesBlock_data();
    void notesBlock();
};

// The left page bears a fixed title and the right one the month. Both texts have letters that
// reach below the baseline, the side on which the band is close.
void TestMonthSpreads::portraitTitleClearOfBand_data()
{
    QTest::addColumn<bool>("leftPage");
    QTest::addColumn<QString>("title");
    QTest::newRow("left") << true << QStringLiteral("Monthly Planning:");
    QTest::newRow("right") << false << QStringLiteral("July 2027");
}

// The title's glyphs lie whole inside the content and end a visible gap above the day band,
// which reaches up into the title's line.
void TestMonthSpreads::portraitTitleClearOfBand()
{
    QFETCH(bool, leftPage);
    QFETCH(QString, title);
    PageEngine canvas;
    setUpCanvas(canvas, QDate(2027, 7, 1), 120);
    RecordingDevice device;
    record(device, [&](QPainter &p) { drawMonthSpreadPortrait(canvas, p, leftPage); });

    const QRectF f = frameOf(canvas, leftPage);
    const qreal d = 2 * f.height() / 11;
    // For a content height of 1100, d is 200 and t is int(100 - 25) = 75. The band then starts 100
    // - 28.6 = 71.4 below the top, less half a pen, and the glyphs must end t / 20 = 3.75 above
    // that.
    const qreal t = int(f.height() / 11 - d / 8);
    const qreal bandTop = f.y() + f.height() / 11 - d / 7 - canvas.pen() / 2;
    const auto titles = device.texts(title);
    QCOMPARE(titles.size(), size_t(1));
    const QRectF ink = device.inkRect(titles.front());
    QVERIFY(ink.top() >= f.top() - 0.5);
    // The half dot covers the edges of the glyphs; the gap itself is still required.
    QVERIFY(ink.bottom() <= bandTop - t / 20 + 0.5);
    QVERIFY(!titles.front().clipped);
}

// The blank cells before the 1st plus the length of the month give the cells needed. Anything
// beyond 35 spills over: 6 + 31 = 37 gives two days, 5 + 31 = 36 and 6 + 30 = 36 one each, and 4 +
// 31 = 35 just fits.
void TestMonthSpreads::portraitSixthRow_data()
{
    QTest::addColumn<QDate>("date");
    QTest::addColumn<QStringList>("sixthRow");

    // Weeks from Monday.
    QTest::newRow("31 days from column 6") << QDate(2024, 12, 1) << QStringList { "30", "31" };
    QTest::newRow("31 days from column 5") << QDate(2025, 3, 1) << QStringList { "31" };
    QTest::newRow("30 days from column 6") << QDate(2024, 9, 1) << QStringList { "30" };
    QTest::newRow("five rows") << QDate(2024, 3, 1) << QStringList();
}

// The last days of a six-week month appear in the lower half of the fifth-row cells of day
// columns 0 and 1, on the left page only.
void TestMonthSpreads::portraitSixthRow()
{
    QFETCH(QDate, date);
    QFETCH(QStringList, sixthRow);
    PageEngine canvas;
    setUpCanvas(canvas, date, 120);
    RecordingDevice device;

    for (const bool leftPage : { true, false }) {
        // One device serves both pages, so the test counts on each recording replacing the last.
        // Calls left from the left page would turn up in the cells of the right one.
        recordPage(device, canvas, 120, leftPage);
        QStringList found;
        // Starts at 1 on the left page to pass over the notes column.
        for (int i = leftPage ? 1 : 0; i <= 3; ++i) {
            const QRectF cell = portraitCell(canvas, leftPage, i, 4);
            // The fifth-row day's own number lies in the top fifth of the cell, so a text that
            // starts in this half can belong only to a sixth-week day or be out of place.
            const QRectF lowerHalf(cell.x(), cell.y() + cell.height() / 2, cell.width(),
                                   cell.height() / 2);
            for (const DrawCall &call : textsIn(device, lowerHalf)) {
                QCOMPARE(call.pen.color(), canvas.greys()[1]);
                // The number must start within a fifth of the column's width from the cell's left
                // edge.
                QVERIFY(near(call.baseline.x(), cell.x(), cell.width() / 5));
                found << call.text;
            }
        }
        // At most 37 cells are ever needed, so no more than two days spill over, and both fall in
        // the left page's columns.
        QCOMPARE(found, leftPage ? sixthRow : QStringList());
    }
}

// A leading minus stands for the out-of-month look, as cellNumber() writes it. February 2021
// starts on a Monday and fills just four rows, so its fifth row is all March; March 2024 starts in
// column 4 and reaches the last cell.
void TestMonthSpreads::portraitFifthRow_data()
{
    QTest::addColumn<QDate>("date");
    QTest::addColumn<QStringList>("fifthRow");

    QTest::newRow("28-day February from column 0")
            << QDate(2021, 2, 1) << QStringList { "-1", "-2", "-3", "-4", "-5", "-6", "-7" };
    QTest::newRow("January ending in column 2")
            << QDate(2024, 1, 1) << QStringList { "29", "30", "31", "-1", "-2", "-3", "-4" };
    QTest::newRow("full fifth row")
            << QDate(2024, 3, 1) << QStringList { "25", "26", "27", "28", "29", "30", "31" };
}

// Row 4 is always drawn; the days after the month's end get the out-of-month look, and every
// out-of-month cell is drawn before the in-month cells so that those lie on top.
void TestMonthSpreads::portraitFifthRow()
{
    QFETCH(QDate, date);
    QFETCH(QStringList, fifthRow);
    PageEngine canvas;
    setUpCanvas(canvas, date, 120);
    RecordingDevice device;

    // Lives outside the page loop so that it gathers the whole week: three days from the left
    // page, then four from the right.
    QStringList found;
    for (const bool leftPage : { true, false }) {
        recordPage(device, canvas, 120, leftPage);
        for (int i = leftPage ? 1 : 0; i <= 3; ++i)
            found << cellNumber(device, canvas, portraitCell(canvas, leftPage, i, 4));

        const QColor grey1 = canvas.greys()[1];
        const QColor grey4 = canvas.greys()[4];
        const auto &calls = device.calls();
        // On a page without in-month text the search ends at calls.end(), and the check after it
        // then passes over an empty range.
        const auto firstInMonth = std::find_if(calls.begin(), calls.end(), [&](const auto &c) {
            return c.kind == DrawCall::Text && c.pen.color() == grey1;
        });
        QVERIFY(std::none_of(firstInMonth, calls.end(), [&](const DrawCall &c) {
            return c.kind == DrawCall::Text && c.pen.color() == grey4;
        }));
    }
    QCOMPARE(found, fifthRow);
}

// The canvas gets its date first and the new week start afterwards; rebuildGrid says whether the
// date is then set again. In each row firstHeading equals weekStart, so the new start is expected
// with or without that second call.
void TestMonthSpreads::headingsFollowGrid_data()
{
    QTest::addColumn<int>("number");
    QTest::addColumn<int>("weekStart");
    QTest::addColumn<bool>("rebuildGrid");
    QTest::addColumn<int>("firstHeading");

    QTest::newRow("120 from Sunday") << 120 << int(Qt::Sunday) << true << int(Qt::Sunday);
    QTest::newRow("120 week start changed after the date")
            << 120 << int(Qt::Sunday) << false << int(Qt::Sunday);
    QTest::newRow("121 from Wednesday")
            << 121 << int(Qt::Wednesday) << true << int(Qt::Wednesday);
    QTest::newRow("121 week start changed after the date")
            << 121 << int(Qt::Saturday) << false << int(Qt::Saturday);
}

// The day headings come from the grid's first row, whatever the week start says now.
void TestMonthSpreads::headingsFollowGrid()
{
    QFETCH(int, number);
    QFETCH(int, weekStart);
    QFETCH(bool, rebuildGrid);
    QFETCH(int, firstHeading);
    PageEngine canvas;
    setUpCanvas(canvas, QDate(2024, 5, 1), number);
    changeSettings(canvas, [&](PageSettings &s) { s.weekStart = Qt::DayOfWeek(weekStart); });
    if (rebuildGrid)
        canvas.setDate(QDate(2024, 5, 1));

    QStringList week;
    // Qt numbers the days from 1 for Monday to 7 for Sunday, and the remainder wraps round within
    // that range: from Sunday, k = 0 gives 6 % 7 + 1 = 7 and k = 1 gives 7 % 7 + 1 = 1.
    for (int k = 0; k < 7; ++k)
        week << QLocale().dayName((firstHeading + k - 1) % 7 + 1);

    RecordingDevice device;
    for (const bool leftPage : { true, false }) {
        recordPage(device, canvas, number, leftPage);
        const QRectF f = frameOf(canvas, leftPage);
        QRectF bar;
        QStringList expected;
        if (number == 120) {
            const qreal d = 2 * f.height() / 11;
            // The band begins d / 7 above the first row and is d / 8 high, so it ends a small gap
            // of d / 56 short of the grid.
            bar = QRectF(f.x(), f.y() + f.height() / 11 - d / 7, f.width(), d / 8);
            // Template 120 splits the week over the two pages: three days beside the notes on the
            // left, the other four on the right.
            expected = leftPage ? QStringList { "* Notes" } + week.mid(0, 3) : week.mid(3);
        } else {
            // A row is 1/3.25 of the height and a bar an eighth of a row. The left page has one
            // more bar above the headings, so its headings stand one bar lower. Each page of 121
            // shows the notes and the full week.
            const qreal b = f.height() / 3.25 / 8;
            bar = QRectF(f.x(), leftPage ? f.y() + b : f.y(), f.width(), b);
            expected = QStringList { "* Notes" } + week;
        }
        std::vector<DrawCall> texts = textsIn(device, bar);
        // The order of drawing is not part of this test, so the texts are put in order from left
        // to right before they are compared.
        std::sort(texts.begin(), texts.end(), [](const DrawCall &a, const DrawCall &b) {
            return a.baseline.x() < b.baseline.x();
        });
        QStringList headings;
        for (const DrawCall &call : texts) {
            QCOMPARE(call.pen.color(), QColor(Qt::white));
            headings << call.text;
        }
        QCOMPARE(headings, expected);
    }
}

// Every string is one week with its seven cells joined by spaces, so a blank row reads as six
// spaces. The left page shows grid rows 0 to 2 and the right page rows 3 to 5.
void TestMonthSpreads::landscapeRows_data()
{
    QTest::addColumn<QDate>("date");
    QTest::addColumn<bool>("leftPage");
    QTest::addColumn<QStringList>("rows");

    QTest::newRow("next month's week blank")
            << QDate(2024, 3, 1) << false
            << QStringList { "18 19 20 21 22 23 24", "25 26 27 28 29 30 31", "      " };
    // May 2024 starts in column 2 and ends in column 4 of the fifth row. The two June days that
    // complete that week are drawn, while the week after it has no day of May and stays blank.
    QTest::newRow("tail of the last week drawn")
            << QDate(2024, 5, 1) << false
            << QStringList { "20 21 22 23 24 25 26", "27 28 29 30 31 -1 -2", "      " };
    QTest::newRow("six weeks")
            << QDate(2024, 9, 1) << false
            << QStringList { "16 17 18 19 20 21 22", "23 24 25 26 27 28 29",
                             "30 -1 -2 -3 -4 -5 -6" };
    QTest::newRow("28-day February from column 0")
            << QDate(2021, 2, 1) << false
            << QStringList { "22 23 24 25 26 27 28", "      ", "      " };
    QTest::newRow("left page, previous month's days")
            << QDate(2024, 9, 1) << true
            << QStringList { "-26 -27 -28 -29 -30 -31 1", "2 3 4 5 6 7 8",
                             "9 10 11 12 13 14 15" };
}

// Each page of 121 shows three week rows; on the right page a row wholly in the next month
// stays blank.
void TestMonthSpreads::landscapeRows()
{
    QFETCH(QDate, date);
    QFETCH(bool, leftPage);
    QFETCH(QStringList, rows);
    PageEngine canvas;
    setUpCanvas(canvas, date, 121);
    changeSettings(canvas, [&](PageSettings &s) { s.setPageSizeKeepingContent((QRectF(0, 0, 215.9, 139.7)).size()); });
    // Content of 203.2 by 127 with 6.35 all round fills the page of 215.9 by 139.7 exactly, so the
    // mirrored frame of a right page falls on the same place as the left one.
    changeSettings(canvas, [&](PageSettings &s) { s.setMarginRectMm(QRectF(6.35, 6.35, 203.2, 127.0)); });
    RecordingDevice device;
    recordPage(device, canvas, 121, leftPage);

    const QRectF f = frameOf(canvas, leftPage);
    const qreal c = f.width() / 8;
    const qreal d = f.height() / 3.25;
    const qreal b = d / 8;
    // The rows start below two bars on the left page and one on the right. Left: 2/8 + 3 rows make
    // up the 3.25 rows of the frame; right: an eighth of a row stays free at the bottom.
    const qreal Yn = leftPage ? f.y() + 2 * b : f.y() + b;
    QStringList found;
    for (int r = 0; r < 3; ++r) {
        QStringList row;
        for (int g = 0; g < 7; ++g) {
            // Column 0 of the eight holds the notes, so day g stands in column g + 1.
            const QRectF cell(f.x() + (g + 1) * c, Yn + r * d, c, d);
            row << cellNumber(device, canvas, cell);
            const auto outlines = device.select([&cell](const DrawCall &call) {
                return call.kind == DrawCall::Rect && !call.hasBrush()
                        && near(call.rect.x(), cell.x()) && near(call.rect.y(), cell.y())
                        && near(call.rect.width(), cell.width())
                        && near(call.rect.height(), cell.height());
            });
            // Ties the outline to the number just read: a cell with a number has exactly one
            // outline, and a blank cell must not have an empty frame either.
            QCOMPARE(outlines.size(), size_t(row.last().isEmpty() ? 0 : 1));
        }
        found << row.join(QLatin1Char(' '));
    }
    QCOMPARE(found, rows);
}

void TestMonthSpreads::notesBlock_data()
{
    QTest::addColumn<int>("number");
    QTest::addColumn<bool>("leftPage");
    QTest::addColumn<qreal>("spacingMm");
    QTest::addColumn<bool>("empty");

    // Two spacings that fit many times, one of 300 mm that is larger than the block, and 0 for no
    // rules at all. Template 120 is run for the left page only, since its right page has no notes
    // column.
    for (const qreal spacing : { 7.1, 6.35, 300.0, 0.0 }) {
        const QByteArray name = QByteArray::number(spacing);
        const bool empty = spacing == 0 || spacing == 300;
        QTest::newRow("120 left " + name) << 120 << true << spacing << empty;
        QTest::newRow("121 left " + name) << 121 << true << spacing << empty;
        QTest::newRow("121 right " + name) << 121 << false << spacing << empty;
    }
}

// The notes block is a whole number of spacings high with one dotted rule per spacing; a
// spacing larger than the room, or none at all, leaves a block of height 0 without rules.
void TestMonthSpreads::notesBlock()
{
    QFETCH(int, number);
    QFETCH(bool, leftPage);
    QFETCH(qreal, spacingMm);
    QFETCH(bool, empty);
    PageEngine canvas;
    setUpCanvas(canvas, QDate(2024, 5, 1), number);
    changeSettings(canvas, [&](PageSettings &s) { s.spacingMm = spacingMm; });
    const qreal L = spacingMm * PageEngine::dotsPerMm;
    const QRectF f = frameOf(canvas, leftPage);

    qreal Yn, w, hn;
    int count;
    // For 120 the block may take up four of the five rows. The count is found first and the height
    // follows from it, so the height is an exact multiple of L. The test for L > 0 keeps a spacing
    // of 0 out of the division.
    if (number == 120) {
        const qreal d = 2 * f.height() / 11;
        Yn = f.y() + f.height() / 11;
        w = 0.95 * f.width() / 4;
        count = L > 0 ? int(std::floor(4 * d / L)) : 0;
        hn = count * L;
    } else {
        const qreal d = f.height() / 3.25;
        const qreal b = d / 8;
        Yn = leftPage ? f.y() + 2 * b : f.y() + b;
        w = 0.95 * f.width() / 8;
        // On the left page the block may run to the bottom of the frame, which is three rows; on
        // the right page it may use two.
        const qreal available = leftPage ? f.y() + f.height() - Yn : 2 * d;
        // For 121 the height comes first and is cut to whole dots, and the count is taken from the
        // cut height. With 1000 dots and L = 80 that gives 12 * 80 = 960 and 12 rules. The order
        // of the two lines must stay, as the count depends on the cut.
        hn = L > 0 ? int(std::floor(available / L) * L) : 0;
        count = L > 0 ? int(hn / L) : 0;
    }
    // Checks the table against the computed figures before drawing, so a row marked wrongly fails
    // here.
    if (empty) {
        QCOMPARE(hn, 0.0);
        QCOMPARE(count, 0);
    } else {
        // Without a single rule the loop at the end would check nothing and the row would pass
        // unnoticed.
        QVERIFY(count > 0);
    }

    RecordingDevice device;
    recordPage(device, canvas, number, leftPage);
    const QColor grey3 = canvas.greys()[3];
    const auto outline = device.select([&](const DrawCall &call) {
        return call.kind == DrawCall::Rect && !call.hasBrush() && call.pen.color() == grey3;
    });
    // The outline is expected even when the block is empty, as a rectangle of height 0.
    QCOMPARE(outline.size(), size_t(1));
    QVERIFY(near(outline.front().rect.x(), f.x()));
    QVERIFY(near(outline.front().rect.y(), Yn));
    QVERIFY(near(outline.front().rect.width(), w));
    QVERIFY(near(outline.front().rect.height(), hn));

    // The dashed pen style is what sets the rules apart from other lines on the page.
    const auto rules = device.select([](const DrawCall &call) {
        return call.kind == DrawCall::Line && call.pen.style() == Qt::CustomDashLine;
    });
    QCOMPARE(int(rules.size()), count);
    for (int k = 1; k <= count; ++k) {
        // The calls are kept in drawing order, so this also requires the rules to be drawn from
        // the top down.
        const QLineF &rule = rules[k - 1].line;
        QCOMPARE(rules[k - 1].pen.dashPattern(), QList<qreal>({ 4, 4, 4, 4 }));
        QCOMPARE(rules[k - 1].pen.color(), grey3);
        // Rule k lies k spacings below the top: the first is one spacing down, none is drawn on
        // the upper edge, and each spans the width of the block.
        QVERIFY(near(rule.y1(), Yn + k * L) && near(rule.y2(), Yn + k * L));
        QVERIFY(near(rule.x1(), f.x()) && near(rule.x2(), f.x() + w));
    }
}

QTEST_MAIN(TestMonthSpreads)
#include "tst_monthspreads.moc"
