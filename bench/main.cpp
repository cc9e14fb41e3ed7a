// SPDX-License-Identifier: GPL-3.0-or-later
// Measures the preview paint and the PDF and SVG exports of every template at the designer's
// start-up settings, the peak memory of a ten-year export, the linked PDF step, reading a
// large calendar file and small hostile ones, a year of day pages with a holiday and a
// personal calendar, and linked planners of one and of ten years.

#include "settings/fonts.h"
#include "output/bookinterior.h"
#include "output/booklayout.h"
#include "output/pagedispatch.h"
#include "app/mywindow.h"
#include "app/renderarea.h"
#include "app/templategallery.h"
#include "settings/templatetable.h"
#include "cli/batchexport.h"
#include "events/eventcalendar.h"
#include "output/pageplan.h"
#include "output/pdflinks.h"
#include "output/pdfsink.h"
#include "settings/plannersections.h"
#include "output/plannersink.h"
#include "output/sheetsink.h"

#include "output/svgseriessink.h"
#include "output/svgwriter.h"

#include <QApplication>
#include <QBuffer>
#include <QCommandLineParser>
#include <QDateEdit>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QLocale>
#include <QPainter>
#include <QPdfWriter>
#include <QSvgGenerator>
#include <QTemporaryDir>
#include <QTextStream>

#include <algorithm>
#include <iterator>
#include <limits>
#include <cstdio>
#include <ctime>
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
// The group of the calendar file figures.
constexpr int eventsGroup = -4;
// The templates the SVG writers are compared on: a day page full of text, a year page full of
// small calendars.
constexpr int svgWriterSamples[] = { 0, 30 };
// The group of the designer's figures.
constexpr int designerGroup = -5;
// The group of the linked planner's figures.
constexpr int plannerGroup = -6;
// The group of the ten-year planner's figures.
constexpr int longPlannerGroup = -7;
// The group of the hostile calendar files' figures.
constexpr int hostileCalendarGroup = -9;
// The group of the composed planner's figures: quarters, notes pages for each day and a
// collection.
constexpr int composedPlannerGroup = -8;

struct Figure
{
    int number;
    QString measure;
    double value;
    QString unit;
};

// The start-up settings with the template's own span, on 4 January 2027.
void setUpCanvas(RenderArea &canvas, int number, double zoom)
{
    const QDate start(2027, 1, 4);
    PageSettings settings;
    settings.templateNumber = number;
    settings.span = defaultSpan(number);
    settings.from = start;
    settings.to = start;
    canvas.setSettings(settings);
    canvas.setDate(start);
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
    const bool dated = entry && entry->family != TemplateFamily::Notes;
    if (quick)
        return start.addDays(dated ? 0 : 1);
    if (!dated)
        return start.addDays(99);
    switch (entry->span) {
    case Span::Week:
        return start.addDays(7 * 52);
    case Span::Month:
        return start.addMonths(11);
    case Span::Year:
        return start.addYears(2);
    case Span::Day:
        break;
    }
    return start.addDays(364);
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
    if (quick || result.pages < 2)
        return;

    // The same split into what a file costs whatever its length (for a PDF, Qt embedding the
    // fonts; for an SVG series, each worker thread loading them) and what each further page
    // adds: the fastest of two alternating runs of the first page alone and of the range.
    const QDate stop = canvas.engine().rangeStop();
    double onePage = std::numeric_limits<double>::max();
    double range = std::numeric_limits<double>::max();
    for (int run = 0; run < 2; ++run) {
        for (const bool whole : { false, true }) {
            canvas.stopDateChanged(whole ? stop : canvas.engine().rangeStart());
            QTemporaryDir again;
            timer.restart();
            exportRange(canvas.engine(), svg, again.filePath(QStringLiteral("bench")));
            double &best = whole ? range : onePage;
            best = std::min(best, timer.nsecsElapsed() / 1e6);
        }
    }
    figures.push_back({ number, kind + QStringLiteral(" one-page file"), onePage, "ms" });
    figures.push_back({ number, kind + QStringLiteral(" per further page"),
                        (range - onePage) / (result.pages - 1), "ms" });
}

// One page drawn into memory by the compact SVG writer (with text or outlines) or by Qt's
// SVG generator as the export had it: median time and size.
enum class SvgKind { Text, Outline, QtGenerator };

void measureSvgWriter(int number, SvgKind kind, int runs, std::vector<Figure> &figures)
{
    RenderArea canvas;
    setUpCanvas(canvas, number, 25);
    PageEngine &engine = canvas.engine();
    const QRectF page = engine.page();
    std::vector<double> times;
    qint64 bytes = 0;
    for (int i = 0; i < runs; ++i) {
        QBuffer buffer;
        QSvgGenerator generator;
        SvgWriter writer;
        QPaintDevice *device = &writer;
        if (kind == SvgKind::QtGenerator) {
            generator.setResolution(SvgWriter::resolution);
            generator.setSize(QSize(qRound(page.width()), qRound(page.height())));
            generator.setViewBox(page);
            generator.setOutputDevice(&buffer);
            device = &generator;
        } else {
            writer.setPageSize(page.size());
            writer.setOutputDevice(&buffer);
            writer.setTextMode(kind == SvgKind::Outline ? SvgWriter::TextMode::Outline
                                                        : SvgWriter::TextMode::Text);
        }
        QElapsedTimer timer;
        timer.start();
        QPainter painter(device);
        templateDispatcher(engine, number, PageEngine::ScreenOutput, painter);
        painter.end();
        times.push_back(timer.nsecsElapsed() / 1e6);
        bytes = buffer.size();
    }
    const QString name = kind == SvgKind::Text        ? QStringLiteral("svg writer")
            : kind == SvgKind::Outline                ? QStringLiteral("svg writer outline")
                                                      : QStringLiteral("qt svg generator");
    figures.push_back({ number, name + QStringLiteral(" page"), median(times), "ms" });
    figures.push_back({ number, name + QStringLiteral(" size"), bytes / 1024.0, "KB" });
}

double processCpuMs()
{
    timespec time {};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &time);
    return time.tv_sec * 1e3 + time.tv_nsec / 1e6;
}

// A year of day pages (template 0) on Statement as one PDF in each sheet layout, on Letter
// for the sheets: the least processor time of the runs, interleaved, and each layout's cost
// over single pages. The least processor time, as the layouts are compared with each other on
// machines whose other work only adds to the clock and to the processor's time.
void measureLayouts(bool quick, std::vector<Figure> &figures)
{
    const int runs = quick ? 1 : 7;
    const std::vector<SheetLayout> layouts = { SheetLayout::Single, SheetLayout::TwoUp,
                                               SheetLayout::CutStack, SheetLayout::Booklet };
    std::vector<std::vector<double>> times(layouts.size());
    std::vector<double> bookTimes;
    RenderArea canvas;
    setUpCanvas(canvas, 0, 25);
    canvas.stopDateChanged(canvas.engine().rangeStart().addDays(quick ? 3 : 364));
    const PagePlan plan = PagePlan::forRange(canvas.engine());
    for (int run = 0; run < runs; ++run) {
        for (size_t i = 0; i < layouts.size(); ++i) {
            QTemporaryDir folder;
            PrintSettings settings;
            settings.layout = layouts[i];
            const std::optional<SheetPlan> sheets =
                    SheetPlan::forFile(settings, plan, canvas.engine().page().size());
            if (!sheets)
                return;
            const double start = processCpuMs();
            const auto sink = fileSink(FileKind::Pdf, folder.filePath(QStringLiteral("bench.pdf")),
                                       *sheets);
            runPlan(canvas.engine(), plan, *sink);
            times[i].push_back(processCpuMs() - start);
        }
        // The same pages as a 6 x 9 in book with its month tabs, laid out and written.
        QTemporaryDir folder;
        PrintSettings book;
        book.book = QStringLiteral("kdp");
        book.bookTrim = QStringLiteral("6x9in");
        book.thumbTabs = ThumbTabs::Months;
        const double start = processCpuMs();
        const std::optional<BookRequest> request = BookRequest::of(book, nullptr);
        const std::optional<BookLayout> layout
                = request ? BookLayout::make(*request, canvas.engine().settings(), plan, nullptr)
                          : std::nullopt;
        if (!layout)
            return;
        BookInterior::write(canvas.engine(), plan, *layout,
                            folder.filePath(QStringLiteral("book.pdf")));
        bookTimes.push_back(processCpuMs() - start);
    }
    const auto least = [](const std::vector<double> &values) {
        return *std::min_element(values.begin(), values.end());
    };
    const double single = least(times[0]);
    for (size_t i = 0; i < layouts.size(); ++i) {
        const QString name = sheetLayoutName(layouts[i]);
        const double ms = least(times[i]);
        figures.push_back({ 0, QStringLiteral("pdf %1 cpu").arg(name), ms, "ms" });
        if (i > 0)
            figures.push_back({ 0, QStringLiteral("pdf %1 over single").arg(name),
                                (ms / single - 1) * 100, "%" });
    }
    const double book = least(bookTimes);
    figures.push_back({ 0, QStringLiteral("pdf book cpu"), book, "ms" });
    figures.push_back({ 0, QStringLiteral("pdf book over single"), (book / single - 1) * 100,
                        "%" });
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

// How the events of a generated calendar file are laid out: single all-day events and timed
// ones (in New York, zone defined in the file, or in UTC) on days spread over a span from
// 2027-01-01, and every n-th event a weekly meeting in Berlin without an end.
struct CalendarMix
{
    const char *name;
    QDate first;
    int days;
    int weeklyEvery;
};

// A personal calendar gathered over ten years, a few of its events repeating; and a year
// crowded with events, a third of them weekly meetings (some 260 events a day).
const CalendarMix calendarMixes[] = {
    { "ten years", QDate(2022, 1, 1), 3652, 20 },
    { "one crowded year", QDate(2027, 1, 1), 365, 3 },
};

QByteArray calendarOfEvents(int count, const CalendarMix &mix)
{
    QByteArray text = "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//Quorvel Tessarays//bench//EN\r\n"
                      "BEGIN:VTIMEZONE\r\nTZID:America/New_York\r\n"
                      "BEGIN:DAYLIGHT\r\nTZOFFSETFROM:-0500\r\nTZOFFSETTO:-0400\r\n"
                      "DTSTART:19700308T020000\r\nRRULE:FREQ=YEARLY;BYMONTH=3;BYDAY=2SU\r\n"
                      "END:DAYLIGHT\r\nBEGIN:STANDARD\r\nTZOFFSETFROM:-0400\r\n"
                      "TZOFFSETTO:-0500\r\nDTSTART:19701101T020000\r\n"
                      "RRULE:FREQ=YEARLY;BYMONTH=11;BYDAY=1SU\r\nEND:STANDARD\r\nEND:VTIMEZONE\r\n";
    for (int i = 0; i < count; ++i) {
        const QByteArray day
                = mix.first.addDays(qint64(i) * 367 % mix.days).toString(u"yyyyMMdd").toLatin1();
        const QByteArray hour = QByteArray::number(10 + i % 10);
        text += "BEGIN:VEVENT\r\nUID:bench-" + QByteArray::number(i) + "\r\n";
        if (i % mix.weeklyEvery == mix.weeklyEvery - 1)
            text += "DTSTART;TZID=Europe/Berlin:" + day + 'T' + hour
                    + "0000\r\nDURATION:PT30M\r\nRRULE:FREQ=WEEKLY\r\n";
        else if (i % 2 == 0)
            text += "DTSTART;VALUE=DATE:" + day + "\r\n";
        else if (i % 4 == 1)
            text += "DTSTART;TZID=America/New_York:" + day + 'T' + hour
                    + "0000\r\nDURATION:PT1H\r\n";
        else
            text += "DTSTART:" + day + 'T' + hour + "3000Z\r\nDURATION:PT1H\r\n";
        text += "SUMMARY:Event " + QByteArray::number(i) + "\r\nEND:VEVENT\r\n";
    }
    return text + "END:VCALENDAR\r\n";
}

// Reading a calendar file and expanding it over a year, as an export with the file does.
void measureEvents(const CalendarMix &mix, bool quick, std::vector<Figure> &figures)
{
    const int count = quick ? 100 : 10000;
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("events.ics"));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(calendarOfEvents(count, mix)) < 0
        || !file.flush()) {
        std::fprintf(stderr, "%s\n", qPrintable(file.errorString()));
        return;
    }
    file.close();
    const QDate from(2027, 1, 1);
    const QDate to(2027, 12, 31);
    std::vector<double> reads;
    std::vector<double> totals;
    int shown = 0;
    for (int run = 0; run < (quick ? 1 : 5); ++run) {
        EventCalendar calendar;
        calendar.setTimeZone(QTimeZone("Europe/Berlin"));
        QElapsedTimer timer;
        timer.start();
        QString error;
        if (!calendar.addFile(path, &error)) {
            std::fprintf(stderr, "%s\n", qPrintable(error));
            return;
        }
        reads.push_back(timer.nsecsElapsed() / 1e6);
        calendar.expand(from, to);
        totals.push_back(timer.nsecsElapsed() / 1e6);
        shown = 0;
        for (QDate date = from; date <= to; date = date.addDays(1))
            shown += int(calendar.occurrencesOn(date).size());
    }
    const QString name = QStringLiteral("%1 events, %2").arg(count).arg(QLatin1String(mix.name));
    figures.push_back({ eventsGroup, name + QStringLiteral(": read"), median(reads), "ms" });
    figures.push_back(
            { eventsGroup, name + QStringLiteral(": read + year"), median(totals), "ms" });
    figures.push_back({ eventsGroup, name + QStringLiteral(": occurrences"), double(shown), "" });
}

// Small calendar files that asked for memory and time without bound: many events repeating
// every minute or hour over the year shown, and components nested deeper than the stack.
struct HostileCalendar
{
    const char *name;
    int events;
    const char *event;
};

const HostileCalendar hostileCalendars[] = {
    { "2,000 minutely", 2000, "DTSTART:20270101T000000Z\r\nDURATION:PT1M\r\nRRULE:FREQ=MINUTELY\r\n" },
    { "20,000 minutely", 20000, "DTSTART:20270101T000000Z\r\nDURATION:PT1M\r\nRRULE:FREQ=MINUTELY\r\n" },
    { "20,000 hourly", 20000, "DTSTART:20270101T000000Z\r\nDURATION:PT1M\r\nRRULE:FREQ=HOURLY\r\n" },
    { "300,000 nested", 300000, nullptr },
};

QByteArray hostileCalendar(const HostileCalendar &kind)
{
    QByteArray text = "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//Quorvel Tessarays//bench//EN\r\n";
    if (!kind.event)
        return text + QByteArray("BEGIN:VEVENT\r\n").repeated(kind.events);
    for (int i = 0; i < kind.events; ++i)
        text += "BEGIN:VEVENT\r\nUID:h" + QByteArray::number(i) + "\r\n" + kind.event
                + "SUMMARY:Event " + QByteArray::number(i) + "\r\nEND:VEVENT\r\n";
    return text + "END:VCALENDAR\r\n";
}

// Reads hostile calendar kind and expands it over a year, as an export of year pages does.
int calendarChild(int kind)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("hostile.ics"));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(hostileCalendar(hostileCalendars[kind])) < 0)
        return 1;
    file.close();
    EventCalendar calendar;
    calendar.setTimeZone(QTimeZone::utc());
    QStringList warnings;
    if (calendar.addFile(path, nullptr, &warnings)) {
        calendar.expand(QDate(2027, 1, 1), QDate(2027, 12, 31));
        for (QDate date(2027, 1, 1); date.year() == 2027; date = date.addDays(1))
            calendar.occurrencesOn(date);
    }
    return 0;
}

// Each hostile calendar in a process of its own, for its time and peak memory.
void measureHostileCalendars(const QString &program, std::vector<Figure> &figures)
{
    for (int kind = 0; kind < int(std::size(hostileCalendars)); ++kind) {
        QElapsedTimer timer;
        timer.start();
        const pid_t child = fork();
        if (child == 0) {
            const QByteArray path = program.toLocal8Bit();
            const QByteArray arg = QByteArray::number(kind);
            execl(path.constData(), path.constData(), "--calendar-child", arg.constData(),
                  nullptr);
            _exit(127);
        }
        int status = 0;
        rusage usage {};
        wait4(child, &status, 0, &usage);
        const QString name = QLatin1String(hostileCalendars[kind].name);
        const bool ended = WIFEXITED(status) && WEXITSTATUS(status) == 0;
        figures.push_back({ hostileCalendarGroup, name + QStringLiteral(": time"),
                            ended ? timer.nsecsElapsed() / 1e6 : -1, "ms" });
        figures.push_back({ hostileCalendarGroup, name + QStringLiteral(": peak RSS"),
                            usage.ru_maxrss / 1024.0, "MB" });
    }
}

// A holiday calendar and a personal one as a user keeps them: yearly holidays and birthdays,
// weekly meetings, and one-off appointments on most days of 2027.
QByteArray holidaysAndPersonalEvents()
{
    QByteArray text = "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//Quorvel Tessarays//bench//EN\r\n";
    const auto event = [&text](const QByteArray &uid, const QByteArray &when,
                               const QByteArray &summary) {
        text += "BEGIN:VEVENT\r\nUID:" + uid + "\r\n" + when + "SUMMARY:" + summary
                + "\r\nEND:VEVENT\r\n";
    };
    for (int month = 1; month <= 12; ++month)
        event("holiday-" + QByteArray::number(month),
              "DTSTART;VALUE=DATE:2020" + QDate(2020, month, 1 + month).toString(u"MMdd").toLatin1()
                      + "\r\nRRULE:FREQ=YEARLY\r\n",
              "Public holiday of month " + QByteArray::number(month));
    for (int k = 0; k < 40; ++k)
        event("birthday-" + QByteArray::number(k),
              "DTSTART;VALUE=DATE:" + QDate(1980, 1, 1).addDays(k * 9).toString(u"yyyyMMdd").toLatin1()
                      + "\r\nRRULE:FREQ=YEARLY\r\n",
              "Birthday of friend number " + QByteArray::number(k));
    for (const char *day : { "MO", "WE", "FR" })
        event(QByteArray("meeting-") + day,
              QByteArray("DTSTART;TZID=Europe/Berlin:20260105T093000\r\nDURATION:PT30M\r\n"
                         "RRULE:FREQ=WEEKLY;BYDAY=")
                      + day + "\r\n",
              QByteArray("Team meeting on ") + day);
    for (int k = 0; k < 300; ++k)
        event("appointment-" + QByteArray::number(k),
              "DTSTART:" + QDate(2027, 1, 1).addDays(k * 365 / 300).toString(u"yyyyMMdd").toLatin1()
                      + 'T' + QByteArray::number(10 + k % 8) + "0000Z\r\nDURATION:PT1H\r\n",
              "Appointment " + QByteArray::number(k) + " with a somewhat longer description");
    return text + "END:VCALENDAR\r\n";
}

// A year of day pages (template 0) as PDF without and with a holiday and a personal
// calendar: the events' cost over the plain pages. The runs alternate, and the fastest of
// each kind is the one least disturbed by whatever else the machine does.
void measureDayPagesWithEvents(bool quick, std::vector<Figure> &figures)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("personal.ics"));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(holidaysAndPersonalEvents()) < 0
        || !file.flush()) {
        std::fprintf(stderr, "%s\n", qPrintable(file.errorString()));
        return;
    }
    file.close();
    EventCalendar calendar;
    calendar.setTimeZone(QTimeZone("Europe/Berlin"));
    QString error;
    if (!calendar.addFile(path, &error)) {
        std::fprintf(stderr, "%s\n", qPrintable(error));
        return;
    }
    std::vector<double> plain;
    std::vector<double> withEvents;
    int pages = 0;
    for (int run = 0; run < (quick ? 1 : 5); ++run) {
        for (const bool events : { false, true }) {
            RenderArea canvas;
            setUpCanvas(canvas, 0, 25);
            canvas.stopDateChanged(rangeStop(0, canvas.engine().rangeStart(), quick));
            if (events)
                canvas.setEventCalendar(calendar);
            QElapsedTimer timer;
            timer.start();
            const ExportResult result = exportRange(
                    canvas.engine(), false, folder.filePath(QStringLiteral("days")));
            (events ? withEvents : plain).push_back(timer.nsecsElapsed() / 1e6);
            pages = result.pages;
        }
    }
    const double without = *std::min_element(plain.begin(), plain.end());
    const double with = *std::min_element(withEvents.begin(), withEvents.end());
    const QString name = QStringLiteral("%1 day pages pdf").arg(pages);
    figures.push_back({ eventsGroup, name + QStringLiteral(", no events"), without, "ms" });
    figures.push_back({ eventsGroup, name + QStringLiteral(", with events"), with, "ms" });
    figures.push_back({ eventsGroup, QStringLiteral("day pages: events' cost"),
                        100 * (with - without) / without, "%" });
}

// The designer's work around the pages: a change of the range, after which the window counts
// the pages to save, and a settings file put into the dock.
void measureDesigner(bool quick, std::vector<Figure> &figures)
{
    MyWindow window;
    auto *stopEdit = window.findChild<QDateEdit *>(QStringLiteral("stopDateEdit"));
    const int years = quick ? 1 : 10;
    QElapsedTimer timer;
    timer.start();
    stopEdit->setDate(QDate::currentDate().addYears(years));
    figures.push_back({ designerGroup, QStringLiteral("range of %1 years").arg(years),
                        timer.nsecsElapsed() / 1e6, "ms" });

    const PresetValues values {
        { QStringLiteral("template"), { QStringLiteral("110") } },
        { QStringLiteral("paper"), { QStringLiteral("a5") } },
        { QStringLiteral("from"), { QStringLiteral("2027-01-04") } },
        { QStringLiteral("to"), { QStringLiteral("2027-12-27") } },
    };
    timer.restart();
    window.applyPreset(values);
    figures.push_back(
            { designerGroup, QStringLiteral("open settings"), timer.nsecsElapsed() / 1e6, "ms" });

    // The preview of 2-up sheets over a year of days: the sheets laid out, one side drawn.
    RenderArea sheets;
    setUpCanvas(sheets, 0, 25);
    PageSettings year = sheets.engine().settings();
    year.to = year.from.addYears(1);
    sheets.setSettings(year);
    PrintSettings twoUp;
    twoUp.layout = SheetLayout::TwoUp;
    sheets.setPrintSettings(twoUp);
    QImage side(sheets.size(), QImage::Format_ARGB32_Premultiplied);
    timer.restart();
    sheets.render(&side);
    figures.push_back({ designerGroup, QStringLiteral("2-up sheet side, a year"),
                        timer.nsecsElapsed() / 1e6, "ms" });

    // The template gallery's pictures of every calendar template.
    PageEngine engine;
    PageSettings look;
    look.from = look.to = QDate(2027, 1, 4);
    QImage picture(TemplateGallery::thumbnailSize, QImage::Format_ARGB32_Premultiplied);
    int pictures = 0;
    timer.restart();
    for (int list = int(ChooserList::OnePageDay); list <= int(ChooserList::TwoPageYear); ++list) {
        for (const TemplateEntry *entry : chooserItems(ChooserList(list))) {
            look.templateNumber = entry->number;
            engine.setSettings(look);
            engine.setDate(look.from);
            picture.fill(Qt::white);
            QPainter painter(&picture);
            TemplateGallery::drawThumbnail(engine, entry->number, picture.size(), painter);
            ++pictures;
        }
    }
    figures.push_back({ designerGroup, QStringLiteral("gallery, %1 pictures").arg(pictures),
                        timer.nsecsElapsed() / 1e6, "ms" });
}

// The days of a planner the benchmark measures in year, month, week and day pages on a
// reMarkable 2.
struct PlannerDays
{
    QString first;
    QString last;
    QString sections = QStringLiteral("30,20,10,0");
};

// 2027: 1 + 12 + 53 + 365 = 431 pages; January only for a quick run.
PlannerDays oneYear(bool quick)
{
    return { QStringLiteral("2027-01-01"),
             quick ? QStringLiteral("2027-01-31") : QStringLiteral("2027-12-31") };
}

// 2027 with quarter pages, two notes pages for each day and a collection of 100 notes pages
// with its index: 431 + 4 + 730 + 100 and the index pages, about 1,270 pages; January for a
// quick run.
PlannerDays composedYear(bool quick)
{
    PlannerDays days = oneYear(quick);
    days.sections = QStringLiteral("30,quarter,20,10,0,notes:2,index:100");
    return days;
}

// 2025 to 2034: 4,304 pages, which must take at most 15 s and 400 MB; a quarter for a quick run.
PlannerDays tenYears(bool quick)
{
    return { QStringLiteral("2025-01-01"),
             quick ? QStringLiteral("2025-03-31") : QStringLiteral("2034-12-31") };
}

QStringList plannerArguments(const QString &file, const PlannerDays &days)
{
    return { QStringLiteral("tessarays"), QStringLiteral("--export"), file,
             QStringLiteral("--planner"), days.sections,
             QStringLiteral("--paper"), QStringLiteral("remarkable2"),
             QStringLiteral("--from"), days.first, QStringLiteral("--to"), days.last };
}

struct PlannerRun
{
    ExportResult result;
    int links = 0;
    double drawMs = 0;  // until the last page is drawn and written with its links
    double totalMs = 0; // from the command line's settings to the file in place
    double cpuMs = 0;   // processor time of the same, on all threads
    double drawCpuMs = 0;
};

// Sets the engine up from the planner's command line and writes the planner as it does.
PlannerRun writePlanner(const QString &file, const PlannerDays &days)
{
    PlannerRun run;
    QString messages;
    QTextStream out(&messages);
    PageEngine engine;
    BatchExport command(out, out, false);
    if (!command.configure(plannerArguments(file, days), engine)) {
        run.result.status = ExportResult::Failed;
        run.result.reason = messages;
        return run;
    }
    QElapsedTimer timer;
    timer.start();
    const double cpuStart = processCpuMs();
    std::vector<SectionRequest> sections;
    const QString refused = PlannerSections::read(days.sections, sections);
    if (!refused.isEmpty()) {
        run.result.status = ExportResult::Failed;
        run.result.reason = refused;
        return run;
    }
    const PagePlan plan = PagePlan::forSections(engine, sections);
    PlannerSink sink(file);
    // Called before each page and once after the bookmarks and labels end the file.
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
QString measurePlanner(const QString &program, int group, const PlannerDays &days,
                       std::vector<Figure> &figures)
{
    QTemporaryDir folder;
    const QString file = folder.filePath(QStringLiteral("planner.pdf"));
    const PlannerRun run = writePlanner(file, days);
    if (run.result.status != ExportResult::Complete)
        return run.result.reason;
    const int pages = qMax(1, run.result.pages);
    const double kb = QFileInfo(file).size() / 1024.0;
    figures.push_back({ group, QStringLiteral("pages"), double(run.result.pages), "" });
    figures.push_back({ group, QStringLiteral("links"), double(run.links), "" });
    figures.push_back({ group, QStringLiteral("total"), run.totalMs, "ms" });
    figures.push_back({ group, QStringLiteral("per page"), run.totalMs / pages, "ms" });
    figures.push_back({ group, QStringLiteral("processor time"), run.cpuMs, "ms" });
    figures.push_back({ group, QStringLiteral("pages written"), run.drawMs, "ms" });
    figures.push_back({ group, QStringLiteral("file's end"), run.totalMs - run.drawMs, "ms" });
    figures.push_back({ group, QStringLiteral("pages written, processor"), run.drawCpuMs, "ms" });
    figures.push_back({ group, QStringLiteral("file's end, processor"), run.cpuMs - run.drawCpuMs,
                        "ms" });
    figures.push_back({ group, QStringLiteral("size per page"), kb / pages, "KB" });

    const pid_t child = fork();
    if (child == 0) {
        const QByteArray path = program.toLocal8Bit();
        const QByteArray first = days.first.toLatin1();
        const QByteArray last = days.last.toLatin1();
        const QByteArray sections = days.sections.toLatin1();
        execl(path.constData(), path.constData(), "--planner-child", first.constData(),
              last.constData(), sections.constData(), nullptr);
        _exit(127);
    }
    int status = 0;
    rusage usage {};
    wait4(child, &status, 0, &usage);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return QStringLiteral("the planner's memory run failed");
    figures.push_back({ group, QStringLiteral("peak RSS"), usage.ru_maxrss / 1024.0, "MB" });
    return QString();
}

int plannerChild(const PlannerDays &days)
{
    QTemporaryDir folder;
    const PlannerRun run = writePlanner(folder.filePath(QStringLiteral("planner.pdf")), days);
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
                          : f.number == eventsGroup    ? QStringLiteral("calendar file")
                          : f.number == hostileCalendarGroup
                                  ? QStringLiteral("hostile calendar files, a year (-1 ms: it "
                                                   "did not end)")
                          : f.number == designerGroup  ? QStringLiteral("designer")
                          : f.number == plannerGroup
                                  ? QStringLiteral("planner 30,20,10,0 on remarkable2")
                          : f.number == longPlannerGroup
                                  ? QStringLiteral("planner 30,20,10,0 on remarkable2, ten years")
                          : f.number == composedPlannerGroup
                                  ? QStringLiteral("planner 30,quarter,20,10,0,notes:2,index:100 "
                                                   "on remarkable2")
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
    if (args.size() == 3 && args[1] == QStringLiteral("--calendar-child"))
        return calendarChild(args[2].toInt());
    if (args.size() == 5 && args[1] == QStringLiteral("--planner-child"))
        return plannerChild({ args[2], args[3], args[4] });

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Times the preview and the exports."));
    parser.addHelpOption();
    parser.addOption({ QStringLiteral("quick"), QStringLiteral("One small run of each.") });
    parser.addOption({ QStringLiteral("tsv"), QStringLiteral("Tab-separated figures.") });
    parser.addOption({ QStringLiteral("template"), QStringLiteral("Only this template."),
                       QStringLiteral("N") });
    parser.addOption({ QStringLiteral("planner"), QStringLiteral("Only the linked planners.") });
    parser.addOption({ QStringLiteral("calendars"),
                       QStringLiteral("Only the calendar files, ordinary and hostile.") });
    parser.process(app);
    Options options;
    options.quick = parser.isSet(QStringLiteral("quick"));
    options.tsv = parser.isSet(QStringLiteral("tsv"));

    std::vector<int> numbers;
    for (const TemplateEntry &entry : templateTable()) {
        numbers.push_back(entry.number);
    }
    numbers.push_back(47); // the placeholder page
    if (parser.isSet(QStringLiteral("template")))
        numbers = { parser.value(QStringLiteral("template")).toInt() };
    const bool plannerOnly = parser.isSet(QStringLiteral("planner"));
    if (plannerOnly)
        numbers.clear();
    if (parser.isSet(QStringLiteral("calendars"))) {
        std::vector<Figure> figures;
        for (const CalendarMix &mix : calendarMixes)
            measureEvents(mix, options.quick, figures);
        measureHostileCalendars(QCoreApplication::applicationFilePath(), figures);
        print(figures, options.tsv);
        return 0;
    }

    const int runs = options.quick ? 1 : 20;
    std::vector<Figure> figures;
    for (int number : numbers) {
        measurePreview(number, 25, QSize(), runs, figures);
        measurePreview(number, 100, QSize(1600, 1000), runs, figures);
        measureExport(number, false, options.quick, figures);
        measureExport(number, true, options.quick, figures);
        if (std::count(std::begin(svgWriterSamples), std::end(svgWriterSamples), number) > 0) {
            for (SvgKind kind : { SvgKind::Text, SvgKind::Outline, SvgKind::QtGenerator })
                measureSvgWriter(number, kind, runs, figures);
        }
    }
    if ((!parser.isSet(QStringLiteral("template"))
         || parser.value(QStringLiteral("template")) == QLatin1String("0"))
        && !plannerOnly)
        measureLayouts(options.quick, figures);
    if (!parser.isSet(QStringLiteral("template")) && !plannerOnly) {
        const QString self = QCoreApplication::applicationFilePath();
        const int shortRun = options.quick ? 2 : 365;
        const int longRun = options.quick ? 20 : 3650;
        figures.push_back({ -1, QStringLiteral("peak RSS %1 days").arg(shortRun),
                            peakMemoryMb(self, shortRun), "MB" });
        figures.push_back({ -1, QStringLiteral("peak RSS %1 days").arg(longRun),
                            peakMemoryMb(self, longRun), "MB" });
        measureDesigner(options.quick, figures);
    }
    QString linksError;
    if (!parser.isSet(QStringLiteral("template")) && !plannerOnly) {
        linksError = measurePdfExtras(options.quick, figures);
        for (const CalendarMix &mix : calendarMixes)
            measureEvents(mix, options.quick, figures);
        measureHostileCalendars(QCoreApplication::applicationFilePath(), figures);
        measureDayPagesWithEvents(options.quick, figures);
    }
    QString plannerError;
    if (!parser.isSet(QStringLiteral("template"))) {
        const QString self = QCoreApplication::applicationFilePath();
        plannerError = measurePlanner(self, plannerGroup, oneYear(options.quick), figures);
        if (plannerError.isEmpty())
            plannerError = measurePlanner(self, composedPlannerGroup, composedYear(options.quick),
                                          figures);
        if (plannerError.isEmpty())
            plannerError = measurePlanner(self, longPlannerGroup, tenYears(options.quick),
                                          figures);
    }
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
