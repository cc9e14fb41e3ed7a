// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/renderarea.h"
#include "output/pagedispatch.h"
#include "settings/printsettings.h"
#include "settings/settingsoptions.h"
#include "settings/templatetable.h"
#include "templates/templateroutines.h"
#include "canvasfixture.h"

#include <QFontMetrics>
#include <QPainter>
#include <QTest>
#include <QThread>

#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <set>

// Checks the page engine and the canvas widget around it: date grids, page sizes, left and right
// sides, the template table, fitted text and the credit line. Most drawing tests paint into a
// RecordingDevice and then examine the recorded calls, their order, geometry, pen and font,
// instead of comparing pixels. Tests that need only the engine build a PageEngine, while those
// about widget size or page outlines build a RenderArea. Each test makes its own objects, so apart
// from the environment set up in initTestCase they do not depend on one another. Functions ending
// in _data supply the rows for the test of the same name.
class TestCanvas : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { initTestEnvironment(); }

    void monthGrid_data();
    void monthGrid();
    void yearGridContinuesMonthGrid();
    void gridsFollowWeekStartAtOnce();
    void invalidInputLeavesGridsSound();

    void sizeRule_data();
    void sizeRule();

    void sideRules_data();
    void sideRules();

    void placeholderAndCreditLine();
    void creditLineBounded_data();
    void creditLineBounded();
    void spreadNumberWithoutRoutineIsOnePlaceholder();
    void outlineOnceOrTwice_data();
    void outlineOnceOrTwice();

    void chooserPlacesFollowTheRows();
    void everyRowHasItsRoutines();
    void datesShown_data();
    void datesShown();
    void spanIndexes();

    void fittedText_data();
    void fittedText();
    void fittedTextTooSmallDrawsNothing();
    void engineDrawsOnWorkerThread_data();
    void engineDrawsOnWorkerThread();
};

void TestCanvas::monthGrid_data()
{
    QTest::addColumn<QDate>("date");
    QTest::addColumn<int>("firstDay");
    QTest::addColumn<QDate>("topLeft");

    // February 2009 begins on a Sunday, June 2009 on a Monday, August 2009 on a Saturday.
    QTest::newRow("1st on Sunday, Sunday start") << QDate(2009, 2, 17) << 7 << QDate(2009, 2, 1);
    // The grid starts on the last week start on or before the 1st. Here the 1st is a Monday and
    // weeks begin on Sunday, so one day of May leads; in the row above, the 1st is itself the week
    // start and no day leads.
    QTest::newRow("1st on Monday, Sunday start") << QDate(2009, 6, 3) << 7 << QDate(2009, 5, 31);
    QTest::newRow("1st on Saturday, Sunday start") << QDate(2009, 8, 30) << 7 << QDate(2009, 7, 26);
    QTest::newRow("1st on Monday, Monday start") << QDate(2009, 6, 30) << 1 << QDate(2009, 6, 1);
    QTest::newRow("1st on Sunday, Monday start") << QDate(2009, 2, 1) << 1 << QDate(2009, 1, 26);
}

void TestCanvas::monthGrid()
{
    QFETCH(QDate, date);
    QFETCH(int, firstDay);
    QFETCH(QDate, topLeft);

    PageEngine canvas;
    changeSettings(canvas, [&](PageSettings &s) { s.weekStart = Qt::DayOfWeek(firstDay); });
    canvas.setDate(date);
    QCOMPARE(canvas.shownDate(), date);
    // The arguments are column first, then week row, so one week down adds 7 days: column 2 in row
    // 3 is 23 days after the top left cell.
    for (int w = 0; w < 6; ++w) {
        for (int d = 0; d < 7; ++d)
            QCOMPARE(canvas.monthGridDate(d, w), topLeft.addDays(7 * w + d));
    }
    const QDate first(date.year(), date.month(), 1);
    // The days before the 1st give its column. With August 2009 and a Sunday start, 26 July to 1
    // August is 6 days, so the 1st stands in the last column of the first row.
    const int column = int(topLeft.daysTo(first));
    QCOMPARE(canvas.monthGridDate(column, 0), first);
    QCOMPARE(canvas.monthGridDate(0, 0).dayOfWeek(), firstDay);
}

void TestCanvas::yearGridContinuesMonthGrid()
{
    PageEngine canvas;
    changeSettings(canvas, [&](PageSettings &s) { s.weekStart = Qt::Monday; });
    canvas.setDate(QDate(2009, 9, 15));
    const QDate start = canvas.monthGridDate(0, 0);
    // 1 September 2009 is a Tuesday, so with a Monday start one day of August leads the grid.
    QCOMPARE(start, QDate(2009, 8, 31));
    // The year grid goes on from the month grid's first cell for 54 weeks, 378 days. From 31
    // August 2009 the last cell is 12 September 2010, which leaves room for the whole twelve
    // months.
    for (int w = 0; w < 54; ++w) {
        for (int d = 0; d < 7; ++d)
            QCOMPARE(canvas.yearGridDate(d, w), start.addDays(7 * w + d));
    }
    // Twelve months from September are covered.
    QVERIFY(canvas.yearGridDate(6, 53) >= QDate(2010, 8, 31));
}

// The settings are taken whole: a new week start rebuilds the grids of the shown date, in
// whatever order the settings and the date arrive.
void TestCanvas::gridsFollowWeekStartAtOnce()
{
    PageEngine canvas;
    changeSettings(canvas, [&](PageSettings &s) { s.weekStart = Qt::Sunday; });
    canvas.setDate(QDate(2009, 6, 3));
    QCOMPARE(canvas.monthGridDate(0, 0), QDate(2009, 5, 31));
    // No setDate follows this change, so the new top left cell can come only from the settings. 1
    // June 2009 is a Monday and therefore moves to the first cell itself.
    changeSettings(canvas, [&](PageSettings &s) { s.weekStart = Qt::Monday; });
    QCOMPARE(canvas.monthGridDate(0, 0), QDate(2009, 6, 1));
    QCOMPARE(canvas.yearGridDate(0, 0), QDate(2009, 6, 1));
}

void TestCanvas::invalidInputLeavesGridsSound()
{
    PageEngine canvas;
    changeSettings(canvas, [&](PageSettings &s) { s.weekStart = Qt::Sunday; });
    canvas.setDate(QDate(2009, 6, 3));
    // 30 February makes an invalid QDate. The engine has to ignore it and keep both the earlier
    // date and the grid built for it.
    canvas.setDate(QDate(2009, 2, 30));
    QCOMPARE(canvas.shownDate(), QDate(2009, 6, 3));
    QCOMPARE(canvas.monthGridDate(0, 0), QDate(2009, 5, 31));

    // A number that is no day of the week is refused where it enters the settings.
    for (const int notADay : { 0, 8, 9, -1 }) {
        // A QVERIFY inside the lambda returns from the lambda only: a failure is recorded, but the
        // loop goes on. The check after it shows that the refused number left the week start as it
        // was.
        changeSettings(canvas, [&](PageSettings &s) { QVERIFY(!s.setWeekStart(notADay)); });
        QCOMPARE(canvas.weekStart(), int(Qt::Sunday));
    }
    changeSettings(canvas, [&](PageSettings &s) { QVERIFY(s.setWeekStart(Qt::Monday)); });
    canvas.setDate(QDate(2009, 6, 3));
    QCOMPARE(canvas.monthGridDate(0, 0), QDate(2009, 6, 1));
}

void TestCanvas::sizeRule_data()
{
    QTest::addColumn<int>("templateNumber");
    QTest::addColumn<double>("scale");
    QTest::addColumn<QSize>("size");

    // The sizes are cut to whole dots, not rounded. At 1200 dots per inch 210 mm is 9921.26 dots,
    // and half of that, 4960.63, becomes 4960. A spread doubles the width, 2 * 3496 = 6992, and
    // leaves the height alone.
    QTest::newRow("one page at 50 %") << 0 << 50.0 << QSize(3496, 4960);
    QTest::newRow("month spread at 50 %") << 120 << 50.0 << QSize(6992, 4960);
    QTest::newRow("spread without routine") << 111 << 50.0 << QSize(6992, 4960);
    QTest::newRow("placeholder number") << 47 << 50.0 << QSize(3496, 4960);
    QTest::newRow("zoom 0") << 0 << 0.0 << QSize(0, 0);
}

void TestCanvas::sizeRule()
{
    QFETCH(int, templateNumber);
    QFETCH(double, scale);
    QFETCH(QSize, size);

    RenderArea canvas;
    canvas.setTemplate(templateNumber);
    canvas.setPageSize(QRectF(0, 0, 148, 210));
    canvas.setScale(scale);
    QCOMPARE(canvas.size(), size);
    // The size hint is one page at full scale in every row, so neither the zoom nor the second
    // page of a spread may affect it.
    QCOMPARE(canvas.sizeHint(), QSize(int(148 * PageEngine::dotsPerMm),
                                      int(210 * PageEngine::dotsPerMm)));
}

void TestCanvas::sideRules_data()
{
    QTest::addColumn<int>("rule");
    QTest::addColumn<QDate>("start");
    QTest::addColumn<QDate>("current");
    QTest::addColumn<bool>("left");

    const QDate start(2009, 3, 10);
    const int days = int(SideRule::DaysParity);
    const int weeks = int(SideRule::WeekParity);
    const int months = int(SideRule::MonthParity);
    // The fixed sides are tried on dates where counting days would give the opposite: one day
    // after the start for left, the start itself for right.
    QTest::newRow("left always") << int(SideRule::Left) << start << start.addDays(1) << true;
    QTest::newRow("right always") << int(SideRule::Right) << start << start << false;
    // An even number of days from the start date is a left page and an odd one a right page, in
    // both directions: -1 gives right, -2 gives left.
    QTest::newRow("days: start") << days << start << start << true;
    QTest::newRow("days: next day") << days << start << start.addDays(1) << false;
    QTest::newRow("days: day before") << days << start << start.addDays(-1) << false;
    QTest::newRow("days: two days before") << days << start << start.addDays(-2) << true;
    // Whole weeks are counted with the remainder dropped toward zero, so days -6 to 6 all belong
    // to week 0 and are left pages. Days -7 and -13 both give one week, which is odd and so a
    // right page; day 14 gives two and is left again.
    QTest::newRow("weeks: day 6") << weeks << start << start.addDays(6) << true;
    QTest::newRow("weeks: day -6") << weeks << start << start.addDays(-6) << true;
    QTest::newRow("weeks: day 7") << weeks << start << start.addDays(7) << false;
    QTest::newRow("weeks: day 13") << weeks << start << start.addDays(13) << false;
    QTest::newRow("weeks: day -7") << weeks << start << start.addDays(-7) << false;
    QTest::newRow("weeks: day -13") << weeks << start << start.addDays(-13) << false;
    QTest::newRow("weeks: day 14") << weeks << start << start.addDays(14) << true;
    // Months are counted across the change of year: December to January is one month, a right
    // page, and December to February two, a left one.
    const QDate december(2009, 12, 5);
    QTest::newRow("months: December") << months << december << december << true;
    QTest::newRow("months: January") << months << december << QDate(2010, 1, 5) << false;
    QTest::newRow("months: February") << months << december << QDate(2010, 2, 5) << true;
}

void TestCanvas::sideRules()
{
    QFETCH(int, rule);
    QFETCH(QDate, start);
    QFETCH(QDate, current);
    QFETCH(bool, left);

    PageEngine canvas;
    // The parity rules count from the settings' from date, while setDate gives the date whose side
    // is asked for.
    changeSettings(canvas, [&](PageSettings &s) { s.from = start; });
    canvas.setDate(current);
    QCOMPARE(canvas.leftPageFor(SideRule(rule)), left);
}

void TestCanvas::placeholderAndCreditLine()
{
    PageEngine canvas;
    setUpCanvas(canvas, QDate(2009, 3, 10), 47);
    RecordingDevice device;
    record(device, [&](QPainter &p) { templateDispatcher(canvas, 47, PageEngine::PdfOutput, p); });

    const QRectF page = canvas.page();
    const QRectF margins = canvas.margins();
    const auto &calls = device.calls();
    QVERIFY(!calls.empty());
    // The white page rectangle has to be the first call, because anything painted before it would
    // be covered.
    QCOMPARE(calls.front().kind, DrawCall::Rect);
    QCOMPARE(calls.front().rect, page);
    QCOMPARE(calls.front().brush.color(), QColor(Qt::white));
    QCOMPARE(calls.front().pen.color(), QColor(Qt::white));
    QCOMPARE(calls.front().pen.widthF(), 5.5);

    const auto notYet = device.texts(QStringLiteral("Not yet"));
    QCOMPARE(notYet.size(), size_t(1));
    QCOMPARE(notYet[0].font.pixelSize(), int(0.9 * canvas.spacingDots()));
    QCOMPARE(notYet[0].pen.color(), canvas.greys()[0]);
    // The baseline lies within the first line spacing below the top margin, so the text stands in
    // the page's first row.
    QVERIFY(notYet[0].baseline.y() > margins.y());
    QVERIFY(notYet[0].baseline.y() < margins.y() + canvas.spacingDots());
    QVERIFY(near(notYet[0].baseline.x(), margins.x(), 1.0));

    const DrawCall &credit = calls.back();
    QCOMPARE(credit.kind, DrawCall::Text);
    // Without a web address given to the build the sentence ends with the product's name.
    if (PageEngine::homepage().isEmpty())
        QCOMPARE(credit.text,
                 QStringLiteral("This template was created with the Quorvel Tessaray application."));
    else
        QCOMPARE(credit.text,
                 "This template was created with the Quorvel Tessaray application -- Available "
                 "free at " + PageEngine::homepage() + ".");
    QVERIFY(!credit.text.contains(QStringLiteral("example")));
    // The band is a quarter of the room above the content rectangle, and the font takes 0.8 of it,
    // cut to whole pixels.
    const qreal band = 0.25 * (margins.y() - page.y());
    QCOMPARE(credit.font.pixelSize(), int(0.8 * band));
    // Bottom-aligned in the band under the content rectangle.
    QVERIFY(credit.baseline.y() > margins.bottom());
    QVERIFY(credit.baseline.y() <= margins.bottom() + band + 1e-6);
    QCOMPARE(credit.pen.color(), canvas.greys()[0]);
}

void TestCanvas::creditLineBounded_data()
{
    QTest::addColumn<QString>("paper");
    QTest::addColumn<QString>("margins");
    QTest::addColumn<QString>("creditLine");
    QTest::addColumn<double>("bandMm"); // the band's height; 0 when nothing is drawn
    QTest::addColumn<double>("edgeMm"); // the least room left below the text

    // The band is the smaller of a quarter of the top margin and the bottom margin's room, less
    // any strip kept free at the screen's edge. Here 0.25 in is 6.35 mm, so the quarter, about
    // 1.59 mm, decides.
    QTest::newRow("start-up: a quarter of the top margin")
            << "statement" << "0.25in" << QString() << 0.25 * 6.35 << 0.0;
    // A quarter of 2 in would be 12.7 mm, but the bottom margin has only 6.35 mm. The margins are
    // given with the top first and the bottom second.
    QTest::newRow("2 in top margin: only the bottom margin's room")
            << "statement" << "2in,0.25in,0.25in,0.25in" << QString() << 6.35 << 0.0;
    QTest::newRow("no bottom margin: nothing") << "a5" << "20mm,0mm,10mm,10mm" << QString()
                                               << 0.0 << 0.0;
    QTest::newRow("tablet with its own margins: the screen edge's 6 mm stay free")
            << "remarkable2" << QString() << QString() << 0.0 << 6.0;
    QTest::newRow("tablet with a larger bottom margin")
            << "remarkable2" << "6mm,12mm,12mm,12mm" << QString() << 0.25 * 6 << 6.0;
    // A quarter of 30 mm is 7.5 mm, yet a bottom margin of 10 mm less the free 6 mm leaves only 4
    // mm.
    QTest::newRow("tablet, a large top margin") << "remarkable2" << "30mm,10mm,12mm,12mm"
                                                << QString() << 4.0 << 6.0;
    QTest::newRow("switched off") << "statement" << "0.25in" << "off" << 0.0 << 0.0;
}

// The credit line is never cut by the page's edge, never reaches into a tablet's margin at the
// screen's edge, and is drawn only when asked for.
void TestCanvas::creditLineBounded()
{
    QFETCH(QString, paper);
    QFETCH(QString, margins);
    QFETCH(QString, creditLine);
    QFETCH(double, bandMm);
    QFETCH(double, edgeMm);
    // The settings are read from command line arguments, as text. An empty cell in a row means
    // that its option is left out, so the default for that option is tested.
    QStringList arguments { "--paper=" + paper, "--template=47", "--from=2027-01-04" };
    if (!margins.isEmpty())
        arguments << "--margins=" + margins;
    if (!creditLine.isEmpty())
        arguments << "--credit-line=" + creditLine;
    PageSettings settings;
    PrintSettings print;
    const QString error =
            SettingsOptions::read(SettingsOptions::fromArguments(arguments), settings, print);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    PageEngine canvas;
    canvas.setSettings(settings);
    RecordingDevice device;
    record(device, [&](QPainter &p) { canvas.drawCreditLine(p); });
    const auto texts = device.select(DrawCall::Text);
    const qreal dotsPerMm = 1200 / 25.4;
    // The rows give either 0 or at least 1.5 mm, about 70 dots, so this limit only picks out the
    // rows where no text may appear.
    if (bandMm * dotsPerMm < 2) {
        QVERIFY(texts.empty());
        return;
    }
    QCOMPARE(texts.size(), size_t(1));
    QCOMPARE(texts[0].font.pixelSize(), int(0.8 * bandMm * dotsPerMm));
    // The bounds are checked on the ink of the letters, not on the baseline, because descenders
    // reach below it and could still run over the edge.
    const QRectF ink = device.inkRect(texts[0]);
    QVERIFY(ink.top() >= canvas.margins().bottom());
    QVERIFY2(ink.bottom() <= canvas.page().bottom() - edgeMm * dotsPerMm,
             qPrintable(QStringLiteral("ends %1 mm from the edge")
                                .arg((canvas.page().bottom() - ink.bottom()) / dotsPerMm)));
    QVERIFY(ink.left() >= 0 && ink.right() <= canvas.page().right());
}

void TestCanvas::spreadNumberWithoutRoutineIsOnePlaceholder()
{
    PageEngine canvas;
    // 116 has no row in the template table, unlike 111, which the outline test expects to fill two
    // pages.
    setUpCanvas(canvas, QDate(2009, 3, 10), 116);
    RecordingDevice device;
    record(device, [&](QPainter &p) {
        templateDispatcher(canvas, 116, PageEngine::ScreenOutput, p);
        // This extra rectangle is a probe. Had the dispatcher left the painter moved to a second
        // page, the rectangle would be recorded away from the page's own place.
        p.drawRect(canvas.page());
    });
    // A number without a row is a one-page placeholder, even in the spread range.
    const auto credits = device.select([](const DrawCall &c) {
        return c.kind == DrawCall::Text && c.text.startsWith(QStringLiteral("This template"));
    });
    // Each page drawn carries one credit line, so their number tells how many pages were drawn.
    QCOMPARE(credits.size(), size_t(1));
    QCOMPARE(device.calls().back().rect, canvas.page());
}

void TestCanvas::outlineOnceOrTwice_data()
{
    QTest::addColumn<int>("templateNumber");
    QTest::addColumn<int>("outlines");

    QTest::newRow("one page") << 47 << 1;
    QTest::newRow("spread") << 111 << 2;
}

void TestCanvas::outlineOnceOrTwice()
{
    QFETCH(int, templateNumber);
    QFETCH(int, outlines);

    RenderArea canvas;
    setUpCanvas(canvas, QDate(2009, 3, 10), templateNumber);
    RecordingDevice device;
    canvas.render(&device);

    const QRectF page = canvas.engine().page();
    const qreal scale = canvas.scale();
    // The filter keeps only unfilled rectangles of page size in the first grey. This leaves out
    // the white page background, which has a brush, and the smaller boxes of a template.
    const auto frames = device.select([&](const DrawCall &c) {
        return c.kind == DrawCall::Rect && !c.hasBrush()
                && c.pen.color() == canvas.engine().greys()[0]
                && near(c.rect.width(), page.width() * scale, 1e-3)
                && near(c.rect.height(), page.height() * scale, 1e-3);
    });
    QCOMPARE(int(frames.size()), outlines);
    for (int i = 0; i < outlines; ++i) {
        // The second outline of a spread starts one scaled page width to the right of the first.
        QVERIFY(near(frames[i].rect.x(), i * page.width() * scale, 1e-3));
        // The pen is compared without the scale, although the rectangles above are compared with
        // it.
        QCOMPARE(frames[i].pen.widthF(), canvas.engine().pen());
    }
}

// Each chooser list numbers its items from 0 without a gap; a calendar template is in the list
// of its pages and span, a notes template in the notes styles with a style of its own, a
// checklist or a chart, one page each, in its family's list.
void TestCanvas::chooserPlacesFollowTheRows()
{
    std::map<int, std::vector<int>> items;
    std::set<int> styles;
    for (const TemplateEntry &entry : templateTable()) {
        const int list = int(entry.place.list);
        items[list].push_back(entry.place.item);
        if (entry.family == TemplateFamily::Notes) {
            QCOMPARE(list, int(ChooserList::NotesStyles));
            QVERIFY(entry.notes != NotesStyle::None);
            // The insertion fails when the style is already in the set, so two notes templates
            // with the same style end the test here.
            QVERIFY(styles.insert(int(entry.notes)).second);
        } else if (entry.family == TemplateFamily::Checklists) {
            QCOMPARE(list, int(ChooserList::Checklists));
            QCOMPARE(entry.pages, 1);
        } else if (entry.family == TemplateFamily::Charts) {
            QCOMPARE(list, int(ChooserList::Charts));
            QCOMPARE(entry.pages, 1);
        } else {
            // Lists 0 to 3 hold one-page calendars by span and lists 4 to 7 the spreads. A year
            // spread, with span index 3, is in list 4 + 3 = 7, so reordering Span or ChooserList
            // alone breaks this sum.
            QCOMPARE(list, (entry.pages == 1 ? 0 : 4) + spanIndex(entry.span));
            QVERIFY(entry.notes == NotesStyle::None);
        }
    }
    // Eight calendar lists plus notes, checklists and charts make 11. A list without any template
    // has no entry in the map, so it fails here too.
    QCOMPARE(items.size(), size_t(11));
    for (auto &[list, places] : items) {
        // Once sorted, each place must equal its index. Places 0, 1, 1 fail at index 2 as a
        // duplicate, and 0, 2 fail at index 1 as a gap.
        std::sort(places.begin(), places.end());
        for (size_t i = 0; i < places.size(); ++i)
            QCOMPARE(places[i], int(i));
        // Asking for a whole list and asking for one item have to agree on both the number and the
        // order of the rows.
        const auto rows = chooserItems(ChooserList(list));
        QCOMPARE(rows.size(), places.size());
        for (size_t i = 0; i < rows.size(); ++i)
            QCOMPARE(chooserItem(ChooserList(list), int(i)), rows[i]);
    }
    // An item past the end gives an empty result instead of some other row; the list of one-page
    // months has only item 0.
    QVERIFY(!chooserItem(ChooserList::OnePageMonth, 1));
}

// A template's description and its drawing are registered in two layers: each row has a
// routine for each of its pages, and no number has routines without a row.
void TestCanvas::everyRowHasItsRoutines()
{
    for (const TemplateEntry &entry : templateTable()) {
        const TemplateRoutines routines = templateRoutines(entry.number);
        QVERIFY2(routines.first, qPrintable(QString::number(entry.number)));
        // The second routine exists exactly when the template has two pages, so a one-page row
        // with a leftover second routine fails as well.
        QCOMPARE(bool(routines.second), entry.pages == 2);
    }
    // The numbers tried go beyond the table at the negative end too. Those with a row were checked
    // in the loop above and are passed over.
    for (int number = -5; number < 200; ++number) {
        if (!findTemplate(number))
            QVERIFY2(!templateRoutines(number).first, qPrintable(QString::number(number)));
    }
}

void TestCanvas::datesShown_data()
{
    QTest::addColumn<int>("templateNumber");
    QTest::addColumn<QDate>("date");
    QTest::addColumn<QDate>("first");
    QTest::addColumn<QDate>("last");

    const QDate date(2028, 2, 29);
    // Day, week, month and notes pages take in the date's month and the ones before and after it,
    // from the first day to the last: 29 February 2028 gives January to March.
    QTest::newRow("day page") << 0 << date << QDate(2028, 1, 1) << QDate(2028, 3, 31);
    QTest::newRow("week spread") << 110 << date << QDate(2028, 1, 1) << QDate(2028, 3, 31);
    QTest::newRow("notes page") << 40 << date << QDate(2028, 1, 1) << QDate(2028, 3, 31);
    QTest::newRow("month across the year")
            << 20 << QDate(2027, 12, 1) << QDate(2027, 11, 1) << QDate(2028, 1, 31);
    // Year templates ignore the month and cover whole calendar years from 1 January.
    QTest::newRow("one year") << 30 << date << QDate(2028, 1, 1) << QDate(2028, 12, 31);
    QTest::newRow("two years") << 31 << date << QDate(2028, 1, 1) << QDate(2029, 12, 31);
    // The range runs from 6 days before 1 September 2027, the furthest back a week start can lie,
    // to 378 days after it, the 54 weeks of the year grid.
    QTest::newRow("academic year")
            << 130 << QDate(2027, 9, 1) << QDate(2027, 8, 26) << QDate(2028, 9, 13);
    QTest::newRow("number without a row") << 47 << date << QDate(2028, 1, 1) << QDate(2028, 3, 31);
    // An invalid date gives a pair of null dates, not a range worked out from nothing.
    QTest::newRow("invalid date") << 30 << QDate() << QDate() << QDate();
}

void TestCanvas::datesShown()
{
    QFETCH(int, templateNumber);
    QFETCH(QDate, date);
    QFETCH(QDate, first);
    QFETCH(QDate, last);

    const auto [from, to] = PageEngine::datesShown(templateNumber, date);
    QCOMPARE(from, first);
    QCOMPARE(to, last);
}

// The command line's span names and the designer's span list share the order of Span.
void TestCanvas::spanIndexes()
{
    for (const Span span : { Span::Day, Span::Week, Span::Month, Span::Year })
        QVERIFY(spanAt(spanIndex(span)) == span);
    QCOMPARE(spanIndex(Span::Year), 3);
    // An index outside 0 to 3 falls back to Day on either side. A number without a row, such as 47
    // below, likewise counts as one page with the span Day.
    QVERIFY(spanAt(-1) == Span::Day);
    QVERIFY(spanAt(4) == Span::Day);
    QVERIFY(defaultSpan(130) == Span::Year);
    QVERIFY(defaultSpan(47) == Span::Day);
    QCOMPARE(templatePages(121), 2);
    QCOMPARE(templatePages(47), 1);
}

void TestCanvas::fittedText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QRectF>("rect");
    QTest::addColumn<double>("fraction");

    QTest::newRow("fits") << QStringLiteral("Notes") << QRectF(100, 200, 5000, 300) << 0.9;
    // The room is 0.8 * 1500 = 1200 dots for a font of 0.8 * 300 = 240 pixels, so the heading has
    // to be made narrower while its height stays.
    QTest::newRow("condensed") << QStringLiteral("A rather long heading for a narrow box")
                               << QRectF(100, 200, 1500, 300) << 0.8;
    // The room is only 1.6 dots, so the percentage would be cut to 0 and the text would vanish. It
    // must stop at 1 percent.
    QTest::newRow("squeezed to the floor")
            << QString(400, QLatin1Char('W')) << QRectF(0, 0, 2, 300) << 0.8;
}

void TestCanvas::fittedText()
{
    QFETCH(QString, text);
    QFETCH(QRectF, rect);
    QFETCH(double, fraction);

    PageEngine canvas;
    RecordingDevice device;
    record(device, [&](QPainter &p) {
        p.setFont(QFont(QStringLiteral("Blue Highway")));
        p.setPen(QPen(Qt::red));
        canvas.drawFittedText(rect, text, p, Qt::AlignLeft | Qt::AlignVCenter, fraction);
        // This line is recorded with whatever state drawFittedText leaves in the painter, and the
        // checks at the end read that state from it.
        p.drawLine(QPointF(0, 0), QPointF(1, 1));
    });

    const auto texts = device.select(DrawCall::Text);
    QVERIFY(!texts.empty());
    const int pixelSize = int(fraction * rect.height());
    // The expected factor is worked out here with the same font and pixel size, since the width of
    // the text depends on both.
    QFont expectedFont(QStringLiteral("Blue Highway"));
    expectedFont.setPixelSize(pixelSize);
    const int width = QFontMetrics(expectedFont).horizontalAdvance(text);
    const qreal room = fraction * rect.width();
    // The factor is a whole percentage, cut down so that the text stays within the room: 1200 dots
    // for a text 4500 wide is 26.67, giving 0.26. Text that fits keeps 1.0 and is not stretched.
    const qreal factor = width > room ? qMax(1, int(room * 100 / width)) / 100.0 : 1.0;
    for (const DrawCall &call : texts) {
        QCOMPARE(call.font.pixelSize(), pixelSize);
        QCOMPARE(call.pen.color(), QColor(Qt::red));
        QVERIFY(near(call.transform.m11(), factor));
        QVERIFY(call.baseline.x() >= rect.x() - 1e-6);
    }
    // Narrowing must not move the start of the text: the scale applies from the rectangle's left
    // edge, not from the painter's origin.
    if (factor < 1.0)
        QVERIFY(near(texts.front().baseline.x(), rect.x(), 1.0));

    // The painter comes back as it was.
    const DrawCall &after = device.calls().back();
    QCOMPARE(after.kind, DrawCall::Line);
    QVERIFY(after.transform.isIdentity());
    QVERIFY(after.font.pixelSize() != pixelSize);
}

void TestCanvas::fittedTextTooSmallDrawsNothing()
{
    PageEngine canvas;
    RecordingDevice device;
    record(device, [&](QPainter &p) {
        // 0.9 of a height of 1.0 is cut to a pixel size of 0, which QFont does not accept, so no
        // call at all may be recorded.
        canvas.drawFittedText(QRectF(0, 0, 100, 1.0), QStringLiteral("tiny"), p, Qt::AlignLeft,
                              0.9);
    });
    QVERIFY(device.calls().empty());
}

void TestCanvas::engineDrawsOnWorkerThread_data()
{
    QTest::addColumn<int>("templateNumber");
    QTest::newRow("day page") << 0;
    QTest::newRow("year page") << 30;
    QTest::newRow("month spread") << 120;
}

// The engine needs no widget: a copy draws the same page on another thread.
void TestCanvas::engineDrawsOnWorkerThread()
{
    QFETCH(int, templateNumber);
    PageEngine canvas;
    setUpCanvas(canvas, QDate(2027, 3, 14), templateNumber);
    // The engine is taken by value, so each thread draws with its own copy, while the device is a
    // reference because its recording is read afterwards.
    const auto draw = [](PageEngine engine, RecordingDevice &device) {
        record(device, [&engine](QPainter &p) {
            templateDispatcher(engine, engine.currentTemplate(), PageEngine::ScreenOutput, p);
        });
    };
    RecordingDevice here;
    draw(canvas, here);
    RecordingDevice there;
    // QThread::create copies its arguments, hence std::ref for the device that is to be filled.
    // The device is declared before the worker and so outlives it, and it may be read only after
    // wait has returned true.
    std::unique_ptr<QThread> worker(QThread::create(draw, canvas, std::ref(there)));
    worker->start();
    QVERIFY(worker->wait(30000));

    // Without this check two empty or nearly empty recordings would count as equal.
    QVERIFY(here.calls().size() > 10);
    // The counts are compared first because the loop uses one index for both recordings.
    QCOMPARE(there.calls().size(), here.calls().size());
    for (size_t i = 0; i < here.calls().size(); ++i) {
        const DrawCall &a = here.calls()[i];
        const DrawCall &b = there.calls()[i];
        QCOMPARE(b.kind, a.kind);
        QCOMPARE(b.text, a.text);
        QCOMPARE(b.rect, a.rect);
        QCOMPARE(b.baseline, a.baseline);
        QCOMPARE(b.font.pixelSize(), a.font.pixelSize());
    }
}

QTEST_MAIN(TestCanvas)
#include "tst_canvas.moc"
