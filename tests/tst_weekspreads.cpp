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
    const double pageWidth = canvas.page().width();
    return QRectF(2 * pageWidth - m.width() - m.x(), m.y(), m.width(), m.height());
}

// The spread of number for the week from date, on the start-up settings changed by change.
void drawSpread(RecordingDevice &device, PageEngine &canvas, int number, const QDate &date,
                const std::function<void(PageSettings &)> &change = {})
{
    setUpCanvas(canvas, date, number);
    if (change)
        changeSettings(canvas, change);
    canvas.setDate(date);
    record(device, [&](QPainter &p) { templateDispatcher(canvas, number, 0, p); });
}

std::vector<DrawCall> textsIn(const RecordingDevice &device, const QRectF &box,
                              const QString &family = QStringLiteral("Blue Highway"))
{
    return device.select([&](const DrawCall &c) {
        return c.kind == DrawCall::Text && c.font.family() == family && inside(c.baseline, box);
    });
}

// A quarter of the frame, short of the next column's left edge, where its texts start.
double columnWidth(const QRectF &frame)
{
    return frame.width() / 4 - 1;
}

// Where the k-th day or note of a page stands: a band's first row for 111, a column's name
// row for the others.
QRectF slotBox(const PageEngine &canvas, int number, bool leftPage, int k)
{
    const QRectF f = frameOf(canvas, leftPage);
    const double ls = canvas.spacingDots();
    if (number == 111) {
        const int rowsPerBand = (int(std::floor(f.height() / ls)) - 1) / 4;
        return QRectF(f.x(), f.y() + ls + k * rowsPerBand * ls, f.width(), ls);
    }
    return QRectF(f.x() + k * f.width() / 4, f.y() + ls, columnWidth(f), ls);
}

// The rows of a column's body: under the name, number and the rule that closes them.
QRectF columnBody(const PageEngine &canvas, bool leftPage, int k)
{
    const QRectF f = frameOf(canvas, leftPage);
    const double ls = canvas.spacingDots();
    return QRectF(f.x() + k * f.width() / 4, f.y() + 3 * ls, columnWidth(f), f.height() - 3 * ls);
}

std::vector<double> horizontalRules(const RecordingDevice &device, const QRectF &f,
                                    const QColor &colour)
{
    std::vector<double> heights;
    for (const DrawCall &c : device.select(DrawCall::Line)) {
        if (near(c.line.x1(), f.x()) && near(c.line.dx(), f.width()) && near(c.line.dy(), 0)
            && c.pen.color() == colour)
            heights.push_back(c.line.y1());
    }
    std::sort(heights.begin(), heights.end());
    return heights;
}

} // namespace

class TestWeekSpreads : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { initTestEnvironment(); }

    void daysInWeekOrder_data();
    void daysInWeekOrder();
    void horizontalBands_data();
    void horizontalBands();
    void hourLabels_data();
    void hourLabels();
    void notesMonth_data();
    void notesMonth();
    void checkBoxOnEveryRule();
    void nextWeekInTheWordsFont();
};

void TestWeekSpreads::daysInWeekOrder_data()
{
    QTest::addColumn<int>("number");
    QTest::addColumn<int>("weekStart");
    QTest::addColumn<QDate>("date");
    QTest::addColumn<QString>("last");
    const std::pair<int, const char *> spreads[]
            = { { 111, "Notes" }, { 112, "Notes" }, { 115, "Next Week" } };
    for (const auto &[number, last] : spreads) {
        QTest::addRow("%d from Monday", number)
                << number << int(Qt::Monday) << QDate(2027, 1, 4) << QString::fromLatin1(last);
        QTest::addRow("%d from Sunday", number)
                << number << int(Qt::Sunday) << QDate(2027, 1, 3) << QString::fromLatin1(last);
        QTest::addRow("%d from Thursday, across New Year", number)
                << number << int(Qt::Thursday) << QDate(2026, 12, 31) << QString::fromLatin1(last);
    }
}

// The first four days of the week on the left page, the last three and the notes on the right,
// each with its name and its number in Monaco, in the order of the week from its first day.
void TestWeekSpreads::daysInWeekOrder()
{
    QFETCH(int, number);
    QFETCH(int, weekStart);
    QFETCH(QDate, date);
    QFETCH(QString, last);
    PageEngine canvas;
    RecordingDevice device;
    drawSpread(device, canvas, number, date,
               [&](PageSettings &s) { s.weekStart = Qt::DayOfWeek(weekStart); });

    for (int i = 0; i < 7; ++i) {
        const QDate day = date.addDays(i);
        const bool leftPage = i < 4;
        const QRectF name = slotBox(canvas, number, leftPage, leftPage ? i : i - 4);
        const auto names = textsIn(device, name);
        QVERIFY2(std::any_of(names.begin(), names.end(),
                             [&](const DrawCall &c) {
                                 return c.text == day.toString(QStringLiteral("dddd"));
                             }),
                 qPrintable(day.toString()));
        // The number stands with the name in a band, under it in a column.
        const QRectF numberBox = number == 111 ? name : name.translated(0, canvas.spacingDots());
        const auto numbers = textsIn(device, numberBox, QStringLiteral("Monaco"));
        QCOMPARE(int(numbers.size()), 1);
        QCOMPARE(numbers.front().text, QString::number(day.day()));
    }
    const auto notes = textsIn(device, slotBox(canvas, number, false, 3));
    QCOMPARE(int(notes.size()), 1);
    QCOMPARE(notes.front().text, last);
}

void TestWeekSpreads::horizontalBands_data()
{
    QTest::addColumn<double>("spacingMm");
    QTest::addColumn<double>("heightMm");
    QTest::addColumn<int>("rowsPerBand");
    // Statement's frame, 203.2 mm: 28 spacings of 7.1 mm, one for the heading.
    QTest::newRow("college on Statement") << 7.1 << 203.2 << 6;
    QTest::newRow("narrow on Statement") << 6.35 << 203.2 << 7;
    QTest::newRow("wide, one spacing short of a row more") << 8.7 << 8.7 * 8.9 << 1;
    QTest::newRow("too short for a band") << 8.7 << 8.7 * 4.5 << 0;
}

// Four bands of whole spacings under the heading row on both pages: a grey 0 rule over each
// band and under the last, grey 2 rules one spacing apart inside them.
void TestWeekSpreads::horizontalBands()
{
    QFETCH(double, spacingMm);
    QFETCH(double, heightMm);
    QFETCH(int, rowsPerBand);
    PageEngine canvas;
    RecordingDevice device;
    drawSpread(device, canvas, 111, QDate(2027, 1, 4), [&](PageSettings &s) {
        s.spacingMm = spacingMm;
        s.setMarginRectMm(QRectF(6.35, 6.35, 127.0, heightMm));
    });
    const double ls = canvas.spacingDots();
    for (bool leftPage : { true, false }) {
        const QRectF f = frameOf(canvas, leftPage);
        const auto heads = horizontalRules(device, f, canvas.greys()[0]);
        const auto rules = horizontalRules(device, f, canvas.greys()[2]);
        if (rowsPerBand == 0) {
            QVERIFY(heads.empty() && rules.empty());
            continue;
        }
        QCOMPARE(int(heads.size()), 5);
        for (int k = 0; k <= 4; ++k)
            QVERIFY(near(heads[size_t(k)], f.y() + ls + k * rowsPerBand * ls));
        QCOMPARE(int(rules.size()), 4 * (rowsPerBand - 1));
        for (double y : rules) {
            const double row = (y - f.y()) / ls;
            QVERIFY(near(row, std::round(row)));
            QVERIFY(y > heads.front() && y < heads.back());
        }
    }
}

void TestWeekSpreads::hourLabels_data()
{
    QTest::addColumn<int>("clock");
    QTest::addColumn<QTime>("start");
    QTest::addColumn<QStringList>("first");
    QTest::newRow("none") << 0 << QTime(8, 0) << QStringList();
    QTest::newRow("12-hour") << 1 << QTime(10, 0) << QStringList { "10", "11", "12", "1", "2" };
    QTest::newRow("24-hour past midnight")
            << 2 << QTime(22, 0) << QStringList { "22", "23", "0", "1", "2" };
}

// Every day column of the vertical week counts hours down from the first appointment on the
// chosen clock, a label a row but the last; the to-do columns carry no hours.
void TestWeekSpreads::hourLabels()
{
    QFETCH(int, clock);
    QFETCH(QTime, start);
    QFETCH(QStringList, first);
    for (int number : { 112, 115 }) {
        PageEngine canvas;
        RecordingDevice device;
        drawSpread(device, canvas, number, QDate(2027, 1, 4), [&](PageSettings &s) {
            s.clock = clock;
            s.firstAppointment = start;
        });
        const int rows
                = int(std::floor(columnBody(canvas, true, 0).height() / canvas.spacingDots()));
        for (int k = 0; k < 7; ++k) {
            const bool leftPage = k < 4;
            auto labels = textsIn(device, columnBody(canvas, leftPage, leftPage ? k : k - 4));
            std::sort(labels.begin(), labels.end(), [](const DrawCall &a, const DrawCall &b) {
                return a.baseline.y() < b.baseline.y();
            });
            if (number == 115 || clock == 0) {
                QVERIFY(labels.empty());
                continue;
            }
            QCOMPARE(int(labels.size()), rows - 1);
            for (int i = 0; i < first.size(); ++i)
                QCOMPARE(labels[size_t(i)].text, first[i]);
        }
    }
}

void TestWeekSpreads::notesMonth_data()
{
    QTest::addColumn<QDate>("date");
    QTest::addColumn<QString>("month");
    QTest::newRow("within January") << QDate(2027, 1, 4) << "January";
    QTest::newRow("last day in February") << QDate(2027, 1, 29) << "February";
}

// The notes column of the vertical week ends in a small month of the week's last day.
void TestWeekSpreads::notesMonth()
{
    QFETCH(QDate, date);
    QFETCH(QString, month);
    PageEngine canvas;
    RecordingDevice device;
    drawSpread(device, canvas, 112, date);
    const QRectF body = columnBody(canvas, false, 3);
    const QRectF foot(body.x(), body.center().y(), body.width(), body.height() / 2);
    const auto title = device.select([&](const DrawCall &c) {
        return c.kind == DrawCall::Text && c.text == month && inside(c.baseline, foot);
    });
    QCOMPARE(int(title.size()), 1);
    const QString lastDay = QString::number(date.addDays(6).daysInMonth());
    const auto numbers = textsIn(device, foot, QStringLiteral("Monaco"));
    QCOMPARE(int(std::count_if(numbers.begin(), numbers.end(),
                               [&](const DrawCall &c) { return c.text == lastDay; })),
             1);
}

// Each of the eight to-do columns has a check box in every row, on the row's rule.
void TestWeekSpreads::checkBoxOnEveryRule()
{
    PageEngine canvas;
    RecordingDevice device;
    drawSpread(device, canvas, 115, QDate(2027, 1, 4));
    const double ls = canvas.spacingDots();
    for (bool leftPage : { true, false }) {
        for (int k = 0; k < 4; ++k) {
            const QRectF body = columnBody(canvas, leftPage, k);
            const int rows = int(std::floor(body.height() / ls));
            const auto boxes = device.select([&](const DrawCall &c) {
                return c.kind == DrawCall::Rect && c.pen.color() == canvas.greys()[0]
                        && c.brush.color() == Qt::white && near(c.rect.width(), 0.6 * ls)
                        && body.contains(c.rect);
            });
            QCOMPARE(int(boxes.size()), rows);
            for (const DrawCall &box : boxes) {
                QVERIFY(near(box.rect.x(), body.x()));
                const double row = (box.rect.bottom() + 0.2 * ls - body.y()) / ls;
                QVERIFY(near(row, std::round(row)));
            }
        }
    }
    // Under "Next Week" its dates.
    const auto dates = textsIn(device, slotBox(canvas, 115, false, 3).translated(0, ls));
    QCOMPARE(int(dates.size()), 1);
    QCOMPARE(dates.front().text, QStringLiteral("11 Jan - 17 Jan"));
}

// The next week's dates are words of the page: in the chosen font of words, whatever font the
// day columns' numbers were drawn in before them.
void TestWeekSpreads::nextWeekInTheWordsFont()
{
    PageEngine canvas;
    RecordingDevice device;
    drawSpread(device, canvas, 115, QDate(2027, 1, 4),
               [](PageSettings &s) { s.wordsFont = QStringLiteral("DejaVu Serif"); });
    const double ls = canvas.spacingDots();
    const auto dates = textsIn(device, slotBox(canvas, 115, false, 3).translated(0, ls),
                               QStringLiteral("DejaVu Serif"));
    QCOMPARE(int(dates.size()), 1);
    QCOMPARE(dates.front().text, QStringLiteral("11 Jan - 17 Jan"));
}

QTEST_MAIN(TestWeekSpreads)
#include "tst_weekspreads.moc"
