// SPDX-License-Identifier: GPL-3.0-or-later
#include "canvas/pageengine.h"
#include "canvasfixture.h"
#include "events/moonphases.h"
#include "templates/monthpage.h"

#include <QPainter>
#include <QTest>

// Checks which date a moon phase falls on and whether the month page marks it. A table gives
// moonPhaseOn a date and a time zone and expects a phase or None; a loop over January 2027 then
// shows that the days between the phases stay unmarked. The last test records a drawn month page
// and turns the position of each disc back into a date, which it passes to moonPhaseOn again, so
// the drawing is judged by the function the other tests pin down. The metatype declaration lets
// the enum be a column of the table.
Q_DECLARE_METATYPE(MoonPhase)

class TestMoonPhases : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { initTestEnvironment(); }
    void publishedPhases_data();
    void publishedPhases();
    void oneMonth();
    void drawnOnMonthCells_data();
    void drawnOnMonthCells();
};

// Dates of the 2027 phases as almanacs publish them (Central European and Mountain Standard
// Time tables), in the zone of each row: an instant near midnight falls on different dates
// in different zones.
void TestMoonPhases::publishedPhases_data()
{
    QTest::addColumn<QDate>("date");
    QTest::addColumn<QString>("zone");
    QTest::addColumn<MoonPhase>("phase");

    const QString berlin = QStringLiteral("Europe/Berlin");
    const QString denver = QStringLiteral("America/Denver");
    const QString utc = QStringLiteral("UTC");
    QTest::newRow("new, 7 Jan 21:24 CET") << QDate(2027, 1, 7) << berlin << MoonPhase::New;
    QTest::newRow("first quarter, 15 Jan") << QDate(2027, 1, 15) << berlin
                                           << MoonPhase::FirstQuarter;
    // This row and the next two name one instant: 23:23 UTC on 20 February is 16:23 in Denver,
    // seven hours behind, and 00:23 on the 21st in Berlin, one hour ahead.
    QTest::newRow("full, 21 Feb 00:23 CET") << QDate(2027, 2, 21) << berlin << MoonPhase::Full;
    QTest::newRow("the same full moon, 20 Feb 16:23 MST")
            << QDate(2027, 2, 20) << denver << MoonPhase::Full;
    QTest::newRow("the same full moon, 20 Feb 23:23 UTC")
            << QDate(2027, 2, 20) << utc << MoonPhase::Full;
    // Counterpart of the rows above: an answer worked out in UTC instead of the given zone would
    // report Full here.
    QTest::newRow("not the day before in Berlin") << QDate(2027, 2, 20) << berlin
                                                  << MoonPhase::None;
    QTest::newRow("last quarter, 30 Mar 02:54 CEST")
            << QDate(2027, 3, 30) << berlin << MoonPhase::LastQuarter;
    // The instant is 23:51 UTC, so it is still the 6th at UTC-6 and already the 7th at UTC+2, the
    // summer offsets of the two zones.
    QTest::newRow("new, 6 Apr 17:51 MDT") << QDate(2027, 4, 6) << denver << MoonPhase::New;
    QTest::newRow("new, 7 Apr 01:51 CEST") << QDate(2027, 4, 7) << berlin << MoonPhase::New;
    QTest::newRow("full, 13 Nov 20:26 MST") << QDate(2027, 11, 13) << denver
                                            << MoonPhase::Full;
    QTest::newRow("full, 14 Nov 04:26 CET") << QDate(2027, 11, 14) << berlin
                                            << MoonPhase::Full;
    QTest::newRow("last quarter, 20 Dec 02:11 MST")
            << QDate(2027, 12, 20) << denver << MoonPhase::LastQuarter;
    QTest::newRow("new, 27 Dec 20:12 UTC") << QDate(2027, 12, 27) << utc << MoonPhase::New;
}

void TestMoonPhases::publishedPhases()
{
    QFETCH(QDate, date);
    QFETCH(QString, zone);
    QFETCH(MoonPhase, phase);
    QCOMPARE(moonPhaseOn(date, QTimeZone(zone.toUtf8())), phase);
}

// January 2027 in Berlin: the four phases on their days, no other day marked.
void TestMoonPhases::oneMonth()
{
    const QTimeZone berlin("Europe/Berlin");
    // Day and phase are kept together, so one comparison catches a missing, extra or shifted day
    // as well as a wrong phase.
    QList<QPair<int, MoonPhase>> marked;
    for (int day = 1; day <= 31; ++day) {
        const MoonPhase phase = moonPhaseOn(QDate(2027, 1, day), berlin);
        if (phase != MoonPhase::None)
            marked.append({ day, phase });
    }
    const QList<QPair<int, MoonPhase>> expected = { { 7, MoonPhase::New },
                                                    { 15, MoonPhase::FirstQuarter },
                                                    { 22, MoonPhase::Full },
                                                    { 29, MoonPhase::LastQuarter } };
    QCOMPARE(marked, expected);
}

void TestMoonPhases::drawnOnMonthCells_data()
{
    QTest::addColumn<bool>("moon");
    QTest::addColumn<int>("discs");

    QTest::newRow("on") << true << 4;
    QTest::newRow("off") << false << 0;
}

// One disc in each of the four phase days' cells, in their top band.
void TestMoonPhases::drawnOnMonthCells()
{
    QFETCH(bool, moon);
    QFETCH(int, discs);
    PageEngine canvas;
    setUpCanvas(canvas, QDate(2027, 1, 1), 20);
    changeSettings(canvas, [&](PageSettings &settings) {
        settings.moon = moon;
        settings.timeZone = QStringLiteral("Europe/Berlin");
    });
    // Loaded after the settings are changed, because loadEventCalendar is given them.
    EventCalendar calendar;
    QVERIFY(loadEventCalendar(canvas.settings(), calendar).isEmpty());
    canvas.setEventCalendar(calendar);
    canvas.setDate(QDate(2027, 1, 1));
    RecordingDevice device;
    record(device, [&](QPainter &painter) { drawMonthPage(canvas, painter, true); });
    const std::vector<DrawCall> ellipses = device.select(DrawCall::Ellipse);
    QCOMPARE(int(ellipses.size()), discs);
    // Monday-first January 2027: the 7th is a Thursday in the second row.
    const QRectF r = canvas.margins();
    const qreal c = r.width() / 7;
    const qreal d = c;
    const qreal top = r.y() + r.height() / 11;
    for (const DrawCall &call : ellipses) {
        // Truncation turns the centre of a disc into cell indexes: between 3c and 4c across and
        // between d and 2d below the header gives column 3, row 1, which is 7 January.
        const int column = int((call.rect.center().x() - r.x()) / c);
        const int row = int((call.rect.center().y() - top) / d);
        const QDate date = canvas.monthGridDate(column, row);
        QVERIFY2(moonPhaseOn(date, QTimeZone("Europe/Berlin")) != MoonPhase::None,
                 qPrintable(date.toString(Qt::ISODate)));
        QVERIFY(call.rect.bottom() < top + row * d + d / 5);
    }
}

// The class is declared in a source file, so the moc output has to be included below it.
QTEST_MAIN(TestMoonPhases)
#include "tst_moonphases.moc"
