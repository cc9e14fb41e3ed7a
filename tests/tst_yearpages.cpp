// SPDX-License-Identifier: GPL-3.0-or-later
#include "canvas/pageengine.h"
#include "output/pagedispatch.h"
#include "canvasfixture.h"

#include <QPainter>
#include <QTest>

#include <cmath>

namespace {

// Positions and sizes are compared with near, so rounding differences pass, while kind, text and
// colours must match exactly. Fonts and pen widths take no part.
bool sameCall(const DrawCall &a, const DrawCall &b)
{
    return a.kind == b.kind && a.text == b.text && near(a.rect.x(), b.rect.x())
        && near(a.rect.y(), b.rect.y()) && near(a.rect.width(), b.rect.width())
        && near(a.rect.height(), b.rect.height()) && near(a.baseline.x(), b.baseline.x())
        && near(a.baseline.y(), b.baseline.y()) && a.pen.color() == b.pen.color()
        && a.brush.color() == b.brush.color();
}

// True when the page drew January to December of year as small calendars in block, exactly
// as drawMiniMonth draws them there.
bool hasTwelveMonths(PageEngine &canvas, const RecordingDevice &page, const QRectF &block, int year)
{
    // The expected calls come from the same engine under its current settings, so this checks
    // where the months sit and in what order they are drawn, not how one month looks.
    RecordingDevice reference;
    record(reference, [&](QPainter &p) {
        const qreal q = block.width() / 3;
        const qreal r = block.height() / 4;
        for (int m = 0; m < 12; ++m) {
            const int col = m % 3;
            // Columns start at 0, 1.01q and 2.02q and are 0.98q wide. That leaves gaps of 0.03q
            // and ends the last column at exactly 3q, the right edge of block.
            canvas.drawMiniMonth(
                p, QDate(year, m + 1, 1),
                QRectF(block.x() + col * q + 0.01 * col * q, block.y() + (m / 3) * r, 0.98 * q, r),
                false);
        }
    });
    const auto &want = reference.calls();
    const auto &got = page.calls();
    // Looks for want as one unbroken run anywhere in the page's calls. The bound is a sum because
    // got.size() - want.size() would wrap around when the page has fewer calls than the reference.
    for (size_t start = 0; start + want.size() <= got.size(); ++start) {
        size_t k = 0;
        while (k < want.size() && sameCall(got[start + k], want[k]))
            ++k;
        if (k == want.size())
            return true;
    }
    return false;
}

// The top of the body: half a line below the grey band under the title.
qreal bodyTop(const PageEngine &canvas, const RecordingDevice &page)
{
    const auto gradients = page.select([](const DrawCall &c) {
        return c.kind == DrawCall::Rect && c.brush.gradient() != nullptr;
    });
    // NaN stands for a missing band, since front() on an empty vector is undefined.
    return gradients.empty() ? qQNaN() : gradients.front().rect.bottom() + canvas.spacingDots() / 2;
}

// The label boxes of the header bands whose label is text, by their top edge.
std::vector<QRectF> headerLabels(const RecordingDevice &page, const QString &text)
{
    // A label counts only if its baseline lies inside a white box with a visible, non-white
    // outline, so the same text elsewhere, such as in a title, adds nothing. Each matching text
    // and box pair adds an entry, hence the callers' checks for exactly one.
    std::vector<QRectF> labels;
    for (const DrawCall &label : page.texts(text)) {
        for (const DrawCall &box : page.select([&](const DrawCall &c) {
                 return c.kind == DrawCall::Rect && c.hasPen() && c.pen.color() != Qt::white
                     && c.brush.color() == Qt::white && c.rect.contains(label.baseline);
             }))
            labels.push_back(box.rect);
    }
    return labels;
}

// Rows are recognised by having no fill and the grey at index 3. They come back in drawing order,
// which the tests rely on when indexing them.
std::vector<DrawCall> specialDatesRows(const PageEngine &canvas, const RecordingDevice &page)
{
    return page.select([&](const DrawCall &c) {
        return c.kind == DrawCall::Rect && !c.hasBrush() && c.pen.color() == canvas.greys()[3];
    });
}

} // namespace

class TestYearPages : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { initTestEnvironment(); }
    void oneYear_data();
    void oneYear();
    void twoYears_data();
    void twoYears();
};

void TestYearPages::oneYear_data()
{
    QTest::addColumn<QDate>("date");
    QTest::addColumn<qreal>("contentHeightMm");

    // Dates at the start, middle and end of the year must all give the same January to December
    // page.
    QTest::newRow("1 January") << QDate(2009, 1, 1) << 203.2;
    QTest::newRow("15 June") << QDate(2009, 6, 15) << 203.2;
    QTest::newRow("31 December") << QDate(2009, 12, 31) << 203.2;
    QTest::newRow("no room for a row") << QDate(2009, 6, 15) << 60.0;
}

void TestYearPages::oneYear()
{
    QFETCH(QDate, date);
    QFETCH(qreal, contentHeightMm);
    PageEngine canvas;
    setUpCanvas(canvas, date, 30);
    // The margins must change before r is read, or the expected positions would describe another
    // area than the one drawn.
    changeSettings(canvas, [&](PageSettings &s) { s.setMarginRectMm(QRectF(6.35, 6.35, 127.0, contentHeightMm)); });
    const QRectF r = canvas.margins();
    const qreal line = canvas.spacingDots();
    RecordingDevice page;
    record(page, [&](QPainter &p) { templateDispatcher(canvas, 30, 0, p); });

    const auto title = page.texts(QStringLiteral("2009"));
    QCOMPARE(title.size(), size_t(1));
    // The cast drops the fraction: a height of 1000 gives 54.5 and so 54 pixels.
    QCOMPARE(title.front().font.pixelSize(), int(3 * r.height() / 55));

    const qreal y0 = bodyTop(canvas, page);
    const QRectF block(r.x(), y0, r.width(), 0.75 * (r.bottom() - y0));
    QVERIFY(hasTwelveMonths(canvas, page, block, 2009));

    const auto header = headerLabels(page, QStringLiteral("Special Dates"));
    QCOMPARE(header.size(), size_t(1));
    const qreal top = block.bottom() + line / 2;
    QVERIFY(near(header.front().y(), top));

    const auto rows = specialDatesRows(canvas, page);
    const int fitting = int(std::floor((r.bottom() - top - 1.5 * line) / line));
    QCOMPARE(int(rows.size()), qMax(1, fitting));
    // Makes sure this data row really reaches the minimum of one; otherwise the qMax above would
    // go untested.
    if (QByteArray(QTest::currentDataTag()) == "no room for a row")
        QVERIFY(fitting < 1);
    for (size_t k = 0; k < rows.size(); ++k) {
        QVERIFY(near(rows[k].rect.y(), top + 1.5 * line + k * line, 1e-3));
        QVERIFY(near(rows[k].rect.width(), r.width()));
    }
}

void TestYearPages::twoYears_data()
{
    QTest::addColumn<QDate>("date");

    QTest::newRow("1 January") << QDate(2008, 1, 1);
    QTest::newRow("29 February") << QDate(2008, 2, 29);
    QTest::newRow("31 December") << QDate(2008, 12, 31);
}

void TestYearPages::twoYears()
{
    QFETCH(QDate, date);
    PageEngine canvas;
    setUpCanvas(canvas, date, 31);
    const QRectF r = canvas.margins();
    const qreal line = canvas.spacingDots();
    RecordingDevice page;
    record(page, [&](QPainter &p) { templateDispatcher(canvas, 31, 0, p); });

    QCOMPARE(page.texts(QStringLiteral("2008-2009")).size(), size_t(1));

    const qreal y0 = bodyTop(canvas, page);
    // The body is cut to whole lines: 1010 dots at 20 per line give 1000.
    const qreal body = std::floor((r.bottom() - y0) / line) * line;
    // Slightly less than two thirds, which leaves a gap before the Special Dates column: at width
    // 300 the calendars end at 190 and the column starts at 200.
    const qreal yearWidth = 1.9 * r.width() / 3;
    const auto first = headerLabels(page, QStringLiteral("2008"));
    const auto second = headerLabels(page, QStringLiteral("2009"));
    QCOMPARE(first.size(), size_t(1));
    QCOMPARE(second.size(), size_t(1));
    QVERIFY(near(first.front().y(), y0));
    QVERIFY(near(second.front().y(), y0 + body / 2));

    const qreal firstTop = y0 + line + line / 8;
    QVERIFY(hasTwelveMonths(canvas, page,
                            QRectF(r.x(), firstTop, yearWidth, y0 + body / 2 - firstTop), 2008));
    const qreal secondTop = y0 + body / 2 + line + line / 8;
    QVERIFY(hasTwelveMonths(canvas, page,
                            QRectF(r.x(), secondTop, yearWidth, y0 + body - secondTop), 2009));

    const auto dates = headerLabels(page, QStringLiteral("Special Dates"));
    QCOMPARE(dates.size(), size_t(1));
    QVERIFY(near(dates.front().x(), r.x() + 2 * r.width() / 3));
    const auto rows = specialDatesRows(canvas, page);
    // Must come before back(), which is undefined on an empty vector.
    QVERIFY(!rows.empty());
    QVERIFY(rows.back().rect.bottom() <= r.bottom() + 1e-6);
    for (const DrawCall &row : rows)
        QVERIFY(near(row.rect.width(), r.width() / 3));
}

QTEST_MAIN(TestYearPages)
#include "tst_yearpages.moc"
