// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/mywindow.h"
#include "app/recentsettings.h"
#include "app/renderarea.h"
#include "app/templategallery.h"
#include "settings/templatetable.h"
#include "canvasfixture.h"
#include "dockdriver.h"
#include "output/pagedispatch.h"
#include "output/pageplan.h"
#include "output/sheetsink.h"
#include "recordingdevice.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QFile>
#include <QDockWidget>
#include <QDoubleSpinBox>
#include <QFontComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QSettings>
#include <QSlider>
#include <QSpinBox>
#include <QStandardPaths>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QTimeEdit>
#include <QToolBar>
#include <QToolBox>

#include <cmath>
#include <functional>
#include <memory>

namespace {

// The settings shown are those of values: the same options, but for a listed paper that the
// boxes' four decimals may show as its size, the same page within that rounding.
bool sameSettings(MyWindow &window, const PresetValues &values, const QSizeF &pageMm)
{
    // Takes the map by value, so removing the keys leaves the window's own values alone.
    const auto withoutPaper = [](PresetValues options) {
        options.remove(QStringLiteral("paper"));
        options.remove(QStringLiteral("size"));
        return options;
    };
    const QSizeF shown = window.designerSettings().pageMm;
    // The page is compared by its size in millimetres, as the same page may go by a paper name on
    // one side and by numbers on the other.
    const bool samePage = qAbs(shown.width() - pageMm.width()) < 0.001
            && qAbs(shown.height() - pageMm.height()) < 0.001;
    // Prints both maps, because a failing QVERIFY around this call would show only the expression.
    if (!samePage || withoutPaper(window.presetValues()) != withoutPaper(values))
        qWarning() << window.presetValues() << "is not" << values;
    return samePage && withoutPaper(window.presetValues()) == withoutPaper(values);
}

using DockSetUp = std::function<void(const DockDriver &)>;

// Uses the default locale, so the expected texts follow the machine's date format as long as the
// window uses the same one.
QString longDate(const QDate &date)
{
    return QLocale().toString(date, QLocale::LongFormat);
}

// Looks only at the direct entries of the first menu in the bar; actions inside submenus are not
// found.
bool fileMenuHas(MyWindow &window, const char *name)
{
    const QList<QAction *> entries = window.menuBar()->actions().at(0)->menu()->actions();
    return entries.contains(DockDriver(window).control<QAction>(name));
}

// Lets pending layouts run, so that the widgets stand where the screen shows them.
void settle()
{
    // Layout requests go first, so that the events handled next already meet the new geometry.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    QCoreApplication::processEvents();
}

} // namespace

// QTest columns and QFETCH need a meta type, and the macro has to stand at global scope, outside
// the unnamed namespace.
Q_DECLARE_METATYPE(DockSetUp)

// Drives the window's view, page navigation and kept settings as a user would.
class TestDesigner : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    // The window is destroyed after each data row, before init() empties the settings folder for
    // the next.
    void cleanup() { window.reset(); }

    void opensAtMostOfTheScreen();
    void fitsThePageAtStart();
    void fitModes_data();
    void fitModes();
    void fittingFollowsTheViewUntilZoomed();
    void actualSize();
    void zoomSteps();
    void pageCentred();
    void navigation_data();
    void navigation();
    void navigationKeysActInThePreview();
    void dockPagesByKeyboard();
    void navigationToolBar();
    void controlsThatDoNotApply();
    void savesPages_data();
    void savesPages();
    void rangeChangeAnnounced();
    void tabOrderFollowsScreen_data();
    void tabOrderFollowsScreen();
    void dockKeepsOneWidth_data();
    void dockKeepsOneWidth();
    void settingsSurviveRestart();
    void resetSettings();
    void undoRedo_data();
    void undoRedo();
    void typingIsOneStep();
    void settingsKeptWithoutQuitting();
    void staleRangeMessageCleared();
    void thinLinesShowInThePreview_data();
    void thinLinesShowInThePreview();
    void sheetsView_data();
    void sheetsView();
    void sheetsViewDrawsWhatIsSaved();
    void recentSettings();
    void recentSettingsByKeyboard();
    void galleryChoosesTemplate_data();
    void galleryChoosesTemplate();
    void galleryThumbnails();

private:
    // Looks the control up afresh on each call, so no pointer outlives the window it came from.
    // The window has to exist, as it is dereferenced.
    template<typename T>
    T *control(const char *name) const
    {
        return DockDriver(*window).control<T>(name);
    }
    QAction *action(const char *name) const { return control<QAction>(name); }
    QScrollArea *view() const { return qobject_cast<QScrollArea *>(window->centralWidget()); }
    RenderArea *canvas() const { return window->canvas(); }
    // A percentage as the box shows it, while the canvas holds a factor: 12.5 here is 0.125 there.
    double scale() const { return control<QDoubleSpinBox>("scaleSpinBox")->value(); }
    QString note() const { return control<QLabel>("pageNoteLabel")->text(); }
    void showWindow(MyWindow &shown);

    QTemporaryDir settingsDir;
    // Made anew by init() for every data row.
    std::unique_ptr<MyWindow> window;
};

void TestDesigner::initTestCase()
{
    initTestEnvironment();
    // Must come before the first window, as must the two paths below, so that no test reads or
    // writes the user's own settings.
    QStandardPaths::setTestModeEnabled(true);
    QVERIFY(settingsDir.isValid());
    // Both formats are redirected, so it does not matter which of them a QSettings object uses.
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settingsDir.path());
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, settingsDir.path());
}

void TestDesigner::init()
{
    // Every test starts without kept settings.
    QDir(settingsDir.path()).removeRecursively();
    // The removal took the folder itself too, so it is made again.
    QDir().mkpath(settingsDir.path());
    // restoreSettings() is not called, so each test begins at the defaults.
    window = std::make_unique<MyWindow>();
    showWindow(*window);
}

// Waits until the window is exposed and then lets the layouts run; sizes read earlier may still
// change. A failed wait returns from here only, and the test goes on.
void TestDesigner::showWindow(MyWindow &shown)
{
    shown.show();
    QVERIFY(QTest::qWaitForWindowExposed(&shown));
    settle();
}

void TestDesigner::opensAtMostOfTheScreen()
{
    const QSize screen = window->screen()->availableGeometry().size();
    // Eighty percent of the screen without its panels, give or take one pixel of rounding.
    QVERIFY(qAbs(window->width() - screen.width() * 0.8) <= 1);
    QVERIFY(qAbs(window->height() - screen.height() * 0.8) <= 1);
}

// The whole page is in view, as large as the view allows, and the scale box tells the zoom.
void TestDesigner::fitsThePageAtStart()
{
    // The canvas is a child of the viewport, so its geometry is already in viewport coordinates.
    const QRect page = canvas()->geometry();
    const QSize free = view()->viewport()->size();
    QVERIFY(view()->viewport()->rect().contains(page));
    QVERIFY(!view()->verticalScrollBar()->isVisible());
    QVERIFY(!view()->horizontalScrollBar()->isVisible());
    // One side meets the view but for the free border.
    QVERIFY(free.width() - page.width() <= 17 || free.height() - page.height() <= 17);
    // The factor has to come from the rounded value in the box, or box and page would drift apart
    // by part of a percent.
    QCOMPARE(canvas()->scale(), scale() / 100);
    QVERIFY(scale() < 25);
    QCOMPARE(control<QDoubleSpinBox>("scaleSpinBox")->maximum(), 99.99);
}

void TestDesigner::fitModes_data()
{
    QTest::addColumn<QString>("fit");
    QTest::addColumn<int>("pages");
    QTest::addColumn<bool>("runsBelow");

    QTest::newRow("page") << "actionFitPage" << 0 << false;
    QTest::newRow("page, a spread") << "actionFitPage" << 1 << false;
    // A page taller than it is wide runs below a landscape view when it fills its width.
    QTest::newRow("width") << "actionFitWidth" << 0 << true;
    // Two pages side by side are wide enough for their height to stay within the view even when
    // they fill its width.
    QTest::newRow("width, a spread") << "actionFitWidth" << 1 << false;
}

void TestDesigner::fitModes()
{
    QFETCH(QString, fit);
    QFETCH(int, pages);
    QFETCH(bool, runsBelow);

    // A fixed landscape size makes the expected scroll bars independent of the screen.
    window->resize(1024, 640);
    DockDriver(*window).choose("pagesCombo", pages);
    // Zooming twice leaves the fitted state, so the fit action has something to do.
    action("actionZoomIn")->trigger();
    action("actionZoomIn")->trigger();
    action(qPrintable(fit))->trigger();
    settle();

    const QRect page = canvas()->geometry();
    const QSize free = view()->viewport()->size();
    QCOMPARE(canvas()->scale(), scale() / 100);
    QVERIFY(!view()->horizontalScrollBar()->isVisible());
    QVERIFY(page.width() <= free.width());
    // Only the height may overflow, and the vertical scroll bar has to agree with it.
    QCOMPARE(page.height() > free.height(), runsBelow);
    QCOMPARE(view()->verticalScrollBar()->isVisible(), runsBelow);
    // Fitting the width has to use up the width; fitting the page may be stopped by either
    // direction.
    if (fit == QLatin1String("actionFitWidth"))
        QVERIFY(free.width() - page.width() <= 17);
    else
        QVERIFY(free.width() - page.width() <= 17 || free.height() - page.height() <= 17);
}

void TestDesigner::fittingFollowsTheViewUntilZoomed()
{
    const double fitted = scale();
    // A larger view has to give a larger page while the fit is in force.
    window->resize(window->width() + 200, window->height() + 200);
    settle();
    QVERIFY(scale() > fitted);

    // Setting a number by hand ends the fitting, so the resize that follows must leave 12.5 as it
    // is.
    control<QDoubleSpinBox>("scaleSpinBox")->setValue(12.5);
    window->resize(window->width() - 100, window->height() - 100);
    settle();
    QCOMPARE(scale(), 12.5);
    QCOMPARE(canvas()->scale(), 0.125);
}

void TestDesigner::actualSize()
{
    action("actionActualSize")->trigger();
    // The page is laid out in 1200 dots per inch, so a screen of 96 dots per inch shows it in real
    // size at 96 / 1200 = 8 %.
    const double expected = window->screen()->physicalDotsPerInch() / 1200 * 100;
    // The box rounds to two decimals, so half of the last digit is allowed.
    QVERIFY(qAbs(scale() - expected) <= 0.005);
    QCOMPARE(canvas()->scale(), scale() / 100);
}

void TestDesigner::zoomSteps()
{
    // Steps go by a factor of 1.25: 8, 10, 12.5. Stepping out has to come back to the exact start.
    control<QDoubleSpinBox>("scaleSpinBox")->setValue(10);
    action("actionZoomIn")->trigger();
    QCOMPARE(scale(), 12.5);
    action("actionZoomOut")->trigger();
    QCOMPARE(scale(), 10.0);

    const QPoint centre = view()->viewport()->rect().center();
    // A delta of 120 is one notch of a common wheel and makes one step.
    QWheelEvent up(centre, view()->viewport()->mapToGlobal(centre), QPoint(), QPoint(0, 120),
                   Qt::NoButton, Qt::ControlModifier, Qt::NoScrollPhase, false);
    // Sent to the viewport, since that is the widget under the pointer in a scroll area.
    QCoreApplication::sendEvent(view()->viewport(), &up);
    QCOMPARE(scale(), 12.5);
    // Two notches in one event make two steps: 12.5 to 10 to 8.
    QWheelEvent down(centre, view()->viewport()->mapToGlobal(centre), QPoint(), QPoint(0, -240),
                     Qt::NoButton, Qt::ControlModifier, Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(view()->viewport(), &down);
    QCOMPARE(scale(), 8.0);
    // Without Ctrl the wheel scrolls.
    QWheelEvent scroll(centre, view()->viewport()->mapToGlobal(centre), QPoint(), QPoint(0, 120),
                       Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(view()->viewport(), &scroll);
    QCOMPARE(scale(), 8.0);
}

void TestDesigner::pageCentred()
{
    // At 2 % the page is much smaller than the view, so there is free space on all four sides.
    control<QDoubleSpinBox>("scaleSpinBox")->setValue(2);
    settle();
    const QRect page = canvas()->geometry();
    const QRect free = view()->viewport()->rect();
    // QRect::right() is left + width - 1, hence the extra 1 in the gap on the far side. Odd
    // leftover pixels allow a difference of one.
    QVERIFY(qAbs(page.left() - (free.width() - page.right() - 1)) <= 1);
    QVERIFY(qAbs(page.top() - (free.height() - page.bottom() - 1)) <= 1);
}

void TestDesigner::navigation_data()
{
    QTest::addColumn<DockSetUp>("setUp");
    QTest::addColumn<QStringList>("actions");
    QTest::addColumn<QStringList>("notes");
    QTest::addColumn<QList<QDate>>("shown");

    const QDate monday(2024, 3, 11);
    const QDate tuesday(2024, 3, 12);
    const QDate wednesday(2024, 3, 13);
    // Builds the note expected under the preview. An empty side leaves the "-hand page" part out.
    const auto page = [](int number, int total, const QDate &date, const char *side) {
        QString text
                = QStringLiteral("Page %1 of %2: %3").arg(number).arg(total).arg(longDate(date));
        if (*side)
            text += QStringLiteral(", %1-hand page").arg(QLatin1String(side));
        return text;
    };

    // Template 2 alternates left-hand and right-hand pages from the first day.
    QTest::newRow("alternating days")
            << DockSetUp([=](const DockDriver &dock) {
                   // The third Next comes on the last page, where the action is disabled, so note
                   // and date repeat. First and Last then jump over the middle page.
                   dock.choose("onePageDayVariants", 2);
                   dock.range(monday, wednesday);
               })
            << QStringList { "",
                             "actionNextPage",
                             "actionNextPage",
                             "actionNextPage",
                             "actionPreviousPage",
                             "actionFirstPage",
                             "actionLastPage" }
            << QStringList { page(1, 3, monday, "left"),    page(2, 3, tuesday, "right"),
                             page(3, 3, wednesday, "left"), page(3, 3, wednesday, "left"),
                             page(2, 3, tuesday, "right"),  page(1, 3, monday, "left"),
                             page(3, 3, wednesday, "left") }
            << QList<QDate> { monday, tuesday, wednesday, wednesday, tuesday, monday, wednesday };
    QTest::newRow("week pages") << DockSetUp([=](const DockDriver &dock) {
        // The span goes first because choosing one moves the range to whole weeks; the range then
        // set already starts and ends on Mondays, 4, 11 and 18 March, which makes three pages.
        dock.choose("spanCombo", 1);
        dock.range(QDate(2024, 3, 4), QDate(2024, 3, 18));
    }) << QStringList { "", "actionNextPage", "actionLastPage", "actionPreviousPage" }
                                << QStringList { page(1, 3, QDate(2024, 3, 4), "left"),
                                                 page(2, 3, monday, "right"),
                                                 page(3, 3, QDate(2024, 3, 18), "left"),
                                                 page(2, 3, monday, "right") }
                                << QList<QDate> { QDate(2024, 3, 4), monday, QDate(2024, 3, 18),
                                                  monday };
    // Three days of two pages each make six pages, and one step moves by a spread, so the numbers
    // go 1, 3, 5.
    const QString spreads
            = QStringLiteral("Pages %1 and %2 of 6: %3, left-hand and right-hand page");
    QTest::newRow("journal spreads")
            << DockSetUp([=](const DockDriver &dock) {
                   dock.choose("pagesCombo", 1);
                   dock.range(monday, wednesday);
               })
            << QStringList { "", "actionNextPage", "actionLastPage", "actionPreviousPage" }
            << QStringList { spreads.arg(1).arg(2).arg(longDate(monday)),
                             spreads.arg(3).arg(4).arg(longDate(tuesday)),
                             spreads.arg(5).arg(6).arg(longDate(wednesday)),
                             spreads.arg(3).arg(4).arg(longDate(tuesday)) }
            << QList<QDate> { monday, tuesday, wednesday, tuesday };
    // Notes pages have no side.
    QTest::newRow("notes pages") << DockSetUp([=](const DockDriver &dock) {
        // The family is switched before the dates are set, so the range is the one given here and
        // not one the switch may have moved.
        dock.choose("familyCombo", 1);
        dock.range(monday, wednesday);
    }) << QStringList { "", "actionNextPage" }
                                 << QStringList { page(1, 3, monday, ""), page(2, 3, tuesday, "") }
                                 << QList<QDate> { monday, tuesday };
}

// The actions move the shown date through the save range; the range stays.
void TestDesigner::navigation()
{
    QFETCH(DockSetUp, setUp);
    QFETCH(QStringList, actions);
    QFETCH(QStringList, notes);
    QFETCH(QList<QDate>, shown);

    setUp(DockDriver(*window));
    // A reference to the live engine, so the reads in the loop see each move.
    const PageEngine &engine = canvas()->engine();
    // Taken after the set-up, since choosing a span can move the range.
    const QDate start = engine.rangeStart();
    const QDate stop = engine.rangeStop();
    for (qsizetype i = 0; i < actions.size(); ++i) {
        // An empty name stands for no action and checks the state the window starts in.
        if (!actions.at(i).isEmpty())
            action(qPrintable(actions.at(i)))->trigger();
        QCOMPARE(note(), notes.at(i));
        QCOMPARE(engine.shownDate(), shown.at(i));
        // The start box shows the range and not the page, so turning pages must not write the
        // shown date into it.
        QCOMPARE(control<QDateEdit>("startDateEdit")->date(), start);
        QCOMPARE(engine.rangeStart(), start);
        QCOMPARE(engine.rangeStop(), stop);
        // The last step of these ranges starts on their last day.
        QCOMPARE(action("actionPreviousPage")->isEnabled(), engine.shownDate() > start);
        QCOMPARE(action("actionFirstPage")->isEnabled(), engine.shownDate() > start);
        QCOMPARE(action("actionNextPage")->isEnabled(), engine.shownDate() < stop);
        QCOMPARE(action("actionLastPage")->isEnabled(), engine.shownDate() < stop);
    }
}

// Page Down and its kin turn pages where the preview has the focus; elsewhere the keys keep
// their meaning.
void TestDesigner::navigationKeysActInThePreview()
{
    DockDriver(*window).range(QDate(2024, 3, 11), QDate(2024, 3, 13));
    // Key events reach shortcuts and the focus widget only in an active window.
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
    view()->setFocus();
    // Goes through the four keys: one page on, to the end, one back, to the start.
    QTest::keyClick(view(), Qt::Key_PageDown);
    QCOMPARE(canvas()->engine().shownDate(), QDate(2024, 3, 12));
    QTest::keyClick(view(), Qt::Key_End);
    QCOMPARE(canvas()->engine().shownDate(), QDate(2024, 3, 13));
    QTest::keyClick(view(), Qt::Key_PageUp);
    QCOMPARE(canvas()->engine().shownDate(), QDate(2024, 3, 12));
    QTest::keyClick(view(), Qt::Key_Home);
    QCOMPARE(canvas()->engine().shownDate(), QDate(2024, 3, 11));

    auto *time = control<QTimeEdit>("firstApptTimeEdit");
    time->setFocus();
    // End moves the cursor within the time box; the page shown stays on the first day.
    QTest::keyClick(time, Qt::Key_End);
    QCOMPARE(canvas()->engine().shownDate(), QDate(2024, 3, 11));

    // A combo box with the focus does not take the page keys: the page turns, the span stays.
    auto *span = control<QComboBox>("spanCombo");
    span->setFocus();
    // An index still at 0 shows that the combo box did not step to its next entry.
    QTest::keyClick(span, Qt::Key_PageDown);
    QCOMPARE(span->currentIndex(), 0);
    QCOMPARE(canvas()->engine().shownDate(), QDate(2024, 3, 12));
    QTest::keyClick(span, Qt::Key_Home);
    QCOMPARE(canvas()->engine().shownDate(), QDate(2024, 3, 11));
    // A number box keeps them for its value.
    auto *margin = control<QDoubleSpinBox>("topMarginSpin");
    margin->setFocus();
    // The date is on the first day, so a page turned by mistake would show up as 12 March.
    QTest::keyClick(margin, Qt::Key_PageDown);
    QCOMPARE(canvas()->engine().shownDate(), QDate(2024, 3, 11));
}

// Alt and a page's number open that dock page with its first control focused; the pages'
// title buttons are in the Tab order.
void TestDesigner::dockPagesByKeyboard()
{
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
    auto *toolBox = control<QToolBox>("toolBox");
    for (int index = 0; index < toolBox->count(); ++index) {
        QAction *page = action(QStringLiteral("actionDockPage%1").arg(index + 1).toLatin1());
        // The digit key codes are consecutive, so page 1 gets Alt+1, page 2 Alt+2. This holds for
        // up to nine pages.
        QCOMPARE(page->shortcut(), QKeySequence(Qt::ALT | Qt::Key(Qt::Key_1 + index)));
        QCOMPARE(page->text(), toolBox->itemText(index));
        QTest::keySequence(window.get(), page->shortcut());
        QCOMPARE(toolBox->currentIndex(), index);
        QVERIFY(QApplication::focusWidget());
        // The focus has to land inside the page opened, not merely somewhere in the window.
        QVERIFY(toolBox->widget(index)->isAncestorOf(QApplication::focusWidget()));
    }
    // This is the name Qt itself gives the title buttons inside a tool box; it is an internal name
    // and may change with Qt.
    const QList<QAbstractButton *> titles
            = toolBox->findChildren<QAbstractButton *>(QStringLiteral("qt_toolbox_toolboxbutton"));
    // Without this count the loop below would pass on an empty list.
    QCOMPARE(titles.size(), toolBox->count());
    for (const QAbstractButton *title : titles)
        QVERIFY(title->focusPolicy() & Qt::TabFocus);
}

// The navigation toolbar turns pages and shows the page number of the save.
void TestDesigner::navigationToolBar()
{
    DockDriver(*window).range(QDate(2024, 3, 11), QDate(2024, 3, 15));
    auto *bar = control<QToolBar>("navigationToolBar");
    // The action is found by name in the window, then looked for in the bar, so one that exists
    // only in a menu fails.
    for (const char *name : { "actionFirstPage", "actionPreviousPage", "actionNextPage",
                              "actionLastPage", "actionFitPage", "actionFitWidth",
                              "actionActualSize" })
        QVERIFY2(bar->actions().contains(action(name)), name);
    auto *number = control<QSpinBox>("pageNumberBox");
    QCOMPARE(number->value(), 1);
    QCOMPARE(number->maximum(), 5);
    // The number counts from 1: page 4 of a range that starts on 11 March is 14 March.
    number->setValue(4);
    QCOMPARE(canvas()->engine().shownDate(), QDate(2024, 3, 14));
    // The box follows the actions as well as driving them.
    action("actionPreviousPage")->trigger();
    QCOMPARE(number->value(), 3);
    QVERIFY(control<QDoubleSpinBox>("scaleSpinBox")->toolTip().contains(QStringLiteral("actual size")));
}

void TestDesigner::savesPages_data()
{
    QTest::addColumn<DockSetUp>("setUp");
    QTest::addColumn<QString>("text");

    QTest::newRow("one day") << DockSetUp([](const DockDriver &) {}) << "Saves 1 page";
    QTest::newRow("three days") << DockSetUp([](const DockDriver &dock) {
        dock.range(QDate(2024, 3, 11), QDate(2024, 3, 13));
    }) << "Saves 3 pages";
    // Two days in two-page spreads give four pages.
    QTest::newRow("two spreads") << DockSetUp([](const DockDriver &dock) {
        dock.choose("pagesCombo", 1);
        dock.range(QDate(2024, 3, 11), QDate(2024, 3, 12));
    }) << "Saves 4 pages";
    // The range covers the year before the span becomes months, so each month counts once.
    QTest::newRow("a year of months") << DockSetUp([](const DockDriver &dock) {
        dock.range(QDate(2024, 1, 1), QDate(2024, 12, 31));
        dock.choose("spanCombo", 2);
    }) << "Saves 12 pages";
    // Five pages, two to a side, fill two sides and half of a third.
    QTest::newRow("2-up") << DockSetUp([](const DockDriver &dock) {
        dock.range(QDate(2024, 3, 11), QDate(2024, 3, 15));
        dock.choose("layoutCombo", 1);
    }) << "Saves 5 pages on 3 sheet sides";
    // A booklet sheet carries four pages on its two sides, so five pages need two sheets and four
    // sides; the unused places are not counted as pages.
    QTest::newRow("booklet") << DockSetUp([](const DockDriver &dock) {
        dock.range(QDate(2024, 3, 11), QDate(2024, 3, 15));
        dock.choose("layoutCombo", 3);
    }) << "Saves 5 pages on 4 sheet sides";
}

void TestDesigner::savesPages()
{
    QFETCH(DockSetUp, setUp);
    QFETCH(QString, text);

    setUp(DockDriver(*window));
    auto *label = control<QLabel>("savesPagesLabel");
    QCOMPARE(label->text(), text);
    QVERIFY(label->isVisible());
    // Beside the range it counts.
    const QRect stop = control<QDateEdit>("stopDateEdit")->geometry();
    // Both geometries are relative to the parent, so the comparison holds while label and date box
    // share one. The label's top has to be within one box height of the box's bottom edge.
    QVERIFY(qAbs(label->geometry().top() - stop.bottom()) < stop.height());
}

void TestDesigner::rangeChangeAnnounced()
{
    const DockDriver dock(*window);
    dock.range(QDate(2024, 3, 13), QDate(2024, 3, 15));
    // Setting the range may have left a message of its own.
    window->statusBar()->clearMessage();
    // Picking the span it has moves nothing, and nothing is said.
    dock.choose("spanCombo", 0);
    QCOMPARE(window->statusBar()->currentMessage(), QString());

    // 13 to 15 March 2024 is Wednesday to Friday. The start goes back to Monday the 11th and the
    // stop forward to Monday the 18th, so two weeks are saved.
    dock.choose("spanCombo", 1);
    const PageEngine &engine = canvas()->engine();
    QCOMPARE(engine.rangeStart(), QDate(2024, 3, 11));
    QCOMPARE(engine.rangeStop(), QDate(2024, 3, 18));
    QCOMPARE(window->statusBar()->currentMessage(),
             QStringLiteral("The save range is now %1 to %2: 2 pages")
                     .arg(longDate(QDate(2024, 3, 11)), longDate(QDate(2024, 3, 18))));

    // With weeks from Sunday the start goes back from Monday the 11th to the 10th, and the stop
    // forward from the 18th to the 24th: weeks of 10, 17 and 24 March.
    dock.choose("weekStartCombo", 0);
    QCOMPARE(engine.rangeStart(), QDate(2024, 3, 10));
    QCOMPARE(engine.rangeStop(), QDate(2024, 3, 24));
    QCOMPARE(window->statusBar()->currentMessage(),
             QStringLiteral("The save range is now %1 to %2: 3 pages")
                     .arg(longDate(QDate(2024, 3, 10)), longDate(QDate(2024, 3, 24))));
    // The label and the message have to give the same count.
    QCOMPARE(control<QLabel>("savesPagesLabel")->text(), QStringLiteral("Saves 3 pages"));
}

void TestDesigner::tabOrderFollowsScreen_data()
{
    QTest::addColumn<int>("page");
    QTest::addColumn<DockSetUp>("setUp");
    // The exact number of Tab stops on the dock page; adding or hiding a control there means
    // changing its row.
    QTest::addColumn<int>("controls");

    QTest::newRow("ruling") << 0 << DockSetUp([](const DockDriver &) {}) << 2;
    // The custom choice brings up one more box, so the count rises by one, as it does for the
    // custom page size.
    QTest::newRow("custom ruling")
            << 0 << DockSetUp([](const DockDriver &dock) { dock.choose("rulingCombo", 3); }) << 3;
    QTest::newRow("page size") << 1 << DockSetUp([](const DockDriver &) {}) << 8;
    QTest::newRow("custom page size")
            << 1 << DockSetUp([](const DockDriver &dock) { dock.choose("pageTypeCombo", 2); }) << 9;
    // The template gallery included.
    QTest::newRow("calendars") << 2 << DockSetUp([](const DockDriver &) {}) << 12;
    // The notes family shows other and fewer controls than the calendars on the same dock page.
    QTest::newRow("notes") << 2 << DockSetUp([](const DockDriver &dock) {
        dock.choose("familyCombo", 1);
    }) << 6;
}

// Tab reaches a dock page's controls top to bottom, and left to right within a row.
void TestDesigner::tabOrderFollowsScreen()
{
    QFETCH(int, page);
    QFETCH(DockSetUp, setUp);
    QFETCH(int, controls);

    auto *toolBox = control<QToolBox>("toolBox");
    // Only the open page's controls are visible, and hidden ones are left out below.
    toolBox->setCurrentIndex(page);
    setUp(DockDriver(*window));
    settle();
    QWidget *panel = toolBox->widget(page);

    // The controls in the order Tab reaches them; a control that hands its focus on is
    // reached where that widget is.
    QList<QWidget *> chain;
    // The focus chain is a ring, so the walk ends when it is back at the window.
    for (QWidget *w = window->nextInFocusChain(); w != window.get(); w = w->nextInFocusChain())
        chain << w;
    QList<QWidget *> reached;
    for (QWidget *w : panel->findChildren<QWidget *>()) {
        // A compound control may pass its focus to an inner widget, and then only that one has a
        // place in the Tab order.
        QWidget *focus = w->focusProxy() ? w->focusProxy() : w;
        // Unnamed widgets and those with Qt's own "qt_" names are parts of other controls and
        // would be counted twice.
        if (w->objectName().isEmpty() || w->objectName().startsWith(QLatin1String("qt_"))
            || !w->isVisible() || !(focus->focusPolicy() & Qt::TabFocus))
            continue;
        reached << w;
    }
    // findChildren() returns the widgets by parentage, so they are put in the order of the focus
    // chain here.
    std::sort(reached.begin(), reached.end(), [&chain](QWidget *a, QWidget *b) {
        const auto at = [&chain](QWidget *w) {
            return chain.indexOf(w->focusProxy() ? w->focusProxy() : w);
        };
        return at(a) < at(b);
    });
    // Also guards the loop below, which would pass if nothing had been found.
    QCOMPARE(reached.size(), controls);

    for (qsizetype i = 1; i < reached.size(); ++i) {
        // Controls may sit in nested containers, so the positions are brought to the panel's
        // coordinates before they are compared.
        const QRect before(reached.at(i - 1)->mapTo(panel, QPoint()), reached.at(i - 1)->size());
        const QRect after(reached.at(i)->mapTo(panel, QPoint()), reached.at(i)->size());
        // Two controls share a row when their heights overlap. One from 10 to 30 and one from 12
        // to 28 do, so their left edges decide; otherwise the tops do.
        const bool sameRow = after.top() < before.bottom() && before.top() < after.bottom();
        QVERIFY2(sameRow ? after.left() > before.left() : after.top() > before.top(),
                 qPrintable(reached.at(i - 1)->objectName() + QStringLiteral(" before ")
                            + reached.at(i)->objectName()));
    }
}

void TestDesigner::dockKeepsOneWidth_data()
{
    QTest::addColumn<DockSetUp>("setUp");

    QTest::newRow("start-up") << DockSetUp([](const DockDriver &) {});
    // These choices bring up the boxes that are hidden at the start, which is when a page could
    // become wider.
    QTest::newRow("custom size and ruling, notes") << DockSetUp([](const DockDriver &dock) {
        dock.choose("pageTypeCombo", 2);
        dock.choose("rulingCombo", 3);
        dock.choose("familyCombo", 1);
    });
}

// On a 1280 x 800 screen the window opens at 1024 x 640: every dock page is as wide as the
// others, and none cuts a control or needs to scroll sideways.
void TestDesigner::dockKeepsOneWidth()
{
    QFETCH(DockSetUp, setUp);

    window->resize(1024, 640);
    setUp(DockDriver(*window));
    auto *dock = control<QDockWidget>("controlsDock");
    auto *toolBox = control<QToolBox>("toolBox");
    // -1 means that no page has been measured; the first one sets the width for the rest.
    int width = -1;
    for (int page = 0; page < toolBox->count(); ++page) {
        toolBox->setCurrentIndex(page);
        // The width can be read only once the page change has gone through the layout.
        settle();
        if (width < 0)
            width = dock->width();
        QCOMPARE(dock->width(), width);
        QWidget *panel = toolBox->widget(page);
        // QToolBox puts each page in a scroll area: the page's parent is the viewport, and the
        // viewport's parent is the scroll area.
        auto *scroll = qobject_cast<QScrollArea *>(panel->parentWidget()->parentWidget());
        QVERIFY(scroll);
        QVERIFY(!scroll->horizontalScrollBar()->isVisible());
        // Narrower than its minimum, the page would be cut off even with no scroll bar to show for
        // it.
        QVERIFY(panel->width() >= panel->minimumSizeHint().width());
        for (QWidget *w : panel->findChildren<QWidget *>()) {
            if (!w->isVisible() || w->objectName().isEmpty()
                || w->objectName().startsWith(QLatin1String("qt_")))
                continue;
            // A widget without a minimum hint reports -1 and passes.
            QVERIFY2(w->width() >= w->minimumSizeHint().width(), qPrintable(w->objectName()));
            const QRect shown(w->mapTo(panel, QPoint()), w->size());
            // Wide enough is not sufficient: the control also has to lie inside the panel on both
            // sides.
            QVERIFY2(shown.left() >= 0 && shown.right() < panel->width(),
                     qPrintable(w->objectName()));
        }
    }
}

void TestDesigner::settingsSurviveRestart()
{
    const DockDriver dock(*window);
    // The unit goes first, since the numbers typed afterwards are read in it: 1.5 below is in
    // centimetres.
    dock.choose("unitCombo", 0);
    dock.choose("pageTypeCombo", 1);
    dock.choose("euroSizeCombo", 5);
    dock.choose("orientationCombo", 0);
    dock.type("topMarginSpin", 1.5);
    dock.choose("rulingCombo", 0);
    control<QSlider>("penWidthSlider")->setValue(30);
    dock.choose("spanCombo", 1);
    dock.choose("onePageWeekVariants", 1);
    dock.choose("weekStartCombo", 0);
    dock.choose("apptClockCombo", 2);
    // The span and the first weekday are set by now, and both dates are Sundays, so the range
    // needs no rounding.
    dock.range(QDate(2024, 3, 3), QDate(2024, 3, 24));
    // Leaves the preview on the second week, so that the shown page is tested apart from the range
    // start.
    action("actionNextPage")->trigger();
    control<QLineEdit>("titleEdit")->setText(QStringLiteral("Week plans"));
    // A typed scale has to come back as that number; a fitted one would depend on the window size.
    control<QDoubleSpinBox>("scaleSpinBox")->setValue(33.33);
    control<QToolBox>("toolBox")->setCurrentIndex(1);
    dock.choose("themeCombo", 3);
    QCOMPARE(canvas()->engine().settings().theme, PageTheme::Name::Dark);
    control<QFontComboBox>("wordsFontCombo")->setCurrentFont(QFont(QStringLiteral("DejaVu Serif")));
    dock.choose("weekNumbersCombo", 1);
    control<QSpinBox>("firstHourSpin")->setValue(8);
    control<QSpinBox>("lastHourSpin")->setValue(12);
    control<QCheckBox>("hourRangeCheck")->setChecked(true);
    control<QCheckBox>("moonCheck")->setChecked(true);
    // A copy, because the window and its engine are gone when the values are compared.
    const PageSettings chosen = canvas()->engine().settings();
    QCOMPARE(chosen.wordsFont, QStringLiteral("DejaVu Serif"));
    QCOMPARE(chosen.weekNumbers, WeekNumbering::Iso);
    QCOMPARE(chosen.firstHour, 8);
    QCOMPARE(chosen.lastHour, 12);
    QVERIFY(chosen.moon);
    const PresetValues before = window->presetValues();
    QCOMPARE(before.value(QStringLiteral("theme")), QStringList { QStringLiteral("dark") });
    QCOMPARE(before.value(QStringLiteral("paper")), QStringList { QStringLiteral("a4") });
    // The old window is closed and destroyed before the next is made, so the two share nothing but
    // the kept settings.
    window->close();
    window.reset();

    MyWindow restarted;
    // Restored before the window is shown, so that it first appears in its final state.
    restarted.restoreSettings();
    showWindow(restarted);
    // Covers the options that go into presets; the checks below add what the controls show.
    QCOMPARE(restarted.presetValues(), before);
    const DockDriver again(restarted);
    QCOMPARE(again.control<QComboBox>("unitCombo")->currentText(), QStringLiteral("Centimeters"));
    QCOMPARE(again.control<QComboBox>("euroSizeCombo")->currentText(), QStringLiteral("A4"));
    QCOMPARE(again.control<QComboBox>("orientationCombo")->currentText(),
             QStringLiteral("Landscape"));
    QCOMPARE(again.control<QDoubleSpinBox>("topMarginSpin")->value(), 1.5);
    QCOMPARE(again.control<QComboBox>("rulingCombo")->currentText(), QStringLiteral("Wide Ruled"));
    QCOMPARE(again.control<QComboBox>("onePageWeekVariants")->currentText(),
             QStringLiteral("Block"));
    QCOMPARE(again.control<QComboBox>("weekStartCombo")->currentText(), QStringLiteral("Sunday"));
    QCOMPARE(again.control<QLineEdit>("titleEdit")->text(), QStringLiteral("Week plans"));
    // Page two of weeks from 3 March, not the start of the range.
    QCOMPARE(restarted.canvas()->engine().shownDate(), QDate(2024, 3, 10));
    QCOMPARE(again.control<QToolBox>("toolBox")->currentIndex(), 1);
    QCOMPARE(again.control<QDoubleSpinBox>("scaleSpinBox")->value(), 33.33);
    // The restored scale reaches the canvas and not just the box.
    QCOMPARE(restarted.canvas()->scale(), 0.3333);
    QCOMPARE(again.control<QComboBox>("themeCombo")->currentIndex(), 3);
    QCOMPARE(restarted.canvas()->engine().settings().theme, PageTheme::Name::Dark);
    const PageSettings restored = restarted.canvas()->engine().settings();
    QCOMPARE(restored.wordsFont, chosen.wordsFont);
    QCOMPARE(restored.weekNumbers, chosen.weekNumbers);
    QCOMPARE(restored.firstHour, chosen.firstHour);
    QCOMPARE(restored.lastHour, chosen.lastHour);
    QCOMPARE(restored.moon, chosen.moon);
    QVERIFY(again.control<QCheckBox>("moonCheck")->isChecked());
    QCOMPARE(again.control<QSpinBox>("firstHourSpin")->value(), 8);
    QCOMPARE(again.control<QFontComboBox>("wordsFontCombo")->currentFont().family(),
             QStringLiteral("DejaVu Serif"));
}

void TestDesigner::resetSettings()
{
    const DockDriver dock(*window);
    // Moves each group of settings away from its default, so that one the reset leaves out shows
    // as a difference.
    dock.choose("unitCombo", 0);
    dock.choose("pageTypeCombo", 2);
    dock.type("customWidthSpin", 20);
    dock.choose("rulingCombo", 3);
    dock.type("customSpacingSpin", 1);
    dock.choose("pagesCombo", 1);
    dock.choose("spanCombo", 3);
    dock.choose("familyCombo", 1);
    dock.choose("notesStyleCombo", 6);
    dock.choose("notesAlignmentCombo", 2);
    dock.range(QDate(2020, 5, 1), QDate(2020, 5, 1));
    dock.choose("layoutCombo", 3);
    // The macro is a string literal with the fixtures folder, joined to the file name at compile
    // time.
    window->addCalendarFiles({ QStringLiteral(TESSARAYS_FIXTURES "/events/allday.ics") });
    control<QDoubleSpinBox>("scaleSpinBox")->setValue(50);
    // The reset has to open dock page 2 again, so the test leaves another one open.
    control<QToolBox>("toolBox")->setCurrentIndex(0);

    action("actionResetSettings")->trigger();
    settle();
    // What a save writes is reset too: the layout and the special dates.
    QCOMPARE(canvas()->printing(), PrintSettings());
    QCOMPARE(window->specialDatesSetting(), QStringList());
    QCOMPARE(canvas()->engine().eventCalendar().fileCount(), 0);

    // Never restored, so it stands at the defaults and serves as the reference.
    MyWindow fresh;
    showWindow(fresh);
    QCOMPARE(window->presetValues(), fresh.presetValues());
    const DockDriver start(fresh);
    // The combo boxes are compared as well as the values, since a box could go on showing an old
    // entry after its setting was reset.
    for (const char *name : { "unitCombo", "pageTypeCombo", "usSizeCombo", "rulingCombo",
                              "familyCombo", "pagesCombo", "spanCombo", "notesStyleCombo",
                              "notesAlignmentCombo", "weekStartCombo", "apptClockCombo" })
        QCOMPARE(control<QComboBox>(name)->currentIndex(),
                 start.control<QComboBox>(name)->currentIndex());
    QCOMPARE(control<QToolBox>("toolBox")->currentIndex(), 2);
    // The fixed 50 % has to give way to the scale a new window picks for itself.
    QCOMPARE(scale(), start.control<QDoubleSpinBox>("scaleSpinBox")->value());
    QCOMPARE(canvas()->engine().shownDate(), QDate::currentDate());
}

void TestDesigner::undoRedo_data()
{
    QTest::addColumn<DockSetUp>("before"); // what was done before the step
    QTest::addColumn<DockSetUp>("change"); // the step
    QTest::addColumn<QString>("name");

    // For steps made from the state a new window has.
    const DockSetUp nothing = [](const DockDriver &) {};
    QTest::newRow("paper") << nothing
                           << DockSetUp([](const DockDriver &d) { d.choose("usSizeCombo", 0); })
                           << "Paper Size";
    QTest::newRow("margin") << nothing
                            << DockSetUp([](const DockDriver &d) { d.type("topMarginSpin", 1); })
                            << "Margins";
    // One choice changes both template and dates, and a single undo has to take back both.
    QTest::newRow("span moves the template and the dates")
            << nothing << DockSetUp([](const DockDriver &d) { d.choose("spanCombo", 2); })
            << "Template";
    QTest::newRow("ruling") << nothing
                            << DockSetUp([](const DockDriver &d) { d.choose("rulingCombo", 0); })
                            << "Line Spacing";
    QTest::newRow("printing layout")
            << nothing << DockSetUp([](const DockDriver &d) { d.choose("layoutCombo", 1); })
            << "Printing Layout";
    // The unit change is an earlier step of its own, so undoing the margin must leave the
    // centimetres in place.
    QTest::newRow("unit and margin") << DockSetUp([](const DockDriver &d) {
        d.choose("unitCombo", 0);
    }) << DockSetUp([](const DockDriver &d) { d.type("bottomMarginSpin", 2); })
                                     << "Margins";
    // Reset changes many settings at once and still makes one step, which brings paper, size and
    // layout back together.
    QTest::newRow("reset settings")
            << DockSetUp([](const DockDriver &d) {
                   d.choose("pageTypeCombo", 1);
                   d.choose("euroSizeCombo", 5);
                   d.choose("layoutCombo", 1);
               })
            << DockSetUp([](const DockDriver &d) {
                   d.control<QAction>("actionResetSettings")->trigger();
               })
            << "Reset Settings";
}

// Ctrl+Z takes back one change of the settings, named in the Edit menu, and Ctrl+Shift+Z
// makes it again.
void TestDesigner::undoRedo()
{
    QFETCH(DockSetUp, before);
    QFETCH(DockSetUp, change);
    QFETCH(QString, name);

    const DockDriver dock(*window);
    before(dock);
    // Work that the controls have posted is done before the state is read; the same wait follows
    // each later step.
    QCoreApplication::processEvents();
    const PresetValues start = window->presetValues();
    // Kept beside the values because a listed paper may come back as a plain size.
    const QSizeF startPage = window->designerSettings().pageMm;
    change(dock);
    QCoreApplication::processEvents();
    const PresetValues changed = window->presetValues();
    const QSizeF changedPage = window->designerSettings().pageMm;
    // Without a real change the undo below would prove nothing.
    QVERIFY(changed != start);
    QCOMPARE(action("actionUndo")->text(), "&Undo " + name);
    QVERIFY(action("actionUndo")->isEnabled());
    // A new change leaves nothing to redo.
    QVERIFY(!action("actionRedo")->isEnabled());

    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
    // A text box with the focus could take Ctrl+Z for its own text, so the view gets it.
    view()->setFocus();
    QTest::keyClick(view(), Qt::Key_Z, Qt::ControlModifier);
    QCoreApplication::processEvents();
    QVERIFY(sameSettings(*window, start, startPage));
    QCOMPARE(action("actionRedo")->text(), "&Redo " + name);
    QTest::keyClick(view(), Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    QCoreApplication::processEvents();
    QVERIFY(sameSettings(*window, changed, changedPage));
    QVERIFY(!action("actionRedo")->isEnabled());
    // After the redo the step can be undone again under the same name.
    QCOMPARE(action("actionUndo")->text(), "&Undo " + name);
}

// The keys typed into one box make one step; the next box starts another.
void TestDesigner::typingIsOneStep()
{
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
    auto *title = control<QLineEdit>("titleEdit");
    title->setFocus();
    // With the old text selected, the first key replaces it.
    title->selectAll();
    QTest::keyClicks(title, "Week plans");
    // Ten keys have been typed into the title by now; the undo below shows that they form one
    // step.
    QCoreApplication::processEvents();
    auto *margin = control<QDoubleSpinBox>("topMarginSpin");
    margin->setFocus();
    margin->selectAll();
    QTest::keyClicks(margin, "0.5");
    QCoreApplication::processEvents();
    // 0.5 inch is 12.7 mm, and the 6.35 mm that undo returns to is the default quarter inch.
    QCOMPARE(canvas()->engine().settings().topMm, 12.7);

    action("actionUndo")->trigger();
    QCOMPARE(canvas()->engine().settings().topMm, 6.35);
    // The first undo takes back the margin only.
    QCOMPARE(title->text(), QStringLiteral("Week plans"));
    QCOMPARE(action("actionUndo")->text(), QStringLiteral("&Undo Title"));
    action("actionUndo")->trigger();
    QCOMPARE(title->text(), QStringLiteral("Title"));
    // Two undos empty the history, so no single key left a step of its own.
    QVERIFY(!action("actionUndo")->isEnabled());
}

// A change is kept shortly after it is made, so a session that ends without closing the
// window (killed, or a crash) comes back as it was.
void TestDesigner::settingsKeptWithoutQuitting()
{
    const DockDriver dock(*window);
    auto *timer = window->findChild<QTimer *>(QStringLiteral("keptSettingsTimer"));
    QVERIFY(timer);
    // Stopped first, so that a running timer later can only come from the changes made here.
    timer->stop();
    dock.choose("pageTypeCombo", 1);
    dock.choose("euroSizeCombo", 5);
    control<QLineEdit>("titleEdit")->setText(QStringLiteral("Kept"));
    QVERIFY(timer->isActive());
    // One save follows a group of changes, and the timer does not repeat.
    QVERIFY(timer->isSingleShot());
    // The timer's time is up; the window is never closed.
    QVERIFY(QMetaObject::invokeMethod(timer, "timeout"));
    const PresetValues shown = window->presetValues();

    // The first window is still open, so what this one shows can only have come from the kept
    // settings.
    MyWindow restarted;
    restarted.restoreSettings();
    QCOMPARE(restarted.presetValues(), shown);
    const DockDriver again(restarted);
    QCOMPARE(again.control<QComboBox>("euroSizeCombo")->currentText(), QStringLiteral("A4"));
    QCOMPARE(again.control<QLineEdit>("titleEdit")->text(), QStringLiteral("Kept"));
}

// The status bar's news of a new save range goes once the range has changed again.
void TestDesigner::staleRangeMessageCleared()
{
    const DockDriver dock(*window);
    dock.range(QDate(2024, 3, 13), QDate(2024, 3, 15));
    // This moves the range to 11 to 18 March and puts the message up that has to go.
    dock.choose("spanCombo", 1);
    QVERIFY(window->statusBar()->currentMessage().startsWith("The save range is now"));
    // 15 April 2024 is a Monday, so the week span takes it unchanged and has no corrected range to
    // announce.
    dock.control<QDateEdit>("stopDateEdit")->setDate(QDate(2024, 4, 15));
    QCOMPARE(canvas()->engine().rangeStop(), QDate(2024, 4, 15));
    QCOMPARE(window->statusBar()->currentMessage(), QString());
}

// What does nothing in year span is disabled, and the first appointment is shown in the
// chosen clock.
void TestDesigner::controlsThatDoNotApply()
{
    const DockDriver dock(*window);
    // Entry 3 is the year span, where the start and stop dates have no effect.
    dock.choose("spanCombo", 3);
    QVERIFY(!control<QLabel>("startLabel")->isEnabled());
    QVERIFY(!control<QLabel>("stopLabel")->isEnabled());
    dock.choose("spanCombo", 0);
    // The labels have to come back to life with the day span, not stay disabled.
    QVERIFY(control<QLabel>("startLabel")->isEnabled());

    auto *time = control<QTimeEdit>("firstApptTimeEdit");
    QCOMPARE(time->text(), QStringLiteral("8 am"));
    dock.choose("apptClockCombo", 2);
    QCOMPARE(time->text(), QStringLiteral("08:00"));
    // Only the format changes with the clock; the time itself stays.
    QCOMPARE(time->time(), QTime(8, 0));
}

void TestDesigner::thinLinesShowInThePreview_data()
{
    QTest::addColumn<int>("templateNumber");
    QTest::addColumn<double>("zoom"); // percent

    for (const int number : { 0, 10, 20, 100 }) {
        for (const double zoom : { 6.17, 25.0 })
            QTest::addRow("template %d at %g %%", number, zoom) << number << zoom;
    }
}

// The thinnest line width draws every line of the preview at least one pixel wide at any
// zoom, while the page drawn for a file keeps the width set.
void TestDesigner::thinLinesShowInThePreview()
{
    QFETCH(int, templateNumber);
    QFETCH(double, zoom);

    RenderArea preview;
    PageSettings settings;
    // A single day for both ends of the range, so every template draws the same date.
    settings.from = settings.to = QDate(2025, 3, 3);
    settings.templateNumber = templateNumber;
    settings.penWidth = 1; // 0.1
    // The settings go in before the date and the scale, so that neither is replaced by them.
    preview.setSettings(settings);
    preview.setDate(settings.from);
    preview.setScale(zoom);

    // Lines, and the outlines of shapes that are not filled in the outline's colour.
    const auto strokes = [](const RecordingDevice &device) {
        // A solid shape outlined in its own fill colour shows no separate line, so its thin pen
        // does no harm and is left out. Texts and images have no strokes to measure.
        return device.select([](const DrawCall &call) {
            const bool filledAlike = call.hasBrush() && call.brush.style() == Qt::SolidPattern
                    && call.brush.color() == call.pen.color();
            return call.hasPen() && !filledAlike && call.kind != DrawCall::Text
                    && call.kind != DrawCall::Image;
        });
    };
    RecordingDevice screen;
    preview.render(&screen);
    const std::vector<DrawCall> shown = strokes(screen);
    // The loop would pass on an empty list.
    QVERIFY(!shown.empty());
    for (const DrawCall &call : shown) {
        if (call.pen.widthF() == 0)
            continue; // cosmetic: one pixel
        const QTransform &t = call.transform;
        // Each row of the matrix gives the length of one unit along x or y, also under rotation;
        // the smaller one is where the line is thinnest.
        const double scale = qMin(std::hypot(t.m11(), t.m12()), std::hypot(t.m21(), t.m22()));
        // At 6.17 % a pen of 0.1 would come out at 0.00617 pixel; the pen has to be at least 1 /
        // 0.0617, about 16.2 units, to fill one pixel.
        QVERIFY2(call.pen.widthF() * scale >= 1 - 1e-9,
                 qPrintable(QStringLiteral("%1 px in %2")
                                    .arg(call.pen.widthF() * scale)
                                    .arg(call.pen.color().name())));
    }

    // Drawn from the same engine after the preview, so a pen widened for the screen and left in
    // the settings would show up here.
    RecordingDevice file;
    record(file, [&](QPainter &painter) {
        templateDispatcher(preview.engine(), templateNumber, PageEngine::PdfOutput, painter);
    });
    // Larger than any real pen, so the final comparison fails if no stroke with a width was drawn.
    double thinnest = 1e9;
    for (const DrawCall &call : strokes(file)) {
        // Width 0 means a cosmetic pen and says nothing about the width set.
        if (call.pen.widthF() > 0)
            thinnest = qMin(thinnest, call.pen.widthF());
    }
    QCOMPARE(thinnest, 0.1);
}

// In the cut-and-stack row one blank and five pages fill six of the eight places on two sheets.
// The left stack takes places 1 to 4 (blank, 1, 2, 3) and the right stack 5 to 8 (4, 5, blank,
// blank). The backs swap halves, so side 2 reads 5 and 1. Page 1 is therefore on side 2, which is
// the side first shown.
void TestDesigner::sheetsView_data()
{
    QTest::addColumn<int>("layout"); // the layout combo's index
    QTest::addColumn<int>("sides");
    QTest::addColumn<int>("shownSide"); // the side of the first page, from 1
    QTest::addColumn<QStringList>("notes"); // of the sides from the first, by Page Down

    QTest::newRow("2-up") << 1 << 3 << 1
                          << QStringList({ "Sheet side 1 of 3: pages 1 and 2",
                                           "Sheet side 2 of 3: pages 3 and 4",
                                           "Sheet side 3 of 3: page 5" });
    // The day pages start on a left-hand page: a blank goes first.
    QTest::newRow("cut and stack") << 2 << 4 << 2
                                   << QStringList({ "Sheet side 1 of 4: page 4",
                                                    "Sheet side 2 of 4: pages 5 and 1",
                                                    "Sheet side 3 of 4: page 2",
                                                    "Sheet side 4 of 4: page 3" });
}

// A layout of two pages a side shows the sheet sides the save writes: the page number box and
// the page keys count sides, each side shows its pages, and the Pages entry goes back to the
// pages.
void TestDesigner::sheetsView()
{
    QFETCH(int, layout);
    QFETCH(int, sides);
    QFETCH(int, shownSide);
    QFETCH(QStringList, notes);

    const DockDriver dock(*window);
    dock.range(QDate(2024, 3, 11), QDate(2024, 3, 15));
    // With one page on each sheet there are no combined sides to show.
    QVERIFY(!action("actionShowSheets")->isEnabled());
    dock.choose("layoutCombo", layout);
    QVERIFY(action("actionShowSheets")->isEnabled());
    // Choosing the layout turns the sheet view on by itself.
    QVERIFY(action("actionShowSheets")->isChecked());
    QVERIFY(control<QToolBar>("navigationToolBar")->actions().contains(action("actionShowSheets")));
    auto *number = control<QSpinBox>("pageNumberBox");
    QCOMPARE(number->maximum(), sides);
    QCOMPARE(number->suffix(), QStringLiteral(" of %1").arg(sides));
    // The side of the page shown.
    QCOMPARE(number->value(), shownSide);
    // The view may have opened on a later side, so the loop starts from the first.
    QTest::keyClick(window.get(), Qt::Key_Home);

    // The day page's caption once for each page on the side shown, a page in each half.
    const auto captions = [this] {
        RecordingDevice device;
        canvas()->render(&device);
        return device.texts(QStringLiteral("Daily Tasks"));
    };
    for (int side = 0; side < sides; ++side) {
        if (side > 0)
            QTest::keyClick(window.get(), Qt::Key_PageDown);
        QCOMPARE(number->value(), side + 1);
        QCOMPARE(note(), notes.at(side));
        const std::vector<DrawCall> shown = captions();
        // Reads the number of pages from the note: "pages 5 and 1" has one "and" and gives 2,
        // "page 4" gives 1. A place called blank would be taken off again.
        const qsizetype pages = notes.at(side).count(QStringLiteral("and")) + 1
                - notes.at(side).count(QStringLiteral("blank"));
        QCOMPARE(qsizetype(shown.size()), pages);
        // The left half is drawn first, so the first caption has to lie left of the middle.
        if (pages == 2) {
            QVERIFY(shown[0].baseline.x() < canvas()->width() / 2.0);
            QVERIFY(shown[1].baseline.x() > canvas()->width() / 2.0);
        }
    }
    QVERIFY(!action("actionNextPage")->isEnabled());
    QTest::keyClick(window.get(), Qt::Key_Home);
    QCOMPARE(number->value(), 1);
    // The sheet that holds two pages side by side.
    const QSizeF pageDots = canvas()->engine().page().size();
    // Gives no value where the printing settings do not put two pages on a sheet, so it is checked
    // before use.
    const std::optional<SheetGeometry> sheet = twoPageSheet(canvas()->printing(), pageDots);
    QVERIFY(sheet);
    QCOMPARE(canvas()->shownSize(), sheet->sheet.size());
    // Nearly two page widths: the sheet has to be two pages wide, not one page scaled down.
    QVERIFY(sheet->sheet.width() > 1.9 * pageDots.width());

    action("actionShowPages")->trigger();
    QVERIFY(!action("actionShowSheets")->isChecked());
    // Back in the page view the box counts the five days again.
    QCOMPARE(number->maximum(), 5);
    QCOMPARE(captions().size(), size_t(1));
    QCOMPARE(canvas()->shownSize(), canvas()->engine().page().size());

    action("actionShowSheets")->trigger();
    QCOMPARE(number->maximum(), sides);
    // The sheet view is on at this point; the one-page layout has to switch it off as well as
    // disable it.
    dock.choose("layoutCombo", 0);
    QVERIFY(!action("actionShowSheets")->isEnabled());
    QCOMPARE(number->maximum(), 5);
    QVERIFY2(note().startsWith(QStringLiteral("Page ")), qPrintable(note()));
}

// The side shown is drawn as the save draws it: the same texts at the same places.
void TestDesigner::sheetsViewDrawsWhatIsSaved()
{
    const DockDriver dock(*window);
    dock.range(QDate(2024, 3, 11), QDate(2024, 3, 17));
    dock.choose("layoutCombo", 3);
    // First and then Next twice ends on the third side, which is index 2 in the plan used below.
    action("actionFirstPage")->trigger();
    action("actionNextPage")->trigger();
    action("actionNextPage")->trigger();
    QCOMPARE(control<QSpinBox>("pageNumberBox")->value(), 3);

    RecordingDevice shown;
    canvas()->render(&shown);
    // A copy, so that drawing the saved side does not touch the engine behind the preview.
    PageEngine engine = canvas()->engine();
    const PagePlan plan = PagePlan::forRange(engine);
    const std::optional<SheetPlan> sheets
            = SheetPlan::forFile(canvas()->printing(), plan, engine.page().size());
    QVERIFY(sheets);
    RecordingDevice saved;
    record(saved, [&](QPainter &painter) {
        // The preview is recorded at its zoom, so the save is drawn at the same scale to make the
        // positions comparable.
        painter.scale(canvas()->scale(), canvas()->scale());
        drawSheetSide(engine, plan, *sheets, sheets->sides.at(2), painter);
    });
    // Writes each text with its position rounded to whole pixels, which hides tiny rounding
    // differences. The drawing order counts too.
    const auto texts = [](const RecordingDevice &device) {
        QStringList found;
        for (const DrawCall &call : device.select(DrawCall::Text))
            found << QStringLiteral("%1 at %2,%3")
                             .arg(call.text)
                             .arg(qRound(call.baseline.x()))
                             .arg(qRound(call.baseline.y()));
        return found;
    };
    // Two empty lists would be equal.
    QVERIFY(!texts(saved).isEmpty());
    QCOMPARE(texts(shown), texts(saved));
}

// File > Open Recent Settings lists the eight files opened or saved last, newest first, in
// this session and the next; a file that is gone leaves the list with a message.
void TestDesigner::recentSettings()
{
    QTemporaryDir dir;
    QStringList files;
    QString error;
    // One file more than the list holds, so that the oldest has to drop out.
    for (int i = 1; i <= RecentSettings::maximum + 1; ++i) {
        files << dir.filePath(QStringLiteral("settings%1.json").arg(i));
        QVERIFY2(window->saveSettingsFile(files.last(), error), qPrintable(error));
    }
    // Writing the files with saveSettingsFile() has put nothing on the list; loading them does.
    QVERIFY(!action("actionOpenRecentSettings")->isEnabled());
    for (const QString &file : std::as_const(files))
        window->loadSettings(file);
    // Opened again, a file moves to the top and is listed once.
    window->loadSettings(files.at(5));

    // Separators have no text and are left out, so the lists compare entry by entry.
    const auto listed = [](MyWindow &shown) {
        QStringList entries;
        for (QAction *entry : DockDriver(shown).control<QMenu>("recentSettingsMenu")->actions()) {
            if (!entry->isSeparator())
                entries << entry->text();
        }
        return entries;
    };
    const auto entry = [](int number, const QString &file) {
        return QStringLiteral("&%1 %2").arg(number).arg(QDir::toNativeSeparators(file));
    };
    // The files at 0 to 8 were opened in turn and the one at 5 once more, so the order is 5, 8, 7,
    // 6, 4, 3, 2, 1. The file at 0 has fallen off the end.
    const QStringList expected { entry(1, files.at(5)), entry(2, files.at(8)),
                                 entry(3, files.at(7)), entry(4, files.at(6)),
                                 entry(5, files.at(4)), entry(6, files.at(3)),
                                 entry(7, files.at(2)), entry(8, files.at(1)),
                                 QStringLiteral("&Clear List") };
    QCOMPARE(listed(*window), expected);
    QVERIFY(action("actionOpenRecentSettings")->isEnabled());
    QVERIFY(fileMenuHas(*window, "actionOpenRecentSettings"));

    // Kept at once, not only by a clean quit.
    MyWindow restarted;
    QCOMPARE(listed(restarted), expected);

    // A file that is gone is said so and leaves the list; the settings stay.
    const DockDriver dock(restarted);
    // A setting the files do not have, so a load that went ahead in spite of the missing file
    // would show.
    dock.choose("spanCombo", 2);
    // The second entry of the list, which is triggered below.
    QVERIFY(QFile::remove(files.at(8)));
    QString message;
    // trigger() does not return while the message box is open, so this has to be queued first; it
    // runs in the box's own event loop, reads the text and closes it.
    QTimer::singleShot(0, this, [&message] {
        if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
            message = box->text();
            box->accept();
        }
    });
    dock.control<QAction>("actionRecentSettings2")->trigger();
    QVERIFY(message.contains(QDir::toNativeSeparators(files.at(8))));
    QCOMPARE(dock.control<QComboBox>("spanCombo")->currentIndex(), 2);
    QStringList left = expected;
    left.removeAt(1);
    // The entries behind the removed one move up a number. section() drops the old number and
    // keeps the rest of the path, spaces included; the last entry, "Clear List", has no number.
    for (int i = 1; i < left.size() - 1; ++i)
        left[i] = entry(i + 1, left.at(i).section(QLatin1Char(' '), 1));
    QCOMPARE(listed(restarted), left);

    // An entry opens its file.
    dock.control<QAction>("actionRecentSettings1")->trigger();
    QCOMPARE(dock.control<QComboBox>("spanCombo")->currentIndex(), 0);
    // The first window opened this same file last, so both show its settings.
    QCOMPARE(restarted.presetValues(), window->presetValues());

    dock.control<QAction>("actionClearRecentSettings")->trigger();
    QCOMPARE(listed(restarted), QStringList());
    QVERIFY(!dock.control<QAction>("actionOpenRecentSettings")->isEnabled());
    // A window made afterwards finds the list empty, so the clearing was kept too.
    QCOMPARE(listed(*std::make_unique<MyWindow>()), QStringList());
}

// Alt+F, the submenu's letter and an entry's number open a recent file.
void TestDesigner::recentSettingsByKeyboard()
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("month.json"));
    const DockDriver dock(*window);
    dock.choose("spanCombo", 2);
    QString error;
    QVERIFY(window->saveSettingsFile(file, error));
    window->loadSettings(file);
    // The file holds span 2, so going back to 0 makes its loading visible.
    dock.choose("spanCombo", 0);

    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
    QTest::keyClick(window.get(), Qt::Key_F, Qt::AltModifier);
    // The menu is taken from the open popup, which proves that Alt+F opened one.
    auto *fileMenu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
    QVERIFY(fileMenu);
    QTest::keyClick(fileMenu, Qt::Key_E);
    auto *recent = control<QMenu>("recentSettingsMenu");
    // A submenu may open after a short delay, so the test waits for it; a key sent earlier would
    // go to the wrong menu.
    QTRY_VERIFY(recent->isVisible());
    QTest::keyClick(recent, Qt::Key_1);
    QCOMPARE(dock.control<QComboBox>("spanCombo")->currentIndex(), 2);
}

void TestDesigner::galleryChoosesTemplate_data()
{
    QTest::addColumn<int>("family");
    QTest::addColumn<int>("list"); // ChooserList
    QTest::addColumn<int>("item");
    QTest::addColumn<int>("key");

    // Enums are passed as int, the type of the columns, and cast back in the test.
    QTest::newRow("week page, Enter") << 0 << int(ChooserList::OnePageWeek) << 0 << int(Qt::Key_Return);
    QTest::newRow("month spread, Space") << 0 << int(ChooserList::TwoPageMonth) << 0 << int(Qt::Key_Space);
    QTest::newRow("year page, Enter") << 0 << int(ChooserList::OnePageYear) << 1 << int(Qt::Key_Return);
    QTest::newRow("notes style, Space") << 1 << int(ChooserList::NotesStyles) << 3 << int(Qt::Key_Space);
    QTest::newRow("checklist, Enter") << 2 << int(ChooserList::Checklists) << 1 << int(Qt::Key_Return);
}

// A template picked in the gallery with the keyboard is in use, and the dock's settings are
// those the combo boxes give for it.
void TestDesigner::galleryChoosesTemplate()
{
    QFETCH(int, family);
    QFETCH(int, list);
    QFETCH(int, item);
    QFETCH(int, key);

    // The item counts within its list, in the order of the matching combo box.
    const TemplateEntry *entry = chooserItem(ChooserList(list), item);
    QVERIFY(entry);
    const DockDriver dock(*window);
    // Not on a week or month boundary, so the two ways of choosing also have to move the dates
    // alike.
    dock.range(QDate(2024, 3, 13), QDate(2024, 3, 20));
    dock.choose("familyCombo", family);
    auto *gallery = control<TemplateGallery>("templateGallery");
    // The gallery's rows depend on the family, so the row is found by the template number stored
    // in each item.
    int row = -1;
    for (int i = 0; i < gallery->count(); ++i) {
        if (gallery->item(i)->data(Qt::UserRole).toInt() == entry->number)
            row = i;
    }
    QVERIFY(row >= 0);
    QCOMPARE(gallery->item(row)->text(), QString::fromLatin1(entry->name));
    gallery->setFocus();
    // Starts from the first item, so that the row number is also the number of steps to the right.
    QTest::keyClick(gallery, Qt::Key_Home);
    for (int i = 0; i < row; ++i)
        QTest::keyClick(gallery, Qt::Key_Right);
    // Checked before the key that picks, to tell a wrong move from a wrong choice.
    QCOMPARE(gallery->currentRow(), row);
    QTest::keyClick(gallery, Qt::Key(key));
    QCOMPARE(canvas()->engine().currentTemplate(), entry->number);
    // Picking must not move the selection or reorder the gallery.
    QCOMPARE(gallery->currentRow(), row);

    // The same choice made with the combo boxes.
    MyWindow combos;
    const DockDriver other(combos);
    other.range(QDate(2024, 3, 13), QDate(2024, 3, 20));
    other.choose("familyCombo", family);
    if (family == 0) {
        // Indexed by the ChooserList value, so the names have to stand in the order of that enum.
        const char *variants[] = { "onePageDayVariants", "onePageWeekVariants",
                                   "onePageMonthVariants", "onePageYearVariants",
                                   "twoPageDayVariants", "twoPageWeekVariants",
                                   "twoPageMonthVariants", "twoPageYearVariants" };
        // The combo box counts from 0: a one-page template is entry 0, a spread is entry 1.
        other.choose("pagesCombo", entry->pages - 1);
        other.choose("spanCombo", spanIndex(entry->span));
        other.choose(variants[list], item);
    } else {
        other.choose(family == 1 ? "notesStyleCombo" : "checklistsCombo", item);
    }
    QCOMPARE(combos.canvas()->engine().currentTemplate(), entry->number);
    QCOMPARE(window->presetValues(), combos.presetValues());
}

// The pictures are the engine's pages, drawn for the settings chosen and kept in a bounded
// cache.
void TestDesigner::galleryThumbnails()
{
    auto *gallery = control<TemplateGallery>("templateGallery");
    QVERIFY(gallery->count() > 8);
    // The thumbnails are drawn while the event loop runs, so the test waits for them.
    QTRY_VERIFY(gallery->drawn());
    const DockDriver dock(*window);
    // Goes through every other family and ends on the calendars again, so the cache takes in far
    // more than one gallery.
    for (int family : { 1, 2, 3, 0 }) {
        dock.choose("familyCombo", family);
        QTRY_VERIFY(gallery->drawn());
    }
    // A new theme changes every picture, so all of them have to be drawn again.
    dock.choose("themeCombo", 3);
    QTRY_VERIFY(gallery->drawn());
    // Read after all those rounds, when a cache that never drops anything would be at its largest.
    QVERIFY(gallery->cachedThumbnails() <= TemplateGallery::cacheSize);

    // The day page, fitted into the picture: its caption in the picture's rectangle.
    PageEngine engine;
    PageSettings settings;
    settings.from = settings.to = QDate(2024, 3, 11);
    engine.setSettings(settings);
    engine.setDate(settings.from);
    RecordingDevice device;
    // drawThumbnail() is called directly, so the calls can be recorded without the gallery or its
    // cache.
    record(device, [&](QPainter &painter) {
        TemplateGallery::drawThumbnail(engine, 0, TemplateGallery::thumbnailSize, painter);
    });
    const std::vector<DrawCall> captions = device.texts(QStringLiteral("Daily Tasks"));
    QCOMPARE(captions.size(), size_t(1));
    const QRectF picture(QPointF(), QSizeF(TemplateGallery::thumbnailSize));
    QVERIFY(picture.contains(captions.front().baseline));
    // One pixel of slack for outlines and rounding at the picture's border.
    for (const DrawCall &call : device.select(DrawCall::Rect))
        QVERIFY(picture.adjusted(-1, -1, 1, 1).contains(call.rect));
}

QTEST_MAIN(TestDesigner)
#include "tst_designer.moc"
