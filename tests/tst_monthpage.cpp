// SPDX-License-Identifier: GPL-3.0-or-later
#include "canvas/pageengine.h"
#include "canvasfixture.h"
#include "events/eventcalendar.h"
#include "templates/monthpage.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QTest>

#include <algorithm>

namespace {

// Qt lays text out in 1/64 pixel steps.
constexpr qreal textTolerance = 1.0 / 32;

// Holds the month grid's geometry as the tests expect it: r is the content rectangle, c a column's
// width, d a week row's height and top the y of the first week row. The cell in column i and row j
// starts at (r.x() + i * c, top + j * d).
struct Grid
{
    QRectF r;
    qreal c;
    qreal d;
    qreal top;
};

// Works the geometry out from the margins alone, so drawMonthPage is checked against figures that
// do not come from its own drawing.
Grid gridOf(const PageEngine &canvas)
{
    const QRectF r = canvas.margins();
    // Square cells need 5.5 row heights: five rows plus the title strip of half a row. If that
    // exceeds the content height, rows shrink to 2/11 of it, and strip and rows fill it exactly
    // (1/11 + 5 * 2/11 = 1). Both formulas agree at the limit, so the row height does not jump
    // there.
    const bool wide = 5.5 * r.width() / 7 > r.height();
    return { r, r.width() / 7, wide ? 2 * r.height() / 11 : r.width() / 7,
             r.y() + r.height() / 11 };
}

// Position and size are compared one by one through near(), so rounding in the drawing arithmetic
// does not spoil a match.
bool sameRect(const QRectF &a, const QRectF &b)
{
    return near(a.x(), b.x()) && near(a.y(), b.y()) && near(a.width(), b.width())
        && near(a.height(), b.height());
}

// The outlines drawMonthCell finishes every cell with.
std::vector<DrawCall> cellOutlines(const RecordingDevice &device, const Grid &g)
{
    // Matches by size and by the missing brush, not by position; a caller that cares where a cell
    // lies has to compare the rectangles itself.
    return device.select([&](const DrawCall &call) {
        return call.kind == DrawCall::Rect && !call.hasBrush() && near(call.rect.width(), g.c)
            && near(call.rect.height(), g.d);
    });
}

// The white boxes with an outline: number boxes and the notes label box.
std::vector<DrawCall> whiteBoxes(const RecordingDevice &device)
{
    // hasPen() and hasBrush() are asked as well as the colours, so a rectangle drawn without an
    // outline or without a fill does not count, whatever colour its pen or brush carries.
    return device.select([](const DrawCall &call) {
        return call.kind == DrawCall::Rect && call.hasPen() && call.hasBrush()
            && call.brush.color() == QColor(Qt::white) && call.pen.color() != Qt::white;
    });
}

std::vector<DrawCall> dayNumbers(const RecordingDevice &device, const QColor &colour)
{
    // toInt() reports success just for a text that is a number as a whole, so "17" passes while
    // "April 2009" and the weekday names do not. The pen colour then separates days of the month
    // from days outside it.
    return device.select([&](const DrawCall &call) {
        bool number = false;
        call.text.toInt(&number);
        return call.kind == DrawCall::Text && number && call.pen.color() == colour;
    });
}

} // namespace

// Tests the month page by drawing into a RecordingDevice and searching the recorded calls for the
// expected rectangles, texts and colours. Qt Test calls the private slots by name: a slot ending
// in _data fills a table, and its namesake then runs once per row, reading the columns with
// QFETCH. Each test builds its own canvas, so no state passes from one to the next.
class TestMonthPage : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Qt Test runs the slot of this name once, ahead of the first test, so the environment is in
    // place before a canvas is made.
    void initTestCase() { initTestEnvironment(); }
    void titleClearOfWeekdayBand_data();
    void titleClearOfWeekdayBand();
    void layoutCase_data();
    void layoutCase();
    void outOfMonthCellsFirst();
    void sixthWeek_data();
    void sixthWeek();
    void numberBox_data();
    void numberBox();
    void rightPage();
    void titleStandsStill_data();
    void titleStandsStill();
    void moonSymbol_data();
    void moonSymbol();
    void moonOnSharedCell();
};

// The size is that of the content inside the margins, because the choice between the two layouts
// depends on it and not on the paper.
void TestMonthPage::layoutCase_data()
{
    QTest::addColumn<QSizeF>("contentMm");
    QTest::addColumn<bool>("tall");

    // 5.5 * 127 / 7 is about 99.8, well under 203.2, so square cells fit; in the landscape row 5.5
    // * 203.2 / 7 is about 159.7, which is more than 127.
    QTest::newRow("portrait") << QSizeF(127.0, 203.2) << true;
    QTest::newRow("landscape") << QSizeF(203.2, 127.0) << false;
    // 5.5 * 112 / 7 is exactly 88. Equality still counts as tall because the comparison is a
    // strict "greater than"; taking 0.1 mm off the height in the next row tips it over.
    QTest::newRow("exactly at the limit") << QSizeF(112.0, 88.0) << true;
    QTest::newRow("just below the limit") << QSizeF(112.0, 87.9) << false;
}

// Checks what depends on the layout case: the row height, the place of all 35 cells, the notes
// under the grid and the size of the title.
void TestMonthPage::layoutCase()
{
    QFETCH(QSizeF, contentMm);
    QFETCH(bool, tall);
    PageEngine canvas;
    setUpCanvas(canvas, QDate(2009, 4, 1), 20);
    // A square page of 215.9 mm takes the content either way round, since 6.35 + 203.2 = 209.55.
    // The margin rectangle is set after it, so the row's content size is the last word.
    changeSettings(canvas, [&](PageSettings &s) { s.setPageSizeKeepingContent((QRectF(0, 0, 215.9, 215.9)).size()); });
    changeSettings(canvas, [&](PageSettings &s) { s.setMarginRectMm(QRectF(6.35, 6.35, contentMm.width(), contentMm.height())); });
    const Grid g = gridOf(canvas);
    // The limit is given in millimetres but tested in dots. Unless the equality survives that
    // conversion to the last bit, this row would test one side of the limit and not the limit
    // itself.
    if (QByteArray(QTest::currentDataTag()) == "exactly at the limit")
        QVERIFY(5.5 * g.r.width() / 7 == g.r.height());

    RecordingDevice device;
    record(device, [&](QPainter &p) { drawMonthPage(canvas, p, true); });

    QCOMPARE(g.d, tall ? g.r.width() / 7 : 2 * g.r.height() / 11);
    const auto outlines = cellOutlines(device, g);
    // Seven columns times five week rows; a sixth week adds no outlines of this size.
    QCOMPARE(int(outlines.size()), 35);
    // k runs down each column in turn: k = 13 gives column 2, row 3.
    for (int k = 0; k < 35; ++k) {
        const int i = k / 5;
        const int j = k % 5;
        const QRectF cell(g.r.x() + i * g.c, g.top + j * g.d, g.c, g.d);
        // Searches the whole list because the cells are not drawn in grid order: those outside the
        // month come first.
        QVERIFY(std::any_of(outlines.begin(), outlines.end(),
                            [&](const DrawCall &o) { return sameRect(o.rect, cell); }));
    }
    // At the limit both formulas give the same row height, so there the notes label is what shows
    // which layout was chosen.
    QCOMPARE(device.texts(QStringLiteral("Monthly Notes")).size(), size_t(tall ? 1 : 0));
    // In the wide layout the fifth row ends on the content's lower edge, which leaves no room for
    // notes.
    if (!tall)
        QVERIFY(near(g.top + 5 * g.d, g.r.bottom()));

    // With a content height of 1100 dots and rows of 200 this gives int(100 - 25) = 75. The
    // weekday band starts 200 / 7 = 28.6 above the grid, so the room below works out at 100 - 28.6
    // - 3.75 = 67.7 less half a pen, and that smaller figure decides.
    const int titleSize = int(g.r.height() / 11 - g.d / 8);
    const auto title = device.texts(QStringLiteral("April 2009"));
    QCOMPARE(title.size(), size_t(1));
    // At the title size where the font's line fits above the weekday band, else at the size
    // whose line just fits, whatever letters the month's name holds.
    const qreal room = qMin<qreal>(titleSize, g.top - g.d / 7 - canvas.pen() / 2
                                                      - titleSize / 20.0 - g.r.y());
    // Metrics made for the recording device give the line height in the dots that room is counted
    // in.
    const QFontMetricsF line(title.front().font, &device);
    QVERIFY(title.front().font.pixelSize() <= titleSize);
    QVERIFY(line.ascent() + line.descent() <= room + 1e-6);
    // Pixel sizes are whole numbers, so the line can seldom fill the room exactly; the lower bound
    // still catches a title shrunk more than it has to be.
    QVERIFY(line.ascent() + line.descent() >= 0.95 * room);
    QCOMPARE(title.front().pen.color(), QColor(Qt::black));
}

// Uses the text colours as labels: a day outside the month is written in greys()[4], one inside it
// in greys()[1], so the order of the recorded texts gives the order of the cells.
void TestMonthPage::outOfMonthCellsFirst()
{
    // April 2009 from Monday: 30 and 31 March before it, 1 to 3 May after it.
    PageEngine canvas;
    setUpCanvas(canvas, QDate(2009, 4, 15), 20);
    RecordingDevice device;
    record(device, [&](QPainter &p) { drawMonthPage(canvas, p, true); });

    QStringList expected;
    for (int i = 0; i < 7; ++i) {
        for (int j = 0; j < 5; ++j) {
            if (canvas.monthGridDate(i, j).month() != 4)
                expected << QString::number(canvas.monthGridDate(i, j).day());
        }
    }
    // Pins the dates themselves, so that an error in monthGridDate() cannot slip through by
    // changing the expected list and the drawing alike.
    QCOMPARE(expected, QStringList({ "30", "31", "1", "2", "3" }));

    const QColor outside = canvas.greys()[4];
    const QColor inside = canvas.greys()[1];
    QStringList drawnOutside;
    bool insideSeen = false;
    for (const DrawCall &call : device.calls()) {
        if (call.kind != DrawCall::Text)
            continue;
        if (call.pen.color() == inside)
            insideSeen = true;
        if (call.pen.color() == outside) {
            QVERIFY2(!insideSeen, "an out-of-month cell is drawn after an in-month cell");
            drawnOutside << call.text;
        }
    }
    QCOMPARE(drawnOutside, expected);
    // 2 days before April, 30 in it and 3 after it make up the 35 cells.
    QCOMPARE(int(dayNumbers(device, inside).size()), 30);
}

// Lists the days that fall beyond the 35th cell. With weeks from Monday a month beginning on a
// Sunday leaves six cells before it: 6 + 31 = 37 puts two days in a sixth row, 6 + 30 = 36 puts
// one there. April 2009 needs 2 + 30 = 32 and has none.
void TestMonthPage::sixthWeek_data()
{
    QTest::addColumn<QDate>("date");
    QTest::addColumn<QStringList>("lastDays");

    QTest::newRow("March 2009 begins on a Sunday")
        << QDate(2009, 3, 1) << QStringList({ "30", "31" });
    QTest::newRow("November 2009, 30 days") << QDate(2009, 11, 1) << QStringList({ "30" });
    QTest::newRow("April 2009, five rows") << QDate(2009, 4, 1) << QStringList();
}

// A sixth week has no row of its own; its days share the fifth-row cells of their columns, each
// with a small number box at half height.
void TestMonthPage::sixthWeek()
{
    QFETCH(QDate, date);
    QFETCH(QStringList, lastDays);
    PageEngine canvas;
    setUpCanvas(canvas, date, 20);
    const Grid g = gridOf(canvas);
    RecordingDevice device;
    record(device, [&](QPainter &p) { drawMonthPage(canvas, p, true); });

    QStringList boxed;
    for (int i = 0; i < 7; ++i) {
        // monthGridDate() is asked for row 5, one past the last row drawn. Dates there that belong
        // to the next month are passed over.
        const QDate day = canvas.monthGridDate(i, 5);
        if (day.month() != date.month())
            continue;
        boxed << QString::number(day.day());
        // The small box stands on the rule halfway down the fifth-row cell of its column.
        const QRectF box(g.r.x() + i * g.c, g.top + 4 * g.d + g.d / 2, g.c / 5, g.d / 5);
        const auto boxes = whiteBoxes(device);
        QVERIFY(std::any_of(boxes.begin(), boxes.end(), [&](const DrawCall &b) {
            return sameRect(b.rect, box) && b.pen.color() == canvas.greys()[1];
        }));
        const auto numbers = dayNumbers(device, canvas.greys()[1]);
        // Exactly one number may start in the box. The number of the fifth-row day sits in the top
        // fifth of the cell and so stays out of this count.
        QCOMPARE(int(std::count_if(numbers.begin(), numbers.end(),
                                   [&](const DrawCall &n) {
                                       return n.text == boxed.last() && box.contains(n.baseline);
                                   })),
                 1);
    }
    QCOMPARE(boxed, lastDays);
    // Only the five week rows get whole cells.
    QCOMPARE(int(cellOutlines(device, g).size()), 35);
}

// The expected width is a fifth of the cell's longer side: 500 / 5 = 100 for the wide and the tall
// cell alike, and 300 / 5 = 60 for the square one.
void TestMonthPage::numberBox_data()
{
    QTest::addColumn<QSizeF>("cell");
    QTest::addColumn<bool>("inMonth");
    QTest::addColumn<qreal>("boxWidth");

    QTest::newRow("wide cell") << QSizeF(500, 200) << true << 100.0;
    QTest::newRow("tall cell") << QSizeF(200, 500) << true << 100.0;
    QTest::newRow("square cell, outside the month") << QSizeF(300, 300) << false << 60.0;
}

// Calls drawMonthCell directly with cells of free shape, which a whole page would not offer. The
// number box takes its width from the longer side but its height from the cell's height, so the
// wide cell gets 100 by 40 and the tall one 100 by 100.
void TestMonthPage::numberBox()
{
    QFETCH(QSizeF, cell);
    QFETCH(bool, inMonth);
    QFETCH(qreal, boxWidth);
    PageEngine canvas;
    setUpCanvas(canvas, QDate(2009, 4, 1), 20);
    // An origin away from zero exposes a rectangle placed without regard to the cell's position.
    const QRectF r(QPointF(1000, 2000), cell);
    RecordingDevice device;
    record(device, [&](QPainter &p) {
        p.setFont(QFont(QStringLiteral("Blue Highway")));
        drawMonthCell(canvas, p, r, QDate(2009, 4, 17), inMonth);
    });

    const QRectF box(r.x(), r.y(), boxWidth, r.height() / 5);
    // Holds the table to the rule, so a new row with a wrong width fails here and not in the
    // drawing checks.
    QCOMPARE(boxWidth, qMax(r.width(), r.height()) / 5);
    const auto &greys = canvas.greys();
    // One colour serves the box's edge, the number and the cell's outline; the three are compared
    // with it in turn.
    const QColor edge = inMonth ? greys[1] : greys[4];
    const auto boxes = whiteBoxes(device);
    QCOMPARE(boxes.size(), size_t(1));
    QVERIFY(sameRect(boxes.front().rect, box));
    QCOMPARE(boxes.front().pen.color(), edge);

    const auto shadow = device.select([&](const DrawCall &c) {
        return c.kind == DrawCall::Rect && c.hasBrush()
            && c.brush.color() == (inMonth ? greys[2] : greys[4]);
    });
    QCOMPARE(shadow.size(), size_t(1));
    // The shadow is the box moved by a fifteenth of its own size, for the 100 by 40 box about 6.7
    // to the right and 2.7 down.
    QVERIFY(sameRect(shadow.front().rect, box.translated(box.width() / 15, box.height() / 15)));

    const auto number = device.texts(QStringLiteral("17"));
    QCOMPARE(number.size(), size_t(1));
    QCOMPARE(number.front().pen.color(), edge);
    const auto outline = device.select([&](const DrawCall &c) {
        return c.kind == DrawCall::Rect && !c.hasBrush() && sameRect(c.rect, r);
    });
    QCOMPARE(outline.size(), size_t(1));
    QCOMPARE(outline.front().pen.color(), edge);
}

// A right page keeps the grid where the left one has it; what changes sides is the title and the
// label of the notes, which go to the right margin.
void TestMonthPage::rightPage()
{
    PageEngine canvas;
    setUpCanvas(canvas, QDate(2009, 4, 1), 20);
    // Unequal margins: a mirrored page would move the grid.
    changeSettings(canvas, [&](PageSettings &s) { s.setMarginRectMm(QRectF(15.0, 6.35, 115.0, 200.0)); });
    const Grid g = gridOf(canvas);
    const qreal line = canvas.spacingDots();
    RecordingDevice left;
    record(left, [&](QPainter &p) { drawMonthPage(canvas, p, true); });
    RecordingDevice right;
    record(right, [&](QPainter &p) { drawMonthPage(canvas, p, false); });

    // Picks the rectangles between the upper edge of the weekday band and the lower edge of the
    // fifth row. The tiny allowance keeps those that lie on either edge.
    auto gridRects = [&](const RecordingDevice &device) {
        return device.select([&](const DrawCall &c) {
            return c.kind == DrawCall::Rect && c.rect.top() > g.top - g.d / 7 - 1e-6
                && c.rect.bottom() < g.top + 5 * g.d + 1e-6;
        });
    };
    const auto leftGrid = gridRects(left);
    const auto rightGrid = gridRects(right);
    QCOMPARE(leftGrid.size(), rightGrid.size());
    // The grid holds number boxes besides its 35 outlines, so a larger count shows that the loop
    // below has real work and does not compare two short lists.
    QVERIFY(leftGrid.size() > 35);
    // Pairs the rectangles by position in the recording, which demands the same drawing order as
    // well as the same places. The equal sizes checked above keep the index in range.
    for (size_t k = 0; k < leftGrid.size(); ++k)
        QVERIFY(sameRect(leftGrid[k].rect, rightGrid[k].rect));

    const auto leftTitle = left.texts(QStringLiteral("April 2009"));
    const auto rightTitle = right.texts(QStringLiteral("April 2009"));
    QCOMPARE(leftTitle.size(), size_t(1));
    QCOMPARE(rightTitle.size(), size_t(1));
    QVERIFY(near(leftTitle.front().baseline.x(), g.r.x(), textTolerance));
    const DrawCall &t = rightTitle.front();
    // The end of the title is its start plus its advance. The metrics here are made without the
    // device, and the allowance is a whole dot.
    QVERIFY(
        near(t.baseline.x() + QFontMetricsF(t.font).horizontalAdvance(t.text), g.r.right(), 1.0));

    auto notesLabel = [&](const RecordingDevice &device) {
        const auto boxes = device.select([&](const DrawCall &c) {
            return c.kind == DrawCall::Rect && c.hasPen() && c.brush.color() == Qt::white
                && near(c.rect.y(), g.top + 5 * g.d + line / 2) && near(c.rect.height(), line);
        });
        // Without exactly one match a null rectangle is returned. Its x and right edge are 0,
        // which lies outside the margins, so the checks below fail.
        return boxes.size() == 1 ? boxes.front().rect : QRectF();
    };
    QVERIFY(near(notesLabel(left).x(), g.r.x()));
    QVERIFY(near(notesLabel(right).right(), g.r.right()));
}

// May and July have a y and August a g below the baseline, while March has nothing there; the same
// bounds apply to all of them, on either page.
void TestMonthPage::titleClearOfWeekdayBand_data()
{
    QTest::addColumn<QDate>("month");
    QTest::addColumn<bool>("leftPage");
    QTest::newRow("March, no descender") << QDate(2027, 3, 1) << true;
    QTest::newRow("May, on the right") << QDate(2027, 5, 1) << false;
    QTest::newRow("July") << QDate(2027, 7, 1) << true;
    QTest::newRow("August") << QDate(2027, 8, 1) << true;
}

// The title's glyphs lie whole inside the content and end a visible gap above the weekday
// band, which reaches up into the title's line.
void TestMonthPage::titleClearOfWeekdayBand()
{
    QFETCH(QDate, month);
    QFETCH(bool, leftPage);
    PageEngine canvas;
    setUpCanvas(canvas, month, 20);
    RecordingDevice device;
    record(device, [&](QPainter &p) { drawMonthPage(canvas, p, leftPage); });

    const Grid g = gridOf(canvas);
    const auto titles = device.texts(PageEngine::formatDate(month, QStringLiteral("MMMM yyyy")));
    QCOMPARE(titles.size(), size_t(1));
    const QRectF ink = device.inkRect(titles.front());
    const qreal titleSize = int(g.r.height() / 11 - g.d / 8);
    // The band starts a seventh of a row above the grid, and half of its pen's width reaches
    // higher still.
    const qreal bandTop = g.top - g.d / 7 - canvas.pen() / 2;
    QVERIFY(ink.top() >= g.r.top() - 0.5);
    // A twentieth of the title size is the gap to keep; half a dot is allowed for the edges of the
    // glyphs.
    QVERIFY2(ink.bottom() <= bandTop - titleSize / 20 + 0.5,
             qPrintable(QStringLiteral("%1 above %2").arg(ink.bottom()).arg(bandTop)));
    QVERIFY(!titles.front().clipped);
}

void TestMonthPage::titleStandsStill_data()
{
    QTest::addColumn<bool>("leftPage");
    QTest::newRow("left page") << true;
    QTest::newRow("right page") << false;
}

// Turning the pages of a year, the title keeps its size and baseline whatever letters the
// month's name holds (January's descender, March's none).
void TestMonthPage::titleStandsStill()
{
    QFETCH(bool, leftPage);
    PageEngine canvas;
    setUpCanvas(canvas, QDate(2027, 1, 1), 20);
    // The calls are collected over the whole year first, since a shift shows only when the months
    // are compared with one another.
    std::vector<DrawCall> titles;
    for (int month = 1; month <= 12; ++month) {
        const QDate first(2027, month, 1);
        canvas.setDate(first);
        RecordingDevice device;
        record(device, [&](QPainter &p) { drawMonthPage(canvas, p, leftPage); });
        const auto found = device.texts(PageEngine::formatDate(first, QStringLiteral("MMMM yyyy")));
        QCOMPARE(found.size(), size_t(1));
        titles.push_back(found.front());
    }
    for (const DrawCall &title : titles) {
        QCOMPARE(title.font.pixelSize(), titles.front().font.pixelSize());
        // January serves as the reference. The tolerance of 1/32 equals two of Qt's text steps.
        QVERIFY2(qAbs(title.baseline.y() - titles.front().baseline.y()) < textTolerance,
                 qPrintable(QStringLiteral("%1: %2 against %3")
                                    .arg(title.text)
                                    .arg(title.baseline.y())
                                    .arg(titles.front().baseline.y())));
    }
}

// Makes the enum known to Qt's meta-type system for the data column below; the macro has to stand
// outside any namespace and ahead of that use.
Q_DECLARE_METATYPE(PageTheme::Name)

void TestMonthPage::moonSymbol_data()
{
    QTest::addColumn<PageTheme::Name>("theme");
    QTest::addColumn<QDate>("date");
    QTest::addColumn<int>("unlitHalf"); // -1 left, 1 right, 0 none

    // Phases in Berlin in 2027: new 7 Jan, first quarter 15 Jan, full 21 Feb, last quarter
    // 30 Mar.
    const std::pair<const char *, PageTheme::Name> themes[] = {
        { "classic", PageTheme::Name::Classic },
        { "contrast", PageTheme::Name::Contrast },
        { "colour", PageTheme::Name::Colour },
        { "dark", PageTheme::Name::Dark },
    };
    // addRow() builds each name from a printf pattern, giving sixteen distinct rows such as "dark,
    // full". Seen from Berlin, the first quarter is lit on the right, hence -1 for a dark left
    // half.
    for (const auto &[name, theme] : themes) {
        QTest::addRow("%s, new", name) << theme << QDate(2027, 1, 7) << 0;
        QTest::addRow("%s, first quarter", name) << theme << QDate(2027, 1, 15) << -1;
        QTest::addRow("%s, full", name) << theme << QDate(2027, 2, 21) << 0;
        QTest::addRow("%s, last quarter", name) << theme << QDate(2027, 3, 30) << 1;
    }
}

// The dark part of the symbol is the moon's unlit part whatever the page's colour: the
// darker of paper and ink fills the new moon and the half the sun does not reach.
void TestMonthPage::moonSymbol()
{
    QFETCH(PageTheme::Name, theme);
    QFETCH(QDate, date);
    QFETCH(int, unlitHalf);
    PageEngine canvas;
    setUpCanvas(canvas, date, 20);
    changeSettings(canvas, [&](PageSettings &settings) {
        settings.moon = true;
        settings.theme = theme;
    });
    // A phase is an instant, and the calendar day it falls on depends on the time zone; the dates
    // in the table hold for Berlin.
    EventCalendar berlin;
    berlin.setTimeZone(QTimeZone("Europe/Berlin"));
    canvas.setEventCalendar(berlin);
    const QColor page = canvas.theme().page;
    const QColor ink = canvas.greys()[0];
    // Decides by luminance and not by the theme's name, so a further theme needs nothing but new
    // rows in the table.
    const bool darkPage = relativeLuminance(page) < relativeLuminance(ink);
    const QColor dark = darkPage ? page : ink;
    const QColor light = darkPage ? ink : page;

    const QRectF square(1000, 1000, 600, 600);
    RecordingDevice device;
    record(device, [&](QPainter &p) { QVERIFY(canvas.drawMoonSymbol(p, square, date)); });
    const auto discs = device.select(DrawCall::Ellipse);
    QCOMPARE(int(discs.size()), 1);
    // The table gives 0 for the new and the full moon alike, so the date has to tell them apart.
    const bool isNew = date == QDate(2027, 1, 7);
    // Every phase but the new moon starts from a light disc; at the quarters a dark half is laid
    // over it.
    QCOMPARE(discs[0].brush.color(), isNew ? dark : light);
    const auto halves = device.select(DrawCall::Path);
    QCOMPARE(int(halves.size()), unlitHalf == 0 ? 0 : 1);
    if (unlitHalf != 0) {
        QCOMPARE(halves[0].brush.color(), dark);
        const QRectF half = halves[0].path.boundingRect();
        QVERIFY(near(half.width(), square.width() / 2, 1));
        // The half ends or begins at the disc's middle, x = 1300 here: its right edge at the first
        // quarter, its left edge at the last.
        QVERIFY(near(unlitHalf < 0 ? half.right() : half.left(), square.center().x(), 1));
    }
}

// August 2027 from a Monday: the 30th and 31st share the fifth row's cells with the 23rd and
// 24th; the new moon of the 31st (17:41 UTC) stands in the 31st's half, beside its number.
void TestMonthPage::moonOnSharedCell()
{
    PageEngine canvas;
    setUpCanvas(canvas, QDate(2027, 8, 1), 20);
    changeSettings(canvas, [](PageSettings &settings) { settings.moon = true; });
    EventCalendar utc;
    utc.setTimeZone(QTimeZone("UTC"));
    canvas.setEventCalendar(utc);
    const Grid g = gridOf(canvas);
    RecordingDevice device;
    record(device, [&](QPainter &p) { drawMonthPage(canvas, p, true); });
    // Confirms that column 1 of the sixth row really is the 31st; otherwise the band below would
    // belong to another day.
    QCOMPARE(canvas.monthGridDate(1, 5), QDate(2027, 8, 31));
    // The strip at half height of the shared cell, as tall as the small number box and as wide as
    // the column. A symbol for the 24th in the upper half would lie outside it.
    const QRectF band(g.r.x() + g.c, g.top + 4 * g.d + g.d / 2, g.c, g.d / 5);
    const auto discs = device.select(DrawCall::Ellipse);
    // The disc must also start to the right of the number box, which takes the first fifth of the
    // column.
    QVERIFY(std::any_of(discs.begin(), discs.end(), [&](const DrawCall &disc) {
        return band.contains(disc.rect) && disc.rect.left() >= band.x() + g.c / 5;
    }));
}

// Supplies main() with the application object that Qt's fonts need. The moc output is included
// after it because the Q_OBJECT class is declared in this source file.
QTEST_MAIN(TestMonthPage)
#include "tst_monthpage.moc"
