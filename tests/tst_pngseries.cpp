// SPDX-License-Identifier: GPL-3.0-or-later
#include "canvas/pageengine.h"
#include "settings/pagesettings.h"
#include "canvasfixture.h"
#include "clirun.h"
#include "output/pageplan.h"
#include "output/pngseriessink.h"

#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QTemporaryDir>
#include <QTest>

#include <cmath>

namespace {

// A Monday, so ranges counted from it by seven days are whole weeks. The tests build their dates
// by adding days to it.
const QDate monday(2027, 1, 4);

// Hidden files are listed too, so a temporary file left under a dot name would break a comparison.
// Folders are not listed, which failedSeriesReplacesNothing needs, as it makes a folder with an
// image's name. The order by name matches the order pngNames builds.
QStringList filesIn(const QString &folder)
{
    return QDir(folder).entryList(QDir::Files | QDir::Hidden, QDir::Name);
}

QStringList pngNames(const char *base, int count)
{
    // The counter has three digits from 000, so ("day", 3) gives day.000.png, day.001.png and
    // day.002.png. The zeros keep order by name and order by page the same.
    QStringList names;
    for (int i = 0; i < count; ++i)
        names << QStringLiteral("%1.%2.png").arg(QLatin1String(base)).arg(i, 3, 10, QChar('0'));
    return names;
}

// The share of an image's pixels darker than mid grey: drawn lines and texts.
double inkShare(const QImage &image)
{
    // Dark pixels are counted in 64 bits, as is the product of width and height below, so a large
    // image cannot overflow an int.
    qint64 dark = 0;
    for (int y = 0; y < image.height(); ++y) {
        // Rows are fetched one by one because QImage may pad them. One byte is taken as one pixel,
        // which holds for Format_Grayscale8, so callers must check the format first.
        const uchar *line = image.constScanLine(y);
        for (int x = 0; x < image.width(); ++x)
            dark += line[x] < 128;
    }
    return double(dark) / (qint64(image.width()) * image.height());
}

} // namespace

// Tests the export of pages as numbered PNG files from two sides: the command line through runCli,
// and PngSeriesSink fed directly by runPlan. Each test works in its own temporary folder and
// judges the result by the folder's whole listing as well as by the images, so stray or half-made
// files count as failures. The functions ending in _data fill the rows for the test of the same
// name.
class TestPngSeries : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void writtenSeries_data();
    void writtenSeries();
    void colourKept_data();
    void colourKept();
    void badValues_data();
    void badValues();
    void failedSeriesReplacesNothing();
    void pageTooLargeFails();
    void threadsDrawTheSameImages();
};

void TestPngSeries::initTestCase()
{
    initTestEnvironment();
}

void TestPngSeries::writtenSeries_data()
{
    // The arguments carry {dir} because the folder exists only once the test runs; its path goes
    // to runCli beside them.
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QStringList>("files");
    QTest::addColumn<QSize>("pixels");
    QTest::addColumn<int>("dpi");

    // Three days with one page each, hence three names in every row.
    const QStringList days = { "--template", "0", "--from", "2027-01-04", "--to", "2027-01-06" };
    // A tablet's page is its screen: 1404 x 1872 pixels at 226 per inch.
    QTest::newRow("tablet at its own resolution")
            << QStringList { "--export", "{dir}/day", "--format", "png", "--paper", "remarkable2" }
                    + days
            << pngNames("day", 3) << QSize(1404, 1872) << 226;
    // The suffix chooses the format but stays in the base name, so the first file is
    // day.png.000.png. A page of 5.5 x 8.5 inches at 300 per inch gives 1650 x 2550 pixels.
    QTest::newRow("paper at 300 by default, png from the suffix")
            << QStringList { "--export", "{dir}/day.png", "--paper", "statement" } + days
            << pngNames("day.png", 3) << QSize(1650, 2550) << 300;
    // Sizes are rounded to whole pixels: 148 mm / 25.4 * 100 is 582.7, so 583, and 210 mm gives
    // 826.8, so 827. The format's name is taken in capitals too.
    QTest::newRow("--dpi on A5") << QStringList { "--export", "{dir}/day", "--format", "PNG",
                                                  "--dpi",    "100",       "--paper",  "a5" }
                    + days << pngNames("day", 3)
                                 << QSize(583, 827) << 100;
    // 113 is half the tablet's 226, so 1404 x 1872 halves to 702 x 936, and landscape swaps the
    // sides.
    QTest::newRow("--dpi on a tablet, landscape")
            << QStringList { "--export", "{dir}/day", "--format",    "png",           "--dpi",
                             "113",      "--paper",   "remarkable2", "--orientation", "landscape" }
                    + days
            << pngNames("day", 3) << QSize(936, 702) << 113;
}

void TestPngSeries::writtenSeries()
{
    QFETCH(QStringList, arguments);
    QFETCH(QStringList, files);
    QFETCH(QSize, pixels);
    QFETCH(int, dpi);

    QTemporaryDir dir;
    const CliRun run = runCli(arguments, dir.path());
    QVERIFY2(run.code == 0, qPrintable(run.err));
    QCOMPARE(filesIn(dir.path()), files);
    for (const QString &file : files) {
        const QImage image(dir.filePath(file));
        QCOMPARE(image.size(), pixels);
        QCOMPARE(image.format(), QImage::Format_Grayscale8);
        // A PNG stores its density in whole dots per metre, so the expected value is rounded the
        // same way: 300 / 0.0254 is 11811.02, stored as 11811.
        QCOMPARE(image.dotsPerMeterX(), int(std::lround(dpi / 0.0254)));
        // The page is drawn: white paper with its lines and texts.
        const double ink = inkShare(image);
        // A blank page has a share near 0 and fails the lower bound; a page drawn white on black,
        // or filled, fails the upper one.
        QVERIFY2(ink > 0.002 && ink < 0.5, qPrintable(QString::number(ink)));
    }
}

void TestPngSeries::colourKept_data()
{
    QTest::addColumn<QString>("theme");
    QTest::addColumn<bool>("colour");

    QTest::newRow("classic greys") << "classic" << false;
    QTest::newRow("contrast greys") << "contrast" << false;
    QTest::newRow("dark greys") << "dark" << false;
    QTest::newRow("colour accent") << "colour" << true;
}

// A theme with colour gives colour images (colour tablets show them); greys stay one channel.
void TestPngSeries::colourKept()
{
    QFETCH(QString, theme);
    QFETCH(bool, colour);

    QTemporaryDir dir;
    const CliRun run = runCli({ "--export", "{dir}/month", "--format", "png", "--dpi", "60",
                                "--template", "20", "--from", "2027-03-01", "--theme", theme },
                              dir.path());
    QVERIFY2(run.code == 0, qPrintable(run.err));
    const QImage image(dir.filePath(QStringLiteral("month.000.png")));
    // Qt reads an 8-bit RGB file back as 32-bit RGB.
    QCOMPARE(image.format(), colour ? QImage::Format_RGB32 : QImage::Format_Grayscale8);
    // Grey themes are done once the single channel is proved. For the colour theme the format
    // alone is not enough, since an RGB file could still hold nothing but greys.
    if (!colour)
        return;
    // The accent's colour is there, not only greys.
    QVERIFY(!image.allGray());
}

void TestPngSeries::badValues_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("message");

    // Rows with --dpi 49 and 1201 lie just outside the range taken. The last row uses 1200, which
    // is in the range, and is refused for the paper's size at that density.
    const QStringList png = { "--export", "{dir}/plan", "--format", "png" };
    QTest::newRow("dpi below the least") << png + QStringList { "--dpi", "49" } << "--dpi";
    QTest::newRow("dpi over the most") << png + QStringList { "--dpi", "1201" } << "1201";
    QTest::newRow("dpi not a number") << png + QStringList { "--dpi", "fine" } << "fine";
    QTest::newRow("dpi a fraction") << png + QStringList { "--dpi", "300.5" } << "300.5";
    QTest::newRow("dpi for a PDF")
            << QStringList { "--export", "{dir}/plan.pdf", "--dpi", "300" } << "--format png";
    QTest::newRow("images of sheets") << png + QStringList { "--layout", "booklet" } << "--layout";
    QTest::newRow("images of duplex sheets") << png + QStringList { "--duplex" } << "--duplex";
    QTest::newRow("planner as images") << png + QStringList { "--planner", "30,20" } << "--planner";
    QTest::newRow("page too large for its resolution")
            << png + QStringList { "--paper", "tabloid", "--dpi", "1200" } << "--dpi";
}

void TestPngSeries::badValues()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, message);

    QTemporaryDir dir;
    const CliRun run = runCli(arguments, dir.path());
    QCOMPARE(run.code, 2);
    QVERIFY2(run.err.contains(message), qPrintable(run.err));
    // A refusal must come before anything is written, so the folder has to stay empty.
    QCOMPARE(filesIn(dir.path()), QStringList());
}

// A page of the new series that cannot take its name leaves the earlier series whole.
void TestPngSeries::failedSeriesReplacesNothing()
{
    QTemporaryDir dir;
    const QString base = dir.filePath(QStringLiteral("plan"));
    PageEngine canvas;
    setUpCanvas(canvas, monday, 0);
    changeSettings(canvas, [](PageSettings &s) { s.to = monday.addDays(1); });
    {
        // The first series writes two pages, plan.000.png and plan.001.png. The block ends this
        // sink before its files are read and the next sink takes the same base name.
        PngSeriesSink sink(base, 60);
        QCOMPARE(runPlan(canvas, PagePlan::forRange(canvas), sink).status, ExportResult::Complete);
    }
    QFile first(base + QStringLiteral(".000.png"));
    QVERIFY(first.open(QIODevice::ReadOnly));
    const QByteArray oldFirst = first.readAll();
    first.close();

    // A folder cannot be replaced by an image file, so the fourth page of the next series is sure
    // to fail at its name.
    QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("plan.003.png")));
    changeSettings(canvas, [](PageSettings &s) {
        // Seven days make pages 000 to 006, so three pages come before the blocked one. They show
        // another week, so a first page wrongly replaced would differ from the bytes kept above.
        s.from = monday.addDays(7);
        s.to = monday.addDays(13);
    });
    PngSeriesSink sink(base, 60);
    const ExportResult result = runPlan(canvas, PagePlan::forRange(canvas), sink);
    QCOMPARE(result.status, ExportResult::Failed);
    QCOMPARE(result.failedFile, base + QStringLiteral(".003.png"));
    // Opening by name again reads whatever file bears the name now, not the one read before.
    QVERIFY(first.open(QIODevice::ReadOnly));
    QCOMPARE(first.readAll(), oldFirst);
    // The blocking folder is not in this listing. Just the two old images may remain, with no
    // leftovers from the new series.
    QCOMPARE(filesIn(dir.path()), pngNames("plan", 2));
}

// The designer has no --dpi check before saving: the sink itself refuses an image too large to
// draw, and writes nothing.
void TestPngSeries::pageTooLargeFails()
{
    QTemporaryDir dir;
    const QString base = dir.filePath(QStringLiteral("plan"));
    PageEngine canvas;
    setUpCanvas(canvas, monday, 40);
    changeSettings(canvas, [](PageSettings &s) {
        s.to = monday.addDays(1);
        s.setPageSizeKeepingContent(QSizeF(2000, 2000));
    });
    PngSeriesSink sink(base, 600);
    const ExportResult result = runPlan(canvas, PagePlan::forRange(canvas), sink);
    QCOMPARE(result.status, ExportResult::Failed);
    // The first page is named, so the refusal comes at the start of the series and not after some
    // pages have been drawn.
    QCOMPARE(result.failedFile, base + QStringLiteral(".000.png"));
    QVERIFY(result.reason.contains(QStringLiteral("600 dpi")));
    QCOMPARE(filesIn(dir.path()), QStringList());
}

void TestPngSeries::threadsDrawTheSameImages()
{
    QTemporaryDir dir;
    PageEngine canvas;
    setUpCanvas(canvas, monday, 0);
    changeSettings(canvas, [](PageSettings &s) { s.to = monday.addDays(9); });
    // One plan serves both runs, so the thread count is the sole difference between the series t1
    // and t4.
    const PagePlan plan = PagePlan::forRange(canvas);
    for (const int threads : { 1, 4 }) {
        PngSeriesSink sink(dir.filePath(QStringLiteral("t%1").arg(threads)), 50, threads);
        QCOMPARE(runPlan(canvas, plan, sink).status, ExportResult::Complete);
    }
    for (int i = 0; i < plan.size(); ++i) {
        const QString number = QStringLiteral(".%1.png").arg(i, 3, 10, QChar('0'));
        const QImage one(dir.filePath(QStringLiteral("t1") + number));
        // Two null images compare equal, so without this check a page missing from both series
        // would pass.
        QVERIFY(!one.isNull());
        // The decoded images are compared, not the bytes of the files.
        QCOMPARE(QImage(dir.filePath(QStringLiteral("t4") + number)), one);
    }
}

QTEST_MAIN(TestPngSeries)
#include "tst_pngseries.moc"
