// SPDX-License-Identifier: GPL-3.0-or-later
#include "canvas/pageengine.h"
#include "output/pagedispatch.h"
#include "canvasfixture.h"
#include "templates/academicspread.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QTest>
#include <QtMath>

#include <algorithm>
#include <cmath>

namespace {

// The page plan of the academic spread, from the frame of one page.
struct Plan
{
    // Works out where the page's parts must lie, apart from the drawing code, so the tests compare
    // two separate calculations. With H = 5000, t is 100, the title band 250 and the gap below it
    // 12.5; yd is then Y + 387.5 and the day grid starts at Y + 512.5. That leaves 4487.5 for 27
    // rows of about 166.2 each. On a left page the grid is moved right by 1.25 t to clear the bar
    // at the outer edge; on a right page the bar is at the other end.
    Plan(const PageEngine &canvas, bool leftPage)
    {
        const QRectF m = canvas.margins();
        // The right page mirrors the margins: on a page 1000 wide with a frame of 850 at x 100,
        // its frame starts at 50.
        X = leftPage ? m.x() : canvas.page().width() - m.width() - m.x();
        Y = m.y();
        W = m.width();
        H = m.height();
        t = H / 50;
        const qreal yb = Y + H / 20 + H / 400;
        const qreal yd = yb + 1.25 * t;
        w2 = W - 1.25 * t;
        x2 = leftPage ? X + 1.25 * t : X;
        yc = yd + 1.25 * t;
        gh = Y + H - yc;
        cw = w2 / 7;
        ch = gh / 27;
    }
    // The column d runs from 0 to 6 and the row from 0 to 26 within the page, not within the year.
    QRectF cell(int d, int row) const { return QRectF(x2 + d * cw, yc + row * ch, cw, ch); }

    qreal X, Y, W, H, t, w2, x2, yc, gh, cw, ch;
};

void recordPage(RecordingDevice &device, PageEngine &canvas, bool leftPage)
{
    // Calls the template directly, so both pages are drawn from their own origin, without the
    // shift that the dispatcher gives the right page.
    record(device, [&](QPainter &painter) { drawAcademicSpread(canvas, painter, leftPage); });
}

bool sameRect(const QRectF &a, const QRectF &b)
{
    return near(a.x(), b.x()) && near(a.y(), b.y()) && near(a.width(), b.width())
            && near(a.height(), b.height());
}

qreal rotation(const DrawCall &call)
{
    // For a plain rotation m11 is the cosine and m12 the sine. Device y grows downwards, so +90
    // degrees reads from top to bottom.
    return qRadiansToDegrees(std::atan2(call.transform.m12(), call.transform.m11()));
}

} // namespace

// Each test sets up template 130 for one start date, records its pages and looks for the calls
// where Plan expects them. The title test goes through the dispatcher to see both pages together;
// the others record one page at a time.
class TestAcademicSpread : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { initTestEnvironment(); }

    void title_data();
    void title();
    void cells_data();
    void cells();
    void monthNames_data();
    void monthNames();
};

void TestAcademicSpread::title_data()
{
    QTest::addColumn<QDate>("date");
    QTest::addColumn<int>("weekStart");
    QTest::addColumn<QString>("title");

    QTest::newRow("January from its 1st")
            << QDate(2024, 1, 1) << int(Qt::Monday) << "Calendar Year 2024";
    // 1 January 2025 is a Wednesday, so a Monday grid begins on 30 December 2024. The first week
    // still ends in 2025 and the last one starts on 29 December 2025, which gives a single year.
    QTest::newRow("January grid starting in December")
            << QDate(2025, 1, 1) << int(Qt::Monday) << "Calendar Year 2025";
    QTest::newRow("September") << QDate(2024, 9, 1) << int(Qt::Monday)
                               << "Calendar Year 2024 - 2025";
    // The first week ends on 7 December 2024 and the last starts on 30 November 2025, so the title
    // needs both years.
    QTest::newRow("December from Sunday")
            << QDate(2024, 12, 1) << int(Qt::Sunday) << "Calendar Year 2024 - 2025";
}

// One year when the first week's last day and the last week's first day share a year,
// otherwise the years of the grid's first and last days. Drawn through the dispatcher: the
// right page is moved by the page width.
void TestAcademicSpread::title()
{
    QFETCH(QDate, date);
    QFETCH(int, weekStart);
    QFETCH(QString, title);
    PageEngine canvas;
    setUpCanvas(canvas, date, 130);
    changeSettings(canvas, [&](PageSettings &s) { s.weekStart = Qt::DayOfWeek(weekStart); });
    canvas.setDate(date);
    RecordingDevice device;
    record(device, [&](QPainter &painter) { templateDispatcher(canvas, 130, 0, painter); });

    const std::vector<DrawCall> titles = device.texts(title);
    // The same title is drawn once on each page, the left page's first.
    QCOMPARE(titles.size(), size_t(2));
    const Plan left(canvas, true);
    const Plan right(canvas, false);
    const qreal pageWidth = canvas.page().width();
    QVERIFY(near(titles[0].baseline.x(), left.X, 1));
    QVERIFY(titles[1].baseline.x() > pageWidth + right.X);
    for (const DrawCall &call : titles) {
        QCOMPARE(call.pen.color(), QColor(Qt::black));
        // At nine tenths of its band, or the size whose font line just fits the band.
        const QFontMetricsF line(call.font, &device);
        // With H = 5000 the band is 250: the font may have at most 225 pixels, and its line must
        // be between 237.5 and 250 high.
        QVERIFY(call.font.pixelSize() <= int(0.9 * left.H / 20));
        QVERIFY(line.ascent() + line.descent() <= left.H / 20 + 1e-6);
        QVERIFY(line.ascent() + line.descent() >= 0.95 * left.H / 20);
    }
}

void TestAcademicSpread::cells_data()
{
    QTest::addColumn<QDate>("date");
    QTest::addColumn<int>("weekStart");
    QTest::addColumn<QStringList>("row26");

    // 1 September 2024 is a Sunday, so the grid starts on Monday 26 August; 26 weeks later is 24
    // February 2025, and the row runs on into March.
    QTest::newRow("September from Monday")
            << QDate(2024, 9, 1) << int(Qt::Monday)
            << QStringList { "24", "25", "26", "27", "28", "1", "2" };
    QTest::newRow("December from Sunday")
            << QDate(2024, 12, 1) << int(Qt::Sunday)
            << QStringList { "1", "2", "3", "4", "5", "6", "7" };
}

// 27 week rows a page, row 26 closing the left page and opening the right one; each cell in
// grey 6 for an odd month and grey 4 for an even one, with its day number in the corner.
void TestAcademicSpread::cells()
{
    QFETCH(QDate, date);
    QFETCH(int, weekStart);
    QFETCH(QStringList, row26);
    PageEngine canvas;
    setUpCanvas(canvas, date, 130);
    changeSettings(canvas, [&](PageSettings &s) { s.weekStart = Qt::DayOfWeek(weekStart); });
    canvas.setDate(date);
    const auto &greys = canvas.greys();
    RecordingDevice device;

    for (const bool leftPage : { true, false }) {
        recordPage(device, canvas, leftPage);
        const Plan plan(canvas, leftPage);
        // The pen and the two fills together single out the day cells. The count of 189 would show
        // a cell drawn twice or left out.
        const auto cellCalls = device.select([&](const DrawCall &call) {
            return call.kind == DrawCall::Rect && call.pen.color() == greys[0]
                    && (call.brush.color() == greys[6] || call.brush.color() == greys[4]);
        });
        QCOMPARE(cellCalls.size(), size_t(7 * 27));

        // The left page shows weeks 0 to 26 and the right one 26 to 52, so week 26 is on both.
        const int w0 = leftPage ? 0 : 26;
        QStringList sharedRow;
        for (int d = 0; d < 7; ++d) {
            for (int row = 0; row < 27; ++row) {
                const QRectF cell = plan.cell(d, row);
                const QDate day = canvas.yearGridDate(d, w0 + row);
                // Cells are looked up by their rectangle, so the order in which the template draws
                // them does not matter.
                const auto match = std::find_if(
                        cellCalls.begin(), cellCalls.end(),
                        [&cell](const DrawCall &call) { return sameRect(call.rect, cell); });
                QVERIFY(match != cellCalls.end());
                QCOMPARE(match->brush.color(), day.month() % 2 == 1 ? greys[6] : greys[4]);
                QCOMPARE(match->pen.widthF(), canvas.pen());

                // The start of the number's baseline must lie in the left eighth and top quarter
                // of the cell. Asking for exactly one also catches a number printed twice.
                const QRectF corner(cell.x(), cell.y(), cell.width() / 8, cell.height() / 4);
                const auto numbers = device.select([&corner](const DrawCall &call) {
                    return call.kind == DrawCall::Text && corner.contains(call.baseline);
                });
                QCOMPARE(numbers.size(), size_t(1));
                QCOMPARE(numbers.front().text, QString::number(day.day()));
                QCOMPARE(numbers.front().pen.color(), greys[0]);
                // The outer loop goes through the weekdays, so the seven numbers are gathered in
                // the order of the row.
                if (row == (leftPage ? 26 : 0))
                    sharedRow << numbers.front().text;
            }
        }
        QCOMPARE(sharedRow, row26);
    }
}

void TestAcademicSpread::monthNames_data()
{
    QTest::addColumn<QDate>("date");
    QTest::addColumn<QStringList>("leftNames");
    QTest::addColumn<QStringList>("rightNames");

    // A date in the middle of the month still puts that month's name first.
    QTest::newRow("September")
            << QDate(2024, 9, 15)
            << QStringList { "September", "October", "November", "December", "January",
                             "February" }
            << QStringList { "March", "April", "May", "June", "July", "August" };
    QTest::newRow("January") << QDate(2024, 1, 1)
                             << QStringList { "January", "February", "March", "April", "May",
                                              "June" }
                             << QStringList { "July", "August", "September", "October",
                                              "November", "December" };
}

// Six names on the outer bar of each page, one per sixth of its length: read upwards (-90
// degrees) on the left page, downwards (+90) on the right.
void TestAcademicSpread::monthNames()
{
    QFETCH(QDate, date);
    QFETCH(QStringList, leftNames);
    QFETCH(QStringList, rightNames);
    PageEngine canvas;
    setUpCanvas(canvas, date, 130);
    RecordingDevice device;

    for (const bool leftPage : { true, false }) {
        recordPage(device, canvas, leftPage);
        const Plan plan(canvas, leftPage);
        // Unturned text has an m12 of 0 and text turned by a quarter has 1 or -1, so this leaves
        // just the names on the bar.
        const auto names = device.select([](const DrawCall &call) {
            return call.kind == DrawCall::Text && std::abs(call.transform.m12()) > 0.5;
        });
        const QStringList &expected = leftPage ? leftNames : rightNames;
        QCOMPARE(int(names.size()), expected.size());
        const qreal barX = leftPage ? plan.X : plan.X + plan.W - plan.t;
        for (int i = 0; i < 6; ++i) {
            const DrawCall &name = names[i];
            QCOMPARE(name.text, expected[i]);
            QVERIFY(near(rotation(name), leftPage ? -90 : 90));
            QCOMPARE(name.pen.color(), QColor(Qt::white));
            // Segments count from the top on both pages: the left page's months run downwards too,
            // although each name reads upwards.
            const QRectF segment(barX, plan.yc + i * plan.gh / 6, plan.t, plan.gh / 6);
            QVERIFY2(segment.contains(name.baseline), qPrintable(name.text));
        }
    }
}

// The class with Q_OBJECT is declared in this source file, so its moc output has to be included
// below.
QTEST_MAIN(TestAcademicSpread)
#include "tst_academicspread.moc"
