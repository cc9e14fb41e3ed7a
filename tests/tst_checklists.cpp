// SPDX-License-Identifier: GPL-3.0-or-later
#include "canvas/pageengine.h"
#include "canvasfixture.h"
#include "output/pagedispatch.h"

#include <QPainter>
#include <QTest>

#include <algorithm>
#include <cmath>

namespace {

// Text is laid out in 1/64 of a dot, so its baseline may sit that far outside its box.
constexpr double slack = 1.0 / 32;

// Same tolerance on all four sides, so a head or number whose baseline lies exactly on its cell's
// edge is not refused for a rounding step.
bool inside(const QPointF &p, const QRectF &r)
{
    return p.x() >= r.left() - slack && p.x() <= r.right() + slack && p.y() >= r.top() - slack
            && p.y() <= r.bottom() + slack;
}

// Without a valid end date the range stays as setUpCanvas made it. A given one is stored before
// the date is set and the page drawn, because the To Do title depends on the range.
void drawPage(RecordingDevice &device, PageEngine &canvas, int number, const QDate &date,
              const QDate &to = QDate())
{
    setUpCanvas(canvas, date, number);
    if (to.isValid())
        changeSettings(canvas, [&](PageSettings &s) { s.to = to; });
    canvas.setDate(date);
    record(device, [&](QPainter &p) { templateDispatcher(canvas, number, 0, p); });
}

// The frame under the title band, where the lists start.
QRectF bodyOf(const PageEngine &canvas)
{
    const QRectF f = canvas.margins();
    const double ls = canvas.spacingDots();
    return QRectF(f.x(), f.y() + 1.5 * ls, f.width(), f.height() - 1.5 * ls);
}

// Sorted from left to right, which suits texts in one row; those of a column would have nearly
// equal keys and no dependable order.
std::vector<DrawCall> texts(const RecordingDevice &device, const QString &family)
{
    auto calls = device.select([&](const DrawCall &c) {
        return c.kind == DrawCall::Text && c.font.family() == family;
    });
    std::sort(calls.begin(), calls.end(),
              [](const DrawCall &a, const DrawCall &b) { return a.baseline.x() < b.baseline.x(); });
    return calls;
}

std::vector<DrawCall> checkBoxes(const RecordingDevice &device, const PageEngine &canvas)
{
    const double ls = canvas.spacingDots();
    return device.select([&](const DrawCall &c) {
        return c.kind == DrawCall::Rect && c.pen.color() == canvas.greys()[0]
                && c.brush.style() == Qt::SolidPattern && c.brush.color() == Qt::white
                && near(c.rect.width(), 0.6 * ls) && near(c.rect.height(), 0.6 * ls);
    });
}

// Finds the first call with exactly this text, so a longer text that contains it does not match.
// The pointer leads into the device's recorded calls: use it while the device lives and records
// nothing more. Null means the text was not drawn.
const DrawCall *textCall(const RecordingDevice &device, const QString &text)
{
    const auto &calls = device.calls();
    const auto found = std::find_if(calls.begin(), calls.end(), [&](const DrawCall &c) {
        return c.kind == DrawCall::Text && c.text == text;
    });
    return found == calls.end() ? nullptr : &*found;
}

} // namespace

// The tests draw templates 50, 51 and 52 and compare the recorded calls with a layout computed
// again from margins and spacing, so the fractions used here must follow those of the templates.
class TestChecklists : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { initTestEnvironment(); }

    void habitDayColumns_data();
    void habitDayColumns();
    void toDoTitle_data();
    void toDoTitle();
    void goalParts();
};

void TestChecklists::habitDayColumns_data()
{
    // Four full weeks hold 8 weekend days, and the days after the 28th decide the rest. January
    // 2027 starts on a Friday, so its 29th to 31st are Friday, Saturday and Sunday and make 10; in
    // April they are a Thursday and a Friday and add none.
    QTest::addColumn<QDate>("month");
    QTest::addColumn<int>("weekendDays");
    QTest::newRow("February, 28 days") << QDate(2027, 2, 1) << 8;
    QTest::newRow("February of a leap year, 29 days") << QDate(2028, 2, 1) << 8;
    QTest::newRow("April, 30 days") << QDate(2027, 4, 1) << 8;
    QTest::newRow("January, 31 days") << QDate(2027, 1, 1) << 10;
}

// One column a day right of the name column, each headed by its number and weekday initial in
// order, weekends shaded, and as many habit rows as whole spacings fit.
void TestChecklists::habitDayColumns()
{
    QFETCH(QDate, month);
    QFETCH(int, weekendDays);
    PageEngine canvas;
    RecordingDevice device;
    drawPage(device, canvas, 50, month);

    const QRectF body = bodyOf(canvas);
    const double ls = canvas.spacingDots();
    const int days = month.daysInMonth();
    // The name column takes a quarter of the width and the days share the rest equally.
    const double x0 = body.x() + 0.25 * body.width();
    const double c = 0.75 * body.width() / days;

    const auto numbers = texts(device, QStringLiteral("Monaco"));
    QCOMPARE(int(numbers.size()), days);
    for (int d = 0; d < days; ++d) {
        const QRectF column(x0 + d * c, body.y(), c, ls);
        QCOMPARE(numbers[size_t(d)].text, QString::number(d + 1));
        QVERIFY(inside(numbers[size_t(d)].baseline, column));
        const QString initial = month.addDays(d).toString(QStringLiteral("ddd")).left(1);
        // Tuesday and Thursday share an initial, as do Saturday and Sunday, so the text alone
        // proves nothing. The head must lie in this day's column, one spacing below the number,
        // and be the single one there.
        const auto heads = device.select([&](const DrawCall &call) {
            return call.kind == DrawCall::Text && call.text == initial
                    && inside(call.baseline, column.translated(0, ls));
        });
        QCOMPARE(int(heads.size()), 1);
    }

    const auto shaded = device.select([&](const DrawCall &call) {
        return call.kind == DrawCall::Rect && call.brush.color() == canvas.greys()[5]
                && near(call.rect.width(), c);
    });
    QCOMPARE(int(shaded.size()), weekendDays);
    for (const DrawCall &call : shaded) {
        // Turns the left edge back into a day offset, 0 for the 1st. Together with the count this
        // ties the shading to Saturdays and Sundays.
        const int d = int(std::lround((call.rect.x() - x0) / c));
        QVERIFY(month.addDays(d).dayOfWeek() >= Qt::Saturday);
    }

    const int rows = int(std::floor(body.height() / ls));
    const auto rules = device.select([&](const DrawCall &call) {
        return call.kind == DrawCall::Line && near(call.line.dy(), 0)
                && near(call.line.x1(), body.x()) && near(call.line.dx(), body.width());
    });
    // Every row has a line under it and the first also one above: a body 28.4 spacings high has 28
    // rows and 29 lines.
    QCOMPARE(int(rules.size()), rows + 1);
    QCOMPARE(rules.front().pen.color(), canvas.greys()[2]);
}

void TestChecklists::toDoTitle_data()
{
    // The range starts on 4 January in both rows. An end on the same day makes one page, a later
    // end a series.
    QTest::addColumn<QDate>("to");
    QTest::addColumn<QString>("title");
    QTest::newRow("one page: undated") << QDate(2027, 1, 4) << "To Do";
    QTest::newRow("a series: dated") << QDate(2027, 1, 10) << "To Do  Monday 4 January 2027";
}

// The title is dated only in a series of pages; every row has its check box, under the heads
// of the priority and due-date columns.
void TestChecklists::toDoTitle()
{
    QFETCH(QDate, to);
    QFETCH(QString, title);
    PageEngine canvas;
    RecordingDevice device;
    drawPage(device, canvas, 51, QDate(2027, 1, 4), to);

    // The match is exact, so the undated row also fails if a date is appended to the title.
    const DrawCall *titleCall = textCall(device, title);
    QVERIFY(titleCall);
    QCOMPARE(titleCall->pen.color(), canvas.greys()[0]);
    const QRectF body = bodyOf(canvas);
    const double ls = canvas.spacingDots();
    for (const char *head : { "Priority", "Due" }) {
        const DrawCall *call = textCall(device, QString::fromLatin1(head));
        QVERIFY2(call, head);
        QVERIFY(inside(call->baseline, QRectF(body.x(), body.y(), body.width(), ls)));
    }
    // The first row holds the heads and has no box.
    const int rows = int(std::floor(body.height() / ls)) - 1;
    const auto boxes = checkBoxes(device, canvas);
    QCOMPARE(int(boxes.size()), rows);
    for (int r = 0; r < rows; ++r) {
        QVERIFY(near(boxes[size_t(r)].rect.x(), body.x()));
        // Row r starts r + 1 spacings down. A box of 0.6 spacing placed 0.2 below that leaves 0.2
        // under it, so it is centred in its row.
        QVERIFY(near(boxes[size_t(r)].rect.y(), body.y() + (r + 1.2) * ls));
    }
}

// The parts of a goal page from the top: why, steps with a box each, then the deadline and
// reward fields beside the month.
void TestChecklists::goalParts()
{
    PageEngine canvas;
    RecordingDevice device;
    drawPage(device, canvas, 52, QDate(2027, 3, 1));

    QStringList order = { "Goal", "Why", "Steps", "Deadline", "Reward" };
    // Starts above the page so that the first part passes. The comparison is strict, so two parts
    // on one line fail.
    double previous = -1;
    for (const QString &part : order) {
        const DrawCall *call = textCall(device, part);
        QVERIFY2(call, qPrintable(part));
        QVERIFY2(call->baseline.y() > previous, qPrintable(part));
        previous = call->baseline.y();
    }
    const DrawCall *steps = textCall(device, QStringLiteral("Steps"));
    const DrawCall *deadline = textCall(device, QStringLiteral("Deadline"));
    const double ls = canvas.spacingDots();
    // Two baselines n spacings apart have n - 1 rows between them, one for each step: seven
    // spacings mean six boxes. Rounding takes up small differences in where the baselines sit.
    const int expectedBoxes
            = int(std::lround((deadline->baseline.y() - steps->baseline.y()) / ls)) - 1;
    QCOMPARE(int(checkBoxes(device, canvas).size()), expectedBoxes);

    const DrawCall *month = textCall(device, QStringLiteral("March"));
    QVERIFY(month);
    // The month name has to be lower than the steps' head and to the right of the deadline, which
    // places it beside the fields.
    QVERIFY(month->baseline.y() > steps->baseline.y());
    QVERIFY(month->baseline.x() > deadline->baseline.x());
}

QTEST_MAIN(TestChecklists)
#include "tst_checklists.moc"
