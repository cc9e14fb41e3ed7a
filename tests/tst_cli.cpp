// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/renderarea.h"
#include "settings/translation.h"
#include "canvas/pageengine.h"
#include "settings/pagelanguage.h"
#include "settings/templatetable.h"
#include "templates/templateroutines.h"
#include "output/pageplan.h"
#include "canvasfixture.h"
#include "clirun.h"
#include "cli/batchexport.h"
#include "cli/manpage.h"
#include "exportfiles.h"

#include <QDir>
#include <QPainter>
#include <QProcess>
#include <QRegularExpression>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QTextStream>
#include <QTranslator>

#include <algorithm>
#include <filesystem>

namespace {

// Names without their folder, in name order, so numbered SVG pages compare directly with a list.
// Subfolders are not reported; tests that must find nothing at all list every kind of entry
// instead.
QStringList filesIn(const QTemporaryDir &dir)
{
    return QDir(dir.path()).entryList(QDir::Files, QDir::Name);
}

// Trimming first keeps the newline at the end of the output from giving an empty last line.
QString lastLine(const QString &text)
{
    return text.trimmed().section(QLatin1Char('\n'), -1);
}

} // namespace

// Three depths are tested: BatchExport::configure filling a PageEngine without exporting, runCli
// for a whole run with its output caught, and the installed program as a process of its own. The
// exit codes used throughout are 0 for success, 1 for a file that cannot be written and 2 for
// arguments that are refused.
class TestCli : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { initTestEnvironment(); }
    // A duplicate or malformed option makes Qt warn on every run.
    void init() { QTest::failOnWarning(QRegularExpression(QStringLiteral("QCommandLineParser"))); }
    void batchRequested_data();
    void batchRequested();
    void validRuns_data();
    void validRuns();
    void documentFields_data();
    void documentFields();
    void defaults();
    void settings();
    void pageGeometry_data();
    void pageGeometry();
    void marginsLeavingNoContent_data();
    void marginsLeavingNoContent();
    void dateAlignment_data();
    void dateAlignment();
    void badInput_data();
    void badInput();
    void unwritableFile_data();
    void unwritableFile();
    void progress_data();
    void progress();
    void listTemplates();
    void helpAndVersion();
    void executableVersion();
    void manPageListsEveryOption();
    void helpAnswers_data();
    void helpAnswers();
    void listPapers();
    void unknownOptionNamesTheNearest_data();
    void unknownOptionNamesTheNearest();
    void unknownOptionWithoutDisplay_data();
    void unknownOptionWithoutDisplay();
    void pageLanguage_data();
    void pageLanguage();
    void helpInTheUsersLanguage();
    void executableWithoutDisplay();
    void designerWithoutDisplay();
    void killedExportKeepsPreviousFile();
};

void TestCli::batchRequested_data()
{
    // The flag says whether a command line is handled as a batch run or left to the designer.
    // Options that only describe pages do not make a batch run by themselves; an unknown option
    // does, so that it is answered with a message.
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<bool>("batch");

    QTest::newRow("no arguments") << QStringList() << false;
    QTest::newRow("export") << QStringList { "--export", "plan.pdf" } << true;
    QTest::newRow("export with =") << QStringList { "--export=plan.pdf" } << true;
    QTest::newRow("list") << QStringList { "--list-templates" } << true;
    QTest::newRow("help") << QStringList { "-h" } << true;
    QTest::newRow("version") << QStringList { "--version" } << true;
    QTest::newRow("manual page") << QStringList { "--man-page" } << true;
    // These arguments are meant for the toolkit and must not be mistaken for unknown options, with
    // one dash here or with two further down.
    QTest::newRow("qt's own arguments")
            << QStringList { "-platform", "offscreen", "-style", "fusion" } << false;
    QTest::newRow("options without export") << QStringList { "--template", "3" } << false;
    QTest::newRow("list papers") << QStringList { "--list-papers" } << true;
    QTest::newRow("misspelt option") << QStringList { "--exprot", "plan.pdf" } << true;
    QTest::newRow("unknown option after known ones")
            << QStringList { "--template", "3", "--bogus" } << true;
    QTest::newRow("qt's own arguments with two dashes")
            << QStringList { "--platform", "offscreen", "--style=fusion" } << false;
    // The second word is the value of --title, so it is not judged as an option although it starts
    // with two dashes.
    QTest::newRow("a value that looks like an option")
            << QStringList { "--title", "--notes" } << false;
    QTest::newRow("after the end of the options") << QStringList { "--", "--bogus" } << false;
}

void TestCli::batchRequested()
{
    QFETCH(QStringList, arguments);
    QFETCH(bool, batch);
    // The program's name goes in front because the function takes the full argument list, as main
    // receives it.
    QCOMPARE(BatchExport::requested(QStringList { "tessarays" } + arguments), batch);
}

void TestCli::validRuns_data()
{
    // The svg column chooses how the files are measured, and the page size is given in millimetres
    // for both formats. The mark {dir} in an argument stands for the test's temporary folder.
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<bool>("svg");
    QTest::addColumn<QStringList>("files");
    QTest::addColumn<int>("pages");
    QTest::addColumn<QSizeF>("pageMm");

    // Both ends of the range count, so 3 to 9 March gives seven pages.
    QTest::newRow("pdf, a week of days")
            << QStringList { "--export", "{dir}/week.pdf", "--from", "2025-03-03", "--to",
                             "2025-03-09" }
            << false << QStringList { "week.pdf" } << 7 << QSizeF(139.7, 215.9);
    // Each SVG page is a file of its own, with a three-digit number from 000 added after the name
    // as typed, suffix included.
    QTest::newRow("svg from the suffix")
            << QStringList { "--export", "{dir}/plan.svg", "--template", "40", "--from",
                             "2025-03-03", "--to", "2025-03-04", "--paper", "a5" }
            << true << QStringList { "plan.svg.000.svg", "plan.svg.001.svg" } << 2
            << QSizeF(148, 210);
    // The format is accepted in capitals, and landscape turns A4 from 210 x 297 to 297 x 210 mm.
    QTest::newRow("svg by --format, A4 landscape")
            << QStringList { "--export", "{dir}/plan", "--format", "SVG", "--paper", "A4",
                             "--orientation", "landscape", "--from", "2025-03-03" }
            << true << QStringList { "plan.000.svg" } << 1 << QSizeF(297, 210);
    // An explicit format wins over the suffix: the file is called plan.svg and holds a PDF. The
    // size of 5 x 8 inches is 127 x 203.2 mm.
    QTest::newRow("pdf by --format, custom size")
            << QStringList { "--export", "{dir}/plan.svg", "--format", "pdf", "--size",
                             "5x8in", "--from", "2025-03-03", "--to", "2025-03-04" }
            << false << QStringList { "plan.svg" } << 2 << QSizeF(127, 203.2);
}

void TestCli::validRuns()
{
    QFETCH(QStringList, arguments);
    QFETCH(bool, svg);
    QFETCH(QStringList, files);
    QFETCH(int, pages);
    QFETCH(QSizeF, pageMm);

    QTemporaryDir dir;
    const CliRun run = runCli(arguments, dir.path());

    QCOMPARE(run.code, 0);
    QCOMPARE(run.err, QString());
    QCOMPARE(filesIn(dir), files);
    const QString summary = lastLine(run.out);
    // The closing line has to give the number of pages and the first and last file. For a PDF
    // these are the same file.
    QVERIFY2(summary.contains(QString::number(pages)), qPrintable(summary));
    QVERIFY2(summary.contains(dir.filePath(files.first())), qPrintable(summary));
    QVERIFY2(summary.contains(dir.filePath(files.last())), qPrintable(summary));
    if (!svg) {
        // PDF sizes are in points, 72 to the inch, so Statement paper of 139.7 x 215.9 mm has to
        // measure 396 x 612, give or take half a point.
        const PdfInfo info = readPdfInfo(dir.filePath(files.first()));
        QCOMPARE(info.pages, pages);
        QVERIFY(near(info.pageSizePt.width(), mmToPoints(pageMm.width()), 0.5));
        QVERIFY(near(info.pageSizePt.height(), mmToPoints(pageMm.height()), 0.5));
        return;
    }
    for (const QString &file : files) {
        // An SVG page is measured by its view box, which is in the canvas's dots, with a much
        // closer tolerance than the PDF's.
        const QRectF box = svgViewBox(dir.filePath(file));
        QVERIFY(near(box.width(), mmToDots(pageMm.width()), 0.05));
        QVERIFY(near(box.height(), mmToDots(pageMm.height()), 0.05));
    }
}

void TestCli::documentFields_data()
{
    // A range puts the template's name before the dates, while a single page starts with its date.
    // The subject changes its wording in the same way.
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("subject");

    QTest::newRow("a range of day pages")
            << QStringList { "--from", "2025-03-03", "--to", "2025-03-05" }
            << "Quorvel3 Left Hand Style, 3 March 2025 to 5 March 2025"
            << "Planner pages from 3 March 2025 to 5 March 2025";
    QTest::newRow("one month page")
            << QStringList { "--template", "20", "--from", "2025-03-01" }
            << "1 March 2025, Block" << "Planner pages of 1 March 2025";
    // The ampersand has to come back from the PDF as a single plain character.
    QTest::newRow("a name with a markup character")
            << QStringList { "--template", "44", "--from", "2025-03-03" }
            << "3 March 2025, Cornell w/Grid & Lines" << "Planner pages of 3 March 2025";
}

// The PDF says what it holds and what made it, as the SVG files' title and description do.
void TestCli::documentFields()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, title);
    QFETCH(QString, subject);

    QTemporaryDir dir;
    const CliRun run = runCli(QStringList { "--export", "{dir}/plan.pdf" } + arguments, dir.path());
    QCOMPARE(run.code, 0);
    const PdfInfo info = readPdfInfo(dir.filePath("plan.pdf"));
    QCOMPARE(info.title, title);
    QCOMPARE(info.subject, subject);
    // Only the start is compared, so more may follow the version number.
    QVERIFY2(info.creator.startsWith("Quorvel Tessarays " + QCoreApplication::applicationVersion()),
             qPrintable(info.creator));
}

void TestCli::defaults()
{
    // Configuring does not write the file named by --export, so these tests need no temporary
    // folder. The canvas is the result to look at, and the error stream has to stay empty.
    PageEngine canvas;
    QString err;
    QTextStream errStream(&err);
    QTextStream outStream(stdout);
    BatchExport command(outStream, errStream, false);

    QVERIFY(command.configure({ "tessarays", "--export", "plan.pdf" }, canvas));

    const QDate today = QDate::currentDate();
    // Without dates the range is today alone. The span numbers used in this class are 0 for day, 1
    // for week, 2 for month and 3 for year.
    QCOMPARE(canvas.currentTemplate(), 0);
    QCOMPARE(canvas.pageSpanValue(), 0);
    QCOMPARE(canvas.rangeStart(), today);
    QCOMPARE(canvas.rangeStop(), today);
    QCOMPARE(canvas.shownDate(), today);
    QCOMPARE(canvas.weekStart(), int(Qt::Monday));
    QVERIFY(near(canvas.page().width(), mmToDots(139.7)));
    QVERIFY(near(canvas.page().height(), mmToDots(215.9)));
    // Margins of 6.35 mm on each side take 12.7 mm from both measures: 139.7 becomes 127.0 and
    // 215.9 becomes 203.2.
    QVERIFY(near(canvas.margins().x(), mmToDots(6.35)));
    QVERIFY(near(canvas.margins().width(), mmToDots(127.0)));
    QVERIFY(near(canvas.margins().height(), mmToDots(203.2)));
    // The spacing of the college ruling.
    QVERIFY(near(canvas.spacingMm(), 7.1));
    QVERIFY(near(canvas.pen(), 5.5));
    QCOMPARE(canvas.firstAppointment(), QTime(8, 0));
    QCOMPARE(canvas.clockType(), 1);
    QCOMPARE(canvas.title(), QStringLiteral("Title"));
    QCOMPARE(canvas.titleFlags(), int(Qt::AlignLeft));
    QCOMPARE(err, QString());
}

void TestCli::settings()
{
    PageEngine canvas;
    QString err;
    QTextStream errStream(&err);
    QTextStream outStream(stdout);
    BatchExport command(outStream, errStream, false);

    // Values differ from the defaults checked above, so an option that is parsed but never applied
    // shows up.
    QVERIFY(command.configure({ "tessarays", "--export", "plan.pdf", "--template", "4",
                                "--ruling", "0.5cm", "--line-width", "0.1", "--first-appt",
                                "07:30", "--clock", "24", "--title", "Ideas", "--title-align",
                                "center", "--week-start", "Sunday", "--span", "month" },
                              canvas));

    QCOMPARE(canvas.currentTemplate(), 4);
    // The month span asked for.
    QCOMPARE(canvas.pageSpanValue(), 2);
    // A ruling may be a length with a unit instead of a name: 0.5 cm is 5 mm. The spacing in dots
    // has to follow, since drawing and layout use that one.
    QVERIFY(near(canvas.spacingMm(), 5.0));
    QVERIFY(near(canvas.spacingDots(), 5.0 * PageEngine::dotsPerMm));
    QVERIFY(near(canvas.pen(), 0.1));
    QCOMPARE(canvas.firstAppointment(), QTime(7, 30));
    QCOMPARE(canvas.clockType(), 2);
    QCOMPARE(canvas.title(), QStringLiteral("Ideas"));
    QCOMPARE(canvas.titleFlags(), int(Qt::AlignCenter));
    QCOMPARE(canvas.weekStart(), int(Qt::Sunday));
    QCOMPARE(err, QString());
}

void TestCli::pageGeometry_data()
{
    // The content rectangle is given as left, top, width and height in millimetres, measured from
    // the page's corner.
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QSizeF>("pageMm");
    QTest::addColumn<QRectF>("contentMm");

    const double in = 25.4;
    QTest::newRow("letter landscape")
            << QStringList { "--paper", "letter", "--orientation", "landscape" }
            << QSizeF(11 * in, 8.5 * in) << QRectF(6.35, 6.35, 11 * in - 12.7, 8.5 * in - 12.7);
    // No orientation is asked for, yet the card comes out with its short side across: a named
    // paper stands upright unless told otherwise.
    QTest::newRow("credit card turns portrait")
            << QStringList { "--paper", "Credit Card", "--margins", "0mm" }
            << QSizeF(2.125 * in, 3.37 * in) << QRectF(0, 0, 2.125 * in, 3.37 * in);
    // Written with the long side first, a custom size keeps it across the page.
    QTest::newRow("euro business card landscape")
            << QStringList { "--size", "85.6x53.98mm", "--margins", "2mm" }
            << QSizeF(85.6, 53.98) << QRectF(2, 2, 81.6, 49.98);
    // Orientation applies to named papers: a custom size with landscape is still 148 mm wide and
    // 210 mm high.
    QTest::newRow("custom size keeps its sides")
            << QStringList { "--size", "14.8cmx21cm", "--orientation", "landscape" }
            << QSizeF(148, 210) << QRectF(6.35, 6.35, 148 - 12.7, 210 - 12.7);
    // top 10, bottom 20, inner 12.7, outer 3
    QTest::newRow("four margins")
            << QStringList { "--paper", "a5", "--margins", "1cm,2cm,0.5in,3mm" }
            << QSizeF(148, 210) << QRectF(3, 10, 148 - 3 - 12.7, 210 - 10 - 20);
    QTest::newRow("a paper by the first word of its name")
            << QStringList { "--paper", "a6", "--margins", "5mm" } << QSizeF(105, 148)
            << QRectF(5, 5, 95, 138);
}

void TestCli::pageGeometry()
{
    // In the row with four margins the outer one lies on the left and the inner one on the right.
    // The content therefore starts at 3 mm and is 148 - 3 - 12.7 = 132.3 mm wide, and 210 - 10 -
    // 20 = 180 mm high.
    QFETCH(QStringList, arguments);
    QFETCH(QSizeF, pageMm);
    QFETCH(QRectF, contentMm);

    PageEngine canvas;
    QString err;
    QTextStream errStream(&err);
    QTextStream outStream(stdout);
    BatchExport command(outStream, errStream, false);
    QVERIFY2(command.configure(QStringList { "tessarays", "--export", "plan.pdf" } + arguments,
                               canvas),
             qPrintable(err));

    QVERIFY(near(canvas.page().width(), mmToDots(pageMm.width())));
    QVERIFY(near(canvas.page().height(), mmToDots(pageMm.height())));
    const QRectF content = canvas.margins();
    QVERIFY(near(content.x(), mmToDots(contentMm.x())));
    QVERIFY(near(content.y(), mmToDots(contentMm.y())));
    QVERIFY(near(content.width(), mmToDots(contentMm.width())));
    QVERIFY(near(content.height(), mmToDots(contentMm.height())));
}

void TestCli::marginsLeavingNoContent_data()
{
    // The second column is the margin value that the message has to offer, with as many lengths
    // and the same units as the user gave.
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("largest");

    // 133.35 mm wide: inner and outer may take 133.35 - 7.1 = 126.25 mm, 2.4852 in each.
    QTest::newRow("inner and outer 3 in on 5.25 in")
            << QStringList { "--size", "5.25x8.5in", "--margins", "0.25in,0.25in,3in,3in" }
            << "0.25in,0.25in,2.485in,2.485in";
    // 139.7 mm wide: (139.7 - 7.1) / 2 = 66.3 mm = 2.6102 in; the height leaves more.
    QTest::newRow("one length on statement paper")
            << QStringList { "--margins", "5in" } << "2.61in";
    // Wide ruling, 8.7 mm: 74 - 8.7 = 65.3 mm down and 52 - 8.7 = 43.3 mm across, shared
    // in the proportions given.
    QTest::newRow("larger than the page, wide ruling")
            << QStringList { "--paper", "a8", "--ruling", "wide", "--margins",
                             "10mm,60mm,40mm,20mm" }
            << "9.32mm,55.97mm,28.86mm,14.43mm";
    // No margins are given, so the default 6.35 mm applies, and two of those exceed the 10 mm
    // side. With a spacing of 7.1 mm kept free, 2.9 mm remain, 1.45 for each side.
    QTest::newRow("start-up margins on a tiny page")
            << QStringList { "--size", "10x10mm" } << "1.45mm,1.45mm,1.45mm,1.45mm";
}

// Margins that leave less than a line spacing of content are refused, and the largest
// margins the message offers are taken and leave one spacing of content.
void TestCli::marginsLeavingNoContent()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, largest);

    QTemporaryDir dir;
    const CliRun run = runCli(QStringList { "--export", "{dir}/plan.pdf" } + arguments,
                              dir.path());
    QCOMPARE(run.code, 2);
    QCOMPARE(run.err.count(QLatin1Char('\n')), 1);
    // The newline ends the match, so the offer has to close the message and cannot be the start of
    // a longer number.
    QVERIFY2(run.err.contains("--margins " + largest + "\n"), qPrintable(run.err));
    QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList());

    PageEngine canvas;
    QString err;
    QTextStream errStream(&err);
    QTextStream outStream(stdout);
    BatchExport command(outStream, errStream, false);
    // The row's own margins are taken out with their value, two entries, so that the offered ones
    // are the only margins given. The start-up row has none, and the index is then -1.
    const qsizetype margins = arguments.indexOf("--margins");
    if (margins >= 0)
        arguments.remove(margins, 2);
    QVERIFY2(command.configure(QStringList { "tessarays", "--export", "plan.pdf", "--margins",
                                             largest } + arguments,
                               canvas),
             qPrintable(err));
    const QRectF content = canvas.margins();
    const double spacing = canvas.spacingDots();
    // The offer has to be cut down, not rounded to the nearest: 65.3 x 10 / 70 = 9.328 becomes
    // 9.32 mm. Rounding up would leave less than one spacing and the program would refuse its own
    // advice. The tiny allowance covers floating-point error.
    QVERIFY(qMin(content.width(), content.height()) >= spacing - 1e-6);
    // Within the rounding of the margins offered: a thousandth of an inch each.
    QVERIFY(qMin(content.width(), content.height()) < spacing + 2 * 1.2 + 1e-6);
}

void TestCli::dateAlignment_data()
{
    // Start and stop are the dates after alignment: each end of the range moves back to the first
    // day of its own period.
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("span");
    QTest::addColumn<QDate>("start");
    QTest::addColumn<QDate>("stop");

    // 5 March 2025 is a Wednesday, 26 March a Wednesday.
    const QStringList range { "--from", "2025-03-05", "--to", "2025-03-26" };
    QTest::newRow("day template keeps the dates")
            << range << 0 << QDate(2025, 3, 5) << QDate(2025, 3, 26);
    // Both ends fall on Wednesdays and go back two days, to Mondays 3 and 24 March. With weeks
    // from Sunday they go back three, to 2 and 23 March.
    QTest::newRow("week template, back to monday")
            << QStringList { "--template", "10" } + range << 1 << QDate(2025, 3, 3)
            << QDate(2025, 3, 24);
    QTest::newRow("week span, back to sunday")
            << QStringList { "--span", "week", "--week-start", "sunday" } + range << 1
            << QDate(2025, 3, 2) << QDate(2025, 3, 23);
    // No span is given; the template brings its own. Both dates lie in March, so they meet on the
    // 1st and one page remains.
    QTest::newRow("month template, to the 1st")
            << QStringList { "--template", "120" } + range << 2 << QDate(2025, 3, 1)
            << QDate(2025, 3, 1);
    // A year page may start in any month, so 17 May goes back to 1 May and not to January. Without
    // --to the range ends where it starts.
    QTest::newRow("year template, to the 1st of the month")
            << QStringList { "--template", "30", "--from", "2025-05-17" } << 3
            << QDate(2025, 5, 1) << QDate(2025, 5, 1);
    // Template 11 works in weeks, but an explicit span has precedence and the dates stay as typed.
    QTest::newRow("span day overrides a week template")
            << QStringList { "--template", "11", "--span", "day" } + range << 0
            << QDate(2025, 3, 5) << QDate(2025, 3, 26);
}

void TestCli::dateAlignment()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, span);
    QFETCH(QDate, start);
    QFETCH(QDate, stop);

    PageEngine canvas;
    QString err;
    QTextStream errStream(&err);
    QTextStream outStream(stdout);
    BatchExport command(outStream, errStream, false);
    QVERIFY2(command.configure(QStringList { "tessarays", "--export", "plan.pdf" } + arguments,
                               canvas),
             qPrintable(err));

    QCOMPARE(canvas.pageSpanValue(), span);
    QCOMPARE(canvas.rangeStart(), start);
    QCOMPARE(canvas.rangeStop(), stop);
    // The page shown first is the aligned start, not the date the user typed.
    QCOMPARE(canvas.shownDate(), start);
}

void TestCli::badInput_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("option");
    QTest::addColumn<QString>("value");

    // Puts a valid export in front of the arguments under test, so that nothing else can be the
    // cause of the refusal. Option and value are texts the message must contain; the value may
    // also be a piece of the advice given.
    const auto row = [](const char *name, const QStringList &extra, const char *option,
                        const char *value) {
        QTest::newRow(name) << QStringList { "--export", "{dir}/plan.pdf" } + extra
                            << QString::fromLatin1(option) << QString::fromLatin1(value);
    };
    row("unknown option", { "--colour", "red" }, "--colour", "");
    row("stray argument", { "extra.pdf" }, "", "extra.pdf");
    row("template not an integer", { "--template", "3.5" }, "--template", "3.5");
    row("template a word", { "--template", "week" }, "--template", "week");
    // The message lists the template numbers that exist, and this is how the list starts.
    row("template no row has", { "--template", "999" }, "--template",
        "the numbers are 0, 1, 2, 3, 4, 5, 10, 11, 20");
    row("template between the rows", { "--template", "77" }, "--template", "77");
    row("negative template", { "--template", "-4" }, "--template", "-4");
    row("credit line neither on nor off", { "--credit-line", "yes" }, "--credit-line", "yes");
    row("unknown holiday type", { "--holidays", "US", "--holiday-types", "public,school" },
        "--holiday-types", "school");
    row("malformed from", { "--from", "2025-02-30" }, "--from", "2025-02-30");
    row("malformed to", { "--to", "03/04/2025" }, "--to", "03/04/2025");
    row("year with a sign", { "--from=-2025-01-01" }, "--from", "-2025-01-01");
    row("to before from", { "--from", "2025-03-05", "--to", "2025-03-04" }, "--to",
        "2025-03-04");
    row("unknown paper", { "--paper", "A3" }, "--paper", "A3");
    row("size without a unit", { "--size", "5x8" }, "--size", "5x8");
    row("zero size", { "--size", "0x8in" }, "--size", "0x8in");
    row("negative size", { "--size", "-5x8in" }, "--size", "-5x8in");
    // A paper and a size both set the page, so giving the two together is refused instead of one
    // of them silently winning.
    row("paper and size", { "--paper", "a5", "--size", "5x8in" }, "--size", "");
    row("margin without a unit", { "--margins", "0.25" }, "--margins", "0.25");
    row("two margins", { "--margins", "1mm,2mm" }, "--margins", "1mm,2mm");
    row("negative margin", { "--margins", "1mm,-2mm,1mm,1mm" }, "--margins", "1mm,-2mm,1mm,1mm");
    row("spacing without a unit", { "--ruling", "7" }, "--ruling", "7");
    row("zero spacing", { "--ruling", "0in" }, "--ruling", "0in");
    row("spacing finer than the designer's", { "--ruling", "0.005mm" }, "--ruling", "0.005mm");
    row("unknown ruling", { "--ruling", "medium" }, "--ruling", "medium");
    row("line width too small", { "--line-width", "0.05" }, "--line-width", "0.05");
    row("line width too large", { "--line-width", "10.5" }, "--line-width", "10.5");
    row("line width not a number", { "--line-width", "thin" }, "--line-width", "thin");
    row("unknown format", { "--format", "tiff" }, "--format", "tiff");
    row("unknown span", { "--span", "fortnight" }, "--span", "fortnight");
    row("unknown week start", { "--week-start", "mon" }, "--week-start", "mon");
    row("unknown orientation", { "--orientation", "upright" }, "--orientation", "upright");
    row("malformed appointment", { "--first-appt", "8am" }, "--first-appt", "8am");
    row("unknown clock", { "--clock", "13" }, "--clock", "13");
    row("unknown title alignment", { "--title-align", "justify" }, "--title-align", "justify");
    row("enormous size", { "--size", "999999999999x999999999999in" }, "--size",
        "999999999999x999999999999in");
    row("side over the designer's largest", { "--size", "100x8in" }, "--size", "100x8in");
    // A PDF point is 25.4 / 72 = 0.35 mm, the smallest side the message allows.
    row("page smaller than a point", { "--size", "0.1x0.1mm" }, "--size", "0.35 mm");
    row("page a thousandth of a mm wide", { "--size", "0.001x200mm" }, "--size", "0.001x200mm");
    row("margin over the designer's largest", { "--margins", "100in" }, "--margins", "100in");
    row("day that does not exist", { "--from", "2027-02-30" }, "--from", "does not exist");
    // The start defaults to today, so an end in the past comes before it. The message has to
    // explain this by naming --from and today, although the user gave neither.
    row("to alone before today", { "--to", "2020-01-01" }, "--from", "today");
    // These rows are written out because the export value itself is the bad one, and the helper
    // would put in a good one.
    QTest::newRow("export to a folder")
            << QStringList { "--export", "{dir}/" } << "--export" << "folder";
    row("unknown locale", { "--locale", "xx_YY" }, "--locale", "xx_YY");
    // QLocale answers an unknown territory with a locale it does know, so a usable locale coming
    // back is no proof that the requested one exists.
    row("locale Qt falls back from", { "--locale", "de_XX" }, "--locale", "de_XX");
    row("locale a word", { "--locale", "german" }, "--locale", "german");
    row("unknown theme", { "--theme", "sepia" }, "--theme", "classic, contrast, colour, dark");
    row("accent not a colour", { "--accent", "blue" }, "--accent", "#RRGGBB");
    row("accent too short", { "--accent", "#12345" }, "--accent", "#12345");
    // A family not installed names the installed ones nearest to it.
    row("words font not installed", { "--font-words", "Liberation Sanz" }, "--font-words",
        "Liberation Sans,");
    row("numbers font not installed", { "--font-numbers", "DejaVu Sans Mnoo" }, "--font-numbers",
        "DejaVu Sans Mono");
    QTest::newRow("missing export value") << QStringList { "--export" } << "--export" << "";
    QTest::newRow("empty export value") << QStringList { "--export=" } << "--export" << "";
}

void TestCli::badInput()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, option);
    QFETCH(QString, value);

    QTemporaryDir dir;
    const CliRun run = runCli(arguments, dir.path());

    // A refusal leaves standard output empty, writes one line that ends in a newline to the error
    // stream, and happens before any file or folder is made. Several lines would mean that one
    // mistake was reported more than once.
    QCOMPARE(run.code, 2);
    QCOMPARE(run.out, QString());
    QCOMPARE(run.err.count(QLatin1Char('\n')), 1);
    QVERIFY(run.err.endsWith(QLatin1Char('\n')));
    QVERIFY2(run.err.contains(option), qPrintable(run.err));
    QVERIFY2(run.err.contains(value), qPrintable(run.err));
    QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList());
}

void TestCli::unwritableFile_data()
{
    // The target folder does not exist, which makes opening the file fail while the arguments
    // themselves are in order. For SVG the message names the file of the first page, number
    // included, since that is the one that failed.
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("failed");

    QTest::newRow("pdf") << QStringList { "--export", "{dir}/missing/plan.pdf" }
                         << "missing/plan.pdf";
    QTest::newRow("svg") << QStringList { "--export", "{dir}/missing/plan.svg" }
                         << "missing/plan.svg.000.svg";
}

void TestCli::unwritableFile()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, failed);

    QTemporaryDir dir;
    const CliRun run = runCli(arguments, dir.path());

    // Code 1 lets a script tell a failed write from a mistake in the arguments, which gives 2.
    QCOMPARE(run.code, 1);
    QCOMPARE(run.out, QString());
    QCOMPARE(run.err.count(QLatin1Char('\n')), 1);
    QVERIFY2(run.err.contains(dir.filePath(failed)), qPrintable(run.err));
    // Every kind of entry is listed, so the test also fails if the missing folder is created on
    // the way.
    QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList());
}

void TestCli::progress_data()
{
    QTest::addColumn<bool>("terminal");
    QTest::addColumn<bool>("quiet");
    QTest::addColumn<QString>("expected");

    // Three pages give the steps 0, 33, 66 and 100: the percentage is cut, as two thirds would
    // round to 67. A carriage return before each step overwrites the last one, and the newline at
    // the end leaves the terminal on a fresh line.
    QTest::newRow("terminal") << true << false << "\rtst_cli: 0%\rtst_cli: 33%\rtst_cli: 66%\rtst_cli: 100%\n";
    QTest::newRow("terminal, quiet") << true << true << "";
    QTest::newRow("not a terminal") << false << false << "";
}

void TestCli::progress()
{
    QFETCH(bool, terminal);
    QFETCH(bool, quiet);
    QFETCH(QString, expected);

    QTemporaryDir dir;
    QStringList arguments { "--export", "{dir}/plan.pdf", "--from", "2025-03-03", "--to",
                            "2025-03-05" };
    if (quiet)
        arguments << "--quiet";
    // The last argument tells the run whether to behave as if its error stream were a terminal, so
    // both cases can be tested without one.
    const CliRun run = runCli(arguments, dir.path(), terminal);

    QCOMPARE(run.code, 0);
    QCOMPARE(run.err, expected);
    // Progress goes to the error stream and the summary to standard output, so the summary is
    // there in all three rows, quiet included.
    QVERIFY(lastLine(run.out).contains(QLatin1String("3 pages")));
}

void TestCli::listTemplates()
{
    const CliRun run = runCli({ "--list-templates" }, QString());
    QCOMPARE(run.code, 0);
    QStringList lines = run.out.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    QVERIFY(!lines.isEmpty());
    lines.removeFirst(); // the column heads
    QStringList expected;
    for (const TemplateEntry &entry : templateTable()) {
        expected << QString::number(entry.number);
    }
    QStringList numbers;
    // The number is the first field of a line. Empty fields are skipped, so numbers padded with
    // spaces to line up are still read.
    for (const QString &line : lines)
        numbers << line.section(QLatin1Char(' '), 0, 0, QString::SectionSkipEmpty);
    // Comparing the whole lists checks the order as well as that no template is missing or listed
    // twice.
    QCOMPARE(numbers, expected);
}

void TestCli::helpAndVersion()
{
    const CliRun help = runCli({ "--help" }, QString());
    QCOMPARE(help.code, 0);
    QVERIFY(help.out.contains(QLatin1String("--export <FILE>")));
    QVERIFY(help.out.contains(QLatin1String("--title-align <ALIGN>")));

    const CliRun version = runCli({ "--version" }, QString());
    QCOMPARE(version.code, 0);
    QVERIFY(version.out.startsWith(QCoreApplication::applicationName()));
}

// The program itself, as installed, prints its name and the project's version.
void TestCli::executableVersion()
{
    QProcess process;
    process.start(qEnvironmentVariable("TESSARAYS_BIN_DIR") + QStringLiteral("/tessarays"),
                  { "--version" });
    QVERIFY(process.waitForFinished());
    // The way the process ended is checked before its code, because the code means nothing after a
    // crash.
    QCOMPARE(process.exitStatus(), QProcess::NormalExit);
    QCOMPARE(process.exitCode(), 0);
    QCOMPARE(QString::fromLocal8Bit(process.readAllStandardOutput()),
             QStringLiteral("tessarays " TESSARAYS_VERSION "\n"));
}

// The manual page is written from the table that --help shows: every option of the help, with
// its description, and nothing hidden from it.
void TestCli::manPageListsEveryOption()
{
    const CliRun help = runCli({ "--help" }, QString());
    const CliRun page = runCli({ "--man-page" }, QString());
    QCOMPARE(page.code, 0);
    QCOMPARE(page.err, QString());
    QVERIFY(page.out.startsWith(QLatin1String(".TH TESSARAYS 1 ")));
    // The option that writes the manual is hidden from both texts. The page is searched for the
    // escaped form, since its hyphens are written with a backslash and the plain name would never
    // be found there.
    QVERIFY(!help.out.contains(QLatin1String("man-page")));
    QVERIFY(!page.out.contains(QLatin1String("man\\-page")));

    // An option's line is indented by two spaces and may have a short form first: from "  -h,
    // --help" the second capture takes "help".
    static const QRegularExpression optionLine(QStringLiteral("^  (-\\w, )?--([\\w-]+)"),
                                               QRegularExpression::MultilineOption);
    QStringList options;
    for (const QRegularExpressionMatch &match : optionLine.globalMatch(help.out))
        options << match.captured(2);
    // Guards the loop below, which would pass without checking anything if the pattern stopped
    // matching the layout of the help text.
    for (const char *option : { "help", "help-all", "version", "export", "title-align", "locale" })
        QVERIFY2(options.contains(QLatin1String(option)), qPrintable(options.join(u' ')));
    for (const QString &option : std::as_const(options)) {
        const QString tag = QStringLiteral("\\fB") + ManPage::escaped(QStringLiteral("--") + option)
                + QStringLiteral("\\fR");
        // A long name either opens its entry, straight after the .TP line, or follows its short
        // form and a comma.
        QVERIFY2(page.out.contains(QLatin1String(".TP\n") + tag)
                         || page.out.contains(QStringLiteral(", ") + tag),
                 qPrintable(option));
    }
    // Text has to be escaped in the same way as the page before it is looked for, or the dots and
    // hyphens in it might not match.
    QVERIFY(page.out.contains(ManPage::escaped(
            QStringLiteral("wide (8.7 mm), college (7.1 mm), narrow (6.35 mm)"))));
    QVERIFY(page.out.startsWith(QLatin1String(".TH TESSARAYS 1 \"")
                                + ManPage::escaped(QStringLiteral(TESSARAYS_RELEASE_DATE))
                                + QLatin1String("\" ")));
    for (const char *section : { "EXIT STATUS", "EXAMPLES", "FILES", "SEE ALSO" })
        QVERIFY2(page.out.contains(QStringLiteral(".SH \"%1\"\n").arg(QLatin1String(section))),
                 section);
    QVERIFY(page.out.contains(ManPage::escaped(QStringLiteral("~/.config/Quorvel/Tessarays.conf"))));
}

// --help says what the options' values mean, in the units they take.
void TestCli::helpAnswers_data()
{
    // Each row pairs an option with a phrase that has to be in that option's own entry; finding it
    // elsewhere in the help does not count.
    QTest::addColumn<QString>("option");
    QTest::addColumn<QString>("answer");

    QTest::newRow("line width's unit") << "--line-width" << "dots of 1/1200 inch";
    QTest::newRow("rulings' spacings") << "--ruling" << "college (7.1 mm)";
    QTest::newRow("span") << "--span" << "one page for each step";
    QTest::newRow("clock") << "--clock" << "24 or language";
    QTest::newRow("first appointment") << "--first-appt" << "first appointment row";
    QTest::newRow("crop marks need a layout") << "--crop-marks" << "needs --layout";
    QTest::newRow("title of the cover") << "--title" << "linked planner's cover";
    QTest::newRow("papers listed") << "--paper" << "--list-papers";
    QTest::newRow("hand keeps the margins") << "--hand" << "same on both sides";
}

void TestCli::helpAnswers()
{
    QFETCH(QString, option);
    QFETCH(QString, answer);
    const CliRun help = runCli({ "--help" }, QString());
    QCOMPARE(help.code, 0);
    // The option's entry runs from its line to the next option's; Qt wraps it.
    const qsizetype start = help.out.indexOf(QStringLiteral("  ") + option + QLatin1Char(' '));
    // The space after the name keeps --title from finding --title-align. The two spaces before it
    // suit options without a short form, whose name comes first on the line.
    QVERIFY2(start >= 0, qPrintable(option));
    qsizetype end = help.out.indexOf(QStringLiteral("\n  -"), start + 1);
    // The last entry has no option after it and runs to the end of the text.
    if (end < 0)
        end = help.out.size();
    // Line breaks and indentation collapse to single spaces, so a phrase is found even where the
    // help wrapped it.
    const QString entry = help.out.mid(start, end - start).simplified();
    QVERIFY2(entry.contains(answer), qPrintable(entry));
}

// Every paper and tablet --list-papers names is one --paper takes, at the size listed.
void TestCli::listPapers()
{
    const CliRun run = runCli({ "--list-papers" }, QString());
    QCOMPARE(run.code, 0);
    QCOMPARE(run.err, QString());
    // A name may hold single spaces, as Credit Card does, and ends at the first run of two or
    // more. Lines without a size in millimetres, such as headings, do not match.
    static const QRegularExpression row(
            QStringLiteral("^(\\S+(?: \\S+)*)  +([\\d.]+) x ([\\d.]+) mm"),
            QRegularExpression::MultilineOption);
    int papers = 0;
    QStringList names;
    for (const QRegularExpressionMatch &match : row.globalMatch(run.out)) {
        const QString name = match.captured(1);
        names << name;
        // A new canvas for each paper, so that a size left from the one before cannot make the
        // check pass.
        PageEngine canvas;
        QString err;
        QTextStream errStream(&err);
        QTextStream outStream(stdout);
        BatchExport command(outStream, errStream, false);
        QVERIFY2(command.configure({ "tessarays", "--export", "plan.pdf", "--paper", name },
                                   canvas),
                 qPrintable(name + QLatin1Char(' ') + err));
        // Listed as the paper lists give it; the page may stand the other way.
        const QSizeF pageMm = canvas.settings().pageMm;
        const double listedWidth = match.captured(2).toDouble();
        const double listedHeight = match.captured(3).toDouble();
        // Shorter side is compared with shorter and longer with longer, which leaves orientation
        // out. Multiplying by ten before rounding compares to a tenth of a millimetre.
        QCOMPARE(qRound(std::min(pageMm.width(), pageMm.height()) * 10),
                 qRound(std::min(listedWidth, listedHeight) * 10));
        QCOMPARE(qRound(std::max(pageMm.width(), pageMm.height()) * 10),
                 qRound(std::max(listedWidth, listedHeight) * 10));
        ++papers;
    }
    for (const char *name : { "Statement", "Letter", "A5", "remarkable2", "ipad-11" })
        QVERIFY2(names.contains(QLatin1String(name)), qPrintable(names.join(u',')));
    // Keeps the loop from passing on a handful of lines if the layout of the list changes and most
    // rows no longer match.
    QVERIFY(papers > 20);
    // A tablet's line gives its screen: a reMarkable 2 has 1404 x 1872 pixels at 226 ppi.
    static const QRegularExpression remarkable(QStringLiteral("^remarkable2 .*1404 x 1872, 226 ppi"),
                                               QRegularExpression::MultilineOption);
    QVERIFY2(remarkable.match(run.out).hasMatch(), qPrintable(run.out));
}

void TestCli::unknownOptionNamesTheNearest_data()
{
    // Swapped and missing letters are both covered. A shortened name such as --holiday is not
    // taken as an abbreviation but refused with a suggestion.
    QTest::addColumn<QString>("given");
    QTest::addColumn<QString>("nearest");

    QTest::newRow("letters swapped") << "--exprot" << "--export";
    QTest::newRow("a letter short") << "--holiday" << "--holidays";
    QTest::newRow("letters swapped at the end") << "--line-widht" << "--line-width";
    QTest::newRow("a list option") << "--list-paper" << "--list-papers";
    QTest::newRow("a print option") << "--crop-mark" << "--crop-marks";
}

// An option the program does not know is refused with exit code 2 and the name of the option
// nearest to it, before anything is written.
void TestCli::unknownOptionNamesTheNearest()
{
    QFETCH(QString, given);
    QFETCH(QString, nearest);
    QTemporaryDir dir;
    // The export is valid apart from the misspelt option, so an empty folder afterwards shows that
    // the option alone stopped it.
    const CliRun run = runCli({ "--export", "{dir}/plan.pdf", given }, dir.path());
    QCOMPARE(run.code, 2);
    QCOMPARE(run.err.count(QLatin1Char('\n')), 1);
    QVERIFY2(run.err.contains(QLatin1Char('\'') + given + QLatin1Char('\'')), qPrintable(run.err));
    // The space and comma around the name make sure that the whole option is suggested, not a
    // longer one that contains it.
    QVERIFY2(run.err.contains(QStringLiteral(" %1,").arg(nearest)), qPrintable(run.err));
    QVERIFY(QDir(dir.path()).isEmpty());
}

// Declared ahead because the next tests call them before their definitions further down.
QProcessEnvironment environmentWithoutDisplay();
QString program();

void TestCli::unknownOptionWithoutDisplay_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("out");
    QTest::addColumn<QString>("err");

    QTest::newRow("misspelt export")
            << QStringList { "--exprot", "plan.pdf" } << 2 << "" << "--export";
    QTest::newRow("unknown option alone") << QStringList { "--bogus" } << 2 << "" << "--bogus";
    // The toolkit takes out its own arguments with their values, and what remains is a plain
    // request for the version.
    QTest::newRow("toolkit's platform argument")
            << QStringList { "-platform", "offscreen", "--version" } << 0 << "tessarays" << "";
    QTest::newRow("toolkit's argument with two dashes")
            << QStringList { "--platform", "offscreen", "--version" } << 0 << "tessarays" << "";
}

// The program itself, without a display: an unknown option ends at once with a message rather
// than starting a designer that has nowhere to open; the toolkit's own arguments still work.
void TestCli::unknownOptionWithoutDisplay()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, code);
    QFETCH(QString, out);
    QFETCH(QString, err);
    QTemporaryDir dir;
    QProcess process;
    process.setProcessEnvironment(environmentWithoutDisplay());
    // The misspelt export has a relative file name, which would land in the working directory.
    // Starting in the temporary folder lets the last check catch it.
    process.setWorkingDirectory(dir.path());
    process.start(program(), arguments);
    QVERIFY(process.waitForFinished());
    QCOMPARE(process.exitStatus(), QProcess::NormalExit);
    QCOMPARE(process.exitCode(), code);
    const QString printed = QString::fromLocal8Bit(process.readAllStandardOutput());
    const QString errors = QString::fromLocal8Bit(process.readAllStandardError());
    // Where a row expects no text the stream has to be silent; otherwise output is checked by its
    // start and errors by a phrase inside them.
    if (out.isEmpty())
        QCOMPARE(printed, QString());
    else
        QVERIFY2(printed.startsWith(out), qPrintable(printed));
    if (err.isEmpty())
        QCOMPARE(errors, QString());
    else
        QVERIFY2(errors.contains(err), qPrintable(errors));
    QVERIFY(QDir(dir.path()).isEmpty());
}

void TestCli::pageLanguage_data()
{
    // Two texts are checked because they come from different places: the caption from the
    // program's translations, the weekday from the locale's own names.
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("locale"); // empty: none, the application's
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("weekday");

    QTest::newRow("German") << QStringList { "--locale", "de_DE" } << "de_DE" << "Tagesaufgaben"
                            << "Dienstag";
    // A language without a territory is completed, here to fr_FR.
    QTest::newRow("French, language alone") << QStringList { "--locale", "fr" } << "fr_FR"
                                            << "Tâches du jour" << "mardi";
    // Without a translation the caption stays English, while the weekday still follows the locale.
    QTest::newRow("Japanese, no catalogue") << QStringList { "--locale", "ja_JP" } << "ja_JP"
                                            << "Daily Tasks" << "火曜日";
    QTest::newRow("no --locale") << QStringList() << "" << "Daily Tasks" << "Tuesday";
}

void TestCli::pageLanguage()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, locale);
    QFETCH(QString, caption);
    QFETCH(QString, weekday);

    PageEngine canvas;
    QString err;
    QTextStream errStream(&err);
    QTextStream outStream(stdout);
    BatchExport command(outStream, errStream, false);
    // 10 March 2009 is a Tuesday, the day the weekday column names in each language.
    QVERIFY(command.configure(QStringList { "tessarays", "--export", "plan.pdf", "--from",
                                            "2009-03-10" }
                                      + arguments,
                              canvas));
    QCOMPARE(err, QString());
    if (locale.isEmpty()) {
        // Without --locale the canvas holds no page language at all, so its pointer has to be null
        // before anyone uses it.
        QVERIFY(!canvas.pageLanguage());
    } else {
        QVERIFY(canvas.pageLanguage());
        QCOMPARE(canvas.pageLanguage()->locale(), QLocale(locale));
    }

    RecordingDevice device;
    // The page goes through the page plan, as in an export, and not straight to a template. Each
    // text must then appear exactly once.
    record(device, [&](QPainter &p) {
        canvas.drawPlannedPage(PagePlan::forRange(canvas).at(0), p);
    });
    QCOMPARE(device.texts(caption).size(), size_t(1));
    QCOMPARE(device.texts(weekday).size(), size_t(1));
}

// The option texts come from the catalogue like every other text.
void TestCli::helpInTheUsersLanguage()
{
    QTranslator translator;
    QVERIFY(loadCatalogue(translator, QStringLiteral("de_DE"),
                          qEnvironmentVariable("TESSARAYS_BIN_DIR")));
    QCoreApplication::installTranslator(&translator);
    const CliRun help = runCli({ "--help" }, QString());
    // Removed before anything is compared: a failing check returns from the function at once, and
    // the translator would otherwise be destroyed while still set up by this test's hand.
    QCoreApplication::removeTranslator(&translator);
    QCOMPARE(help.code, 0);
    QVERIFY2(help.out.contains(QLatin1String("Schreibt die Seiten nach DATEI")),
             qPrintable(help.out));
}

// The executable chooses the offscreen platform itself, so it runs without a display.
void TestCli::executableWithoutDisplay()
{
    QTemporaryDir dir;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // The test's own platform setting goes too; if the child inherited it, its choice of platform
    // would not be tested.
    for (const char *name : { "QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY" })
        environment.remove(QString::fromLatin1(name));
    QProcess process;
    process.setProcessEnvironment(environment);
    process.start(qEnvironmentVariable("TESSARAYS_BIN_DIR") + QStringLiteral("/tessarays"),
                  { "--export", dir.filePath("plan.pdf"), "--template", "100", "--from",
                    "2025-03-03", "--to", "2025-03-04" });
    QVERIFY(process.waitForFinished());
    QCOMPARE(process.exitStatus(), QProcess::NormalExit);
    QCOMPARE(process.exitCode(), 0);
    const QString out = QString::fromLocal8Bit(process.readAllStandardOutput());
    QVERIFY2(lastLine(out).contains(dir.filePath("plan.pdf")), qPrintable(out));
    const TemplateRoutines spread = templateRoutines(100);
    // Two days, and each takes two pages if the template has both a first and a second routine,
    // otherwise one. The expected total is read from the table so that it follows the template.
    const int pages = 2 * (spread.first && spread.second ? 2 : 1);
    QCOMPARE(readPdfInfo(dir.filePath("plan.pdf")).pages, pages);
}

QProcessEnvironment environmentWithoutDisplay()
{
    // Starts from the full environment and takes out just the display settings, so that paths and
    // whatever else the program needs stay available.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char *name : { "QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY" })
        environment.remove(QString::fromLatin1(name));
    return environment;
}

QString program()
{
    // The folder comes from the environment. If the variable is not set, the path becomes
    // /tessarays and starting the process fails.
    return qEnvironmentVariable("TESSARAYS_BIN_DIR") + QStringLiteral("/tessarays");
}

// Options without --export start the designer, which needs a display: without one the
// program says so in one line and exits with 2 instead of aborting.
void TestCli::designerWithoutDisplay()
{
    QProcess process;
    process.setProcessEnvironment(environmentWithoutDisplay());
    process.start(program(), { "--from", "2025-03-03" });
    QVERIFY(process.waitForFinished());
    QCOMPARE(process.exitStatus(), QProcess::NormalExit);
    // The process has to end by itself with the code for refused arguments. An abort would count
    // as a crash and fail the status check before it.
    QCOMPARE(process.exitCode(), 2);
    const QString err = QString::fromLocal8Bit(process.readAllStandardError());
    QCOMPARE(err.count(QLatin1Char('\n')), 1);
    // The line points to --export, the way to use the program where there is no display.
    QVERIFY2(err.contains(QLatin1String("--export")), qPrintable(err));
}

// An export killed while it writes leaves the previous file as it was, and no file under
// another name.
void TestCli::killedExportKeepsPreviousFile()
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("plan.pdf"));
    // A short export makes the file that has to survive. It must succeed, or there would be
    // nothing to compare with.
    QCOMPARE(runCli({ "--export", file, "--from", "2025-03-03" }, dir.path()).code, 0);
    QFile previous(file);
    QVERIFY(previous.open(QIODevice::ReadOnly));
    const QByteArray before = previous.readAll();
    // Closed after reading and opened again at the end, so the second read starts from the
    // beginning and follows the name to whatever file is there by then.
    previous.close();

    QProcess process;
    process.setProcessEnvironment(environmentWithoutDisplay());
    // Twenty years of day pages, 7305 in all, keep the program busy long enough to be caught in
    // the middle. It writes to the same file name as the first export.
    process.start(program(), { "--export", file, "--from", "2025-01-01", "--to", "2044-12-31",
                               "--quiet" });
    QVERIFY(process.waitForStarted());
    // The export is under way once the program holds a file open in the folder.
    const std::filesystem::path fdFolder =
            QStringLiteral("/proc/%1/fd").arg(process.processId()).toStdString();
    const std::string folder = dir.path().toStdString();
    // Looks through the links in the process's descriptor folder for one that leads into the
    // temporary folder. Errors go to a code, because a descriptor may close between being listed
    // and being read; its target is then empty and does not match.
    const auto writing = [&] {
        std::error_code error;
        for (const auto &fd : std::filesystem::directory_iterator(fdFolder, error)) {
            const std::string target = std::filesystem::read_symlink(fd, error).string();
            // Searching backwards from position 0 can match only at the start, so this asks
            // whether the target begins with the folder's path.
            if (target.rfind(folder, 0) == 0)
                return true;
        }
        return false;
    };
    // Polls for up to 20 seconds and goes on as soon as the file is open, instead of sleeping for
    // a fixed time that might be too short or too long.
    QVERIFY(QTest::qWaitFor(writing, 20000));
    // On Unix this sends SIGKILL, which a process cannot handle, so no cleanup code of the program
    // runs. The old file has to be intact without its help.
    process.kill();
    QVERIFY(process.waitForFinished());
    // Shows that the kill came in time: an export that had already finished would have ended
    // normally, and the comparison below would prove nothing about an interrupted one.
    QCOMPARE(process.exitStatus(), QProcess::CrashExit);

    QVERIFY(previous.open(QIODevice::ReadOnly));
    QCOMPARE(previous.readAll(), before);
    // Hidden entries are listed as well, so a temporary file whose name begins with a dot would be
    // noticed.
    QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
             QStringList { "plan.pdf" });
}

QTEST_MAIN(TestCli)
#include "tst_cli.moc"
