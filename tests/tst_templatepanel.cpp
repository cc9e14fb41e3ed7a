// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/mywindow.h"
#include "output/pagedispatch.h"
#include "app/renderarea.h"
#include "app/templatepanel.h"
#include "canvasfixture.h"

#include <QCalendarWidget>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QSignalBlocker>
#include <QSignalSpy>
#include <QTableView>
#include <QTest>
#include <QTimeEdit>
#include <QToolButton>

#include <memory>

// Drives the "Template" page of the dock as a user would and checks what the canvas holds.
class TestTemplatePanel : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Qt Test calls this once, before the first init(), so whatever it sets up is in place before
    // a window is built.
    void initTestCase() { initTestEnvironment(); }
    // Qt Test calls this before each test function and again before each data row, so every row
    // starts from a freshly built window and nothing chosen in one row leaks into the next.
    void init();
    // Runs after each test or data row. Destroying the window leaves canvas, calendar, startEdit
    // and stopEdit dangling until the next init() fetches them again, so nothing may use them in
    // between.
    void cleanup() { window.reset(); }

    void startUpValues();
    // Qt Test pairs a slot with the one of the same name ending in _data and runs it once for each
    // row added there. Renaming one of the pair without the other breaks the link, and QFETCH then
    // finds no data.
    void variantNumbers_data();
    void variantNumbers();
    void clockFollowsEvents();
    void spanChanges_data();
    void spanChanges();
    void weekClickSelectsWeekStart_data();
    void weekClickSelectsWeekStart();
    void paging_data();
    void paging();
    void yearPagingKeepsTwelveMonths();
    void weekStartReachesCanvasBeforeDate_data();
    void weekStartReachesCanvasBeforeDate();
    void rangeStepsByWholeWeeks_data();
    void rangeStepsByWholeWeeks();
    void rangeFollowsShownDate();
    void rangeDateMovesShownDate_data();
    void rangeDateMovesShownDate();
    void typedDateCountsWhenComplete();
    void familyChoice_data();
    void familyChoice();
    void notesFamilySendsNotesStyle();

private:
    // Searches the whole widget tree of the window for an object with this name and type, and
    // gives null when either does not match. The object names set in the panel are therefore part
    // of what these tests depend on: renaming a widget there breaks them here.
    template<typename T>
    T *control(const QString &name) const
    {
        return window->findChild<T *>(name);
    }
    // This helper and the three after it check with QVERIFY or QCOMPARE, which on failure return
    // from the helper only. The test is marked as failed, but the caller carries on with its next
    // line.
    void choose(const QString &comboName, int index);
    void startAt(const QDate &date);
    void clickDate(const QDate &date);
    void pageMonths(int months);

    // Owns everything the tests touch. The pointers below refer to objects inside it and must
    // never be deleted on their own.
    std::unique_ptr<MyWindow> window;
    PageEngine *canvas = nullptr;
    QCalendarWidget *calendar = nullptr;
    QDateEdit *startEdit = nullptr;
    QDateEdit *stopEdit = nullptr;
    // The date the start-up values are compared with. It is read just before the window is built,
    // so both come from the same day unless midnight falls between the two.
    QDate today;
};

void TestTemplatePanel::init()
{
    today = QDate::currentDate();
    window = std::make_unique<MyWindow>();
    window->show();
    // The window has to be really on screen: isVisible() is false for a child of a hidden window,
    // and the simulated mouse clicks need widgets that have their final geometry. If a check in
    // init() fails, Qt Test does not run the test itself.
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    canvas = &window->canvas()->engine();
    calendar = control<QCalendarWidget>(QStringLiteral("calendar"));
    startEdit = control<QDateEdit>(QStringLiteral("startDateEdit"));
    stopEdit = control<QDateEdit>(QStringLiteral("stopDateEdit"));
    QVERIFY(calendar && startEdit && stopEdit);
}

// A user's pick: the combo changes its current item, then reports the activation.
void TestTemplatePanel::choose(const QString &comboName, int index)
{
    auto *combo = control<QComboBox>(comboName);
    QVERIFY2(combo, qPrintable(comboName));
    // Setting the index from code emits currentIndexChanged only, and only if the index differs.
    // QComboBox keeps activated for a user's action, so it is emitted by hand on the next line,
    // also when the item was already current.
    combo->setCurrentIndex(index);
    Q_EMIT combo->activated(index);
}

// Shows date in day span with the export range pinned to it, so no test depends on today.
void TestTemplatePanel::startAt(const QDate &date)
{
    // The calendar goes first. Moving the shown date stretches the range to hold it, and the two
    // edits then pull the ends in to the same day. With today later than 13 March 2024, for
    // example, choosing that day moves the start back and leaves the stop at today until the last
    // call. Call this before choosing another span, since week and month spans move dates to the
    // start of their period and the checks below would fail.
    calendar->setSelectedDate(date);
    startEdit->setDate(date);
    stopEdit->setDate(date);
    QCOMPARE(canvas->shownDate(), date);
    QCOMPARE(canvas->rangeStart(), date);
    QCOMPARE(canvas->rangeStop(), date);
}

// Clicks the cell of date, which must lie in the month the calendar shows.
void TestTemplatePanel::clickDate(const QDate &date)
{
    // The grid also shows days of the neighbouring months. A click on one of those would turn the
    // calendar's page as well, which is more than a plain date click.
    QCOMPARE(date.month(), calendar->monthShown());
    // This is the name Qt itself gives the table inside QCalendarWidget. The public interface
    // offers no way from a date to its cell, so the position has to come from that table.
    auto *view = calendar->findChild<QTableView *>(QStringLiteral("qt_calendar_calendarview"));
    QVERIFY(view);
    QPoint centre;
    {
        // Look the cell up through the view's current index without the panel noticing.
        const QSignalBlocker blocker(calendar);
        // Selecting the date makes its cell the view's current index, which gives the rectangle.
        // The old selection must then come back, or the click would land on a date already
        // selected and change nothing. Restoring it may turn the calendar to another month, so the
        // page is set again last, and the measured point still lies on the right cell.
        const QDate selected = calendar->selectedDate();
        calendar->setSelectedDate(date);
        centre = view->visualRect(view->currentIndex()).center();
        calendar->setSelectedDate(selected);
        calendar->setCurrentPage(date.year(), date.month());
    }
    // By now the blocker has gone out of scope, so the panel receives the signals of this click.
    // It is sent to the viewport because visualRect() gives viewport coordinates.
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, centre);
}

// Clicks the calendar's next or previous month button.
void TestTemplatePanel::pageMonths(int months)
{
    // The sign picks the button and the absolute value the number of clicks, so -1 is one click on
    // the previous month and 0 clicks nothing. The names are those Qt gives its own navigation
    // buttons.
    const QString name = months > 0 ? QStringLiteral("qt_calendar_nextmonth")
                                     : QStringLiteral("qt_calendar_prevmonth");
    auto *button = calendar->findChild<QToolButton *>(name);
    QVERIFY(button);
    // Each click is a page change of its own, so the panel reacts once for every month passed. Two
    // clicks from 1 March in month span go through 1 April to 1 May.
    for (int i = 0; i < qAbs(months); ++i)
        QTest::mouseClick(button, Qt::LeftButton);
}

// Nothing is chosen here: the values must hold straight after construction. Canvas and widgets are
// both checked, because a panel that looks right but has not sent its state would leave the canvas
// on other values.
void TestTemplatePanel::startUpValues()
{
    QCOMPARE(canvas->currentTemplate(), 0);
    QCOMPARE(canvas->pageSpanValue(), 0);
    QCOMPARE(canvas->shownDate(), today);
    QCOMPARE(canvas->rangeStart(), today);
    QCOMPARE(canvas->rangeStop(), today);
    QCOMPARE(canvas->weekStart(), int(Qt::Monday));
    QCOMPARE(canvas->firstAppointment(), QTime(8, 0));
    QCOMPARE(canvas->clockType(), 1);
    // The grid was built after the first day of the week arrived.
    QCOMPARE(canvas->monthGridDate(0, 0).dayOfWeek(), int(Qt::Monday));

    QCOMPARE(control<QComboBox>(QStringLiteral("familyCombo"))->currentText(),
             QStringLiteral("Calendars"));
    QCOMPARE(control<QComboBox>(QStringLiteral("pagesCombo"))->currentText(),
             QStringLiteral("One Page"));
    QCOMPARE(control<QComboBox>(QStringLiteral("spanCombo"))->currentText(),
             QStringLiteral("Day"));
    QCOMPARE(control<QComboBox>(QStringLiteral("weekStartCombo"))->currentText(),
             QStringLiteral("Monday"));
    auto *dayVariants = control<QComboBox>(QStringLiteral("onePageDayVariants"));
    QVERIFY(dayVariants->isVisible());
    QCOMPARE(dayVariants->currentText(), QStringLiteral("Quorvel3 Left Hand Style"));
    QCOMPARE(calendar->selectedDate(), today);
    QCOMPARE(startEdit->date(), today);
    QCOMPARE(stopEdit->date(), today);
    QCOMPARE(startEdit->displayFormat(), QStringLiteral("d MMMM yyyy"));
    QCOMPARE(control<QLabel>(QStringLiteral("startLabel"))->text(), QStringLiteral("First Day:"));
    QCOMPARE(control<QLabel>(QStringLiteral("stopLabel"))->text(), QStringLiteral("Last Day:"));
    QVERIFY(control<QTimeEdit>(QStringLiteral("firstApptTimeEdit"))->isVisible());
    QCOMPARE(control<QComboBox>(QStringLiteral("apptClockCombo"))->currentText(),
             QStringLiteral("The page language's"));
}

// In these rows the template number is pages * 100 + span * 10 + index. Two pages (1), week span
// (1) and the fifth entry (4) give 114. The last column says whether the page shows the first
// appointment time and clock fields.
void TestTemplatePanel::variantNumbers_data()
{
    QTest::addColumn<int>("pages");
    QTest::addColumn<int>("span");
    QTest::addColumn<QString>("combo");
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("number");
    QTest::addColumn<bool>("appointments");

    struct Row
    {
        int pages, span;
        const char *combo;
        int count, index;
        const char *text;
        int number;
        bool appointments;
    };
    // Each entry of each variant combo has its own row, and count repeats the size of that combo.
    // A new entry needs a row here and a higher count in all rows of the same combo, or those rows
    // fail.
    const Row rows[] = {
        { 0, 0, "onePageDayVariants", 6, 0, "Quorvel3 Left Hand Style", 0, true },
        { 0, 0, "onePageDayVariants", 6, 1, "Quorvel3 Right Hand Style", 1, true },
        { 0, 0, "onePageDayVariants", 6, 2, "Quorvel3 Alternate Left/Right", 2, true },
        { 0, 0, "onePageDayVariants", 6, 3, "Dated Journal - Lined", 3, false },
        { 0, 0, "onePageDayVariants", 6, 4, "Dated Journal - Grid", 4, false },
        { 0, 0, "onePageDayVariants", 6, 5, "Dated Journal - Plain", 5, false },
        { 0, 1, "onePageWeekVariants", 2, 0, "Lines", 10, false },
        { 0, 1, "onePageWeekVariants", 2, 1, "Block", 11, false },
        { 0, 2, "onePageMonthVariants", 1, 0, "Block", 20, false },
        { 0, 3, "onePageYearVariants", 2, 0, "One Year Page", 30, false },
        { 0, 3, "onePageYearVariants", 2, 1, "Two Years Page", 31, false },
        { 1, 0, "twoPageDayVariants", 2, 0, "Quorvel3 Journal Right", 100, true },
        { 1, 0, "twoPageDayVariants", 2, 1, "Quorvel3 Journal Left", 101, true },
        { 1, 1, "twoPageWeekVariants", 6, 0, "4 blocks on a page", 110, true },
        { 1, 1, "twoPageWeekVariants", 6, 1, "Moleskine-like Horizontal", 111, false },
        { 1, 1, "twoPageWeekVariants", 6, 2, "Moleskine-like Vertical", 112, true },
        { 1, 1, "twoPageWeekVariants", 6, 3, "Moleskine-like Notebook", 113, false },
        { 1, 1, "twoPageWeekVariants", 6, 4, "Moleskine-like Landscape", 114, true },
        { 1, 1, "twoPageWeekVariants", 6, 5, "Columns", 115, false },
        { 1, 2, "twoPageMonthVariants", 2, 0, "Quorvel3 Portrait", 120, false },
        { 1, 2, "twoPageMonthVariants", 2, 1, "Quorvel3 Landscape", 121, false },
        { 1, 3, "twoPageYearVariants", 1, 0, "Academic Calendar", 130, false },
    };
    for (const Row &row : rows) {
        // The template number is unique among the rows, so a failure names the template directly.
        QTest::addRow("%d", row.number)
                << row.pages << row.span << QString::fromLatin1(row.combo) << row.count
                << row.index << QString::fromLatin1(row.text) << row.number << row.appointments;
    }
}

void TestTemplatePanel::variantNumbers()
{
    QFETCH(int, pages);
    QFETCH(int, span);
    QFETCH(QString, combo);
    QFETCH(int, count);
    QFETCH(int, index);
    QFETCH(QString, text);
    QFETCH(int, number);
    QFETCH(bool, appointments);

    // Pages and span together decide which variant combo is visible, so both are chosen before the
    // combo is looked at. The combo is picked from last, as its index only means something for
    // that pair.
    choose(QStringLiteral("pagesCombo"), pages);
    choose(QStringLiteral("spanCombo"), span);
    auto *variants = control<QComboBox>(combo);
    QVERIFY(variants);
    QVERIFY(variants->isVisible());
    QCOMPARE(variants->count(), count);
    QCOMPARE(variants->itemText(index), text);

    choose(combo, index);
    QCOMPARE(canvas->currentTemplate(), number);
    QCOMPARE(canvas->pageSpanValue(), span);
    QCOMPARE(control<QTimeEdit>(QStringLiteral("firstApptTimeEdit"))->isVisible(), appointments);
    QCOMPARE(control<QComboBox>(QStringLiteral("apptClockCombo"))->isVisible(), appointments);

    // Every entry draws a page of its own, never the placeholder's.
    RecordingDevice shown;
    record(shown, [this](QPainter &painter) {
        templateDispatcher(*canvas, canvas->currentTemplate(), PageEngine::ScreenOutput, painter);
    });
    RecordingDevice placeholder;
    record(placeholder, [this](QPainter &painter) { canvas->drawPlaceholderPage(painter); });
    const auto placeholderTexts = placeholder.select(DrawCall::Text);
    // Without this check the loop below would pass for every template if the placeholder drew no
    // text at all.
    QVERIFY(!placeholderTexts.empty());
    // One shared text is enough to fail, so a page may not repeat any string of the placeholder,
    // even if the rest of its drawing differs.
    for (const DrawCall &call : placeholderTexts)
        QVERIFY2(shown.texts(call.text).empty(), qPrintable(call.text));
}

// With weeks from Monday, Sunday the 17th belongs to the week of the 11th, so shown date and start
// go back six days while the stop goes on one day to the 18th. The range thus still holds the
// shown week. In year span the stop is the start month plus eleven: March 2024 gives February
// 2025.
void TestTemplatePanel::spanChanges_data()
{
    QTest::addColumn<int>("span");
    QTest::addColumn<QString>("startLabel");
    QTest::addColumn<QString>("stopLabel");
    QTest::addColumn<QString>("format");
    QTest::addColumn<QString>("startText");
    QTest::addColumn<bool>("editsEnabled");
    QTest::addColumn<bool>("calendarDateEdit");
    QTest::addColumn<QDate>("shown");
    QTest::addColumn<QDate>("start");
    QTest::addColumn<QDate>("stop");

    // From Sunday 17 March 2024 in day span, weeks starting on Monday.
    QTest::newRow("day") << 0 << "First Day:" << "Last Day:" << "d MMMM yyyy"
                         << "17 March 2024" << true << true << QDate(2024, 3, 17)
                         << QDate(2024, 3, 17) << QDate(2024, 3, 17);
    // The stop date is not on a Monday and moves forward to the next week start.
    QTest::newRow("week") << 1 << "First Week Starts:" << "Last Week Starts:" << "d MMMM yyyy"
                          << "11 March 2024" << true << true << QDate(2024, 3, 11)
                          << QDate(2024, 3, 11) << QDate(2024, 3, 18);
    // The range starts whole months, as its pages do.
    QTest::newRow("month") << 2 << "First Month:" << "Last Month:" << "MMMM yyyy"
                           << "March 2024" << true << false << QDate(2024, 3, 1)
                           << QDate(2024, 3, 1) << QDate(2024, 3, 1);
    // The labels and the calendar's date editing keep what the day span set.
    QTest::newRow("year") << 3 << "First Day:" << "Last Day:" << "MMMM yyyy" << "March 2024"
                          << false << true << QDate(2024, 3, 1) << QDate(2024, 3, 1)
                          << QDate(2025, 2, 1);
}

void TestTemplatePanel::spanChanges()
{
    QFETCH(int, span);
    QFETCH(QString, startLabel);
    QFETCH(QString, stopLabel);
    QFETCH(QString, format);
    QFETCH(QString, startText);
    QFETCH(bool, editsEnabled);
    QFETCH(bool, calendarDateEdit);
    QFETCH(QDate, shown);
    QFETCH(QDate, start);
    QFETCH(QDate, stop);

    startAt(QDate(2024, 3, 17));
    choose(QStringLiteral("spanCombo"), span);

    QCOMPARE(canvas->pageSpanValue(), span);
    QCOMPARE(control<QLabel>(QStringLiteral("startLabel"))->text(), startLabel);
    QCOMPARE(control<QLabel>(QStringLiteral("stopLabel"))->text(), stopLabel);
    QCOMPARE(startEdit->displayFormat(), format);
    QCOMPARE(stopEdit->displayFormat(), format);
    // The text is compared as well as the format, and it holds English month names, so the result
    // depends on the locale in force.
    QCOMPARE(startEdit->text(), startText);
    QCOMPARE(startEdit->isEnabled(), editsEnabled);
    QCOMPARE(stopEdit->isEnabled(), editsEnabled);
    QCOMPARE(calendar->isDateEditEnabled(), calendarDateEdit);
    // Each date is read from the widget and from the canvas. A change that updates only one of the
    // two leaves them out of step and fails here.
    QCOMPARE(calendar->selectedDate(), shown);
    QCOMPARE(canvas->shownDate(), shown);
    QCOMPARE(startEdit->date(), start);
    QCOMPARE(canvas->rangeStart(), start);
    QCOMPARE(stopEdit->date(), stop);
    QCOMPARE(canvas->rangeStop(), stop);
}

void TestTemplatePanel::weekClickSelectsWeekStart_data()
{
    QTest::addColumn<QDate>("clicked");
    QTest::addColumn<QDate>("shown");

    // Shown before the click: the week from Monday 11 March 2024.
    QTest::newRow("later thursday") << QDate(2024, 3, 21) << QDate(2024, 3, 18);
    QTest::newRow("earlier wednesday") << QDate(2024, 3, 6) << QDate(2024, 3, 4);
    // Sunday is the seventh day of a week from Monday the 11th, so the click leads back to the
    // week already shown. The canvas date does not change in this row, yet the calendar's
    // selection must still return from the 17th to the 11th.
    QTest::newRow("sunday ends the week") << QDate(2024, 3, 17) << QDate(2024, 3, 11);
    // A day that already is a week start stays as it is and must not be moved by a week.
    QTest::newRow("monday") << QDate(2024, 3, 25) << QDate(2024, 3, 25);
}

void TestTemplatePanel::weekClickSelectsWeekStart()
{
    QFETCH(QDate, clicked);
    QFETCH(QDate, shown);

    startAt(QDate(2024, 3, 13));
    choose(QStringLiteral("spanCombo"), 1);
    QCOMPARE(canvas->shownDate(), QDate(2024, 3, 11));

    clickDate(clicked);
    QCOMPARE(calendar->selectedDate(), shown);
    QCOMPARE(canvas->shownDate(), shown);
    // Only containment is checked, because which end has to move depends on the row: 4 March lies
    // before the old start and 25 March after the old stop.
    QVERIFY(canvas->rangeStart() <= shown);
    QVERIFY(canvas->rangeStop() >= shown);
}

void TestTemplatePanel::paging_data()
{
    QTest::addColumn<int>("span");
    QTest::addColumn<QDate>("from");
    QTest::addColumn<int>("months");
    QTest::addColumn<QDate>("shown");

    // A day missing from the new month gives way to the month's last day.
    QTest::newRow("31 january to leap february") << 0 << QDate(2024, 1, 31) << 1
                                                 << QDate(2024, 2, 29);
    QTest::newRow("31 march to april") << 0 << QDate(2024, 3, 31) << 1 << QDate(2024, 4, 30);
    QTest::newRow("30 march back to february") << 0 << QDate(2023, 3, 30) << -1
                                               << QDate(2023, 2, 28);
    QTest::newRow("15 may to june") << 0 << QDate(2024, 5, 15) << 1 << QDate(2024, 6, 15);
    // Week span: the same day number, then to the week start in the paging direction.
    QTest::newRow("week forward") << 1 << QDate(2024, 3, 11) << 1 << QDate(2024, 4, 15);
    // One month back from 11 March is 11 February 2024, a Sunday, and going on backwards reaches
    // Monday the 5th. Forwards, 11 April is a Thursday and leads to Monday the 15th.
    QTest::newRow("week back") << 1 << QDate(2024, 3, 11) << -1 << QDate(2024, 2, 5);
    // April has no 31st, so the day becomes Wednesday 30 April, and the next Monday is already 5
    // May. One click thus crosses two month borders.
    QTest::newRow("week forward from the 31st") << 1 << QDate(2025, 3, 31) << 1
                                                << QDate(2025, 5, 5);
    QTest::newRow("week back from the 31st") << 1 << QDate(2025, 3, 31) << -1
                                             << QDate(2025, 2, 24);
    QTest::newRow("month") << 2 << QDate(2024, 3, 17) << 2 << QDate(2024, 5, 1);
}

void TestTemplatePanel::paging()
{
    QFETCH(int, span);
    QFETCH(QDate, from);
    QFETCH(int, months);
    QFETCH(QDate, shown);

    startAt(from);
    choose(QStringLiteral("spanCombo"), span);
    // Created after the setup, so it records only the dates sent by paging.
    QSignalSpy sent(window.get(), &MyWindow::dateChanged);
    pageMonths(months);

    // An empty spy would let the loop below pass without checking a single date. The loop looks at
    // every date sent, not just the last: a 31 carried unchanged into February makes an invalid
    // QDate, and a later correct signal would hide it from the final comparisons.
    QVERIFY(!sent.isEmpty());
    for (const QList<QVariant> &arguments : sent)
        QVERIFY(arguments.at(0).toDate().isValid());
    QCOMPARE(calendar->selectedDate(), shown);
    QCOMPARE(canvas->shownDate(), shown);
    // The calendar's page has to follow the adjusted date. In the row that ends on 5 May, the
    // click itself turned only to April.
    QCOMPARE(calendar->monthShown(), shown.month());
}

// In year span the range is always the shown month and the eleven after it, whichever way
// and however far the calendar pages.
void TestTemplatePanel::yearPagingKeepsTwelveMonths()
{
    startAt(QDate(2024, 3, 17));
    choose(QStringLiteral("spanCombo"), 3);
    QCOMPARE(canvas->rangeStart(), QDate(2024, 3, 1));
    QCOMPARE(canvas->rangeStop(), QDate(2025, 2, 1));

    pageMonths(1);
    QCOMPARE(canvas->shownDate(), QDate(2024, 4, 1));
    QCOMPARE(canvas->rangeStart(), QDate(2024, 4, 1));
    QCOMPARE(canvas->rangeStop(), QDate(2025, 3, 1));

    // A jump of twelve months in one page change, without the buttons. The new stop, 1 March 2024,
    // lies before the old start, 1 April 2024, so both ends must move for the range to stay in
    // order.
    calendar->setCurrentPage(2023, 4);
    QCOMPARE(canvas->shownDate(), QDate(2023, 4, 1));
    QCOMPARE(canvas->rangeStart(), QDate(2023, 4, 1));
    QCOMPARE(canvas->rangeStop(), QDate(2024, 3, 1));
    QCOMPARE(startEdit->date(), QDate(2023, 4, 1));
    QCOMPARE(stopEdit->date(), QDate(2024, 3, 1));
}

void TestTemplatePanel::weekStartReachesCanvasBeforeDate_data()
{
    QTest::addColumn<int>("span");
    QTest::addColumn<QDate>("shown");

    // From Wednesday 13 March 2024; the week span first shows Monday 11 March.
    QTest::newRow("day") << 0 << QDate(2024, 3, 13);
    // With weeks from Sunday, the week holding Monday 11 March begins one day earlier, on the
    // 10th. In day span the date has no reason to move.
    QTest::newRow("week") << 1 << QDate(2024, 3, 10);
}

void TestTemplatePanel::weekStartReachesCanvasBeforeDate()
{
    QFETCH(int, span);
    QFETCH(QDate, shown);

    startAt(QDate(2024, 3, 13));
    choose(QStringLiteral("spanCombo"), span);
    // Item 0 is Sunday, as the first comparison below confirms. A month grid left over from weeks
    // starting on Monday would begin on 26 February, so the last check finds a stale grid even in
    // day span, where the shown date is unchanged.
    choose(QStringLiteral("weekStartCombo"), 0);

    QCOMPARE(calendar->firstDayOfWeek(), Qt::Sunday);
    QCOMPARE(canvas->weekStart(), int(Qt::Sunday));
    QCOMPARE(calendar->selectedDate(), shown);
    QCOMPARE(canvas->shownDate(), shown);
    // 1 March 2024 is a Friday: a grid built for Sunday weeks begins on 25 February.
    QCOMPARE(canvas->monthGridDate(0, 0), QDate(2024, 2, 25));
}

// typed is put into the edit before the step, so each row states where the step begins. Start up
// goes from 26 February by seven days to 4 March, across the leap day.
void TestTemplatePanel::rangeStepsByWholeWeeks_data()
{
    QTest::addColumn<QString>("edit");
    QTest::addColumn<QDate>("typed");
    QTest::addColumn<int>("steps");
    QTest::addColumn<QDate>("result");
    QTest::addColumn<QDate>("shown");

    // Shown: the week from Monday 11 March 2024.
    const QDate week(2024, 3, 11);
    QTest::newRow("start up") << "startDateEdit" << QDate(2024, 2, 26) << 1 << QDate(2024, 3, 4)
                              << week;
    QTest::newRow("start down") << "startDateEdit" << QDate(2024, 3, 4) << -1
                                << QDate(2024, 2, 26) << week;
    // A range date past the shown week takes the shown date along.
    QTest::newRow("start up past the shown week")
            << "startDateEdit" << week << 1 << QDate(2024, 3, 18) << QDate(2024, 3, 18);
    QTest::newRow("stop up") << "stopDateEdit" << week << 1 << QDate(2024, 3, 18) << week;
    QTest::newRow("stop down") << "stopDateEdit" << QDate(2024, 3, 25) << -1
                               << QDate(2024, 3, 18) << week;
    QTest::newRow("stop down before the shown week")
            << "stopDateEdit" << week << -1 << QDate(2024, 3, 4) << QDate(2024, 3, 4);
}

void TestTemplatePanel::rangeStepsByWholeWeeks()
{
    QFETCH(QString, edit);
    QFETCH(QDate, typed);
    QFETCH(int, steps);
    QFETCH(QDate, result);
    QFETCH(QDate, shown);

    startAt(QDate(2024, 3, 11));
    choose(QStringLiteral("spanCombo"), 1);
    auto *dateEdit = control<QDateEdit>(edit);
    dateEdit->setDate(typed);
    // With the day section current, a step in a plain QDateEdit is one day, which would give 27
    // February in the first row instead of 4 March. Another section would step by months or years.
    dateEdit->setCurrentSection(QDateTimeEdit::DaySection);
    dateEdit->stepBy(steps);

    QCOMPARE(dateEdit->date(), result);
    // The edit under test decides which end of the canvas range is compared; the other end is
    // covered only by the order check at the end.
    QCOMPARE(dateEdit == startEdit ? canvas->rangeStart() : canvas->rangeStop(), result);
    QCOMPARE(canvas->shownDate(), shown);
    QVERIFY(canvas->rangeStart() <= shown && shown <= canvas->rangeStop());
}

// The range grows to hold the shown date and does not shrink again. From 13 March alone, a click
// on the 20th moves only the stop and a click on the 5th only the start, leaving 5 to 20 March.
void TestTemplatePanel::rangeFollowsShownDate()
{
    startAt(QDate(2024, 3, 13));

    clickDate(QDate(2024, 3, 20));
    QCOMPARE(canvas->shownDate(), QDate(2024, 3, 20));
    QCOMPARE(stopEdit->date(), QDate(2024, 3, 20));
    QCOMPARE(canvas->rangeStop(), QDate(2024, 3, 20));
    QCOMPARE(canvas->rangeStart(), QDate(2024, 3, 13));

    clickDate(QDate(2024, 3, 5));
    QCOMPARE(canvas->shownDate(), QDate(2024, 3, 5));
    QCOMPARE(startEdit->date(), QDate(2024, 3, 5));
    QCOMPARE(canvas->rangeStart(), QDate(2024, 3, 5));
    QCOMPARE(canvas->rangeStop(), QDate(2024, 3, 20));
}

void TestTemplatePanel::rangeDateMovesShownDate_data()
{
    QTest::addColumn<int>("span");
    QTest::addColumn<QString>("edit");
    QTest::addColumn<QDate>("typed");
    QTest::addColumn<QDate>("start");
    QTest::addColumn<QDate>("stop");

    // From 10 July 2026 shown, start and stop.
    QTest::newRow("first day next year")
            << 0 << "startDateEdit" << QDate(2027, 1, 15) << QDate(2027, 1, 15)
            << QDate(2027, 1, 15);
    // The reverse of the row before: a stop earlier than the start pulls the start along, so the
    // range collapses to that one day instead of being upside down.
    QTest::newRow("last day the year before")
            << 0 << "stopDateEdit" << QDate(2025, 12, 24) << QDate(2025, 12, 24)
            << QDate(2025, 12, 24);
    // In month span the range dates are the 1st of their months.
    QTest::newRow("first month") << 2 << "startDateEdit" << QDate(2026, 9, 20)
                                 << QDate(2026, 9, 1) << QDate(2026, 9, 1);
}

void TestTemplatePanel::rangeDateMovesShownDate()
{
    QFETCH(int, span);
    QFETCH(QString, edit);
    QFETCH(QDate, typed);
    QFETCH(QDate, start);
    QFETCH(QDate, stop);

    startAt(QDate(2026, 7, 10));
    choose(QStringLiteral("spanCombo"), span);
    control<QDateEdit>(edit)->setDate(typed);

    QCOMPARE(startEdit->date(), start);
    QCOMPARE(stopEdit->date(), stop);
    QCOMPARE(canvas->rangeStart(), start);
    QCOMPARE(canvas->rangeStop(), stop);
    // The shown date follows the end that was edited. In month span the typed 20 September has
    // become 1 September by then, so the adjusted value is expected and not the typed one.
    const QDate shown = edit == QLatin1String("startDateEdit") ? start : stop;
    QCOMPARE(canvas->shownDate(), shown);
    QCOMPARE(calendar->selectedDate(), shown);
}

// A date is taken once typed whole, so its parts on the way move nothing.
void TestTemplatePanel::typedDateCountsWhenComplete()
{
    startAt(QDate(2026, 7, 10));
    startEdit->setFocus();
    // Selecting the year makes the keys replace it, while day and month keep their values.
    startEdit->setSelectedSection(QDateTimeEdit::YearSection);
    QTest::keyClicks(startEdit, QStringLiteral("2027"));
    QCOMPARE(startEdit->text(), QStringLiteral("10 July 2027"));
    // The edit already reads 2027, but the canvas still holds the old start. Only Return hands the
    // date over, and as it lies after the old stop, shown date and stop then move with it.
    QCOMPARE(canvas->rangeStart(), QDate(2026, 7, 10));
    QTest::keyClick(startEdit, Qt::Key_Return);
    QCOMPARE(canvas->rangeStart(), QDate(2027, 7, 10));
    QCOMPARE(canvas->shownDate(), QDate(2027, 7, 10));
    QCOMPARE(canvas->rangeStop(), QDate(2027, 7, 10));
}

// The family column is the index in the family combo, 2 for checklists and 3 for charts. In these
// rows the number is 50 or 60 plus the item, so chart item 2 is template 62.
void TestTemplatePanel::familyChoice_data()
{
    QTest::addColumn<int>("family");
    QTest::addColumn<QString>("list");
    QTest::addColumn<int>("item");
    QTest::addColumn<int>("number");
    QTest::addColumn<QDate>("shown");

    // From the week of Friday 10 July 2026: the list's span decides the date shown.
    const QString checklists = QStringLiteral("checklistsCombo");
    const QString charts = QStringLiteral("chartsCombo");
    QTest::newRow("habit tracker, a month") << 2 << checklists << 0 << 50 << QDate(2026, 7, 1);
    // The checklists page sends its habit tracker on arrival, which shows the 1st; a day keeps it.
    QTest::newRow("to-do list, a day") << 2 << checklists << 1 << 51 << QDate(2026, 7, 1);
    QTest::newRow("year in pixels, a year") << 3 << charts << 0 << 60 << QDate(2026, 7, 1);
    QTest::newRow("project timeline, a month") << 3 << charts << 2 << 62 << QDate(2026, 7, 1);
}

// The checklists and charts pages list their rows of the template table; choosing one sends
// its template with its span, and the calendars family sends a calendar template again.
void TestTemplatePanel::familyChoice()
{
    QFETCH(int, family);
    QFETCH(QString, list);
    QFETCH(int, item);
    QFETCH(int, number);
    QFETCH(QDate, shown);

    startAt(QDate(2026, 7, 10));
    choose(QStringLiteral("spanCombo"), 1);
    // Leaves the calendars on a week template other than the first, so that what comes back later
    // can be told apart from the state before the family change.
    choose(QStringLiteral("onePageWeekVariants"), 1);
    QCOMPARE(canvas->currentTemplate(), 11);

    choose(QStringLiteral("familyCombo"), family);
    auto *combo = control<QComboBox>(list);
    QVERIFY(combo->isVisible());
    QVERIFY(!control<QWidget>(QStringLiteral("calendarPage"))->isVisible());
    const auto rows = chooserItems(family == 2 ? ChooserList::Checklists : ChooserList::Charts);
    // Comparing the counts first keeps the index into rows within bounds in the loop, which checks
    // the order of the names too.
    QCOMPARE(combo->count(), int(rows.size()));
    for (int i = 0; i < combo->count(); ++i)
        QCOMPARE(combo->itemText(i), QString::fromLatin1(rows[size_t(i)]->name));

    // Created after the family change, which may send a template by itself. The habit tracker is
    // already sent on arrival, so its row shows that choosing the current item sends it once more.
    QSignalSpy sent(window.get(), &MyWindow::templateNumber);
    choose(list, item);
    QVERIFY(!sent.isEmpty());
    // The last number counts, as the choice may send more than one and the canvas keeps the final
    // one.
    QCOMPARE(sent.last().at(0).toInt(), number);
    QCOMPARE(canvas->currentTemplate(), number);
    QCOMPARE(canvas->pageSpanValue(), spanIndex(defaultSpan(number)));
    QCOMPARE(canvas->shownDate(), shown);

    // Back to calendars: the page returns with a calendar template of the same span.
    choose(QStringLiteral("familyCombo"), 0);
    QVERIFY(control<QWidget>(QStringLiteral("calendarPage"))->isVisible());
    const TemplateEntry *calendarEntry = findTemplate(canvas->currentTemplate());
    QVERIFY(calendarEntry);
    QCOMPARE(calendarEntry->family, TemplateFamily::Calendars);
    // The span comes from the list's template and not from the week chosen at the start. After the
    // project timeline, a month page, the calendars return with a month template and not with
    // template 11.
    QCOMPARE(calendarEntry->span, defaultSpan(number));

    // And to the list again: its template comes back as it was chosen.
    choose(QStringLiteral("familyCombo"), family);
    QCOMPARE(canvas->currentTemplate(), number);
}

void TestTemplatePanel::notesFamilySendsNotesStyle()
{
    auto *style = control<QComboBox>(QStringLiteral("notesStyleCombo"));
    // Only the index is set, without an activation, while the notes page is still hidden. Arriving
    // at the family must therefore pick up the combo's current item, and index 5 gives template
    // 45.
    style->setCurrentIndex(5);
    choose(QStringLiteral("familyCombo"), 1);
    QVERIFY(style->isVisible());
    QVERIFY(!control<QWidget>(QStringLiteral("calendarPage"))->isVisible());
    QCOMPARE(canvas->currentTemplate(), 45);

    // Going back restores the calendar template in use before, here still the start-up one.
    choose(QStringLiteral("familyCombo"), 0);
    QCOMPARE(canvas->currentTemplate(), 0);
}

// The clock also sets the times of calendar files' events, so it stays on any page that
// shows them; the first appointment time belongs to pages with hour rows from it.
void TestTemplatePanel::clockFollowsEvents()
{
    choose(QStringLiteral("pagesCombo"), 0);
    choose(QStringLiteral("spanCombo"), 2);
    auto *clock = control<QComboBox>(QStringLiteral("apptClockCombo"));
    auto *time = control<QTimeEdit>(QStringLiteral("firstApptTimeEdit"));
    QVERIFY(!clock->isVisible());
    auto *panel = window->findChild<TemplatePanel *>();
    QVERIFY(panel);
    // A copy with one field changed, handed to the panel alone. The test creates no such file: a
    // non-empty list is enough to bring the clock back on a month page without hour rows.
    PageSettings settings = canvas->settings();
    settings.calendarFiles = QStringList { QStringLiteral("/tmp/events.ics") };
    panel->followSettings(settings);
    QVERIFY(clock->isVisible());
    QVERIFY(!time->isVisible());

    // A day page with a chosen hour range labels no row from the first appointment time.
    choose(QStringLiteral("spanCombo"), 0);
    // Checked before the hour range is set, so that the field vanishing below can only come from
    // the new range.
    QVERIFY(time->isVisible());
    settings = canvas->settings();
    settings.firstHour = 7;
    settings.lastHour = 21;
    panel->followSettings(settings);
    QVERIFY(!time->isVisible());
    QVERIFY(clock->isVisible());
}

// Builds a main() with the application object that widgets need, then runs the slots above. The
// moc output is included after it because the class with Q_OBJECT is defined in this source file
// and not in a header.
QTEST_MAIN(TestTemplatePanel)
#include "tst_templatepanel.moc"
