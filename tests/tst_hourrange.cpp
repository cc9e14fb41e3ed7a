// SPDX-License-Identifier: GPL-3.0-or-later
#include "canvas/pageengine.h"
#include "settings/settingsoptions.h"
#include "settings/templatetable.h"
#include "templates/templateroutines.h"
#include "canvasfixture.h"
#include "settings/printsettings.h"
#include "templates/daypages.h"

#include "templates/hourroom.h"
#include <QPainter>
#include <QTest>

#include <algorithm>

namespace {

// Parses command line arguments as page options into `settings` and returns the resulting message,
// which is empty when the options are taken. The print settings read along the way are thrown
// away, as the tests here look only at the page settings.
QString readOptions(const QStringList &arguments, PageSettings &settings)
{
    PrintSettings print;
    return readPageOptions(SettingsOptions::fromArguments(arguments), settings, print);
}

// The labels of the appointments' hour boxes, top to bottom: texts drawn in squares at the
// column's left edge.
QStringList hourLabels(const RecordingDevice &device, qreal columnX, qreal canvasLine)
{
    // The strip searched is one line wide, with one dot of slack on its left for rounding. The
    // column's heading starts in the same strip, so it is left out by its text.
    std::vector<DrawCall> texts = device.select([columnX, canvasLine](const DrawCall &call) {
        return call.kind == DrawCall::Text && call.baseline.x() >= columnX - 1
            && call.baseline.x() < columnX + canvasLine && call.text != QLatin1String("Appointments");
    });
    // Sorting by baseline makes the result independent of the order in which the labels were
    // drawn.
    std::sort(texts.begin(), texts.end(), [](const DrawCall &a, const DrawCall &b) {
        return a.baseline.y() < b.baseline.y();
    });
    QStringList labels;
    for (const DrawCall &call : texts)
        labels << call.text;
    return labels;
}

} // namespace

// Checks the hour range in three stages: which ranges the options accept, how the day page divides
// its appointments column into rows, and how the week pages label theirs. The drawing tests set
// the hours straight on the canvas, so they don't depend on the option parser, and then inspect
// the calls a `RecordingDevice` captured.
class TestHourRange : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { initTestEnvironment(); }
    void options_data();
    void options();
    void rows_data();
    void rows();
    void weekColumns_data();
    void weekColumns();
};

// Both ends of a range get a row, so 0-23 at half hours needs 23 * 2 + 1 = 47 rows. With room for
// 27, the last hour from 0 is 13, as 13 * 2 + 1 = 27. Rows expecting an error carry -1 for both
// hours, which are then not compared.
void TestHourRange::options_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("error"); // a part of the message; empty when taken
    QTest::addColumn<int>("first");
    QTest::addColumn<int>("last");

    QTest::newRow("taken") << QStringList { "--hours=7-21" } << QString() << 7 << 21;
    QTest::newRow("whole day by the hour")
            << QStringList { "--hours=0-23" } << QString() << 0 << 23;
    // Statement, college ruling: the appointments column holds 27 rows of one line.
    QTest::newRow("too many half hours")
            << QStringList { "--hours=0-23", "--hour-step=30" }
            << "the largest range from 0 that fits is 0-13" << -1 << -1;
    QTest::newRow("too many on a small page")
            << QStringList { "--hours=6-22", "--paper=a7" } << "the largest range from 6" << -1
            << -1;
    // The same 47 rows that fail on the day page are accepted here.
    QTest::newRow("not a day page: no limit")
            << QStringList { "--hours=0-23", "--hour-step=30", "--template=20" } << QString() << 0
            << 23;
    // The week pages' hour columns have their own room.
    QTest::newRow("week blocks: too many")
            << QStringList { "--hours=7-21", "--template=110" }
            << "the largest range from 7 that fits is 7-" << -1 << -1;
    // Ten hourly rows fit a week block, where the fifteen of 7-21 above do not.
    QTest::newRow("week blocks: taken") << QStringList { "--hours=8-17", "--template=110" }
                                        << QString() << 8 << 17;
    QTest::newRow("vertical week: taken") << QStringList { "--hours=6-22", "--template=112" }
                                          << QString() << 6 << 22;
    QTest::newRow("landscape week: too many half hours")
            << QStringList { "--hours=0-23", "--hour-step=30", "--template=114" }
            << "the largest range from 0" << -1 << -1;
    // The remaining rows are malformed whatever the page's room, and each message has to name the
    // rule that was broken.
    QTest::newRow("reversed") << QStringList { "--hours=21-7" } << "e.g. 7-21" << -1 << -1;
    QTest::newRow("past 23") << QStringList { "--hours=7-24" } << "from 0 to 23" << -1 << -1;
    QTest::newRow("no range") << QStringList { "--hours=7" } << "--hours" << -1 << -1;
    QTest::newRow("bad step") << QStringList { "--hour-step=15" } << "60 or 30" << -1 << -1;
}

void TestHourRange::options()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, error);
    QFETCH(int, first);
    QFETCH(int, last);
    PageSettings settings;
    // The start date is appended to the fetched copy of the arguments, so every row is read with
    // the same date.
    const QString message = readOptions(arguments << "--from=2027-03-01", settings);
    if (error.isEmpty()) {
        QVERIFY2(message.isEmpty(), qPrintable(message));
        QCOMPARE(settings.firstHour, first);
        QCOMPARE(settings.lastHour, last);
        // Written back as options, the range reads back the same.
        PageSettings again;
        PrintSettings print;
        // `again` starts from defaults, so a value that `write` leaves out or spells differently
        // shows up as a difference. The comparison covers the whole of the page settings, not just
        // the hours.
        QVERIFY(readPageOptions(SettingsOptions::write(settings, PrintSettings(), true),
                                      again, print)
                        .isEmpty());
        QCOMPARE(again, settings);
    } else {
        QVERIFY2(message.contains(error), qPrintable(message));
    }
}

void TestHourRange::rows_data()
{
    QTest::addColumn<int>("first");
    QTest::addColumn<int>("last");
    QTest::addColumn<int>("step");
    QTest::addColumn<int>("clock");
    QTest::addColumn<QStringList>("labels");

    // On the 12-hour clock the labels start again at 1 after 12, so sorting by text would not give
    // the expected order.
    QTest::newRow("afternoon, 12-hour clock")
            << 11 << 15 << 60 << 1 << QStringList { "11", "12", "1", "2", "3" };
    // Only the half hours between the ends appear: the last hour closes the range and has no ":30"
    // after it.
    QTest::newRow("half hours, 24-hour clock")
            << 7 << 9 << 30 << 2 << QStringList { "7", ":30", "8", ":30", "9" };
    // An empty label list makes the test check just the number of labels and the first and last of
    // them.
    QTest::newRow("widest by the hour") << 0 << 23 << 60 << 2 << QStringList();
}

// The rows run from the first hour to the last and share the column below its header band.
void TestHourRange::rows()
{
    QFETCH(int, first);
    QFETCH(int, last);
    QFETCH(int, step);
    QFETCH(int, clock);
    QFETCH(QStringList, labels);
    PageEngine canvas;
    setUpCanvas(canvas, QDate(2027, 3, 1), 0);
    changeSettings(canvas, [&](PageSettings &settings) {
        settings.firstHour = first;
        settings.lastHour = last;
        settings.hourStep = step;
        settings.clock = clock;
    });
    RecordingDevice device;
    record(device, [&](QPainter &painter) { drawDayPage(canvas, painter, true); });

    const QRectF frame = canvas.pageFrame(true);
    const qreal line = canvas.spacingDots();
    const qreal column = frame.width() * 63 / 128;
    const qreal columnX = frame.right() - column;
    // The header band takes the first one and a half lines of the frame; the rows start below it.
    const qreal top = frame.y() + 1.5 * line;
    // The added one counts the last hour's own row: 7-9 at 30 minutes gives 2 * 60 / 30 + 1 = 5.
    const int rows = (last - first) * 60 / step + 1;
    const qreal height = (frame.bottom() - top) / rows;
    QVERIFY(height >= line);

    // One row outline per step, stacked without gaps down to the frame's foot.
    std::vector<DrawCall> outlines = device.select([&](const DrawCall &call) {
        // Rows are recognised by their computed height and by a left edge just inside the column,
        // so other rectangles on the page are not counted.
        return call.kind == DrawCall::Rect && near(call.rect.height(), height, 1e-3)
            && call.rect.x() > columnX && call.rect.x() < columnX + line;
    });
    // A wrong count ends the test here, before `front()` and `back()` could be called on an empty
    // list.
    QCOMPARE(int(outlines.size()), rows);
    std::sort(outlines.begin(), outlines.end(), [](const DrawCall &a, const DrawCall &b) {
        return a.rect.y() < b.rect.y();
    });
    QVERIFY(near(outlines.front().rect.y(), top, 1e-3));
    QVERIFY(near(outlines.back().rect.bottom(), frame.bottom(), 1e-3));

    const QStringList drawn = hourLabels(device, columnX, line);
    if (labels.isEmpty()) {
        QCOMPARE(drawn.size(), rows);
        QCOMPARE(drawn.first(), QStringLiteral("0"));
        QCOMPARE(drawn.last(), QStringLiteral("23"));
    } else {
        QCOMPARE(drawn, labels);
    }
}

void TestHourRange::weekColumns_data()
{
    QTest::addColumn<int>("number");
    QTest::addColumn<int>("first");
    QTest::addColumn<int>("last");
    QTest::addColumn<int>("step");
    QTest::addColumn<QStringList>("labels");

    for (int number : { 110, 112, 114 }) {
        // Three half-hour labels' worth of repetition matters here: ":30" occurs twice, so the
        // order is checked as well as the set.
        QTest::addRow("%d, half hours", number)
                << number << 8 << 10 << 30 << QStringList { "8", ":30", "9", ":30", "10" };
        QTest::addRow("%d, early hours", number)
                << number << 4 << 6 << 60 << QStringList { "4", "5", "6" };
    }
}

// The hour columns of the week pages run from the first hour to the last at the step, the
// rows sharing out the column (no longer than the rows of one line the column holds).
void TestHourRange::weekColumns()
{
    QFETCH(int, number);
    QFETCH(int, first);
    QFETCH(int, last);
    QFETCH(int, step);
    QFETCH(QStringList, labels);
    PageEngine canvas;
    // A week whose dates are none of the labels.
    setUpCanvas(canvas, QDate(2027, 3, 22), number);
    changeSettings(canvas, [&](PageSettings &settings) {
        settings.firstHour = first;
        settings.lastHour = last;
        settings.hourStep = step;
        settings.clock = 2;
    });
    RecordingDevice device;
    record(device, [&](QPainter &painter) { templateRoutines(number).first(canvas, painter, true); });

    // The first day's column: the labels nearest the page's left edge.
    std::vector<DrawCall> texts = device.select([&](const DrawCall &call) {
        return call.kind == DrawCall::Text && labels.contains(call.text);
    });
    QVERIFY(!texts.empty());
    // The check above guarantees an element, so the iterator can be dereferenced.
    const qreal left = std::min_element(texts.begin(), texts.end(),
                                        [](const DrawCall &a, const DrawCall &b) {
                                            return a.baseline.x() < b.baseline.x();
                                        })
                               ->baseline.x();
    // Labels of the other days also match by text. Keeping those within one line of the leftmost
    // baseline leaves a single column.
    texts.erase(std::remove_if(texts.begin(), texts.end(),
                               [&](const DrawCall &call) {
                                   return call.baseline.x() > left + canvas.spacingDots();
                               }),
                texts.end());
    std::sort(texts.begin(), texts.end(), [](const DrawCall &a, const DrawCall &b) {
        return a.baseline.y() < b.baseline.y();
    });
    // The top block of the column, where the week blocks stack two days.
    texts.resize(std::min(texts.size(), size_t(labels.size())));
    QStringList drawn;
    for (const DrawCall &call : texts)
        drawn << call.text;
    // A short list fails here, so the spacing checks below have as many texts as labels.
    QCOMPARE(drawn, labels);
    QVERIFY(texts.front().baseline.y() < canvas.pageFrame(true).center().y());
    // Evenly spaced (up to where a label's glyphs sit in its row), at least a line apart.
    const qreal line = canvas.spacingDots();
    // The mean distance between neighbours: five labels have four gaps. The rows above supply at
    // least three labels, so the divisor is not zero.
    const qreal gap = (texts.back().baseline.y() - texts.front().baseline.y()) / (labels.size() - 1);
    QVERIFY(gap >= line - line / 10);
    for (size_t i = 1; i < texts.size(); ++i)
        QVERIFY(near(texts[i].baseline.y() - texts[i - 1].baseline.y(), gap, line / 10));
}

// The test class is defined in this source file, so its moc output has to be included at the end.
QTEST_MAIN(TestHourRange)
#include "tst_hourrange.moc"
