#include "cli/batchexport.h"

#include "canvas/pagetables.h"
#include "canvas/pageengine.h"
#include "canvas/pagelanguage.h"
#include "canvas/templatetable.h"
#include "cli/manpage.h"
#include "cli/preset.h"
#include "cli/printoptions.h"
#include "events/eventcalendar.h"
#include "output/pageplan.h"
#include "output/pdfsink.h"
#include "output/plannersink.h"
#include "output/safefile.h"
#include "output/sheetsink.h"
#include "output/svgseriessink.h"

#include <QCommandLineParser>
#include <QDir>
#include <QRegularExpression>
#include <QTextStream>

#include <optional>

namespace {

// Values of the choice options, in the order of the values they stand for.
const char *const spanNames[] = { "day", "week", "month", "year" };
const char *const dayNames[] = { "monday", "tuesday", "wednesday", "thursday",
                                 "friday", "saturday", "sunday" };
const char *const clockNames[] = { "none", "12", "24" };
const char *const alignmentNames[] = { "left", "center", "right" };
const int alignmentFlags[] = { Qt::AlignLeft, Qt::AlignCenter, Qt::AlignRight };
const char *const orientationNames[] = { "portrait", "landscape" };
const char *const formatNames[] = { "pdf", "svg" };
const char *const svgTextNames[] = { "text", "outline" };

const QString dateFormat = QStringLiteral("yyyy-MM-dd");
const QString lengthUnits = QStringLiteral("(mm|cm|in)");
const QString numberPattern = QStringLiteral("([0-9]+(?:\\.[0-9]*)?|\\.[0-9]+)");

QList<QCommandLineOption> optionTable()
{
    return {
        { QStringLiteral("export"),
          BatchExport::tr(
                  "Write the pages to FILE: one PDF file, or numbered SVG files FILE.000.svg, "
                  "FILE.001.svg, ..."),
          QStringLiteral("FILE") },
        { QStringLiteral("format"),
          BatchExport::tr(
                  "Output kind, pdf or svg. Default: svg when FILE ends in .svg, else pdf."),
          QStringLiteral("KIND") },
        { QStringLiteral("svg-text"),
          BatchExport::tr("How SVG files hold their texts: text, or outline (the glyphs' "
                          "outlines, which look the same without any font). Default: text."),
          QStringLiteral("MODE") },
        { QStringLiteral("template"),
          BatchExport::tr("Template number (see --list-templates). Default: 0."),
          QStringLiteral("N") },
        { QStringLiteral("list-templates"), BatchExport::tr("List the templates and exit.") },
        { QStringLiteral("planner"),
          BatchExport::tr("Write a linked planner: one PDF holding a section for each template number of "
                "LIST in turn, each over the whole range at its template's span, with links "
                "between its pages, bookmarks and page labels; e.g. 30,20,10,0 for year, month, "
                "week and day pages."),
          QStringLiteral("LIST") },
        { QStringLiteral("from"), BatchExport::tr("First date, yyyy-MM-dd. Default: today."),
          QStringLiteral("DATE") },
        { QStringLiteral("to"), BatchExport::tr("Last date, yyyy-MM-dd. Default: the first date."),
          QStringLiteral("DATE") },
        { QStringLiteral("span"),
          BatchExport::tr("Step between pages: day, week, month or year. Default: the template's."),
          QStringLiteral("SPAN") },
        { QStringLiteral("week-start"),
          BatchExport::tr("First day of the week, monday to sunday. Default: monday."),
          QStringLiteral("DAY") },
        { QStringLiteral("paper"),
          BatchExport::tr("Paper size of the US or European list, e.g. statement, letter, a5, or a "
                "tablet's writing area with margins clear of its toolbar: remarkable2, "
                "remarkable-paper-pro, supernote-a5x, supernote-a6x, boox-note-air, "
                "kindle-scribe, ipad-11. Default: statement."),
          QStringLiteral("NAME") },
        { QStringLiteral("size"),
          BatchExport::tr("Custom paper size with a unit, e.g. 5.5x8.5in, 148x210mm, 14.8x21cm."),
          QStringLiteral("WxH") },
        { QStringLiteral("orientation"),
          BatchExport::tr(
                  "portrait or landscape; a custom size is used as given. Default: portrait."),
          QStringLiteral("ORIENTATION") },
        { QStringLiteral("margins"),
          BatchExport::tr("Top, bottom, inner and outer margin, or one length for all four. "
                          "Default: 0.25in."),
          QStringLiteral("T,B,I,O") },
        { QStringLiteral("ruling"),
          BatchExport::tr("Line spacing: wide, college, narrow or a length. Default: college."),
          QStringLiteral("RULING") },
        { QStringLiteral("line-width"), BatchExport::tr("Line width, 0.1 to 10.0. Default: 5.5."),
          QStringLiteral("W") },
        { QStringLiteral("first-appt"),
          BatchExport::tr("First appointment time, HH:mm. Default: 08:00."),
          QStringLiteral("TIME") },
        { QStringLiteral("clock"),
          BatchExport::tr("Appointment clock: none, 12 or 24. Default: 12."),
          QStringLiteral("CLOCK") },
        { QStringLiteral("title"), BatchExport::tr("Title of the notes pages. Default: Title."),
          QStringLiteral("TEXT") },
        { QStringLiteral("title-align"),
          BatchExport::tr("Alignment of the title: left, center or right. Default: left."),
          QStringLiteral("ALIGN") },
        { QStringLiteral("quiet"), BatchExport::tr("Print no progress.") },
        { QStringLiteral("locale"),
          BatchExport::tr("Language of the page texts and dates, a locale name such as de_DE, "
                          "fr_FR or ja_JP. Default: the system language."),
          QStringLiteral("NAME") },
        { QStringLiteral("preset"),
          BatchExport::tr("Read the settings from FILE, a settings file the designer or "
                          "--save-preset wrote; options after it override its values. Given alone, it "
                          "opens the designer with them."),
          QStringLiteral("FILE") },
        { QStringLiteral("save-preset"),
          BatchExport::tr("Write the settings given by the other options to FILE; without "
                          "--export no pages are written."),
          QStringLiteral("FILE") },
        { QStringLiteral("events"),
          BatchExport::tr("Show the events of the iCalendar file FILE (holidays, birthdays, "
                          "appointments) on the pages; may be given several times."),
          QStringLiteral("FILE") },
        { QStringLiteral("timezone"),
          BatchExport::tr("Time zone the events' times are shown in, an IANA name such as "
                          "Europe/Berlin. Default: the machine's."),
          QStringLiteral("ZONE") },
    };
}

// Written by --man-page, which the build runs to make the manual page; not for users.
const QString manPageOption = QStringLiteral("man-page");

// What --help lists: the parser's own options, then the table.
QList<QCommandLineOption> documentedOptions()
{
    return QList<QCommandLineOption> {
        { { QStringLiteral("h"), QStringLiteral("help") },
          BatchExport::tr("Print the options and exit.") },
        { QStringLiteral("help-all"),
          BatchExport::tr("Print the options, with those of the Qt toolkit, and exit.") },
        { { QStringLiteral("v"), QStringLiteral("version") },
          BatchExport::tr("Print the version and exit.") },
    } + optionTable() + printOptionTable();
}

template<size_t N>
QStringList names(const char *const (&list)[N])
{
    QStringList result;
    for (const char *name : list)
        result << QString::fromLatin1(name);
    return result;
}

// Index of value in the choices, ignoring case, or -1.
template<size_t N>
int choice(const QString &value, const char *const (&list)[N])
{
    return int(names(list).indexOf(value.toLower()));
}

double mmPerUnit(const QString &unit)
{
    const QString lower = unit.toLower();
    if (lower == QLatin1String("in"))
        return mmPerInch;
    return lower == QLatin1String("cm") ? 10.0 : 1.0;
}

// The designer's largest lengths, its boxes' largest numbers in its largest unit, the inch.
constexpr double largestPageMm = 99.9999 * mmPerInch;
constexpr double largestMarginMm = 99.99 * mmPerInch;
// Qt writes PDF page boxes in whole points, so a side under one point would come out as none.
constexpr double smallestPageMm = mmPerInch / 72;

// A length such as "0.25in", "6.35mm" or "0.635cm", in millimetres, up to largestMm.
std::optional<double> lengthMm(const QString &text, double largestMm = largestMarginMm)
{
    static const QRegularExpression pattern(
            QLatin1Char('^') + numberPattern + lengthUnits + QLatin1Char('$'),
            QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch match = pattern.match(text.trimmed());
    if (!match.hasMatch())
        return std::nullopt;
    const double mm = match.captured(1).toDouble() * mmPerUnit(match.captured(2));
    if (mm > largestMm + 1e-9)
        return std::nullopt;
    return mm;
}

// A size such as "5.5x8.5in" or "148mmx210mm", in millimetres.
std::optional<QSizeF> sizeMm(const QString &text)
{
    static const QRegularExpression pattern(QLatin1Char('^') + numberPattern + lengthUnits
                                                    + QStringLiteral("?x") + numberPattern
                                                    + lengthUnits
                                                    + QLatin1Char('$'),
                                            QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch match = pattern.match(text.trimmed());
    if (!match.hasMatch())
        return std::nullopt;
    const QString heightUnit = match.captured(4);
    const QString widthUnit = match.captured(2).isEmpty() ? heightUnit : match.captured(2);
    const QSizeF size(match.captured(1).toDouble() * mmPerUnit(widthUnit),
                      match.captured(3).toDouble() * mmPerUnit(heightUnit));
    if (size.width() > largestPageMm + 1e-9 || size.height() > largestPageMm + 1e-9)
        return std::nullopt;
    return size;
}

QStringList paperNames()
{
    QStringList result;
    for (const auto *list : { &usPaperSizes(), &euroPaperSizes() }) {
        for (const PaperSize &paper : *list) {
            const QString name = QString::fromLatin1(paper.name);
            if (!result.contains(name, Qt::CaseInsensitive))
                result << name;
        }
    }
    for (const DevicePaper &device : devicePaperSizes())
        result << QString::fromLatin1(device.key);
    return result;
}

const DevicePaper *deviceNamed(const QString &value)
{
    for (const DevicePaper &device : devicePaperSizes()) {
        if (value.compare(QLatin1String(device.key), Qt::CaseInsensitive) == 0)
            return &device;
    }
    return nullptr;
}

// The named size of the US list, then of the European list (so "business card" is the US one).
// A paper by its whole name, or by the first word of its name when no other paper's name
// starts with that word ("a6" for "A6 Postcard").
std::optional<QSizeF> paperMm(const QString &value)
{
    std::vector<QSizeF> byFirstWord;
    for (const auto *list : { &usPaperSizes(), &euroPaperSizes() }) {
        for (const PaperSize &paper : *list) {
            const QString name = QLatin1String(paper.name);
            if (value.compare(name, Qt::CaseInsensitive) == 0)
                return paper.sizeMm;
            if (value.compare(name.section(QLatin1Char(' '), 0, 0), Qt::CaseInsensitive) == 0)
                byFirstWord.push_back(paper.sizeMm);
        }
    }
    if (const DevicePaper *device = deviceNamed(value))
        return device->sizeMm;
    if (byFirstWord.size() == 1)
        return byFirstWord.front();
    return std::nullopt;
}

// The CLI name of a standard ruling is the first word of its name: wide, college, narrow.
QString rulingKey(const Ruling &ruling)
{
    return QString::fromLatin1(ruling.name).section(QLatin1Char(' '), 0, 0).toLower();
}

// The values the command line sets, in the units the designer's panels send to the canvas.
struct Settings
{
    QString fileName;
    bool svg = false;
    bool svgOutline = false;
    bool quiet = false;
    int templateNumber = 0;
    int span = 0;
    int weekStart = Qt::Monday;
    QDate from;
    QDate to;
    QSizeF pageMm;
    double topMm = 6.35; // 0.25 inch
    double bottomMm = 6.35;
    double innerMm = 6.35;
    double outerMm = 6.35;
    double spacingMm = 0;
    int penWidth = 55; // tenths
    std::vector<int> planner; // the sections' template numbers, none for plain pages
    QTime firstAppt { 8, 0 };
    int clock = 1;
    std::optional<QString> title;
    int titleAlignment = Qt::AlignLeft;
    std::optional<QLocale> locale;
    PrintSettings print;
    EventCalendar events;
};

struct Options
{
    const QCommandLineParser &parser;
    bool isSet(const char *name) const { return parser.isSet(QString::fromLatin1(name)); }
    QString value(const char *name) const { return parser.value(QString::fromLatin1(name)); }
    QStringList values(const char *name) const
    {
        return parser.values(QString::fromLatin1(name));
    }
};

QString badValue(const Options &options, const char *option, const QString &allowed)
{
    return BatchExport::tr("invalid value '%1' for --%2; allowed: %3")
            .arg(options.value(option), QString::fromLatin1(option), allowed);
}

// Reads a choice option into target (its index in the choices); an error text when the value
// is not one of them.
template<size_t N>
QString readChoice(const Options &options, const char *option, const char *const (&list)[N],
                   int &target)
{
    if (!options.isSet(option))
        return QString();
    const int index = choice(options.value(option), list);
    if (index < 0)
        return badValue(options, option, names(list).join(QStringLiteral(", ")));
    target = index;
    return QString();
}

QString readOutput(const Options &options, Settings &settings)
{
    settings.fileName = options.value("export");
    if (settings.fileName.isEmpty())
        return options.isSet("export")
                ? badValue(options, "export", BatchExport::tr("a file name"))
                : BatchExport::tr("--export FILE is missing; run with --help to see the options");
    const QString unusable = SafeOutputFile::unusableTarget(settings.fileName);
    if (!unusable.isEmpty())
        return BatchExport::tr("cannot write --export %1: %2").arg(settings.fileName, unusable);
    int format = settings.fileName.endsWith(QLatin1String(".svg"), Qt::CaseInsensitive) ? 1 : 0;
    const QString error = readChoice(options, "format", formatNames, format);
    settings.svg = format == 1;
    settings.quiet = options.isSet("quiet");
    if (!error.isEmpty())
        return error;
    int textMode = 0;
    const QString textError = readChoice(options, "svg-text", svgTextNames, textMode);
    settings.svgOutline = textMode == 1;
    return textError;
}

// At most one section per span, so the list is at most four numbers long.
QString readPlanner(const Options &options, Settings &settings)
{
    if (!options.isSet("planner"))
        return QString();
    if (options.isSet("template"))
        return BatchExport::tr("--planner and --template cannot be used together: the list "
                               "names the templates");
    if (options.isSet("span"))
        return BatchExport::tr("--planner and --span cannot be used together: each section "
                               "steps by its template's span");
    if (settings.svg)
        return BatchExport::tr("--planner writes a PDF file, since links and bookmarks need "
                               "one; leave out --format svg and the .svg ending");
    const QStringList parts = options.value("planner").split(QLatin1Char(','));
    bool spanTaken[4] = {};
    for (const QString &part : parts) {
        bool ok = false;
        const int number = part.trimmed().toInt(&ok);
        const TemplateEntry *entry = ok ? findTemplate(number) : nullptr;
        if (!entry || entry->family != TemplateFamily::Calendars || !entry->first)
            return badValue(options, "planner",
                            BatchExport::tr("calendar template numbers separated by commas, "
                                            "e.g. 30,20,10,0 (see --list-templates)"));
        if (spanTaken[entry->span])
            return badValue(options, "planner",
                            BatchExport::tr("at most one template for each span (day, week, "
                                            "month, year)"));
        spanTaken[entry->span] = true;
        settings.planner.push_back(number);
    }
    return QString();
}

QString readTemplate(const Options &options, Settings &settings)
{
    if (options.isSet("template")) {
        bool ok = false;
        settings.templateNumber = options.value("template").toInt(&ok);
        if (!ok)
            return badValue(options, "template",
                            BatchExport::tr("an integer (see --list-templates)"));
    }
    settings.span = defaultSpan(settings.templateNumber);
    return readChoice(options, "span", spanNames, settings.span);
}

// Reads a date option into date; an error text when it is not a date as yyyy-MM-dd or names
// a day that does not exist, such as 2027-02-30.
QString readDate(const Options &options, const char *option, QDate &date)
{
    if (!options.isSet(option))
        return QString();
    const QString value = options.value(option);
    date = QDate::fromString(value, dateFormat);
    if (date.isValid())
        return QString();
    static const QRegularExpression shape(QStringLiteral("^[0-9]{4}-[0-9]{2}-[0-9]{2}$"));
    if (shape.match(value).hasMatch())
        return BatchExport::tr("the date %1 given for --%2 does not exist")
                .arg(value, QString::fromLatin1(option));
    return badValue(options, option, BatchExport::tr("a date as yyyy-MM-dd"));
}

QString readDates(const Options &options, Settings &settings)
{
    int day = 0;
    QString error = readChoice(options, "week-start", dayNames, day);
    if (!error.isEmpty())
        return error;
    settings.weekStart = Qt::Monday + day;

    settings.from = QDate::currentDate();
    error = readDate(options, "from", settings.from);
    if (!error.isEmpty())
        return error;
    settings.to = settings.from;
    error = readDate(options, "to", settings.to);
    if (!error.isEmpty())
        return error;
    if (settings.to < settings.from) {
        const QString from = settings.from.toString(dateFormat);
        return badValue(options, "to",
                        options.isSet("from")
                                ? BatchExport::tr("a date not before --from (%1)").arg(from)
                                : BatchExport::tr("a date not before --from, which is today "
                                                  "(%1) when not given")
                                          .arg(from));
    }
    // The date the template chooser shows; a planner aligns the range for each section.
    settings.from = PagePlan::alignedDate(settings.from, settings.span, settings.weekStart);
    settings.to = PagePlan::alignedDate(settings.to, settings.span, settings.weekStart);
    return QString();
}

QString readPage(const Options &options, Settings &settings)
{
    if (options.isSet("paper") && options.isSet("size"))
        return BatchExport::tr("--paper and --size cannot be used together");
    settings.pageMm = usPaperSize(-1); // the list's fallback, Statement
    if (options.isSet("paper")) {
        const std::optional<QSizeF> paper = paperMm(options.value("paper"));
        if (!paper)
            return badValue(options, "paper", paperNames().join(QStringLiteral(", ")));
        settings.pageMm = *paper;
        if (const DevicePaper *device = deviceNamed(options.value("paper"))) {
            settings.topMm = device->topMm;
            settings.bottomMm = device->bottomMm;
            settings.innerMm = device->innerMm;
            settings.outerMm = device->outerMm;
        }
    }
    const bool customSize = options.isSet("size");
    if (customSize) {
        const std::optional<QSizeF> size = sizeMm(options.value("size"));
        if (!size)
            return badValue(options, "size",
                            BatchExport::tr("width x height, each up to 99.9999 in (2540 mm), "
                                            "with a unit mm, cm or in, e.g. 5.5x8.5in"));
        if (size->width() < smallestPageMm || size->height() < smallestPageMm)
            return badValue(options, "size",
                            BatchExport::tr("a page of at least %1 mm (1 pt) each way, the "
                                            "smallest a PDF page keeps")
                                    .arg(smallestPageMm, 0, 'f', 2));
        settings.pageMm = *size;
    }

    int orientation = 0;
    const QString error = readChoice(options, "orientation", orientationNames, orientation);
    if (!error.isEmpty())
        return error;
    // As the page-size panel: a listed size turns to the orientation, a custom one stays.
    const QSizeF &page = settings.pageMm;
    const bool portrait = orientation == 0;
    if (!customSize
        && ((portrait && page.width() > page.height())
            || (!portrait && page.height() > page.width())))
        settings.pageMm.transpose();

    if (options.isSet("margins")) {
        const QStringList parts = options.value("margins").split(QLatin1Char(','));
        QList<double> lengths;
        for (const QString &part : parts) {
            const std::optional<double> length = lengthMm(part);
            if (!length)
                break;
            lengths << *length;
        }
        if ((parts.size() != 1 && parts.size() != 4) || lengths.size() != parts.size())
            return badValue(options, "margins",
                            BatchExport::tr("one length or four (top,bottom,inner,outer), each "
                                            "up to 99.99 in (2539.7 mm) with a unit mm, cm "
                                            "or in, e.g. 0.25in"));
        const bool one = lengths.size() == 1;
        settings.topMm = lengths[0];
        settings.bottomMm = lengths[one ? 0 : 1];
        settings.innerMm = lengths[one ? 0 : 2];
        settings.outerMm = lengths[one ? 0 : 3];
    }
    return QString();
}

constexpr double minimumSpacingMm = 0.01;

QString readLines(const Options &options, Settings &settings)
{
    settings.spacingMm = standardRulings()[1].spacingMm; // college
    if (options.isSet("ruling")) {
        const QString ruling = options.value("ruling");
        QStringList keys;
        bool found = false;
        for (const Ruling &standard : standardRulings()) {
            keys << rulingKey(standard);
            if (ruling.compare(keys.last(), Qt::CaseInsensitive) == 0) {
                settings.spacingMm = standard.spacingMm;
                found = true;
            }
        }
        if (!found) {
            const std::optional<double> length = lengthMm(ruling, largestPageMm);
            // The designer's smallest spacing; finer rulings would make millions of rows.
            if (!length || !(*length >= minimumSpacingMm))
                return badValue(options, "ruling",
                                BatchExport::tr("%1 or a length from 0.01 mm to 99.9999 in with a "
                                                "unit mm, cm or in")
                                        .arg(keys.join(QStringLiteral(", "))));
            settings.spacingMm = *length;
        }
    }

    if (options.isSet("line-width")) {
        bool ok = false;
        const double width = options.value("line-width").toDouble(&ok);
        if (!ok || !(width >= 0.1 && width <= 10.0))
            return badValue(options, "line-width", BatchExport::tr("a number from 0.1 to 10.0"));
        settings.penWidth = qRound(width * 10);
    }
    return QString();
}

QString readNotes(const Options &options, Settings &settings)
{
    if (options.isSet("first-appt")) {
        settings.firstAppt =
                QTime::fromString(options.value("first-appt"), QStringLiteral("HH:mm"));
        if (!settings.firstAppt.isValid())
            return badValue(options, "first-appt", BatchExport::tr("a time as HH:mm"));
    }
    QString error = readChoice(options, "clock", clockNames, settings.clock);
    if (!error.isEmpty())
        return error;
    if (options.isSet("title"))
        settings.title = options.value("title");
    int alignment = 0;
    error = readChoice(options, "title-align", alignmentNames, alignment);
    settings.titleAlignment = alignmentFlags[alignment];
    return error;
}

QString readLocale(const Options &options, Settings &settings)
{
    if (!options.isSet("locale"))
        return QString();
    settings.locale = knownLocale(options.value("locale"));
    if (!settings.locale)
        return badValue(options, "locale",
                        BatchExport::tr("a locale name that Qt knows, such as de_DE, fr_FR or "
                                        "ja_JP"));
    return QString();
}

// Whether argument is an option written without "=" whose value is the next argument.
bool takesValue(const QString &argument)
{
    if (!argument.startsWith(QLatin1String("--")) || argument.contains(QLatin1Char('=')))
        return false;
    const QString name = argument.mid(2);
    for (const QCommandLineOption &option : optionTable()) {
        if (option.names().contains(name))
            return !option.valueName().isEmpty();
    }
    return false;
}

// A settings file names a paper or a custom size, and so may the command line: the one that
// comes last is the page, the other is dropped, as for any setting given twice.
void keepLastPageSize(QStringList &arguments)
{
    const QStringList pageOptions = { QStringLiteral("paper"), QStringLiteral("size") };
    struct Found
    {
        qsizetype index;
        qsizetype count;
        QString name;
    };
    QList<Found> found;
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const QString &argument = arguments.at(i);
        if (argument == QLatin1String("--"))
            break;
        const bool separateValue = takesValue(argument) && i + 1 < arguments.size();
        const QString name = argument.mid(2).section(QLatin1Char('='), 0, 0);
        if (argument.startsWith(QLatin1String("--")) && pageOptions.contains(name))
            found.append({ i, separateValue ? 2 : 1, name });
        if (separateValue)
            ++i;
    }
    if (found.isEmpty())
        return;
    const QString last = found.last().name;
    for (auto it = found.crbegin(); it != found.crend(); ++it) {
        if (it->name != last)
            arguments.remove(it->index, it->count);
    }
}

QString readPrint(const Options &options, Settings &settings)
{
    return readPrintOptions(options.parser, settings.pageMm, paperMm, sizeMm, settings.print);
}

// Reads every page setting; the message of the first bad one, or an empty text.
QString readPageSettings(const Options &options, Settings &settings)
{
    // In this order: the dates align to the span that comes with the template.
    const auto readers
            = { readTemplate, readDates, readPage, readLines, readNotes, readLocale,
                readPrint };
    for (const auto read : readers) {
        const QString error = read(options, settings);
        if (!error.isEmpty())
            return error;
    }
    return QString();
}

// Reads the calendar files in the zone given; the message of the first file that cannot be
// read names it (and its line).
QString readEvents(const Options &options, Settings &settings)
{
    if (options.isSet("timezone")) {
        const QTimeZone zone = EventCalendar::timeZoneNamed(options.value("timezone"));
        if (!zone.isValid())
            return badValue(options, "timezone",
                            BatchExport::tr("an IANA time zone name such as Europe/Berlin"));
        settings.events.setTimeZone(zone);
    }
    for (const QString &file : options.values("events")) {
        QString error;
        if (!settings.events.addFile(file, &error))
            return error;
    }
    return QString();
}

// Sends the settings through the canvas's slots as the designer's panels do, the first day
// of the week before the date so that the date grids use it.
void applySettings(const Settings &settings, PageEngine &canvas)
{
    const QSizeF &page = settings.pageMm;
    canvas.setFirstDayOfWeek(Qt::DayOfWeek(settings.weekStart));
    canvas.startDateChanged(settings.from);
    canvas.stopDateChanged(settings.to);
    canvas.firstApptTimeChanged(settings.firstAppt);
    canvas.apptTimeTypeChanged(settings.clock);
    canvas.setPageSpan(settings.span);
    canvas.setTemplate(settings.templateNumber);
    canvas.setLineSpacing(settings.spacingMm);
    canvas.setPenWidth(settings.penWidth);
    canvas.setPageSize(QRectF(QPointF(0, 0), page));
    canvas.setMarginSize(QRectF(settings.outerMm, settings.topMm,
                                page.width() - settings.outerMm - settings.innerMm,
                                page.height() - settings.topMm - settings.bottomMm));
    if (settings.title)
        canvas.setText(*settings.title);
    canvas.setTitleAlignment(settings.titleAlignment);
    if (settings.locale)
        canvas.setPageLanguage(
                PageLanguage::load(*settings.locale, QCoreApplication::applicationDirPath()));
    canvas.setEventCalendar(settings.events);
    canvas.setDate(settings.from);
}

} // namespace

BatchExport::BatchExport(QTextStream &out, QTextStream &err, bool errIsTerminal)
    : out(out), err(err), errIsTerminal(errIsTerminal)
{
}

bool BatchExport::requested(const QStringList &arguments)
{
    static const QStringList flags = { QStringLiteral("--export"),
                                       QStringLiteral("--list-templates"),
                                       QStringLiteral("--planner"),
                                       QStringLiteral("--help"),
                                       QStringLiteral("--help-all"),
                                       QStringLiteral("-h"),
                                       QStringLiteral("--version"),
                                       QStringLiteral("-v"),
                                       QStringLiteral("--preset"),
                                       QStringLiteral("--save-preset"),
                                       QStringLiteral("--") + manPageOption };
    for (const QString &argument : arguments.mid(1)) {
        if (flags.contains(argument.section(QLatin1Char('='), 0, 0)))
            return true;
    }
    return false;
}

int BatchExport::run(const QStringList &givenArguments)
{
    QStringList arguments;
    if (!expandPresets(givenArguments, arguments))
        return BadInput;
    QCommandLineParser parser;
    if (!parse(parser, arguments))
        return BadInput;
    // Qt lists its own options only on the way out of the process.
    if (parser.isSet(QStringLiteral("help-all")))
        parser.process(arguments);
    if (parser.isSet(QStringLiteral("help"))) {
        out << parser.helpText();
        out.flush();
        return Success;
    }
    if (parser.isSet(QStringLiteral("version"))) {
        out << QCoreApplication::applicationName() << ' '
            << QCoreApplication::applicationVersion() << '\n';
        out.flush();
        return Success;
    }
    if (parser.isSet(manPageOption)) {
        out << ManPage::write(QStringLiteral("tessarays"), QCoreApplication::applicationVersion(),
                              parser.applicationDescription(), documentedOptions());
        out.flush();
        return Success;
    }
    if (parser.isSet(QStringLiteral("list-templates"))) {
        listTemplates();
        return Success;
    }
    PageEngine canvas;
    if (!readOptions(parser, canvas))
        return BadInput;
    if (parser.isSet(QStringLiteral("save-preset")) && !savePreset(parser))
        return WriteFailed;
    if (!parser.isSet(QStringLiteral("export")))
        return Success;
    return writePages(canvas);
}

QString BatchExport::readSettings(const QStringList &options, PageEngine &canvas)
{
    QCommandLineParser parser;
    parser.addOptions(optionTable());
    parser.addOptions(printOptionTable());
    if (!parser.parse(QStringList { QCoreApplication::applicationName() } + options))
        return parser.errorText();
    Settings settings;
    const QString error = readPageSettings(Options { parser }, settings);
    if (error.isEmpty())
        applySettings(settings, canvas);
    return error;
}

QStringList BatchExport::choices(const QString &option)
{
    if (option == QLatin1String("span"))
        return names(spanNames);
    if (option == QLatin1String("week-start"))
        return names(dayNames);
    if (option == QLatin1String("clock"))
        return names(clockNames);
    if (option == QLatin1String("title-align"))
        return names(alignmentNames);
    if (option == QLatin1String("orientation"))
        return names(orientationNames);
    if (option == QLatin1String("ruling")) {
        QStringList keys;
        for (const Ruling &ruling : standardRulings())
            keys << rulingKey(ruling);
        return keys;
    }
    return QStringList();
}

// Puts the options of each settings file in place of "--preset FILE", after checking them
// on their own so that a bad value is reported with the file it comes from.
bool BatchExport::expandPresets(const QStringList &arguments, QStringList &expanded)
{
    const QString flag = QStringLiteral("--preset");
    bool anyPreset = false;
    expanded.clear();
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString &argument = arguments.at(i);
        if (i > 0 && argument == QLatin1String("--")) {
            expanded << arguments.mid(i);
            break;
        }
        QString file;
        if (i > 0 && argument == flag && i + 1 < arguments.size()) {
            file = arguments.at(++i);
        } else if (i > 0 && argument.startsWith(flag + QLatin1Char('='))) {
            file = argument.mid(flag.size() + 1);
        } else {
            expanded << argument;
            if (i > 0 && takesValue(argument) && i + 1 < arguments.size())
                expanded << arguments.at(++i);
            continue;
        }
        PresetValues values;
        QStringList ignored;
        QString error;
        if (!PresetFile::read(file, values, ignored, error))
            return fail(error);
        if (!ignored.isEmpty())
            warn(PresetFile::ignoredMessage(file, ignored));
        PageEngine probe;
        error = readSettings(PresetFile::arguments(values), probe);
        if (!error.isEmpty())
            return fail(QStringLiteral("%1: %2").arg(QDir::toNativeSeparators(file), error));
        expanded << PresetFile::arguments(values);
        anyPreset = true;
    }
    if (anyPreset)
        keepLastPageSize(expanded);
    return true;
}

bool BatchExport::configure(const QStringList &arguments, PageEngine &canvas)
{
    QStringList expanded;
    QCommandLineParser parser;
    return expandPresets(arguments, expanded) && parse(parser, expanded)
            && readOptions(parser, canvas);
}

bool BatchExport::parse(QCommandLineParser &parser, const QStringList &arguments)
{
    parser.setApplicationDescription(
            tr("Designs printable planner pages. With --export it writes the pages of a date "
               "range without opening a window; without it the designer starts."));
    parser.addHelpOption();
    parser.addVersionOption();
    parser.addOptions(optionTable());
    QCommandLineOption manPage(manPageOption);
    manPage.setFlags(QCommandLineOption::HiddenFromHelp);
    parser.addOption(manPage);
    parser.addOptions(printOptionTable());
    if (!parser.parse(arguments)) {
        const QStringList unknown = parser.unknownOptionNames();
        if (unknown.isEmpty())
            return fail(parser.errorText());
        const QString dashes = unknown.first().size() == 1 ? QStringLiteral("-")
                                                           : QStringLiteral("--");
        return fail(tr("unknown option '%1'; run with --help to see the options")
                            .arg(dashes + unknown.first()));
    }
    if (!parser.positionalArguments().isEmpty())
        return fail(tr("unexpected argument '%1'; options start with --, the file follows "
                       "--export")
                            .arg(parser.positionalArguments().first()));
    return true;
}

bool BatchExport::readOptions(const QCommandLineParser &parser, PageEngine &canvas)
{
    const Options options { parser };
    Settings settings;
    // A settings file can be written without pages.
    const bool output = options.isSet("export") || !options.isSet("save-preset");
    QString error = output ? readOutput(options, settings) : QString();
    if (error.isEmpty())
        error = readPlanner(options, settings);
    if (error.isEmpty())
        error = readPageSettings(options, settings);
    if (error.isEmpty())
        error = readEvents(options, settings);
    if (!error.isEmpty())
        return fail(error);
    fileName = settings.fileName;
    svg = settings.svg;
    svgOutline = settings.svgOutline;
    planner = settings.planner;
    quiet = settings.quiet;
    print = settings.print;
    applySettings(settings, canvas);
    return true;
}

int BatchExport::writePages(PageEngine &canvas)
{
    // A run this long takes minutes or more: it is said before its first page.
    constexpr int manyPages = 10000;
    const ExportProgress progress = [this](int value, int maximum) {
        if (value == 0 && maximum > manyPages && !quiet)
            warn(tr("Writing %1 pages").arg(maximum));
        showProgress(value, maximum);
        return true;
    };
    if (!planner.empty())
        return writePlanner(canvas, progress);
    const PagePlan plan = PagePlan::forRange(canvas);
    QString error;
    const std::optional<SheetPlan> sheets
            = SheetPlan::forFile(print, plan, canvas.page().size(), &error);
    if (!sheets) {
        fail(error);
        return BadInput;
    }
    const std::unique_ptr<PageSink> sink
            = fileSink(svg ? FileKind::Svg : FileKind::Pdf, fileName, *sheets,
                       svgOutline ? SvgWriter::TextMode::Outline : SvgWriter::TextMode::Text);
    const ExportResult result = runPlan(canvas, plan, *sink, progress);
    if (result.status == ExportResult::Failed) {
        fail(tr("cannot write %1: %2").arg(result.failedFile, result.reason));
        return WriteFailed;
    }
    const int outputPages = sheets->outputPages(plan);
    QString files = fileName;
    if (svg) {
        const auto svgFile = [this, outputPages](int number) {
            return SvgSeriesSink::pageFileName(fileName, number, outputPages);
        };
        files = outputPages == 1 ? svgFile(0)
                                 : tr("%1 ... %2").arg(svgFile(0), svgFile(outputPages - 1));
    }
    QString summary = result.pages == 1 ? tr("Wrote 1 page to %1").arg(files)
                                        : tr("Wrote %1 pages to %2").arg(result.pages).arg(files);
    if (!sheets->plain)
        summary = tr("%1 (sheet sides: %2)").arg(summary).arg(outputPages);
    out << summary << '\n';
    out.flush();
    return Success;
}

int BatchExport::writePlanner(PageEngine &canvas, const ExportProgress &progress)
{
    const PagePlan plan = PagePlan::forSections(canvas, planner);
    PlannerSink sink(fileName);
    const ExportResult result = runPlan(canvas, plan, sink, progress);
    if (result.status == ExportResult::Failed) {
        fail(tr("cannot write %1: %2").arg(result.failedFile, result.reason));
        return WriteFailed;
    }
    out << tr("Wrote a planner of %1 pages with %2 links to %3")
                    .arg(result.pages)
                    .arg(sink.linkCount())
                    .arg(fileName)
        << '\n';
    out.flush();
    return Success;
}

void BatchExport::listTemplates()
{
    const QString row = QStringLiteral("%1  %2  %3  %4  %5\n");
    out << row.arg(tr("number"), 6).arg(tr("family"), -9).arg(tr("pages"), 5).arg(tr("span"), -5)
                    .arg(tr("name"));
    for (const TemplateEntry &entry : templateTable()) {
        if (!entry.first)
            continue;
        const QString family = entry.family == TemplateFamily::Notes
                ? QStringLiteral("notes")
                : QStringLiteral("calendars");
        out << row.arg(entry.number, 6)
                        .arg(family, -9)
                        .arg(entry.pages, 5)
                        .arg(QString::fromLatin1(spanNames[entry.span]), -5)
                        .arg(QCoreApplication::translate("MyWindow", entry.name));
    }
    out.flush();
}

void BatchExport::showProgress(int value, int maximum)
{
    if (quiet || !errIsTerminal)
        return;
    const int percent = maximum > 0 ? int(qint64(value) * 100 / maximum) : 100;
    if (percent == shownPercent)
        return;
    shownPercent = percent;
    err << '\r' << QCoreApplication::applicationName() << ": " << percent << '%';
    if (value >= maximum)
        err << '\n';
    err.flush();
}

void BatchExport::warn(const QString &message)
{
    err << QCoreApplication::applicationName() << ": " << message << '\n';
    err.flush();
}

bool BatchExport::savePreset(const QCommandLineParser &parser)
{
    PresetValues values;
    for (const QString &key : PresetFile::keys()) {
        if (parser.isSet(key))
            values.insert(key, parser.value(key));
    }
    const QString presetFile = parser.value(QStringLiteral("save-preset"));
    QString error;
    if (!PresetFile::write(presetFile, values, error))
        return fail(error);
    out << tr("Wrote the settings to %1").arg(QDir::toNativeSeparators(presetFile)) << '\n';
    out.flush();
    return true;
}

bool BatchExport::fail(const QString &message)
{
    err << QCoreApplication::applicationName() << ": " << message << '\n';
    err.flush();
    return false;
}
