#include "app/mywindow.h"
#include "app/renderarea.h"
#include "canvasfixture.h"
#include "dockdriver.h"
#include "output/pagedispatch.h"
#include "recordingdevice.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QDockWidget>
#include <QDoubleSpinBox>
#include <QFontComboBox>
#include <QLabel>
#include <QLineEdit>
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
    const auto withoutPaper = [](PresetValues options) {
        options.remove(QStringLiteral("paper"));
        options.remove(QStringLiteral("size"));
        return options;
    };
    const QSizeF shown = window.designerSettings().pageMm;
    const bool samePage = qAbs(shown.width() - pageMm.width()) < 0.001
            && qAbs(shown.height() - pageMm.height()) < 0.001;
    if (!samePage || withoutPaper(window.presetValues()) != withoutPaper(values))
        qWarning() << window.presetValues() << "is not" << values;
    return samePage && withoutPaper(window.presetValues()) == withoutPaper(values);
}

using DockSetUp = std::function<void(const DockDriver &)>;

QString longDate(const QDate &date)
{
    return QLocale().toString(date, QLocale::LongFormat);
}

// Lets pending layouts run, so that the widgets stand where the screen shows them.
void settle()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    QCoreApplication::processEvents();
}

} // namespace

Q_DECLARE_METATYPE(DockSetUp)

// Drives the window's view, page navigation and kept settings as a user would.
class TestDesigner : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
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

private:
    template<typename T>
    T *control(const char *name) const
    {
        return DockDriver(*window).control<T>(name);
    }
    QAction *action(const char *name) const { return control<QAction>(name); }
    QScrollArea *view() const { return qobject_cast<QScrollArea *>(window->centralWidget()); }
    RenderArea *canvas() const { return window->canvas(); }
    double scale() const { return control<QDoubleSpinBox>("scaleSpinBox")->value(); }
    QString note() const { return control<QLabel>("pageNoteLabel")->text(); }
    void showWindow(MyWindow &shown);

    QTemporaryDir settingsDir;
    std::unique_ptr<MyWindow> window;
};

void TestDesigner::initTestCase()
{
    initTestEnvironment();
    QStandardPaths::setTestModeEnabled(true);
    QVERIFY(settingsDir.isValid());
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settingsDir.path());
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, settingsDir.path());
}

void TestDesigner::init()
{
    // Every test starts without kept settings.
    QDir(settingsDir.path()).removeRecursively();
    QDir().mkpath(settingsDir.path());
    window = std::make_unique<MyWindow>();
    showWindow(*window);
}

void TestDesigner::showWindow(MyWindow &shown)
{
    shown.show();
    QVERIFY(QTest::qWaitForWindowExposed(&shown));
    settle();
}

void TestDesigner::opensAtMostOfTheScreen()
{
    const QSize screen = window->screen()->availableGeometry().size();
    QVERIFY(qAbs(window->width() - screen.width() * 0.8) <= 1);
    QVERIFY(qAbs(window->height() - screen.height() * 0.8) <= 1);
}

// The whole page is in view, as large as the view allows, and the scale box tells the zoom.
void TestDesigner::fitsThePageAtStart()
{
    const QRect page = canvas()->geometry();
    const QSize free = view()->viewport()->size();
    QVERIFY(view()->viewport()->rect().contains(page));
    QVERIFY(!view()->verticalScrollBar()->isVisible());
    QVERIFY(!view()->horizontalScrollBar()->isVisible());
    // One side meets the view but for the free border.
    QVERIFY(free.width() - page.width() <= 17 || free.height() - page.height() <= 17);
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
    QTest::newRow("width, a spread") << "actionFitWidth" << 1 << false;
}

void TestDesigner::fitModes()
{
    QFETCH(QString, fit);
    QFETCH(int, pages);
    QFETCH(bool, runsBelow);

    window->resize(1024, 640);
    DockDriver(*window).choose("pagesCombo", pages);
    action("actionZoomIn")->trigger();
    action("actionZoomIn")->trigger();
    action(qPrintable(fit))->trigger();
    settle();

    const QRect page = canvas()->geometry();
    const QSize free = view()->viewport()->size();
    QCOMPARE(canvas()->scale(), scale() / 100);
    QVERIFY(!view()->horizontalScrollBar()->isVisible());
    QVERIFY(page.width() <= free.width());
    QCOMPARE(page.height() > free.height(), runsBelow);
    QCOMPARE(view()->verticalScrollBar()->isVisible(), runsBelow);
    if (fit == QLatin1String("actionFitWidth"))
        QVERIFY(free.width() - page.width() <= 17);
    else
        QVERIFY(free.width() - page.width() <= 17 || free.height() - page.height() <= 17);
}

void TestDesigner::fittingFollowsTheViewUntilZoomed()
{
    const double fitted = scale();
    window->resize(window->width() + 200, window->height() + 200);
    settle();
    QVERIFY(scale() > fitted);

    control<QDoubleSpinBox>("scaleSpinBox")->setValue(12.5);
    window->resize(window->width() - 100, window->height() - 100);
    settle();
    QCOMPARE(scale(), 12.5);
    QCOMPARE(canvas()->scale(), 0.125);
}

void TestDesigner::actualSize()
{
    action("actionActualSize")->trigger();
    const double expected = window->screen()->physicalDotsPerInch() / 1200 * 100;
    QVERIFY(qAbs(scale() - expected) <= 0.005);
    QCOMPARE(canvas()->scale(), scale() / 100);
}

void TestDesigner::zoomSteps()
{
    control<QDoubleSpinBox>("scaleSpinBox")->setValue(10);
    action("actionZoomIn")->trigger();
    QCOMPARE(scale(), 12.5);
    action("actionZoomOut")->trigger();
    QCOMPARE(scale(), 10.0);

    const QPoint centre = view()->viewport()->rect().center();
    QWheelEvent up(centre, view()->viewport()->mapToGlobal(centre), QPoint(), QPoint(0, 120),
                   Qt::NoButton, Qt::ControlModifier, Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(view()->viewport(), &up);
    QCOMPARE(scale(), 12.5);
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
    control<QDoubleSpinBox>("scaleSpinBox")->setValue(2);
    settle();
    const QRect page = canvas()->geometry();
    const QRect free = view()->viewport()->rect();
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
        dock.choose("spanCombo", 1);
        dock.range(QDate(2024, 3, 4), QDate(2024, 3, 18));
    }) << QStringList { "", "actionNextPage", "actionLastPage", "actionPreviousPage" }
                                << QStringList { page(1, 3, QDate(2024, 3, 4), "left"),
                                                 page(2, 3, monday, "right"),
                                                 page(3, 3, QDate(2024, 3, 18), "left"),
                                                 page(2, 3, monday, "right") }
                                << QList<QDate> { QDate(2024, 3, 4), monday, QDate(2024, 3, 18),
                                                  monday };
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
    const PageEngine &engine = canvas()->engine();
    const QDate start = engine.rangeStart();
    const QDate stop = engine.rangeStop();
    for (qsizetype i = 0; i < actions.size(); ++i) {
        if (!actions.at(i).isEmpty())
            action(qPrintable(actions.at(i)))->trigger();
        QCOMPARE(note(), notes.at(i));
        QCOMPARE(engine.shownDate(), shown.at(i));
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
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
    view()->setFocus();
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
    QTest::keyClick(time, Qt::Key_End);
    QCOMPARE(canvas()->engine().shownDate(), QDate(2024, 3, 11));

    // A combo box with the focus does not take the page keys: the page turns, the span stays.
    auto *span = control<QComboBox>("spanCombo");
    span->setFocus();
    QTest::keyClick(span, Qt::Key_PageDown);
    QCOMPARE(span->currentIndex(), 0);
    QCOMPARE(canvas()->engine().shownDate(), QDate(2024, 3, 12));
    QTest::keyClick(span, Qt::Key_Home);
    QCOMPARE(canvas()->engine().shownDate(), QDate(2024, 3, 11));
    // A number box keeps them for its value.
    auto *margin = control<QDoubleSpinBox>("topMarginSpin");
    margin->setFocus();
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
        QCOMPARE(page->shortcut(), QKeySequence(Qt::ALT | Qt::Key(Qt::Key_1 + index)));
        QCOMPARE(page->text(), toolBox->itemText(index));
        QTest::keySequence(window.get(), page->shortcut());
        QCOMPARE(toolBox->currentIndex(), index);
        QVERIFY(QApplication::focusWidget());
        QVERIFY(toolBox->widget(index)->isAncestorOf(QApplication::focusWidget()));
    }
    const QList<QAbstractButton *> titles
            = toolBox->findChildren<QAbstractButton *>(QStringLiteral("qt_toolbox_toolboxbutton"));
    QCOMPARE(titles.size(), toolBox->count());
    for (const QAbstractButton *title : titles)
        QVERIFY(title->focusPolicy() & Qt::TabFocus);
}

// The navigation toolbar turns pages and shows the page number of the save.
void TestDesigner::navigationToolBar()
{
    DockDriver(*window).range(QDate(2024, 3, 11), QDate(2024, 3, 15));
    auto *bar = control<QToolBar>("navigationToolBar");
    for (const char *name : { "actionFirstPage", "actionPreviousPage", "actionNextPage",
                              "actionLastPage", "actionFitPage", "actionFitWidth",
                              "actionActualSize" })
        QVERIFY2(bar->actions().contains(action(name)), name);
    auto *number = control<QSpinBox>("pageNumberBox");
    QCOMPARE(number->value(), 1);
    QCOMPARE(number->maximum(), 5);
    number->setValue(4);
    QCOMPARE(canvas()->engine().shownDate(), QDate(2024, 3, 14));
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
    QTest::newRow("two spreads") << DockSetUp([](const DockDriver &dock) {
        dock.choose("pagesCombo", 1);
        dock.range(QDate(2024, 3, 11), QDate(2024, 3, 12));
    }) << "Saves 4 pages";
    QTest::newRow("a year of months") << DockSetUp([](const DockDriver &dock) {
        dock.range(QDate(2024, 1, 1), QDate(2024, 12, 31));
        dock.choose("spanCombo", 2);
    }) << "Saves 12 pages";
    QTest::newRow("2-up") << DockSetUp([](const DockDriver &dock) {
        dock.range(QDate(2024, 3, 11), QDate(2024, 3, 15));
        dock.choose("layoutCombo", 1);
    }) << "Saves 5 pages on 3 sheet sides";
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
    QVERIFY(qAbs(label->geometry().top() - stop.bottom()) < stop.height());
}

void TestDesigner::rangeChangeAnnounced()
{
    const DockDriver dock(*window);
    dock.range(QDate(2024, 3, 13), QDate(2024, 3, 15));
    window->statusBar()->clearMessage();
    // Picking the span it has moves nothing, and nothing is said.
    dock.choose("spanCombo", 0);
    QCOMPARE(window->statusBar()->currentMessage(), QString());

    dock.choose("spanCombo", 1);
    const PageEngine &engine = canvas()->engine();
    QCOMPARE(engine.rangeStart(), QDate(2024, 3, 11));
    QCOMPARE(engine.rangeStop(), QDate(2024, 3, 18));
    QCOMPARE(window->statusBar()->currentMessage(),
             QStringLiteral("The save range is now %1 to %2: 2 pages")
                     .arg(longDate(QDate(2024, 3, 11)), longDate(QDate(2024, 3, 18))));

    dock.choose("weekStartCombo", 0);
    QCOMPARE(engine.rangeStart(), QDate(2024, 3, 10));
    QCOMPARE(engine.rangeStop(), QDate(2024, 3, 24));
    QCOMPARE(window->statusBar()->currentMessage(),
             QStringLiteral("The save range is now %1 to %2: 3 pages")
                     .arg(longDate(QDate(2024, 3, 10)), longDate(QDate(2024, 3, 24))));
    QCOMPARE(control<QLabel>("savesPagesLabel")->text(), QStringLiteral("Saves 3 pages"));
}

void TestDesigner::tabOrderFollowsScreen_data()
{
    QTest::addColumn<int>("page");
    QTest::addColumn<DockSetUp>("setUp");
    QTest::addColumn<int>("controls");

    QTest::newRow("ruling") << 0 << DockSetUp([](const DockDriver &) {}) << 2;
    QTest::newRow("custom ruling")
            << 0 << DockSetUp([](const DockDriver &dock) { dock.choose("rulingCombo", 3); }) << 3;
    QTest::newRow("page size") << 1 << DockSetUp([](const DockDriver &) {}) << 8;
    QTest::newRow("custom page size")
            << 1 << DockSetUp([](const DockDriver &dock) { dock.choose("pageTypeCombo", 2); }) << 9;
    QTest::newRow("calendars") << 2 << DockSetUp([](const DockDriver &) {}) << 11;
    QTest::newRow("notes") << 2 << DockSetUp([](const DockDriver &dock) {
        dock.choose("familyCombo", 1);
    }) << 5;
}

// Tab reaches a dock page's controls top to bottom, and left to right within a row.
void TestDesigner::tabOrderFollowsScreen()
{
    QFETCH(int, page);
    QFETCH(DockSetUp, setUp);
    QFETCH(int, controls);

    auto *toolBox = control<QToolBox>("toolBox");
    toolBox->setCurrentIndex(page);
    setUp(DockDriver(*window));
    settle();
    QWidget *panel = toolBox->widget(page);

    // The controls in the order Tab reaches them; a control that hands its focus on is
    // reached where that widget is.
    QList<QWidget *> chain;
    for (QWidget *w = window->nextInFocusChain(); w != window.get(); w = w->nextInFocusChain())
        chain << w;
    QList<QWidget *> reached;
    for (QWidget *w : panel->findChildren<QWidget *>()) {
        QWidget *focus = w->focusProxy() ? w->focusProxy() : w;
        if (w->objectName().isEmpty() || w->objectName().startsWith(QLatin1String("qt_"))
            || !w->isVisible() || !(focus->focusPolicy() & Qt::TabFocus))
            continue;
        reached << w;
    }
    std::sort(reached.begin(), reached.end(), [&chain](QWidget *a, QWidget *b) {
        const auto at = [&chain](QWidget *w) {
            return chain.indexOf(w->focusProxy() ? w->focusProxy() : w);
        };
        return at(a) < at(b);
    });
    QCOMPARE(reached.size(), controls);

    for (qsizetype i = 1; i < reached.size(); ++i) {
        const QRect before(reached.at(i - 1)->mapTo(panel, QPoint()), reached.at(i - 1)->size());
        const QRect after(reached.at(i)->mapTo(panel, QPoint()), reached.at(i)->size());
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
    int width = -1;
    for (int page = 0; page < toolBox->count(); ++page) {
        toolBox->setCurrentIndex(page);
        settle();
        if (width < 0)
            width = dock->width();
        QCOMPARE(dock->width(), width);
        QWidget *panel = toolBox->widget(page);
        auto *scroll = qobject_cast<QScrollArea *>(panel->parentWidget()->parentWidget());
        QVERIFY(scroll);
        QVERIFY(!scroll->horizontalScrollBar()->isVisible());
        QVERIFY(panel->width() >= panel->minimumSizeHint().width());
        for (QWidget *w : panel->findChildren<QWidget *>()) {
            if (!w->isVisible() || w->objectName().isEmpty()
                || w->objectName().startsWith(QLatin1String("qt_")))
                continue;
            QVERIFY2(w->width() >= w->minimumSizeHint().width(), qPrintable(w->objectName()));
            const QRect shown(w->mapTo(panel, QPoint()), w->size());
            QVERIFY2(shown.left() >= 0 && shown.right() < panel->width(),
                     qPrintable(w->objectName()));
        }
    }
}

void TestDesigner::settingsSurviveRestart()
{
    const DockDriver dock(*window);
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
    dock.range(QDate(2024, 3, 3), QDate(2024, 3, 24));
    action("actionNextPage")->trigger();
    control<QLineEdit>("titleEdit")->setText(QStringLiteral("Week plans"));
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
    const PageSettings chosen = canvas()->engine().settings();
    QCOMPARE(chosen.wordsFont, QStringLiteral("DejaVu Serif"));
    QCOMPARE(chosen.weekNumbers, WeekNumbering::Iso);
    QCOMPARE(chosen.firstHour, 8);
    QCOMPARE(chosen.lastHour, 12);
    QVERIFY(chosen.moon);
    const PresetValues before = window->presetValues();
    QCOMPARE(before.value(QStringLiteral("theme")), QStringList { QStringLiteral("dark") });
    QCOMPARE(before.value(QStringLiteral("paper")), QStringList { QStringLiteral("a4") });
    window->close();
    window.reset();

    MyWindow restarted;
    restarted.restoreSettings();
    showWindow(restarted);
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
    QCOMPARE(restarted.canvas()->engine().shownDate(), QDate(2024, 3, 10));
    QCOMPARE(again.control<QToolBox>("toolBox")->currentIndex(), 1);
    QCOMPARE(again.control<QDoubleSpinBox>("scaleSpinBox")->value(), 33.33);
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
    window->addCalendarFiles({ QStringLiteral(TESSARAYS_FIXTURES "/events/allday.ics") });
    control<QDoubleSpinBox>("scaleSpinBox")->setValue(50);
    control<QToolBox>("toolBox")->setCurrentIndex(0);

    action("actionResetSettings")->trigger();
    settle();
    // What a save writes is reset too: the layout and the special dates.
    QCOMPARE(canvas()->printing(), PrintSettings());
    QCOMPARE(window->specialDatesSetting(), QStringList());
    QCOMPARE(canvas()->engine().eventCalendar().fileCount(), 0);

    MyWindow fresh;
    showWindow(fresh);
    QCOMPARE(window->presetValues(), fresh.presetValues());
    const DockDriver start(fresh);
    for (const char *name : { "unitCombo", "pageTypeCombo", "usSizeCombo", "rulingCombo",
                              "familyCombo", "pagesCombo", "spanCombo", "notesStyleCombo",
                              "notesAlignmentCombo", "weekStartCombo", "apptClockCombo" })
        QCOMPARE(control<QComboBox>(name)->currentIndex(),
                 start.control<QComboBox>(name)->currentIndex());
    QCOMPARE(control<QToolBox>("toolBox")->currentIndex(), 2);
    QCOMPARE(scale(), start.control<QDoubleSpinBox>("scaleSpinBox")->value());
    QCOMPARE(canvas()->engine().shownDate(), QDate::currentDate());
}

void TestDesigner::undoRedo_data()
{
    QTest::addColumn<DockSetUp>("before"); // what was done before the step
    QTest::addColumn<DockSetUp>("change"); // the step
    QTest::addColumn<QString>("name");

    const DockSetUp nothing = [](const DockDriver &) {};
    QTest::newRow("paper") << nothing
                           << DockSetUp([](const DockDriver &d) { d.choose("usSizeCombo", 0); })
                           << "Paper Size";
    QTest::newRow("margin") << nothing
                            << DockSetUp([](const DockDriver &d) { d.type("topMarginSpin", 1); })
                            << "Margins";
    QTest::newRow("span moves the template and the dates")
            << nothing << DockSetUp([](const DockDriver &d) { d.choose("spanCombo", 2); })
            << "Template";
    QTest::newRow("ruling") << nothing
                            << DockSetUp([](const DockDriver &d) { d.choose("rulingCombo", 0); })
                            << "Line Spacing";
    QTest::newRow("printing layout")
            << nothing << DockSetUp([](const DockDriver &d) { d.choose("layoutCombo", 1); })
            << "Printing Layout";
    QTest::newRow("unit and margin") << DockSetUp([](const DockDriver &d) {
        d.choose("unitCombo", 0);
    }) << DockSetUp([](const DockDriver &d) { d.type("bottomMarginSpin", 2); })
                                     << "Margins";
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
    QCoreApplication::processEvents();
    const PresetValues start = window->presetValues();
    const QSizeF startPage = window->designerSettings().pageMm;
    change(dock);
    QCoreApplication::processEvents();
    const PresetValues changed = window->presetValues();
    const QSizeF changedPage = window->designerSettings().pageMm;
    QVERIFY(changed != start);
    QCOMPARE(action("actionUndo")->text(), "&Undo " + name);
    QVERIFY(action("actionUndo")->isEnabled());
    QVERIFY(!action("actionRedo")->isEnabled());

    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
    view()->setFocus();
    QTest::keyClick(view(), Qt::Key_Z, Qt::ControlModifier);
    QCoreApplication::processEvents();
    QVERIFY(sameSettings(*window, start, startPage));
    QCOMPARE(action("actionRedo")->text(), "&Redo " + name);
    QTest::keyClick(view(), Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    QCoreApplication::processEvents();
    QVERIFY(sameSettings(*window, changed, changedPage));
    QVERIFY(!action("actionRedo")->isEnabled());
    QCOMPARE(action("actionUndo")->text(), "&Undo " + name);
}

// The keys typed into one box make one step; the next box starts another.
void TestDesigner::typingIsOneStep()
{
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
    auto *title = control<QLineEdit>("titleEdit");
    title->setFocus();
    title->selectAll();
    QTest::keyClicks(title, "Week plans");
    QCoreApplication::processEvents();
    auto *margin = control<QDoubleSpinBox>("topMarginSpin");
    margin->setFocus();
    margin->selectAll();
    QTest::keyClicks(margin, "0.5");
    QCoreApplication::processEvents();
    QCOMPARE(canvas()->engine().settings().topMm, 12.7);

    action("actionUndo")->trigger();
    QCOMPARE(canvas()->engine().settings().topMm, 6.35);
    QCOMPARE(title->text(), QStringLiteral("Week plans"));
    QCOMPARE(action("actionUndo")->text(), QStringLiteral("&Undo Title"));
    action("actionUndo")->trigger();
    QCOMPARE(title->text(), QStringLiteral("Title"));
    QVERIFY(!action("actionUndo")->isEnabled());
}

// A change is kept shortly after it is made, so a session that ends without closing the
// window (killed, or a crash) comes back as it was.
void TestDesigner::settingsKeptWithoutQuitting()
{
    const DockDriver dock(*window);
    auto *timer = window->findChild<QTimer *>(QStringLiteral("keptSettingsTimer"));
    QVERIFY(timer);
    timer->stop();
    dock.choose("pageTypeCombo", 1);
    dock.choose("euroSizeCombo", 5);
    control<QLineEdit>("titleEdit")->setText(QStringLiteral("Kept"));
    QVERIFY(timer->isActive());
    QVERIFY(timer->isSingleShot());
    // The timer's time is up; the window is never closed.
    QVERIFY(QMetaObject::invokeMethod(timer, "timeout"));
    const PresetValues shown = window->presetValues();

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
    dock.choose("spanCombo", 1);
    QVERIFY(window->statusBar()->currentMessage().startsWith("The save range is now"));
    dock.control<QDateEdit>("stopDateEdit")->setDate(QDate(2024, 4, 15));
    QCOMPARE(canvas()->engine().rangeStop(), QDate(2024, 4, 15));
    QCOMPARE(window->statusBar()->currentMessage(), QString());
}

// What does nothing in year span is disabled, and the first appointment is shown in the
// chosen clock.
void TestDesigner::controlsThatDoNotApply()
{
    const DockDriver dock(*window);
    dock.choose("spanCombo", 3);
    QVERIFY(!control<QLabel>("startLabel")->isEnabled());
    QVERIFY(!control<QLabel>("stopLabel")->isEnabled());
    dock.choose("spanCombo", 0);
    QVERIFY(control<QLabel>("startLabel")->isEnabled());

    auto *time = control<QTimeEdit>("firstApptTimeEdit");
    QCOMPARE(time->text(), QStringLiteral("8 am"));
    dock.choose("apptClockCombo", 2);
    QCOMPARE(time->text(), QStringLiteral("08:00"));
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
    settings.from = settings.to = QDate(2025, 3, 3);
    settings.templateNumber = templateNumber;
    settings.penWidth = 1; // 0.1
    preview.setSettings(settings);
    preview.setDate(settings.from);
    preview.setScale(zoom);

    // Lines, and the outlines of shapes that are not filled in the outline's colour.
    const auto strokes = [](const RecordingDevice &device) {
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
    QVERIFY(!shown.empty());
    for (const DrawCall &call : shown) {
        if (call.pen.widthF() == 0)
            continue; // cosmetic: one pixel
        const QTransform &t = call.transform;
        const double scale = qMin(std::hypot(t.m11(), t.m12()), std::hypot(t.m21(), t.m22()));
        QVERIFY2(call.pen.widthF() * scale >= 1 - 1e-9,
                 qPrintable(QStringLiteral("%1 px in %2")
                                    .arg(call.pen.widthF() * scale)
                                    .arg(call.pen.color().name())));
    }

    RecordingDevice file;
    record(file, [&](QPainter &painter) {
        templateDispatcher(preview.engine(), templateNumber, PageEngine::PdfOutput, painter);
    });
    double thinnest = 1e9;
    for (const DrawCall &call : strokes(file)) {
        if (call.pen.widthF() > 0)
            thinnest = qMin(thinnest, call.pen.widthF());
    }
    QCOMPARE(thinnest, 0.1);
}

QTEST_MAIN(TestDesigner)
#include "tst_designer.moc"
