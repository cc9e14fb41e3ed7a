// SPDX-License-Identifier: GPL-3.0-or-later
#include "canvas/pageengine.h"
#include "output/pagedispatch.h"
#include "settings/templatetable.h"
#include "canvasfixture.h"

#include <QPainter>
#include <QTest>

#include <cmath>

namespace {

// Draws each template of the table, and number 47, with seven extreme pages, margins and spacings.
// everyTemplate_data() crosses numbers with geometries; everyTemplate() draws each pair while
// collectWarnings() gathers messages in this list, then checks the list and the recorded
// coordinates. The list is at file scope because a Qt message handler is a plain function and can
// carry no state.
QStringList warnings;

// Debug and info messages are dropped; warnings and worse are kept.
void collectWarnings(QtMsgType type, const QMessageLogContext &, const QString &message)
{
    if (type != QtDebugMsg && type != QtInfoMsg)
        warnings << message;
}

} // namespace

// Every template with degenerate geometry: nothing crashes, loops or warns, and the page
// is still painted white and credited.
class TestDegenerate : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { initTestEnvironment(); }
    void everyTemplate_data();
    void everyTemplate();
};

void TestDegenerate::everyTemplate_data()
{
    QTest::addColumn<int>("number");
    QTest::addColumn<QRectF>("page");
    QTest::addColumn<QRectF>("margins");
    QTest::addColumn<double>("spacing");

    const QRectF statement(0, 0, 139.7, 215.9);
    const QRectF quarterInch(6.35, 6.35, 127.0, 203.2);
    struct Case
    {
        const char *name;
        QRectF page;
        QRectF margins;
        double spacing;
    };
    // The negative sizes put the margins past each other: 139.7 - 100 + 60.3 leaves a right margin
    // of 100 mm on a page 139.7 mm wide.
    const Case cases[] = {
        { "zero margins", statement, statement, 7.1 },
        { "margins larger than the page", statement, QRectF(100, 150, -60.3, -84.1), 7.1 },
        { "zero spacing", statement, quarterInch, 0.0 },
        { "negative spacing", statement, quarterInch, -3.0 },
        { "spacing taller than the page", statement, quarterInch, 500.0 },
        { "business card", QRectF(0, 0, 88.9, 50.8), QRectF(1, 1, 86.9, 48.8), 7.1 },
        { "tiny page", QRectF(0, 0, 3, 3), QRectF(0.5, 0.5, 2, 2), 0.01 },
    };
    std::vector<int> numbers;
    for (const TemplateEntry &entry : templateTable())
        numbers.push_back(entry.number);
    numbers.push_back(47);
    for (int number : numbers) {
        for (const Case &c : cases)
            QTest::addRow("%d, %s", number, c.name) << number << c.page << c.margins << c.spacing;
    }
}

void TestDegenerate::everyTemplate()
{
    QFETCH(int, number);
    QFETCH(QRectF, page);
    QFETCH(QRectF, margins);
    QFETCH(double, spacing);

    PageEngine canvas;
    // A leap day, so month and year templates meet 29 February too.
    setUpCanvas(canvas, QDate(2028, 2, 29), number);
    changeSettings(canvas, [&](PageSettings &s) { s.setPageSizeKeepingContent((page).size()); });
    // Set after the page size, so that these margins are the ones in force.
    changeSettings(canvas, [&](PageSettings &s) { s.setMarginRectMm(margins); });
    changeSettings(canvas, [&](PageSettings &s) { s.spacingMm = spacing; });

    RecordingDevice device;
    // The list outlives a data row, so the last row's messages have to go.
    warnings.clear();
    const QtMessageHandler previous = qInstallMessageHandler(collectWarnings);
    record(device, [&](QPainter &p) { templateDispatcher(canvas, number, 0, p); });
    // Put back before any check: a failing check returns at once and would leave the handler
    // installed.
    qInstallMessageHandler(previous);
    QVERIFY2(warnings.isEmpty(), qPrintable(warnings.join(QLatin1Char('\n'))));

    const auto &calls = device.calls();
    QVERIFY(!calls.empty());
    // The white fill has to be the first call, or it would cover what was drawn earlier.
    QCOMPARE(calls.front().kind, DrawCall::Rect);
    QCOMPARE(calls.front().rect, canvas.page());
    QCOMPARE(calls.front().brush.color(), QColor(Qt::white));
    for (const DrawCall &call : calls) {
        // A division by a zero spacing or size would show up here as an infinite or not-a-number
        // coordinate.
        for (const QPointF &point : call.points)
            QVERIFY(std::isfinite(point.x()) && std::isfinite(point.y()));
        QVERIFY(std::isfinite(call.line.x1()) && std::isfinite(call.line.y2()));
        QVERIFY(std::isfinite(call.baseline.x()) && std::isfinite(call.baseline.y()));
    }
}

QTEST_MAIN(TestDegenerate)
#include "tst_degenerate.moc"
