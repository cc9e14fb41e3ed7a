// SPDX-License-Identifier: GPL-3.0-or-later
#include "canvas/pageengine.h"
#include "output/pagedispatch.h"
#include "canvasfixture.h"
#include "templates/weekpage.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QTest>

namespace {

// Checks the single-page week layout in its two forms, ruled lines (template 10) and one box per
// day (template 11): how the lines are shared among seven days, which years the title names, and
// which side of the spread a week falls on. The first two tests call drawWeekPage directly; the
// last goes through templateDispatcher, which has to choose the side. The spacing below is used to
// size frames by line count and must equal the canvas's own, which linesPerDay confirms before it
// measures anything.
constexpr qreal spacingMm = 7.1;
// Qt lays text out in 1/64 pixel steps.
constexpr qreal textTolerance = 1.0 / 32;

// A content rectangle holding nLines whole lines and a fraction of one more.
void setLines(PageEngine &canvas, int nLines)
{
    // The extra 3 mm, about 0.42 of a spacing, keep rounding in the conversion to dots from
    // changing the count: 57 lines make 407.7 mm, or 57.4 spacings.
    changeSettings(canvas, [&](PageSettings &s) { s.setMarginRectMm(QRectF(6.35, 6.35, 127.0, nLines * spacingMm + 3.0)); });
}

bool isGrey0Outline(const DrawCall &call, const PageEngine &canvas)
{
    return call.kind == DrawCall::Rect && call.pen.color() == canvas.greys()[0] && !call.hasBrush();
}

// The seven day labels, in drawing order.
std::vector<DrawCall> dayLabels(const RecordingDevice &device, const QDate &first)
{
    // A day whose label is missing or occurs more than once is left out, so a size of 7 proves
    // each label unique. Callers check the size before using an index as a day.
    std::vector<DrawCall> labels;
    for (int i = 0; i < 7; ++i) {
        const QString label
            = PageEngine::formatDate(first.addDays(i), QStringLiteral(" ddd d MMM"));
        const auto found = device.texts(label);
        if (found.size() == 1)
            labels.push_back(found.front());
    }
    return labels;
}

qreal textRight(const DrawCall &text)
{
    // The advance is in the font's own units and the baseline in device coordinates, hence the
    // scaling by m11. This holds for text that is not rotated.
    return text.baseline.x()
        + QFontMetricsF(text.font).horizontalAdvance(text.text) * text.transform.m11();
}

} // namespace

class TestWeekPage : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { initTestEnvironment(); }
    void linesPerDay_data();
    void linesPerDay();
    void title_data();
    void title();
    void sides_data();
    void sides();
};

// One line goes to the title and the rest are divided by seven, rounded down: 57 gives 56 / 7 = 8,
// 63 leaves six over, 64 gives 9. Below 8 lines a day gets none.
void TestWeekPage::linesPerDay_data()
{
    QTest::addColumn<int>("nLines");
    QTest::addColumn<int>("perDay");

    QTest::newRow("57 lines") << 57 << 8;
    QTest::newRow("63 lines, six left empty") << 63 << 8;
    QTest::newRow("64 lines") << 64 << 9;
    QTest::newRow("8 lines") << 8 << 1;
    QTest::newRow("7 lines") << 7 << 0;
    QTest::newRow("1 line") << 1 << 0;
}

void TestWeekPage::linesPerDay()
{
    QFETCH(int, nLines);
    QFETCH(int, perDay);
    const QDate monday(2009, 6, 8);
    PageEngine canvas;
    setUpCanvas(canvas, monday, 10);
    setLines(canvas, nLines);
    const QRectF r = canvas.margins();
    const qreal line = canvas.spacingDots();
    QCOMPARE(int(r.height() / line), nLines);

    for (const bool lined : { true, false }) {
        RecordingDevice device;
        record(device, [&](QPainter &p) { drawWeekPage(canvas, p, true, lined); });

        const auto labels = dayLabels(device, monday);
        QCOMPARE(labels.size(), size_t(7));
        // With no lines per day the labels still have to be drawn, all on the same baseline.
        for (int i = 1; i < 7; ++i)
            QVERIFY(near(labels[i].baseline.y() - labels[0].baseline.y(), i * perDay * line,
                         textTolerance));

        const auto outlines
            = device.select([&](const DrawCall &c) { return isGrey0Outline(c, canvas); });
        if (lined) {
            // Each day's first line holds its label and has no outline: 57 lines give 7 * 7 = 49
            // rows, 8 lines give none.
            QCOMPARE(int(outlines.size()), 7 * qMax(0, perDay - 1));
            int k = 0;
            // k follows the drawing order, day by day and downwards within a day. With 8 lines per
            // day, row j = 3 of day i = 2 lies 1 + 16 + 3 = 20 lines below the frame's top.
            for (int i = 0; i < 7; ++i) {
                for (int j = 1; j < perDay; ++j, ++k) {
                    const QRectF &row = outlines[k].rect;
                    QVERIFY(near(row.y(), r.y() + line + i * perDay * line + j * line));
                    QVERIFY(near(row.height(), line));
                    QVERIFY(near(row.x(), r.x()) && near(row.width(), r.width()));
                }
            }
        } else {
            // A box includes the label's line, so even one line per day gives seven boxes, where
            // the ruled form has no rows.
            QCOMPARE(int(outlines.size()), perDay > 0 ? 7 : 0);
            for (size_t i = 0; i < outlines.size(); ++i) {
                const QRectF &box = outlines[i].rect;
                QVERIFY(near(box.y(), r.y() + line + i * perDay * line));
                QVERIFY(near(box.height(), perDay * line));
                // Consecutive boxes share their horizontal edge.
                if (i > 0)
                    QVERIFY(near(box.top(), outlines[i - 1].rect.bottom()));
            }
        }
    }
}

// The seventh day, six after the date, decides on the second year: from 25 December it is the
// 31st, from 26 December it is 1 January 2010.
void TestWeekPage::title_data()
{
    QTest::addColumn<QDate>("date");
    QTest::addColumn<QString>("years");

    QTest::newRow("inside one year") << QDate(2009, 12, 21) << QStringLiteral("2009");
    QTest::newRow("ends on 31 December") << QDate(2009, 12, 25) << QStringLiteral("2009");
    QTest::newRow("ends on 1 January") << QDate(2009, 12, 26) << QStringLiteral("2009 - 2010");
    QTest::newRow("from 28 December") << QDate(2009, 12, 28) << QStringLiteral("2009 - 2010");
    QTest::newRow("starts on 1 January") << QDate(2010, 1, 1) << QStringLiteral("2010");
}

void TestWeekPage::title()
{
    QFETCH(QDate, date);
    QFETCH(QString, years);
    PageEngine canvas;
    setUpCanvas(canvas, date, 10);
    RecordingDevice device;
    record(device, [&](QPainter &p) { drawWeekPage(canvas, p, true, true); });

    const auto title
        = device.texts(QStringLiteral(" Weekly Planning: ") + years + QLatin1Char(' '));
    // Has to pass before front() is used; on failure QCOMPARE leaves the test.
    QCOMPARE(title.size(), size_t(1));
    QCOMPARE(title.front().pen.color(), QColor(Qt::white));
    // White letters end a visible gap inside their band.
    const QRectF band(canvas.margins().x(), canvas.margins().y(), canvas.margins().width(),
                      canvas.spacingDots());
    const QRectF ink = device.inkRect(title.front());
    QVERIFY(ink.top() > band.top() + canvas.pen() && ink.bottom() < band.bottom() - canvas.pen());
    // The week starts on the date itself, whatever the first day of the week.
    QCOMPARE(dayLabels(device, date).size(), size_t(7));
}

// Sides alternate by whole weeks since the start date: 6 / 7 = 0 is left, 7 / 7 and 13 / 7 = 1 are
// right, 14 / 7 = 2 is left again.
void TestWeekPage::sides_data()
{
    QTest::addColumn<int>("templateNumber");
    QTest::addColumn<int>("daysAfterStart");
    QTest::addColumn<bool>("leftPage");

    QTest::newRow("lines, week of the start") << 10 << 6 << true;
    QTest::newRow("lines, next week") << 10 << 7 << false;
    QTest::newRow("block, next week") << 11 << 13 << false;
    QTest::newRow("block, two weeks on") << 11 << 14 << true;
}

void TestWeekPage::sides()
{
    QFETCH(int, templateNumber);
    QFETCH(int, daysAfterStart);
    QFETCH(bool, leftPage);
    const QDate start(2009, 6, 1);
    const QDate date = start.addDays(daysAfterStart);
    PageEngine canvas;
    // The canvas is set up on the start date and only then moved to the date shown, so the weeks
    // between the two can decide the side.
    setUpCanvas(canvas, start, templateNumber);
    canvas.setDate(date);
    // Unequal margins, so that the mirrored frame differs from the left-hand one.
    changeSettings(canvas, [&](PageSettings &s) { s.setMarginRectMm(QRectF(15.0, 6.35, 115.0, 200.0)); });
    const QRectF frame = canvas.pageFrame(leftPage);
    // Were both frames at the same x, the checks below would pass on either side and prove
    // nothing.
    QVERIFY(!near(frame.x(), canvas.pageFrame(!leftPage).x()));

    RecordingDevice device;
    record(device, [&](QPainter &p) { templateDispatcher(canvas, templateNumber, 0, p); });

    auto texts = dayLabels(device, date);
    QCOMPARE(texts.size(), size_t(7));
    const auto title = device.select([](const DrawCall &c) {
        return c.kind == DrawCall::Text && c.text.startsWith(QLatin1String(" Weekly Planning: "));
    });
    QCOMPARE(title.size(), size_t(1));
    texts.push_back(title.front());
    // Text begins at the frame's left edge on a left page and ends at its right edge on a right
    // page. The right end is computed from font metrics, hence the wider tolerance of one dot.
    for (const DrawCall &text : texts) {
        if (leftPage)
            QVERIFY(near(text.baseline.x(), frame.x(), textTolerance));
        else
            QVERIFY2(near(textRight(text), frame.right(), 1.0), qPrintable(text.text));
    }

    // Rows and boxes span the full width of the page's own frame.
    const auto outlines
        = device.select([&](const DrawCall &c) { return isGrey0Outline(c, canvas); });
    QVERIFY(!outlines.empty());
    for (const DrawCall &outline : outlines)
        QVERIFY(near(outline.rect.x(), frame.x()) && near(outline.rect.width(), frame.width()));
}

QTEST_MAIN(TestWeekPage)
#include "tst_weekpage.moc"
