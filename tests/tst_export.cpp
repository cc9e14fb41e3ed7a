// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/renderarea.h"
#include "canvas/pageengine.h"
#include "settings/templatetable.h"
#include "templates/templateroutines.h"
#include "output/pageplan.h"
#include "output/pdfsink.h"
#include "settings/printsettings.h"
#include "output/svgseriessink.h"
#include "canvasfixture.h"
#include "exportfiles.h"

#include <QApplication>
#include <QDir>
#include <QDirIterator>
#include <QFileDialog>
#include <QFileInfo>
#include <QImage>
#include <QMessageBox>
#include <QPointer>
#include <QProgressDialog>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <functional>

// Exercises the export of a date range to PDF, SVG series and PNG, and compares the result with
// the files that are really on disk. The first half works on a bare PageEngine: setUpRange
// prepares it, exportTo turns its settings into a PagePlan and runs that into a sink, and
// writtenPages and pageSizeMatches read the output back. The second half goes through RenderArea's
// save commands, where a DialogDriver must be in place before the command starts, as the command
// blocks in its dialogs. Many tests also check what an export must leave alone: the date the
// engine shows, and earlier files after a failure or a cancel.
Q_DECLARE_METATYPE(SheetLayout)

namespace {

using Result = ExportResult;

const QDate monday(2025, 3, 3);
// Lies outside the date ranges used below, so an export that left the engine on one of its own
// pages would be noticed.
const QDate shownBefore(2030, 6, 15);
const QSizeF statementMm(139.7, 215.9);

// A spread row draws both pages once its routines exist; a row without routines, like any
// number outside the table, shows one placeholder page.
int pagesPerStep(int number)
{
    // Both routines must be set for two pages. The tests take their page counts from here instead
    // of fixing them, so a row that gains its second routine doubles its expected pages.
    const TemplateRoutines routines = templateRoutines(number);
    return routines.first && routines.second ? 2 : 1;
}

struct ProgressCall
{
    int value;
    int maximum;
};

// Exports the range with a progress report that records every call, and cancels when asked
// before page cancelAt + 1; an SVG series on svgThreads threads (0: as many as the sink
// chooses).
Result exportTo(PageEngine &canvas, bool svg, const QString &path, QList<ProgressCall> &calls,
                int cancelAt = -1, int svgThreads = 0)
{
    // Returning false asks the export to stop. The call is recorded first, so with cancelAt 3 the
    // fourth call, the one with value 3, returns false. With -1 the size is compared with 0, which
    // it cannot be after the append, so the export runs to its end.
    const ExportProgress progress = [&](int value, int maximum) {
        calls << ProgressCall { value, maximum };
        return calls.size() != cancelAt + 1;
    };
    // The plan is taken from the engine's settings at this moment, so the range, span and page
    // size have to be set before exportTo is called.
    const PagePlan plan = PagePlan::forRange(canvas);
    if (svg) {
        SvgSeriesSink sink(path, svgThreads);
        return runPlan(canvas, plan, sink, progress);
    }
    PdfSink sink(path);
    return runPlan(canvas, plan, sink, progress);
}

Result exportTo(PageEngine &canvas, bool svg, const QString &path)
{
    // For tests that look only at the result: the recorded calls are dropped, and the defaults
    // mean no cancel and the sink's own choice of threads.
    QList<ProgressCall> calls;
    return exportTo(canvas, svg, path, calls);
}

// Gives the engine the range from..to, both ends included, on a page of pageMm. The margin
// rectangle follows from the page: 6.35 mm is left on each side, so the 139.7 x 215.9 mm default
// leaves 127 x 203.2 mm. The shown date is set last, so that it is shownBefore when the export
// starts.
void setUpRange(PageEngine &canvas, int number, const QDate &from, const QDate &to,
                const QSizeF &pageMm = statementMm)
{
    setUpCanvas(canvas, from, number);
    changeSettings(canvas, [&](PageSettings &s) { s.to = to; });
    changeSettings(canvas, [&](PageSettings &s) { s.setPageSizeKeepingContent((QRectF(QPointF(0, 0), pageMm)).size()); });
    changeSettings(canvas, [&](PageSettings &s) { s.setMarginRectMm(QRectF(6.35, 6.35, pageMm.width() - 12.7, pageMm.height() - 12.7)); });
    canvas.setDate(shownBefore);
}

// A file that cannot be opened gives the same empty array as an empty file. Tests that compare two
// results therefore check first that one of them is not empty.
QByteArray fileBytes(const QString &name)
{
    QFile file(name);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Numbers start at 0 and are padded to three digits, so count 2 gives base.000.svg and
// base.001.svg. This agrees with SvgSeriesSink::pageFileName up to 1000 pages; beyond that the
// sink uses wider numbers.
QStringList svgNames(const QString &base, int count)
{
    QStringList names;
    for (int i = 0; i < count; ++i)
        names << base + QStringLiteral(".%1.svg").arg(i, 3, 10, QChar('0'));
    return names;
}

// Pages written into dir: the PDF's page count, or the number of SVG files when the folder
// holds exactly base.000.svg up to that number; -1 for any other content.
int writtenPages(const QTemporaryDir &dir, bool svg, const QString &base)
{
    // Sorting by name puts the padded numbers in page order, so the list can be compared directly
    // with svgNames. A gap shows up: plan.000.svg and plan.002.svg are two files, but the names
    // expected for two are 000 and 001, hence -1. An empty folder gives 0 for both formats.
    const QStringList files = QDir(dir.path()).entryList(QDir::Files, QDir::Name);
    if (!svg)
        return files.isEmpty() ? 0 : readPdfInfo(dir.filePath(base)).pages;
    return files == svgNames(base, int(files.size())) ? int(files.size()) : -1;
}

// The two formats are compared in different units. A PDF page is measured in points, so pageDots
// is converted through millimetres and may differ by half a point; an SVG view box is already in
// dots, must start at the origin and may differ by 0.05. For a series each file is checked, for a
// PDF the one size that readPdfInfo reports.
bool pageSizeMatches(const QTemporaryDir &dir, bool svg, const QString &base, int pages,
                     const QRectF &pageDots)
{
    if (!svg) {
        const QSizeF size = readPdfInfo(dir.filePath(base)).pageSizePt;
        const double widthMm = pageDots.width() / PageEngine::dotsPerMm;
        const double heightMm = pageDots.height() / PageEngine::dotsPerMm;
        return near(size.width(), mmToPoints(widthMm), 0.5)
                && near(size.height(), mmToPoints(heightMm), 0.5);
    }
    // The generator writes the view box with six significant digits.
    for (const QString &name : svgNames(base, pages)) {
        const QRectF box = svgViewBox(dir.filePath(name));
        if (!near(box.x(), 0) || !near(box.y(), 0) || !near(box.width(), pageDots.width(), 0.05)
            || !near(box.height(), pageDots.height(), 0.05))
            return false;
    }
    return true;
}

// Answers the modal dialogs a designer command opens, in order, as a user would; a dialog
// beyond the handlers is rejected and its title noted.
class DialogDriver : public QObject
{
public:
    // A timer of interval 0 fires whenever the event loop has nothing else to do, and that
    // includes the nested loop a modal dialog runs. This is how poll gets a turn while the command
    // under test is still blocked in its dialog.
    explicit DialogDriver(QList<std::function<void(QWidget *)>> answers)
        : answers(std::move(answers))
    {
        connect(&timer, &QTimer::timeout, this, &DialogDriver::poll);
        timer.start(0);
    }

    // Titles of the dialogs that came after the answers had run out. Tests compare this with an
    // empty list, so an extra question fails the test and does not go unseen.
    QStringList unexpected;
    // True once each answer has been handed a dialog, which shows that the expected dialogs did
    // appear. What an answer found in its dialog is for the test to check.
    bool done() const { return answers.isEmpty(); }

private:
    void poll()
    {
        // The timer keeps firing while a dialog is open, so a dialog that has had its answer is
        // skipped until another one becomes the active modal widget.
        QWidget *modal = QApplication::activeModalWidget();
        if (!modal || modal == handled)
            return;
        // Noted before the answer runs, since the answer may let events through and bring poll
        // back for the same dialog. The QPointer turns null when the dialog is deleted, so a later
        // dialog at the same address still counts as new.
        handled = modal;
        if (answers.isEmpty()) {
            unexpected << modal->windowTitle();
            // Without the reject the command would wait in this dialog for good and the test would
            // hang instead of failing.
            if (auto *dialog = qobject_cast<QDialog *>(modal))
                dialog->reject();
            return;
        }
        // The answer leaves the list before it is called, so a dialog opened during the call gets
        // the next answer and not the same one again.
        answers.takeFirst()(modal);
    }

    QList<std::function<void(QWidget *)>> answers;
    QPointer<QWidget> handled;
    QTimer timer;
};

} // namespace

// Qt Test runs initTestCase once before the other slots. A slot named like a test with _data added
// fills that test's table, and the test then runs once per row, with a new set of local objects
// each time.
class TestExport : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void pagesOfTheRange_data();
    void pagesOfTheRange();
    void unwritableFile_data();
    void unwritableFile();
    void failedSeriesReplacesNothing();
    void seriesNamesSortInPageOrder_data();
    void seriesNamesSortInPageOrder();
    void cancel_data();
    void cancel();
    void writeErrorsReported();
    void pageSizeFollowsEachExport();
    void seriesOnAllCoresMatchesOneThread_data();
    void seriesOnAllCoresMatchesOneThread();
    void designerCommands_data();
    void designerCommands();
    void designerSavesPng_data();
    void designerSavesPng();
    void saveFolder();
    void seriesReplacementAsked_data();
    void seriesReplacementAsked();
    void saveMessages_data();
    void saveMessages();
    void cancelledSaveMessages_data();
    void cancelledSaveMessages();
};

void TestExport::initTestCase()
{
    initTestEnvironment();
    // The save dialogs open in the documents folder of the tests' own home.
    QStandardPaths::setTestModeEnabled(true);
    // designerCommands and saveFolder expect this folder to be the one first proposed, so it has
    // to exist. mkpath also succeeds when the folder is already there; if it fails, Qt Test runs
    // none of the tests.
    QVERIFY(QDir().mkpath(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation)));
}

// The offsets are worked out by hand and not by the plan's own arithmetic. The last date belongs
// to the range, and a step is taken as long as its first day does not pass that date.
void TestExport::pagesOfTheRange_data()
{
    QTest::addColumn<bool>("svg");
    QTest::addColumn<int>("number");
    QTest::addColumn<int>("span");
    QTest::addColumn<QDate>("from");
    QTest::addColumn<QDate>("to");
    QTest::addColumn<QSizeF>("pageMm");
    QTest::addColumn<QList<int>>("offsets"); // days from the first date of each step

    const QSizeF a5(148, 210);
    QTest::newRow("day template, 7 days") << false << 0 << 0 << monday << monday.addDays(6)
                                          << statementMm << QList<int> { 0, 1, 2, 3, 4, 5, 6 };
    QTest::newRow("alternating template, 3 days")
            << false << 2 << 0 << monday << monday.addDays(2) << statementMm
            << QList<int> { 0, 1, 2 };
    // Both days appear once in the offsets, however many pages they make: with two pages per step
    // the expected plan has four pages, with one it has two.
    QTest::newRow("journal spread, 2 days, pdf")
            << false << 100 << 0 << monday << monday.addDays(1) << a5 << QList<int> { 0, 1 };
    QTest::newRow("journal spread, 2 days, svg")
            << true << 100 << 0 << monday << monday.addDays(1) << a5 << QList<int> { 0, 1 };
    // Steps fall on days 0, 7 and 14. The next would be day 21, one past the end at day 20, so the
    // range gives three weeks.
    QTest::newRow("week span over 20 days") << false << 10 << 1 << monday << monday.addDays(20)
                                            << statementMm << QList<int> { 0, 7, 14 };
    QTest::newRow("notes page on A4 landscape, svg")
            << true << 40 << 0 << monday << monday.addDays(2) << QSizeF(297, 210)
            << QList<int> { 0, 1, 2 };
    // 31 January, 28 February, 28 March, 28 April: the day is clamped and stays clamped.
    QTest::newRow("month span from the 31st")
            << false << 20 << 2 << QDate(2025, 1, 31) << QDate(2025, 4, 30) << QSizeF(215.9, 279.4)
            << QList<int> { 0, 28, 56, 87 };
    // 29 February 2024 comes before the start, so both years count 365 days. The third step falls
    // exactly on the last date and is still included.
    QTest::newRow("year span, svg") << true << 30 << 3 << QDate(2024, 3, 1) << QDate(2026, 3, 1)
                                    << statementMm << QList<int> { 0, 365, 730 };
    // A range that ends before it starts is not empty: it gives one step, on the first date.
    QTest::newRow("stop before start, pdf") << false << 0 << 0 << monday << monday.addDays(-9)
                                            << statementMm << QList<int> { 0 };
    QTest::newRow("stop before start, svg") << true << 0 << 0 << monday << monday.addDays(-9)
                                            << statementMm << QList<int> { 0 };
    // An index with no span of its own, above the table here and below it in the row with -1, must
    // step day by day.
    QTest::newRow("span 7 steps one day") << false << 0 << 7 << monday << monday.addDays(2)
                                          << statementMm << QList<int> { 0, 1, 2 };
    QTest::newRow("span -1 steps one day, svg") << true << 0 << -1 << monday << monday.addDays(2)
                                                << statementMm << QList<int> { 0, 1, 2 };
}

void TestExport::pagesOfTheRange()
{
    QFETCH(bool, svg);
    QFETCH(int, number);
    QFETCH(int, span);
    QFETCH(QDate, from);
    QFETCH(QDate, to);
    QFETCH(QSizeF, pageMm);
    QFETCH(QList<int>, offsets);

    PageEngine canvas;
    setUpRange(canvas, number, from, to, pageMm);
    changeSettings(canvas, [&](PageSettings &s) { s.span = spanAt(span); });
    // Read after the last change of settings, so that a difference at the end of the test can only
    // come from the export.
    const QDate gridBefore = canvas.monthGridDate(0, 0);
    QTemporaryDir dir;
    const QString base = svg ? QStringLiteral("plan") : QStringLiteral("plan.pdf");

    const PagePlan plan = PagePlan::forRange(canvas);
    const int perStep = pagesPerStep(number);
    const int pages = int(offsets.size()) * perStep;
    QCOMPARE(plan.size(), pages);
    QCOMPARE(plan.steps(), int(offsets.size()));
    for (int i = 0; i < pages; ++i) {
        // Pages of one step share its date and number. With two pages per step, pages 2 and 3 both
        // give index 1 and so the second offset.
        QCOMPARE(plan.at(i).date, from.addDays(offsets[i / perStep]));
        QCOMPARE(plan.at(i).step, i / perStep);
    }

    QList<ProgressCall> calls;
    const Result result = exportTo(canvas, svg, dir.filePath(base), calls);

    QCOMPARE(result.status, Result::Complete);
    // One report more than there are pages: the values run from 0 to the page count, and the
    // maximum stays the same throughout. Seven pages give eight calls, from 0 of 7 to 7 of 7.
    QCOMPARE(calls.size(), pages + 1);
    for (int i = 0; i <= pages; ++i) {
        QCOMPARE(calls[i].value, i);
        QCOMPARE(calls[i].maximum, pages);
    }
    QCOMPARE(result.pages, pages);
    QCOMPARE(writtenPages(dir, svg, base), pages);
    QVERIFY(pageSizeMatches(dir, svg, base, pages, canvas.page()));
    // The engine draws other dates during the export, so the shown date and the month grid are
    // both compared with their state before it.
    QCOMPARE(canvas.shownDate(), shownBefore);
    QCOMPARE(canvas.monthGridDate(0, 0), gridBefore);
}

// The failed column is the name the user is told. For a PDF it is the path that was asked for, for
// a series the first page file that could not be written; when the base name ends in a slash there
// is no page name to give, and the base itself is reported.
void TestExport::unwritableFile_data()
{
    QTest::addColumn<bool>("svg");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("folder"); // created before the export
    QTest::addColumn<QString>("failed");

    QTest::newRow("pdf in a missing folder")
            << false << "missing/plan.pdf" << QString() << "missing/plan.pdf";
    QTest::newRow("svg in a missing folder")
            << true << "missing/plan" << QString() << "missing/plan.000.svg";
    QTest::newRow("pdf name taken by a folder")
            << false << "plan.pdf" << "plan.pdf" << "plan.pdf";
    QTest::newRow("svg name taken by a folder")
            << true << "plan" << "plan.000.svg" << "plan.000.svg";
    QTest::newRow("svg name that is a folder") << true << "plan/" << "plan" << "plan/";
}

void TestExport::unwritableFile()
{
    QFETCH(bool, svg);
    QFETCH(QString, name);
    QFETCH(QString, folder);
    QFETCH(QString, failed);

    QTemporaryDir dir;
    if (!folder.isEmpty())
        QVERIFY(QDir(dir.path()).mkdir(folder));
    // Lists folders and hidden entries too, at any depth, so a temporary file left behind or a
    // missing folder created on the way would show. The iterator promises no order, hence the
    // sort.
    const auto contents = [&dir] {
        QStringList names;
        QDirIterator it(dir.path(), QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden,
                        QDirIterator::Subdirectories);
        while (it.hasNext())
            names << it.next();
        names.sort();
        return names;
    };
    const QStringList before = contents();
    PageEngine canvas;
    setUpRange(canvas, 0, monday, monday.addDays(6));
    const QDate gridBefore = canvas.monthGridDate(0, 0);

    const Result result = exportTo(canvas, svg, dir.filePath(name));

    QCOMPARE(result.status, Result::Failed);
    QCOMPARE(result.failedFile, dir.filePath(failed));
    QVERIFY(!result.reason.isEmpty());
    // No page may be counted as written, even where the export could have drawn some before it
    // found the name unusable.
    QCOMPARE(result.pages, 0);
    QCOMPARE(contents(), before);
    QCOMPARE(canvas.shownDate(), shownBefore);
    QCOMPARE(canvas.monthGridDate(0, 0), gridBefore);
}

void TestExport::failedSeriesReplacesNothing()
{
    QTemporaryDir dir;
    const QString base = dir.filePath(QStringLiteral("plan"));
    PageEngine canvas;
    setUpRange(canvas, 0, monday, monday.addDays(1));
    QCOMPARE(exportTo(canvas, true, base).status, Result::Complete);
    const QByteArray oldFirst = fileBytes(base + QStringLiteral(".000.svg"));
    QVERIFY(!oldFirst.isEmpty());

    // Page 3 of the new series cannot take its name: no page of the series is replaced.
    QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("plan.003.svg")));
    // The second range has seven pages, so it needs the number 003 that the folder now holds. It
    // covers other days than the first series; with the same days, an unchanged page 0 would prove
    // nothing.
    setUpRange(canvas, 0, monday.addDays(7), monday.addDays(13));
    const Result result = exportTo(canvas, true, base);

    QCOMPARE(result.status, Result::Failed);
    QCOMPARE(result.failedFile, base + QStringLiteral(".003.svg"));
    QCOMPARE(fileBytes(base + QStringLiteral(".000.svg")), oldFirst);
    // The folder plan.003.svg is not listed under QDir::Files. What must remain is the old pair,
    // with no new page 2 and no hidden temporary file.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden, QDir::Name),
             svgNames("plan", 2));
}

void TestExport::seriesNamesSortInPageOrder_data()
{
    // The number is as wide as that of the last page, but at least three digits. 1000 pages end at
    // 999 and keep three; 1001 pages end at 1000, so even page 0 gets four; 20000 pages end at
    // 19999 and get five. With one width for the whole series, order by name is page order.
    QTest::addColumn<int>("number");
    QTest::addColumn<int>("pageCount");
    QTest::addColumn<QString>("name");

    QTest::newRow("first of one") << 0 << 1 << "plan.000.svg";
    QTest::newRow("last of 1000") << 999 << 1000 << "plan.999.svg";
    QTest::newRow("first of 1001") << 0 << 1001 << "plan.0000.svg";
    QTest::newRow("last of 1001") << 1000 << 1001 << "plan.1000.svg";
    QTest::newRow("101 of 20000") << 101 << 20000 << "plan.00101.svg";
}

void TestExport::seriesNamesSortInPageOrder()
{
    QFETCH(int, number);
    QFETCH(int, pageCount);
    QFETCH(QString, name);
    QCOMPARE(SvgSeriesSink::pageFileName(QStringLiteral("plan"), number, pageCount), name);
}

void TestExport::cancel_data()
{
    QTest::addColumn<bool>("svg");
    QTest::addColumn<int>("cancelAt"); // pages drawn before the cancel
    // The rows with four threads are there because pages may then be in work on other threads when
    // the cancel arrives; the outcome has to be the same.
    QTest::addColumn<int>("svgThreads");

    QTest::newRow("pdf after 3 of 7 pages") << false << 3 << 0;
    QTest::newRow("svg after 3 of 7 pages") << true << 3 << 0;
    QTest::newRow("svg on four threads after 3 of 7 pages") << true << 3 << 4;
    QTest::newRow("pdf before the first page") << false << 0 << 0;
    QTest::newRow("svg before the first page") << true << 0 << 0;
    QTest::newRow("svg on four threads before the first page") << true << 0 << 4;
}

void TestExport::cancel()
{
    QFETCH(bool, svg);
    QFETCH(int, cancelAt);
    QFETCH(int, svgThreads);

    PageEngine canvas;
    QTemporaryDir dir;
    const QString base = svg ? QStringLiteral("plan") : QStringLiteral("plan.pdf");
    // A complete one-page export comes first, so that the cancelled one has a file of the same
    // name that it could damage.
    setUpRange(canvas, 0, monday, monday);
    QCOMPARE(exportTo(canvas, svg, dir.filePath(base)).status, Result::Complete);
    const QString first = dir.filePath(svg ? base + QStringLiteral(".000.svg") : base);
    const QByteArray before = fileBytes(first);

    setUpRange(canvas, 0, monday, monday.addDays(6));
    QList<ProgressCall> calls;
    const Result result = exportTo(canvas, svg, dir.filePath(base), calls, cancelAt, svgThreads);

    QCOMPARE(result.status, Result::Cancelled);
    // The refused report must be the last one. With cancelAt 3 that makes four calls, with 0 just
    // one, before anything is drawn.
    QCOMPARE(calls.size(), cancelAt + 1);
    QCOMPARE(fileBytes(first), before);
    // Hidden files count as well: only the earlier file may be left, without temporary pages of
    // the cancelled run.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size(), 1);
    QCOMPARE(canvas.shownDate(), shownBefore);
}

// A device that refuses every write, like a full disk: the export fails and says so.
void TestExport::writeErrorsReported()
{
    // /dev/full is a Linux device that can be opened but fails each write with "no space left".
    // That reaches the errors that come while writing, where unwritableFile covers names that
    // cannot be used at all.
    if (!QFileInfo::exists(QStringLiteral("/dev/full")))
        QSKIP("no /dev/full on this system");
    PageEngine canvas;
    setUpRange(canvas, 0, monday, monday.addDays(2));
    PdfSink sink(QStringLiteral("/dev/full"));
    const Result result = runPlan(canvas, PagePlan::forRange(canvas), sink);
    QCOMPARE(result.status, Result::Failed);
    QCOMPARE(result.failedFile, QStringLiteral("/dev/full"));
    QVERIFY(!result.reason.isEmpty());
}

void TestExport::pageSizeFollowsEachExport()
{
    // The engine is shared by both exports on purpose: the second page is landscape after a
    // portrait one, and a size kept from the first export would show. The ranges differ too, one
    // day and then two, so the page counts are 1 and 2.
    PageEngine canvas;
    QTemporaryDir dir;
    const QList<QSizeF> sizes = { QSizeF(148, 210), QSizeF(279.4, 215.9) };
    for (int i = 0; i < int(sizes.size()); ++i) {
        setUpRange(canvas, 0, monday, monday.addDays(i), sizes[i]);
        const QString name = QStringLiteral("plan%1.pdf").arg(i);
        QCOMPARE(exportTo(canvas, false, dir.filePath(name)).status, Result::Complete);
        QCOMPARE(readPdfInfo(dir.filePath(name)).pages, i + 1);
        QVERIFY(pageSizeMatches(dir, false, name, i + 1, canvas.page()));
    }
}

void TestExport::seriesOnAllCoresMatchesOneThread_data()
{
    QTest::addColumn<bool>("outlines");
    QTest::newRow("texts") << false;
    QTest::newRow("outlined texts") << true;
}

// Pages of a series are drawn on worker threads, each keeping its engine from page to page;
// the files are those of a one-thread run, whatever thread drew them.
void TestExport::seriesOnAllCoresMatchesOneThread()
{
    QFETCH(bool, outlines);
    PageEngine canvas;
    // Day 0 to day 19 makes twenty steps, enough for each of the four threads to draw several
    // pages one after the other.
    setUpRange(canvas, 2, monday, monday.addDays(19));
    const PagePlan plan = PagePlan::forRange(canvas);
    QTemporaryDir dir;
    const QString parallel = dir.filePath(QStringLiteral("parallel"));
    const QString serial = dir.filePath(QStringLiteral("serial"));
    // Both runs share the engine and the plan, and the thread count is the only setting that
    // differs, so a difference in the files comes from the threading.
    for (const auto &[base, threads] : { std::pair(parallel, 4), std::pair(serial, 1) }) {
        SvgSeriesSink sink(base, threads);
        sink.setTextMode(outlines ? SvgWriter::TextMode::Outline : SvgWriter::TextMode::Text);
        QCOMPARE(runPlan(canvas, plan, sink).status, Result::Complete);
    }
    for (int i = 0; i < 20; ++i) {
        const QString suffix = QStringLiteral(".%1.svg").arg(i, 3, 10, QLatin1Char('0'));
        const QByteArray bytes = fileBytes(parallel + suffix);
        // Two missing files would compare as equal, both being empty, so the parallel one must
        // have content first.
        QVERIFY(!bytes.isEmpty());
        // Confirms that the text mode reached the files. If both runs ignored it, they would still
        // match each other.
        QCOMPARE(bytes.contains("<text"), !outlines);
        QCOMPARE(bytes, fileBytes(serial + suffix));
    }
}

// Each row lists what the dialog must show and what must be on disk afterwards. In the row without
// extension the user types only "plan", but the test looks for plan.pdf, so the command has to add
// the suffix. Cancelling leaves no file and brings no warning.
void TestExport::designerCommands_data()
{
    QTest::addColumn<bool>("svg");
    QTest::addColumn<QString>("answer"); // empty: the file dialog is cancelled
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("filter");
    QTest::addColumn<QString>("warnedFile"); // named in the warning box, if any
    QTest::addColumn<int>("pages");

    const QString pdfCaption = QStringLiteral("Save PDF File");
    const QString svgCaption = QStringLiteral("Select or Create a folder to save to");
    const QString pdfFilter = QStringLiteral("Images (*.pdf)");
    const QString svgFilter = QStringLiteral("Images (*.svg)");
    QTest::newRow("pdf") << false << "plan.pdf" << pdfCaption << pdfFilter << QString() << 3;
    QTest::newRow("svg") << true << "plan" << svgCaption << svgFilter << QString() << 3;
    QTest::newRow("pdf in a missing folder") << false << "missing/plan.pdf" << pdfCaption
                                             << pdfFilter << "missing/plan.pdf" << 0;
    QTest::newRow("svg in a missing folder") << true << "missing/plan" << svgCaption << svgFilter
                                             << "missing/plan.000.svg" << 0;
    QTest::newRow("pdf without extension")
            << false << "plan" << pdfCaption << pdfFilter << QString() << 3;
    QTest::newRow("pdf dialog cancelled")
            << false << QString() << pdfCaption << pdfFilter << QString() << 0;
}

void TestExport::designerCommands()
{
    QFETCH(bool, svg);
    QFETCH(QString, answer);
    QFETCH(QString, caption);
    QFETCH(QString, filter);
    QFETCH(QString, warnedFile);
    QFETCH(int, pages);

    RenderArea canvas;
    setUpRange(canvas.engine(), 0, monday, monday.addDays(2));
    QTemporaryDir dir;
    QString shownCaption;
    QStringList shownFilters;
    QString proposedFile;
    QString warning;
    QList<std::function<void(QWidget *)>> answers;
    // The answers run inside the dialog's event loop, while the command has not yet returned. They
    // only store what they see in the locals above, which outlive the driver, and the comparisons
    // follow once the command is done.
    answers << [&](QWidget *modal) {
        auto *dialog = qobject_cast<QFileDialog *>(modal);
        if (!dialog)
            return;
        shownCaption = dialog->windowTitle();
        shownFilters = dialog->nameFilters();
        proposedFile = dialog->selectedFiles().value(0);
        if (answer.isEmpty()) {
            dialog->reject();
            return;
        }
        dialog->selectFile(dir.filePath(answer));
        // accept is protected in QFileDialog but public in QDialog. The call through the base
        // class is allowed and, as the method is virtual, still runs the file dialog's version.
        static_cast<QDialog *>(dialog)->accept();
    };
    // The warning comes after the file dialog, so its answer goes second. In rows without a
    // warning a message box would find no answer and end up in driver.unexpected.
    if (!warnedFile.isEmpty()) {
        answers << [&](QWidget *modal) {
            if (auto *box = qobject_cast<QMessageBox *>(modal)) {
                warning = box->text();
                box->accept();
            }
        };
    }
    DialogDriver driver(answers);

    if (svg)
        canvas.outputSVG();
    else
        canvas.outputPDF();

    QVERIFY(driver.done());
    QCOMPARE(driver.unexpected, QStringList());
    QCOMPARE(shownCaption, caption);
    QCOMPARE(shownFilters, QStringList { filter });
    if (!svg)
        QCOMPARE(proposedFile,
                 QDir(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation))
                         .filePath("Tessaray.pdf"));
    // The message shows the path with the platform's own separators, so the expected path is
    // converted before the search.
    if (!warnedFile.isEmpty())
        QVERIFY2(warning.contains(QDir::toNativeSeparators(dir.filePath(warnedFile))),
                 qPrintable(warning));
    const QString base = svg ? QStringLiteral("plan") : QStringLiteral("plan.pdf");
    QCOMPARE(writtenPages(dir, svg, base), pages);
    QCOMPARE(canvas.engine().shownDate(), shownBefore);
}

void TestExport::designerSavesPng_data()
{
    // SheetLayout can be a column type because it is declared as a metatype at the top.
    QTest::addColumn<SheetLayout>("layout");
    QTest::addColumn<QStringList>("files");

    QTest::newRow("one page per sheet")
            << SheetLayout::Single << QStringList { "plan.000.png" };
    // Two pages on a side are not a page's image: the user is told, nothing is asked or saved.
    QTest::newRow("two pages per side") << SheetLayout::TwoUp << QStringList();
}

// File > Save PNG... asks for the series' name as Save SVG does and writes the pages at the
// tablet's own resolution. One page, so that no progress dialog comes between.
void TestExport::designerSavesPng()
{
    QFETCH(SheetLayout, layout);
    QFETCH(QStringList, files);

    RenderArea canvas;
    setUpRange(canvas.engine(), 0, monday, monday);
    changeSettings(canvas.engine(), [](PageSettings &s) {
        s.paper = QStringLiteral("remarkable2");
        s.setPageSizeKeepingContent(QSizeF(157.8, 210.4));
    });
    PrintSettings print;
    print.layout = layout;
    canvas.setPrintSettings(print);
    QTemporaryDir dir;
    QStringList shownFilters;
    QString warning;
    QList<std::function<void(QWidget *)>> answers;
    // An empty file list means that the command refuses. The first dialog must then be the message
    // box, with no file dialog before it.
    if (files.isEmpty()) {
        answers << [&](QWidget *modal) {
            auto *box = qobject_cast<QMessageBox *>(modal);
            // QVERIFY returns from the function it stands in, which here is the lambda. The
            // failure is recorded, but the test body is not left.
            QVERIFY(box);
            warning = box->text();
            box->accept();
        };
    } else {
        answers << [&](QWidget *modal) {
            auto *dialog = qobject_cast<QFileDialog *>(modal);
            QVERIFY(dialog);
            shownFilters = dialog->nameFilters();
            dialog->selectFile(dir.filePath(QStringLiteral("plan")));
            static_cast<QDialog *>(dialog)->accept();
        };
    }
    DialogDriver driver(answers);
    QSignalSpy saved(&canvas, &RenderArea::saved);
    canvas.outputPNG();

    QVERIFY(driver.done());
    QCOMPARE(driver.unexpected, QStringList());
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files, QDir::Name), files);
    if (files.isEmpty()) {
        QVERIFY2(warning.contains(QStringLiteral("one page per sheet")), qPrintable(warning));
        return;
    }
    QCOMPARE(shownFilters, QStringList { QStringLiteral("Images (*.png)") });
    QCOMPARE(saved.size(), 1);
    QVERIFY2(saved.at(0).at(0).toString().contains(QStringLiteral("plan.000.png")),
             qPrintable(saved.at(0).at(0).toString()));
    for (const QString &file : files) {
        const QImage image(dir.filePath(file));
        // The pixels match the page size set above: 1404 over 157.8 mm and 1872 over 210.4 mm are
        // both about 8.9 pixels per millimetre, or 226 per inch.
        QCOMPARE(image.size(), QSize(1404, 1872));
        // Qt loads an 8-bit grey PNG in this format, so the check shows that the file itself holds
        // grey and not colour.
        QCOMPARE(image.format(), QImage::Format_Grayscale8);
    }
}

// The save dialogs open where the last save went, and a folder given back (as the window
// does from the kept settings) is used while it exists.
void TestExport::saveFolder()
{
    RenderArea canvas;
    setUpRange(canvas.engine(), 0, monday, monday);
    QTemporaryDir dir;
    QStringList proposed;
    // Runs one complete save and notes the folder the dialog proposed before another file is
    // chosen. Each call has its own driver, which is gone before the next save begins.
    const auto save = [&](const QString &answer) {
        DialogDriver driver({ [&](QWidget *modal) {
            auto *dialog = qobject_cast<QFileDialog *>(modal);
            QVERIFY(dialog);
            proposed << QFileInfo(dialog->selectedFiles().value(0)).absolutePath();
            dialog->selectFile(answer);
            static_cast<QDialog *>(dialog)->accept();
        } });
        canvas.outputPDF();
        QVERIFY(driver.done());
    };
    QVERIFY(QDir(dir.path()).mkdir("sub"));
    save(dir.filePath("sub/plan.pdf"));
    save(dir.filePath("plan.pdf"));
    // The first save proposes the documents folder, as nothing was saved before. The second
    // proposes sub, where the first one went, and afterwards the folder kept is that of the
    // second.
    QCOMPARE(proposed,
             QStringList({ QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation),
                           dir.filePath("sub") }));
    QCOMPARE(canvas.saveFolder(), dir.path());

    RenderArea restarted;
    restarted.setSaveFolder(dir.filePath("sub"));
    QCOMPARE(restarted.saveFolder(), dir.filePath("sub"));
    // A folder that does not exist is ignored and does not clear the setting, so sub from the call
    // before stays in use.
    restarted.setSaveFolder(dir.filePath("gone"));
    QCOMPARE(restarted.saveFolder(), dir.filePath("sub"));
}

void TestExport::seriesReplacementAsked_data()
{
    QTest::addColumn<int>("earlier"); // pages of an earlier series of the name
    QTest::addColumn<bool>("replace"); // the answer to the question
    QTest::addColumn<QString>("asked"); // the question's count, empty when none is asked
    QTest::addColumn<int>("pages"); // the series afterwards

    QTest::newRow("no earlier series") << 0 << true << QString() << 2;
    // The new series has two pages and the old one three. Two files afterwards means that the
    // surplus plan.002.svg was removed and not left as a stray third page.
    QTest::newRow("three earlier files, replaced") << 3 << true << "3 files" << 2;
    QTest::newRow("three earlier files, kept") << 3 << false << "3 files" << 3;
    QTest::newRow("one earlier file, kept") << 1 << false << "A file" << 1;
}

// Saving an SVG series over an earlier one asks once, naming how many files it replaces.
void TestExport::seriesReplacementAsked()
{
    QFETCH(int, earlier);
    QFETCH(bool, replace);
    QFETCH(QString, asked);
    QFETCH(int, pages);

    RenderArea canvas;
    QTemporaryDir dir;
    const QString base = dir.filePath("plan");
    // The earlier series is written directly, without a dialog. One page per day means that the
    // range has to end earlier - 1 days after its start.
    if (earlier > 0) {
        setUpRange(canvas.engine(), 0, monday, monday.addDays(earlier - 1));
        canvas.writeSvg(base);
    }
    QCOMPARE(writtenPages(dir, true, "plan"), earlier);
    setUpRange(canvas.engine(), 0, monday, monday.addDays(1));

    QString question;
    QList<std::function<void(QWidget *)>> answers;
    answers << [&](QWidget *modal) {
        auto *dialog = qobject_cast<QFileDialog *>(modal);
        QVERIFY(dialog);
        dialog->selectFile(base);
        static_cast<QDialog *>(dialog)->accept();
    };
    if (!asked.isEmpty()) {
        answers << [&](QWidget *modal) {
            auto *box = qobject_cast<QMessageBox *>(modal);
            QVERIFY(box);
            question = box->text();
            // The buttons' letters, "&Yes" and "&No", answer without Alt.
            QTest::keyClick(box, replace ? Qt::Key_Y : Qt::Key_N);
        };
    }
    DialogDriver driver(answers);
    canvas.outputSVG();

    QVERIFY(driver.done());
    QCOMPARE(driver.unexpected, QStringList());
    // With an empty asked this holds for any text. In that row it is the driver's empty list of
    // unexpected dialogs that shows no question came.
    QVERIFY2(question.startsWith(asked), qPrintable(question));
    if (!asked.isEmpty())
        QVERIFY2(question.contains("plan.NNN.svg"), qPrintable(question));
    QCOMPARE(writtenPages(dir, true, "plan"), pages);
}

void TestExport::saveMessages_data()
{
    QTest::addColumn<bool>("svg");
    QTest::addColumn<bool>("twoUp");
    QTest::addColumn<int>("days");
    QTest::addColumn<QString>("message"); // {dir} stands for the folder

    QTest::newRow("pdf") << false << false << 3 << "Wrote 3 pages to {dir}/plan.pdf";
    QTest::newRow("one page") << false << false << 1 << "Wrote 1 page to {dir}/plan.pdf";
    QTest::newRow("svg series")
            << true << false << 3 << "Wrote 3 pages to {dir}/plan.000.svg ... {dir}/plan.002.svg";
    QTest::newRow("one svg file") << true << false << 1 << "Wrote 1 page to {dir}/plan.000.svg";
    // Two pages share a sheet side and an odd last page gets one of its own: 4 pages need 2 sides,
    // 3 pages also 2, and 1 page needs 1. A 2-up series has one file per side, so 3 pages end at
    // plan.001.svg.
    QTest::newRow("pdf 2-up") << false << true << 4
                              << "Wrote 4 pages on 2 sheet sides to {dir}/plan.pdf";
    QTest::newRow("svg 2-up")
            << true << true << 3
            << "Wrote 3 pages on 2 sheet sides to {dir}/plan.000.svg ... {dir}/plan.001.svg";
    QTest::newRow("pdf 2-up, one side") << false << true << 1
                                        << "Wrote 1 page on 1 sheet side to {dir}/plan.pdf";
}

// The status message of a save names the files that exist afterwards, and the pages and
// the sheet sides they are on.
void TestExport::saveMessages()
{
    QFETCH(bool, svg);
    QFETCH(bool, twoUp);
    QFETCH(int, days);
    QFETCH(QString, message);

    RenderArea canvas;
    setUpRange(canvas.engine(), 0, monday, monday.addDays(days - 1));
    PrintSettings print;
    print.layout = twoUp ? SheetLayout::TwoUp : SheetLayout::Single;
    canvas.setPrintSettings(print);
    QTemporaryDir dir;
    // The spy has to be connected before the write, because the signal is sent while the save
    // runs.
    QSignalSpy saved(&canvas, &RenderArea::saved);
    if (svg)
        canvas.writeSvg(dir.filePath("plan"));
    else
        canvas.writePdf(dir.filePath("plan.pdf"));
    QCOMPARE(saved.size(), 1);
    // Kept to be taken apart at the end: what follows the first " to " is one file name, or the
    // first and the last joined by " ... ", and each of them is looked up on disk.
    const QString shown = saved.at(0).at(0).toString();
    QCOMPARE(shown, QString(message).replace("{dir}", QDir::toNativeSeparators(dir.path())));
    // Every file the message names exists.
    for (const QString &part : shown.section(" to ", 1).split(" ... "))
        QVERIFY2(QFileInfo::exists(part), qPrintable(part));
}

void TestExport::cancelledSaveMessages_data()
{
    QTest::addColumn<bool>("series");
    QTest::addColumn<bool>("replacing");
    QTest::addColumn<QString>("message");

    // Without an earlier file the message is the same for a single file and a series; the series
    // flag only decides between "file is" and "files are" when something was to be replaced.
    QTest::newRow("new file") << false << false << "Nothing saved";
    QTest::newRow("new series") << true << false << "Nothing saved";
    QTest::newRow("earlier file")
            << false << true << "Nothing saved; the previous file is kept";
    QTest::newRow("earlier series")
            << true << true << "Nothing saved; the previous files are kept";
}

// A cancelled save says that nothing was saved and what of the earlier files is left.
void TestExport::cancelledSaveMessages()
{
    QFETCH(bool, series);
    QFETCH(bool, replacing);
    QFETCH(QString, message);

    // The result and the target are filled in by hand, so the wording is tested without running or
    // cancelling an export.
    ExportResult result;
    result.status = ExportResult::Cancelled;
    RenderArea::SaveTarget target;
    target.files = QStringLiteral("plan.pdf");
    target.series = series;
    target.replacing = replacing;
    QCOMPARE(RenderArea::saveMessage(result, target), message);
}

// QTEST_MAIN supplies the main function and the application object that the widgets and dialogs
// need. The class with Q_OBJECT is defined in a .cpp file, so its moc output has to be included
// after it.
QTEST_MAIN(TestExport)
#include "tst_export.moc"
