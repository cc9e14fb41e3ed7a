// Measures the preview paint and the PDF and SVG exports of every template at the designer's
// start-up settings, the peak memory of a ten-year export, and the linked PDF step.

#include "canvas/fonts.h"
#include "app/renderarea.h"
#include "canvas/templatetable.h"
#include "cli/batchexport.h"
#include "output/pageplan.h"
#include "output/pdflinks.h"
#include "output/pdfsink.h"
#include "output/plannersink.h"
#include "output/svgseriessink.h"

#include <QApplication>
#include <QBuffer>
#include <QCommandLineParser>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QLocale>
#include <QPainter>
#include <QPdfWriter>
#include <QTemporaryDir>
#include <QTextStream>

#include <algorithm>
#include <cstdio>
#include <vector>

#include <ctime>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

struct Options
{
    bool quick = false;
    bool tsv = false;
};

// The group of the linked PDF step's figures; the memory figures are group -1.
constexpr int linkedPdfGroup = -3;
constexpr int plannerGroup = -4;

struct Figure
{
    int number;
    QString measure;
    double value;
    QString unit;
};

// The designer's start-up values: Statement portrait, 0.25 inch margins, college ruling,
// line width 5.5, week from Monday, 08:00 on the 12-hour clock.
void setUpCanvas(RenderArea &canvas, int number, double zoom)
{
    const QDate start(2027, 1, 4);
    canvas.setPageSpan(defaultSpan(number));
    canvas.setFirstDayOfWeek(Qt::Monday);
    canvas.startDateChanged(start);
    canvas.stopDateChanged(start);
    canvas.firstApptTimeChanged(QTime(8, 0));
    canvas.apptTimeTypeChanged(1);
    canvas.setDate(start);
    canvas.setLineSpacing(7.1);
    canvas.setPenWidth(55);
    canvas.setPageSize(QRectF(0, 0, 139.7, 215.9));
    canvas.setMarginSize(QRectF(6.35, 6.35, 127.0, 203.2));
    canvas.setTemplate(number);
    canvas.setScale(zoom);
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

void measurePreview(int number, double zoom, const QSize &viewport, int runs,
                    std::vector<Figure> &figures)
{
    RenderArea canvas;
    setUpCanvas(canvas, number, zoom);
    const QSize size = viewport.isEmpty() ? canvas.size() : viewport;
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    std::vector<double> times;
    for (int i = 0; i < runs; ++i) {
        image.fill(Qt::white);
        QElapsedTimer timer;
        timer.start();
        canvas.render(&image, QPoint(), QRegion(QRect(QPoint(), size)));
        times.push_back(timer.nsecsElapsed() / 1e6);
    }
    const QString name = QStringLiteral("preview %1%").arg(zoom);
    figures.push_back({ number, name + QStringLiteral(" median"), median(times), "ms" });
    figures.push_back(
            { number, name + QStringLiteral(" max"), *std::max_element(times.begin(), times.end()),
              "ms" });
}

// Pages of the range a template is measured over: a year of days, 53 weeks, 12 months,
// 3 years, or 100 pages of a template that repeats the same page.
QDate rangeStop(int number, const QDate &start, bool quick)
{
    const TemplateEntry *entry = findTemplate(number);
    const bool dated = entry && entry->family == TemplateFamily::Calendars && entry->first;
    if (quick)
        return start.addDays(dated ? 0 : 1);
    if (!dated)
        return start.addDays(99);
    switch (entry->span) {
    case 1:
        return start.addDays(7 * 52);
    case 2:
        return start.addMonths(11);
    case 3:
        return start.addYears(2);
    default:
        return start.addDays(364);
    }
}

// Writes the engine's range as a PDF file or an SVG series.
ExportResult exportRange(const PageEngine &engine, bool svg, const QString &file)
{
    const PagePlan plan = PagePlan::forRange(engine);
    if (svg) {
        SvgSeriesSink sink(file);
        return runPlan(engine, plan, sink);
    }
    PdfSink sink(file + QStringLiteral(".pdf"));
    return runPlan(engine, plan, sink);
}

qint64 outputBytes(const QString &folder)
{
    qint64 bytes = 0;
    for (const QFileInfo &info : QDir(folder).entryInfoList(QDir::Files))
        bytes += info.size();
    return bytes;
}

void measureExport(int number, bool svg, bool quick, std::vector<Figure> &figures)
{
    QTemporaryDir folder;
    RenderArea canvas;
    setUpCanvas(canvas, number, 25);
    canvas.stopDateChanged(rangeStop(number, canvas.engine().rangeStart(), quick));
    QElapsedTimer timer;
    timer.start();
    const ExportResult result =
            exportRange(canvas.engine(), svg, folder.filePath(QStringLiteral("bench")));
    const double ms = timer.nsecsElapsed() / 1e6;
    const int pages = qMax(1, result.pages);
    const QString kind = svg ? QStringLiteral("svg") : QStringLiteral("pdf");
    figures.push_back({ number, kind + QStringLiteral(" per page"), ms / pages, "ms" });
    figures.push_back({ number, kind + QStringLiteral(" total"), ms, "ms" });
    figures.push_back({ number, kind + QStringLiteral(" size per page"),
                        outputBytes(folder.path()) / 1024.0 / pages, "KB" });
    figures.push_back({ number, kind + QStringLiteral(" pages"), double(result.pages), "" });
}

// Peak resident memory of a day-page export over the given days, measured in a child
// process so that each figure starts from a fresh heap.
double peakMemoryMb(const QString &program, int days)
{
    const pid_t child = fork();
    if (child == 0) {
        const QByteArray path = program.toLocal8Bit();
        const QByteArray arg = QByteArray::number(days);
        execl(path.constData(), path.constData(), "--memory-child", arg.constData(), nullptr);
        _exit(127);
    }
    int status = 0;
    rusage usage {};
    wait4(child, &status, 0, &usage);
    return usage.ru_maxrss / 1024.0;
}

int memoryChild(int days)
{
    QTemporaryDir folder;
    RenderArea canvas;
    setUpCanvas(canvas, 0, 25);
    canvas.stopDateChanged(canvas.engine().rangeStart().addDays(days - 1));
    const auto result = exportRange(canvas.engine(), false, folder.filePath(QStringLiteral("memory")));
    return result.status == ExportResult::Complete ? 0 : 1;
}

// The rectangle of the k-th linked item on a page: a grid of cells like a month page's.
QRectF linkCell(int k)
{
    return QRectF(600 + (k % 4) * 1500, 2400 + (k / 4) * 1500, 1400, 1400);
}

// A year planner's shape: Qt writes pages of a tablet's writing area with a heading and a
// grid, then links (a dozen a page), a year > month > day outline and a label per page are
// added to them.
QString measurePdfExtras(bool quick, std::vector<Figure> &figures)
{
    const int pageCount = quick ? 20 : 431;
    const int linksPerPage = 12;
    QElapsedTimer timer;
    timer.start();
    QByteArray pdf;
    {
        QBuffer buffer(&pdf);
        buffer.open(QIODevice::WriteOnly);
        QPdfWriter writer(&buffer);
        writer.setResolution(1200);
        writer.setPageLayout(QPageLayout(QPageSize(QSizeF(157.8, 210.4), QPageSize::Millimeter,
                                                   QString(), QPageSize::ExactMatch),
                                         QPageLayout::Portrait, QMarginsF()));
        QPainter painter(&writer);
        for (int page = 0; page < pageCount; ++page) {
            if (page > 0)
                writer.newPage();
            painter.drawText(QRectF(600, 600, 6000, 1200), QStringLiteral("Page %1").arg(page + 1));
            for (int k = 0; k < linksPerPage; ++k)
                painter.drawRect(linkCell(k));
        }
    }
    const double drawMs = timer.nsecsElapsed() / 1e6;

    // Pages as in a planner of 1 year, 12 month, 53 week and 365 day pages.
    const auto pageOf = [pageCount](int n) { return n % pageCount; };
    PdfExtras extras;
    for (int page = 0; page < pageCount; ++page) {
        for (int k = 0; k < linksPerPage; ++k)
            extras.links.push_back({ page, linkCell(k), pageOf(page * 37 + k * 101) });
        extras.labels.push_back({ page, QStringLiteral("p. %1").arg(page + 1) });
    }
    const QDate first(2027, 1, 1);
    PdfOutlineItem year { QStringLiteral("2027"), 0, {}, true };
    for (int month = 1; month <= 12; ++month) {
        PdfOutlineItem item { QLocale().monthName(month), pageOf(month), {}, false };
        for (QDate day(2027, month, 1); day.month() == month; day = day.addDays(1)) {
            const int dayPage = pageOf(66 + int(first.daysTo(day)));
            item.children.push_back(
                    { QLocale().toString(day, QLocale::LongFormat), dayPage, {}, false });
        }
        year.children.push_back(item);
    }
    extras.outline.push_back(year);
    extras.title = QStringLiteral("Planner 2027");

    timer.restart();
    QString error;
    const QByteArray linked = addPdfExtras(pdf, extras, &error);
    const double extrasMs = timer.nsecsElapsed() / 1e6;
    if (linked.isEmpty())
        return error;
    figures.push_back({ linkedPdfGroup, QStringLiteral("pages"), double(pageCount), "" });
    figures.push_back({ linkedPdfGroup, QStringLiteral("links"), double(extras.links.size()), "" });
    figures.push_back({ linkedPdfGroup, QStringLiteral("qt pdf total"), drawMs, "ms" });
    figures.push_back({ linkedPdfGroup, QStringLiteral("extras total"), extrasMs, "ms" });
    const double allMs = drawMs + extrasMs;
    figures.push_back({ linkedPdfGroup, QStringLiteral("all total"), allMs, "ms" });
    figures.push_back({ linkedPdfGroup, QStringLiteral("all per page"), allMs / pageCount, "ms" });
    figures.push_back({ linkedPdfGroup, QStringLiteral("size per page"),
                        linked.size() / 1024.0 / pageCount, "KB" });
    return QString();
}

// The command line of the planner the benchmark measures: 2027 in year, month, week and day
// pages (1 + 12 + 53 + 365 = 431) on a reMarkable 2; January only for a quick run.
QStringList plannerArguments(const QString &file, bool quick)
{
    return { QStringLiteral("tessarays"), QStringLiteral("--export"), file,
             QStringLiteral("--planner"), QStringLiteral("30,20,10,0"),
             QStringLiteral("--paper"), QStringLiteral("remarkable2"),
             QStringLiteral("--from"), QStringLiteral("2027-01-01"),
             QStringLiteral("--to"), quick ? QStringLiteral("2027-01-31")
                                           : QStringLiteral("2027-12-31") };
}

struct PlannerRun
{
    ExportResult result;
    int links = 0;
    double drawMs = 0;  // the pages drawn into memory
    double totalMs = 0; // from the command line's settings to the file in place
    double cpuMs = 0;   // processor time of the same, on all threads
    double drawCpuMs = 0;
};

double processCpuMs()
{
    timespec now {};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return now.tv_sec * 1e3 + now.tv_nsec / 1e6;
}

// Sets the engine up from the planner's command line and writes the planner as it does.
PlannerRun writePlanner(const QString &file, bool quick)
{
    PlannerRun run;
    QString messages;
    QTextStream out(&messages);
    PageEngine engine;
    BatchExport command(out, out, false);
    if (!command.configure(plannerArguments(file, quick), engine)) {
        run.result.status = ExportResult::Failed;
        run.result.reason = messages;
        return run;
    }
    QElapsedTimer timer;
    timer.start();
    const double cpuStart = processCpuMs();
    const PagePlan plan = PagePlan::forSections(engine, { 30, 20, 10, 0 });
    PlannerSink sink(file);
    // Called before each page and once after the links are added and the file is written.
    const ExportProgress progress = [&](int done, int total) {
        if (done == total - 1) {
            run.drawMs = timer.nsecsElapsed() / 1e6;
            run.drawCpuMs = processCpuMs() - cpuStart;
        }
        return true;
    };
    run.result = runPlan(engine, plan, sink, progress);
    run.totalMs = timer.nsecsElapsed() / 1e6;
    run.cpuMs = processCpuMs() - cpuStart;
    run.links = sink.linkCount();
    return run;
}

// The planner's time, size and links, and its peak memory in a child process.
QString measurePlanner(const QString &program, bool quick, std::vector<Figure> &figures)
{
    QTemporaryDir folder;
    const QString file = folder.filePath(QStringLiteral("planner.pdf"));
    const PlannerRun run = writePlanner(file, quick);
    if (run.result.status != ExportResult::Complete)
        return run.result.reason;
    const int pages = qMax(1, run.result.pages);
    const double kb = QFileInfo(file).size() / 1024.0;
    figures.push_back({ plannerGroup, QStringLiteral("pages"), double(run.result.pages), "" });
    figures.push_back({ plannerGroup, QStringLiteral("links"), double(run.links), "" });
    figures.push_back({ plannerGroup, QStringLiteral("total"), run.totalMs, "ms" });
    figures.push_back({ plannerGroup, QStringLiteral("per page"), run.totalMs / pages, "ms" });
    figures.push_back({ plannerGroup, QStringLiteral("processor time"), run.cpuMs, "ms" });
    figures.push_back({ plannerGroup, QStringLiteral("pages drawn"), run.drawMs, "ms" });
    figures.push_back({ plannerGroup, QStringLiteral("links and file"), run.totalMs - run.drawMs,
                        "ms" });
    figures.push_back({ plannerGroup, QStringLiteral("pages drawn, processor"), run.drawCpuMs,
                        "ms" });
    figures.push_back({ plannerGroup, QStringLiteral("links and file, processor"),
                        run.cpuMs - run.drawCpuMs, "ms" });
    figures.push_back({ plannerGroup, QStringLiteral("size per page"), kb / pages, "KB" });

    const pid_t child = fork();
    if (child == 0) {
        const QByteArray path = program.toLocal8Bit();
        const char *mode = quick ? "--planner-child-quick" : "--planner-child";
        execl(path.constData(), path.constData(), mode, nullptr);
        _exit(127);
    }
    int status = 0;
    rusage usage {};
    wait4(child, &status, 0, &usage);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return QStringLiteral("the planner's memory run failed");
    figures.push_back({ plannerGroup, QStringLiteral("peak RSS"), usage.ru_maxrss / 1024.0, "MB" });
    return QString();
}

int plannerChild(bool quick)
{
    QTemporaryDir folder;
    const PlannerRun run = writePlanner(folder.filePath(QStringLiteral("planner.pdf")), quick);
    return run.result.status == ExportResult::Complete ? 0 : 1;
}

void print(const std::vector<Figure> &figures, bool tsv)
{
    QTextStream out(stdout);
    if (tsv) {
        for (const Figure &f : figures)
            out << f.number << '\t' << f.measure << '\t' << QString::number(f.value, 'f', 3)
                << '\t' << f.unit << '\n';
        return;
    }
    int last = -2;
    for (const Figure &f : figures) {
        if (f.number != last) {
            const TemplateEntry *entry = findTemplate(f.number);
            out << '\n'
                << (f.number < 0 ? QStringLiteral("all") : QString::number(f.number)) << "  "
                << (entry ? QString::fromLatin1(entry->name)
                          : f.number == linkedPdfGroup ? QStringLiteral("linked PDF")
                          : f.number == plannerGroup
                                  ? QStringLiteral("planner 30,20,10,0 on remarkable2")
                          : f.number < 0               ? QStringLiteral("memory")
                                                       : QStringLiteral("placeholder"))
                << '\n';
            last = f.number;
        }
        out << "    " << f.measure.leftJustified(24) << QString::number(f.value, 'f', 2).rightJustified(10)
            << ' ' << f.unit << '\n';
    }
}

} // namespace

int main(int argc, char *argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    installFontFallbacks();

    const QStringList args = app.arguments();
    if (args.size() == 3 && args[1] == QStringLiteral("--memory-child"))
        return memoryChild(args[2].toInt());
    if (args.size() == 2 && args[1].startsWith(QStringLiteral("--planner-child")))
        return plannerChild(args[1].endsWith(QStringLiteral("-quick")));

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Times the preview and the exports."));
    parser.addHelpOption();
    parser.addOption({ QStringLiteral("quick"), QStringLiteral("One small run of each.") });
    parser.addOption({ QStringLiteral("tsv"), QStringLiteral("Tab-separated figures.") });
    parser.addOption({ QStringLiteral("template"), QStringLiteral("Only this template."),
                       QStringLiteral("N") });
    parser.addOption({ QStringLiteral("planner"), QStringLiteral("Only the linked planner.") });
    parser.process(app);
    Options options;
    options.quick = parser.isSet(QStringLiteral("quick"));
    options.tsv = parser.isSet(QStringLiteral("tsv"));

    std::vector<int> numbers;
    for (const TemplateEntry &entry : templateTable()) {
        if (entry.first)
            numbers.push_back(entry.number);
    }
    numbers.push_back(47); // the placeholder page
    if (parser.isSet(QStringLiteral("template")))
        numbers = { parser.value(QStringLiteral("template")).toInt() };
    const bool plannerOnly = parser.isSet(QStringLiteral("planner"));
    if (plannerOnly)
        numbers.clear();

    const int runs = options.quick ? 1 : 20;
    std::vector<Figure> figures;
    for (int number : numbers) {
        measurePreview(number, 25, QSize(), runs, figures);
        measurePreview(number, 100, QSize(1600, 1000), runs, figures);
        measureExport(number, false, options.quick, figures);
        measureExport(number, true, options.quick, figures);
    }
    if (!parser.isSet(QStringLiteral("template")) && !plannerOnly) {
        const QString self = QCoreApplication::applicationFilePath();
        const int shortRun = options.quick ? 2 : 365;
        const int longRun = options.quick ? 20 : 3650;
        figures.push_back({ -1, QStringLiteral("peak RSS %1 days").arg(shortRun),
                            peakMemoryMb(self, shortRun), "MB" });
        figures.push_back({ -1, QStringLiteral("peak RSS %1 days").arg(longRun),
                            peakMemoryMb(self, longRun), "MB" });
    }
    QString linksError;
    if (!parser.isSet(QStringLiteral("template")) && !plannerOnly)
        linksError = measurePdfExtras(options.quick, figures);
    QString plannerError;
    if (!parser.isSet(QStringLiteral("template")))
        plannerError = measurePlanner(QCoreApplication::applicationFilePath(), options.quick,
                                      figures);
    print(figures, options.tsv);
    if (!linksError.isEmpty()) {
        QTextStream(stderr) << "linked PDF: " << linksError << '\n';
        return 1;
    }
    if (!plannerError.isEmpty()) {
        QTextStream(stderr) << "planner: " << plannerError << '\n';
        return 1;
    }
    return 0;
}
