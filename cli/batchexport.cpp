// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/batchexport.h"

#include "templates/hourroom.h"
#include "events/holidaytables.h"

#include "settings/pagetables.h"
#include "canvas/pageengine.h"
#include "settings/pagelanguage.h"
#include "settings/templatetable.h"
#include "cli/manpage.h"
#include "settings/settingsfile.h"
#include "settings/settingsoptions.h"
#include "events/eventcalendar.h"
#include "output/bookcover.h"
#include "output/bookinterior.h"
#include "output/pageplan.h"
#include "output/pdfsink.h"
#include "settings/plannersections.h"
#include "output/plannerrefresh.h"
#include "output/plannersink.h"
#include "output/pngseriessink.h"
#include "files/safefile.h"
#include "output/sheetsink.h"
#include "output/svgseriessink.h"

#include <QCommandLineParser>
#include <QDir>
#include <QRegularExpression>
#include <QTextStream>

#include <algorithm>
#include <optional>

namespace {

// Values of the choice options, in the order of the values they stand for.
const char *const formatNames[] = { "pdf", "svg", "png" };
// The position is the setting: readOutput turns outline, at index 1, into svgOutline, so a
// reordered list would swap the two modes without an error.
const char *const svgTextNames[] = { "text", "outline" };

// The third field is the value name, and an option without one is a plain switch. parse registers
// the list, documentedOptions adds it to the help entries, and takesValue looks here to learn
// whether a value follows. An option that expects a value must have a value name, or the parser
// takes the next word for a positional argument, which parse refuses.
QList<QCommandLineOption> optionTable()
{
    // The page settings' options are described with the settings.
    return {
        { QStringLiteral("export"),
          BatchExport::tr(
                  "Write the pages to FILE: one PDF file, or numbered SVG or PNG files "
                  "FILE.000.svg, FILE.001.svg, ..."),
          QStringLiteral("FILE") },
        { QStringLiteral("format"),
          BatchExport::tr(
                  "Output kind, pdf, svg or png. Default: svg or png when FILE ends in .svg or "
                  ".png, else pdf."),
          QStringLiteral("KIND") },
        { QStringLiteral("dpi"),
          BatchExport::tr("The PNG images' resolution in dots per inch, %1 to %2. Default: the "
                          "tablet's own for a tablet paper, else 300.")
                  .arg(PngSeriesSink::lowestDpi)
                  .arg(PngSeriesSink::highestDpi),
          QStringLiteral("N") },
        { QStringLiteral("svg-text"),
          BatchExport::tr("How SVG files hold their texts: text, or outline (the glyphs' "
                          "outlines, which look the same without any font). Default: text."),
          QStringLiteral("MODE") },
        { QStringLiteral("cover"),
          BatchExport::tr("With --book: write the book's full-wrap cover to FILE, a PDF for "
                          "the page count and paper of the pages written."),
          QStringLiteral("FILE") },
        SettingsOptions::option(QStringLiteral("template")),
        { QStringLiteral("list-templates"), BatchExport::tr("List the templates and exit.") },
        { QStringLiteral("list-papers"),
          BatchExport::tr("List the papers and tablets that --paper takes, with their sizes, "
                          "and exit.") },
        SettingsOptions::option(QStringLiteral("planner")),
        SettingsOptions::option(QStringLiteral("notes-style")),
        SettingsOptions::option(QStringLiteral("tabs")),
        SettingsOptions::option(QStringLiteral("hand")),
        SettingsOptions::option(QStringLiteral("from")),
        SettingsOptions::option(QStringLiteral("to")),
        SettingsOptions::option(QStringLiteral("span")),
        SettingsOptions::option(QStringLiteral("week-start")),
        SettingsOptions::option(QStringLiteral("week-numbers")),
        SettingsOptions::option(QStringLiteral("paper")),
        SettingsOptions::option(QStringLiteral("size")),
        SettingsOptions::option(QStringLiteral("orientation")),
        SettingsOptions::option(QStringLiteral("margins")),
        SettingsOptions::option(QStringLiteral("ruling")),
        SettingsOptions::option(QStringLiteral("line-width")),
        SettingsOptions::option(QStringLiteral("first-appt")),
        SettingsOptions::option(QStringLiteral("hours")),
        SettingsOptions::option(QStringLiteral("hour-step")),
        SettingsOptions::option(QStringLiteral("clock")),
        SettingsOptions::option(QStringLiteral("title")),
        SettingsOptions::option(QStringLiteral("title-align")),
        { QStringLiteral("quiet"), BatchExport::tr("Print no progress.") },
        SettingsOptions::option(QStringLiteral("locale")),
        { QStringLiteral("preset"),
          BatchExport::tr("Read the settings from FILE, a settings file the designer or "
                          "--save-preset wrote; options after it override its values. Given alone, it "
                          "opens the designer with them."),
          QStringLiteral("FILE") },
        { QStringLiteral("refresh"),
          BatchExport::tr("Write --export FILE in place of OLD, a PDF this program wrote: with "
                          "OLD's settings and the options given (calendar files, holidays, moon, "
                          "time zone, theme, accent, fonts, week numbers, a later --to), every "
                          "page of OLD at its place, and the ink, highlights and notes written "
                          "in OLD carried over. A change that would move a page is refused."),
          QStringLiteral("OLD") },
        { QStringLiteral("save-preset"),
          BatchExport::tr("Write the settings given by the other options to FILE; without "
                          "--export no pages are written."),
          QStringLiteral("FILE") },
        SettingsOptions::option(QStringLiteral("events")),
        SettingsOptions::option(QStringLiteral("holidays")),
        SettingsOptions::option(QStringLiteral("holiday-types")),
        SettingsOptions::option(QStringLiteral("moon")),
        { QStringLiteral("list-holidays"),
          BatchExport::tr("List the codes of the countries and states whose public holidays "
                          "--holidays shows, and exit.") },
        SettingsOptions::option(QStringLiteral("timezone")),
        SettingsOptions::option(QStringLiteral("theme")),
        SettingsOptions::option(QStringLiteral("accent")),
        SettingsOptions::option(QStringLiteral("font-words")),
        SettingsOptions::option(QStringLiteral("font-numbers")),
        SettingsOptions::option(QStringLiteral("credit-line")),
    };
}

// Written by --man-page, which the build runs to make the manual page; not for users.
const QString manPageOption = QStringLiteral("man-page");

// What --help lists: the parser's own options, then the table.
QList<QCommandLineOption> documentedOptions()
{
    // The help and version entries repeat what parse has the parser add itself, because this list
    // is built without a parser: it feeds the manual page, the nearest-name search and requested.
    // Adding the whole list to the parser would register those names twice.
    return QList<QCommandLineOption> {
        { { QStringLiteral("h"), QStringLiteral("help") },
          BatchExport::tr("Print the options and exit.") },
        { QStringLiteral("help-all"),
          BatchExport::tr("Print the options, with those of the Qt toolkit, and exit.") },
        { { QStringLiteral("v"), QStringLiteral("version") },
          BatchExport::tr("Print the version and exit.") },
    } + optionTable() + SettingsOptions::printOptions();
}

// The names of the toolkit's own arguments (-style, -platform, also written with two dashes),
// which the application object takes out before the command line reads the rest.
const QStringList &toolkitArguments()
{
    // The names stand without dashes, since requested strips the two dashes before it looks here.
    // It asks this list only after the program's own options, so title, which is in both, counts
    // as the program's option.
    static const QStringList names = {
        QStringLiteral("platform"),    QStringLiteral("platformpluginpath"),
        QStringLiteral("platformtheme"), QStringLiteral("plugin"),
        QStringLiteral("qwindowgeometry"), QStringLiteral("geometry"),
        QStringLiteral("qwindowtitle"), QStringLiteral("title"),
        QStringLiteral("qwindowicon"), QStringLiteral("icon"),
        QStringLiteral("display"),     QStringLiteral("name"),
        QStringLiteral("reverse"),     QStringLiteral("session"),
        QStringLiteral("style"),       QStringLiteral("stylesheet"),
        QStringLiteral("widgetcount"), QStringLiteral("qmljsdebugger"),
        QStringLiteral("nograb"),      QStringLiteral("dograb"),
        QStringLiteral("sync"),
    };
    return names;
}

// The long option names --help lists nearest to name.
QString nearestOption(const QString &name)
{
    QString nearest;
    int distance = 0;
    for (const QCommandLineOption &option : documentedOptions()) {
        for (const QString &candidate : option.names()) {
            // Single letters such as h and v are left out: they are few edits away from any short
            // word, and the two dashes added below would be wrong for them.
            if (candidate.size() == 1)
                continue;
            const int d = SettingsOptions::editDistance(name, candidate);
            // The first candidate is taken whatever its distance, so the initial 0 has no effect.
            // Later ones must be strictly nearer: with distances 4, 2 and 2 the second is kept, so
            // a tie goes to the option listed earlier.
            if (nearest.isEmpty() || d < distance) {
                nearest = candidate;
                distance = d;
            }
        }
    }
    return QStringLiteral("--") + nearest;
}

// A length in millimetres and inches for --list-papers, "148 x 210 mm   5.83 x 8.27 in".
QString paperSizeText(const QSizeF &sizeMm)
{
    // qRound gives whole numbers, so the value is scaled up first, to tenths of a millimetre here
    // and to hundredths of an inch below. 148 mm is 5.8268 in, which becomes 582.68, then 583, and
    // prints as 5.83. QString::number drops trailing zeros, so 210.0 prints as 210.
    const auto mm = [](double value) { return QString::number(qRound(value * 10) / 10.0); };
    const auto in = [](double value) { return QString::number(qRound(value / mmPerInch * 100) / 100.0); };
    // Both parts are padded so that rows line up: "148 x 210 mm" has 12 characters and gets six
    // spaces. A longer text is not cut, it only pushes the rest of its row to the right.
    return QStringLiteral("%1 x %2 mm").arg(mm(sizeMm.width()), mm(sizeMm.height()))
            .leftJustified(18)
            + QStringLiteral("%1 x %2 in").arg(in(sizeMm.width()), in(sizeMm.height()))
                      .leftJustified(16);
}

// What the command line does besides the page settings.
struct Output
{
    QString fileName;
    // The defaults also stand when only a settings file is written and readOutput is not called.
    // Pdf then keeps readPlanner and readBook from refusing a planner or a book because of its
    // file kind.
    FileKind kind = FileKind::Pdf;
    int dpi = 0; // the PNG images' resolution; 0 for the paper's own
    bool svgOutline = false;
    bool quiet = false;
    std::vector<SectionRequest> planner; // the sections, none for plain pages
    QString coverFile;
};

// Lets the readers below ask for options by plain literals. It keeps a reference, so the parser
// must outlive it. For an option that was not given and has no default, value() returns an empty
// string, so isSet is needed to tell a missing option from an empty one.
struct Options
{
    const QCommandLineParser &parser;
    bool isSet(const char *name) const { return parser.isSet(QString::fromLatin1(name)); }
    QString value(const char *name) const { return parser.value(QString::fromLatin1(name)); }
};

// Reads the value from the options again instead of taking it from the caller, so the message
// shows what was typed and not a lowered or converted form.
QString badValue(const Options &options, const char *option, const QString &allowed)
{
    return SettingsOptions::badValue(QString::fromLatin1(option), options.value(option), allowed);
}

// Reads a choice option into target (its index in the choices); an error text when the value
// is not one of them.
template<size_t N>
QString readChoice(const Options &options, const char *option, const char *const (&list)[N],
                   int &target)
{
    // An option that was not given is no error and leaves target as it was, so the caller sets the
    // default first. readOutput relies on this to keep the format it took from the file ending.
    if (!options.isSet(option))
        return QString();
    QStringList names;
    for (const char *name : list)
        names << QString::fromLatin1(name);
    // Only the typed value is lowered, so the entries of the list must be in lower case to be
    // found: PNG matches png, at index 2 of formatNames. Without a match indexOf gives -1, and
    // target stays unchanged.
    const int index = int(names.indexOf(options.value(option).toLower()));
    if (index < 0)
        return badValue(options, option, names.join(QStringLiteral(", ")));
    target = index;
    return QString();
}

// Reads the options about the output file and returns the message of the first that fails, or an
// empty text on success. It runs before the page settings are read, so it can judge --dpi only by
// its range; readImages later checks it against the page size.
QString readOutput(const Options &options, Output &settings)
{
    settings.fileName = options.value("export");
    // An empty name has two causes: "--export=" names the option without a file, which is a bad
    // value, while a line without --export gets the hint to --help.
    if (settings.fileName.isEmpty())
        return options.isSet("export")
                ? badValue(options, "export", BatchExport::tr("a file name"))
                : BatchExport::tr("--export FILE is missing; run with --help to see the options");
    // Asked before any page is drawn, so that an unusable target is reported at once and not after
    // a long run.
    const QString unusable = SafeOutputFile::unusableTarget(settings.fileName);
    if (!unusable.isEmpty())
        return BatchExport::tr("cannot write --export %1: %2").arg(settings.fileName, unusable);
    // The ending only sets the default: plan.SVG starts as 1, and --format png then replaces that
    // with 2, while a name with neither ending stays at 0, pdf. The numbers are positions in
    // formatNames and are cast to FileKind below, so the list and the enumeration must keep the
    // same order.
    int format = 0;
    if (settings.fileName.endsWith(QLatin1String(".svg"), Qt::CaseInsensitive))
        format = 1;
    else if (settings.fileName.endsWith(QLatin1String(".png"), Qt::CaseInsensitive))
        format = 2;
    const QString error = readChoice(options, "format", formatNames, format);
    settings.kind = FileKind(format);
    settings.quiet = options.isSet("quiet");
    if (!error.isEmpty())
        return error;
    // The kind must be settled before this, since --dpi is refused for anything but PNG. Without
    // --dpi the value stays 0, which readImages replaces with the default for the paper.
    if (options.isSet("dpi")) {
        if (settings.kind != FileKind::Png)
            return BatchExport::tr("--dpi is the resolution of PNG images: give it with "
                                   "--format png");
        // toInt fails when anything but a number is there, as in 300dpi, and ok reports that. Both
        // limits are themselves allowed values.
        bool ok = false;
        settings.dpi = options.value("dpi").toInt(&ok);
        if (!ok || settings.dpi < PngSeriesSink::lowestDpi
            || settings.dpi > PngSeriesSink::highestDpi)
            return badValue(options, "dpi",
                            BatchExport::tr("a whole number from %1 to %2")
                                    .arg(PngSeriesSink::lowestDpi)
                                    .arg(PngSeriesSink::highestDpi));
    }
    // Read whatever the file kind is, so a misspelt mode is refused for a PDF too.
    int textMode = 0;
    const QString textError = readChoice(options, "svg-text", svgTextNames, textMode);
    settings.svgOutline = textMode == 1;
    return textError;
}

// A list given on the command line names the templates itself: a template or span given
// there with it is a mistake, those of a settings file are not.
QString checkPlanner(const QStringList &given)
{
    // The list holds the names the user typed: expandPresets collects them before it inserts a
    // file's options, so a template that comes from a settings file is not seen here.
    if (!given.contains(QStringLiteral("planner")))
        return QString();
    if (given.contains(QStringLiteral("template")))
        return BatchExport::tr("--planner and --template cannot be used together: the list "
                               "names the templates");
    if (given.contains(QStringLiteral("span")))
        return BatchExport::tr("--planner and --span cannot be used together: each section "
                               "steps by its template's span");
    return QString();
}

// The planner of the settings' list, from --planner or a settings file; a template or span
// given on the command line without --planner asks for that template's pages instead of a
// settings file's planner.
QString readPlanner(const QStringList &given, const PageSettings &settings, Output &output)
{
    // An empty list means plain pages to the code that follows: the template check in readOptions,
    // readBook and the branches of writePages go by it. It is cleared first so that the early
    // returns below carry that meaning.
    output.planner.clear();
    if (settings.planner.isEmpty())
        return QString();
    // With a planner in the settings file and only --template typed beside it, the list stays
    // empty and the template's pages are written. --planner and --template typed together do not
    // get this far, as checkPlanner has refused them.
    if (!given.contains(QStringLiteral("planner"))
        && (given.contains(QStringLiteral("template")) || given.contains(QStringLiteral("span"))))
        return QString();
    if (output.kind != FileKind::Pdf)
        return BatchExport::tr("--planner writes a PDF file, since links and bookmarks need "
                               "one; leave out --format and the .svg or .png ending");
    return PlannerSections::read(settings.planner, output.planner);
}

// Sets the PNG images' resolution when --dpi left it to the paper; an error text when the
// pages cannot be made images as the settings say.
QString readImages(const PageSettings &settings, const PrintSettings &print, Output &output)
{
    if (!print.plain())
        return BatchExport::tr("--format png writes one image per page: leave out --layout, "
                               "--duplex and --crop-marks");
    // The resolution must be known before the size check, which depends on it: a page that fits at
    // a low dpi can be too large at a high one. The page size is converted from millimetres to the
    // engine's dots for the same check.
    if (output.dpi == 0)
        output.dpi = PngSeriesSink::defaultDpi(settings);
    const QSizeF pageDots = settings.pageMm * PageEngine::dotsPerMm;
    if (!PngSeriesSink::fits(pageDots, output.dpi))
        return BatchExport::tr("the pages are too large for images at %1 dpi: give a lower "
                               "--dpi")
                .arg(output.dpi);
    return QString();
}

// Checks a printed book's options against the output; an error text when they do not go
// together.
QString readBook(const Options &options, const PrintSettings &print, Output &output)
{
    // Stays empty without --cover, which is how writeBook knows to stop after the interior.
    output.coverFile = options.value("cover");
    if (print.book.isEmpty())
        return options.isSet("cover") ? BatchExport::tr("--cover needs --book") : QString();
    if (output.kind != FileKind::Pdf)
        return BatchExport::tr("--book writes a PDF file, as printers take; leave out --format "
                               "and the .svg or .png ending");
    if (!output.planner.empty())
        return BatchExport::tr("--book prints the pages of one template; leave out --planner");
    // Goes by isSet and not by the name, so that "--cover=" with nothing after it reaches the
    // target check instead of passing as a book without a cover.
    if (options.isSet("cover")) {
        const QString unusable = SafeOutputFile::unusableTarget(output.coverFile);
        if (!unusable.isEmpty())
            return BatchExport::tr("cannot write --cover %1: %2").arg(output.coverFile, unusable);
    }
    return QString();
}

// Whether argument is an option written without "=" whose value is the next argument.
bool takesValue(const QString &argument)
{
    // The callers use the answer to step over a value, so that in "--cover --paper" the second
    // word counts as a file name and not as an option. An argument with "=" carries its value and
    // gives false, as does a switch such as --quiet, which has no value name.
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
    // In "prog --paper=a5 --size 100x150 --paper=a4" the finds are, as index and count, (1, 1),
    // (2, 2) and (4, 1). The last one is paper, so the size goes together with its value and both
    // papers stay. Of those two the parser's value() later returns the last, a4.
    const QStringList pageOptions = { QStringLiteral("paper"), QStringLiteral("size") };
    struct Found
    {
        qsizetype index;
        qsizetype count;
        QString name;
    };
    QList<Found> found;
    // Index 0 is the program name. The scan ends at "--", because the parser reads no options
    // after it.
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const QString &argument = arguments.at(i);
        if (argument == QLatin1String("--"))
            break;
        // The bound covers an option that ends the line without its value: its count stays 1, and
        // the missing value is left for the parser to report.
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
    // Goes from the back so that the indexes of the finds still to be visited stay valid; removing
    // from the front would shift them.
    for (auto it = found.crbegin(); it != found.crend(); ++it) {
        if (it->name != last)
            arguments.remove(it->index, it->count);
    }
}

// The page and print options given, by name, for the settings value to read.
OptionValues settingOptions(const QCommandLineParser &parser)
{
    // An option that was not given gets no entry, so a reader can tell it from one given with an
    // empty value. values() keeps the values of a repeated option in order. savePreset writes this
    // same set, so defaults that nobody asked for do not reach the file.
    OptionValues values;
    for (const QStringList *keys : { &SettingsOptions::pageKeys(), &SettingsOptions::printKeys() }) {
        for (const QString &key : *keys) {
            if (parser.isSet(key))
                values.insert(key, parser.values(key));
        }
    }
    return values;
}

} // namespace

// The streams belong to the caller and must outlive this object, since QTextStream cannot be
// copied. errIsTerminal decides whether showProgress draws its line, which overwrites itself and
// would only clutter a log file.
BatchExport::BatchExport(QTextStream &out, QTextStream &err, bool errIsTerminal)
    : out(out), err(err), errIsTerminal(errIsTerminal)
{
}

// Scans the raw arguments without a parser and tells whether the command line asks for work
// without the designer. It prints nothing: an unknown option only makes it return true, and parse
// later words the message.
bool BatchExport::requested(const QStringList &arguments)
{
    static const QStringList flags = { QStringLiteral("--export"),
                                       QStringLiteral("--list-templates"),
                                       QStringLiteral("--list-papers"),
                                       QStringLiteral("--list-holidays"),
                                       QStringLiteral("--planner"),
                                       QStringLiteral("--help"),
                                       QStringLiteral("--help-all"),
                                       QStringLiteral("-h"),
                                       QStringLiteral("--version"),
                                       QStringLiteral("-v"),
                                       QStringLiteral("--preset"),
                                       QStringLiteral("--save-preset"),
                                       QStringLiteral("--refresh"),
                                       QStringLiteral("--") + manPageOption };
    const QList<QCommandLineOption> known = documentedOptions();
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const QString &argument = arguments.at(i);
        if (argument == QLatin1String("--"))
            break;
        // Cuts off a value written with "=", so that "--export=a.pdf" and "--export a.pdf" both
        // compare as --export.
        const QString flag = argument.section(QLatin1Char('='), 0, 0);
        if (flags.contains(flag))
            return true;
        // Words without two dashes are passed over: values, file names and the toolkit's one-dash
        // form such as -style. The size test skips "--=x", which has no name before its equals
        // sign.
        if (!flag.startsWith(QLatin1String("--")) || flag.size() == 2)
            continue;
        const QString name = flag.mid(2);
        const auto option = std::find_if(known.cbegin(), known.cend(),
                                         [&name](const QCommandLineOption &candidate) {
                                             return candidate.names().contains(name);
                                         });
        if (option != known.cend()) {
            // Steps over a value in its own argument so that its text is not taken for a flag: in
            // "--cover --export" the second word is the cover's file name and starts no export.
            if (!option->valueName().isEmpty() && !argument.contains(QLatin1Char('=')))
                ++i;
            continue;
        }
        // An option the program does not know is refused by the command line rather than
        // left to a designer that may have no screen to open on.
        if (!toolkitArguments().contains(name))
            return true;
    }
    return false;
}

// Goes through fixed stages: settings files are expanded, the line is parsed, requests that only
// print are answered, then the options are checked and the files written. The result is the exit
// code: BadInput for a command line or input that is refused, WriteFailed for a file that could
// not be written.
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
    // The parser's parse() only reads the line and does not act on --help or --version, so both
    // are answered here. Of the requests from here to --list-holidays the first one found wins,
    // and it returns before readOptions, which would demand --export.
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
                              QStringLiteral(TESSARAYS_RELEASE_DATE),
                              parser.applicationDescription(), documentedOptions());
        out.flush();
        return Success;
    }
    if (parser.isSet(QStringLiteral("list-templates"))) {
        listTemplates();
        return Success;
    }
    if (parser.isSet(QStringLiteral("list-papers"))) {
        listPapers();
        return Success;
    }
    if (parser.isSet(QStringLiteral("list-holidays"))) {
        for (const QString &code : HolidayTables::codes())
            out << code << QLatin1Char('\t') << HolidayTables::placeName(code) << QLatin1Char('\n');
        out << tr("Public holidays %1 to %2 from %3.")
                        .arg(HolidayTables::firstYear)
                        .arg(HolidayTables::lastYear)
                        .arg(HolidayTables::source())
            << QLatin1Char('\n');
        out.flush();
        return Success;
    }
    // readOptions fills the engine and the members the writers work from, such as fileName, kind,
    // planner and print, so no writer may run before it has succeeded.
    PageEngine canvas;
    if (!readOptions(parser, canvas))
        return BadInput;
    // Comes before the pages, so that a settings file that cannot be written ends the run before a
    // long export starts. Once written, it stays even if the export then fails.
    if (parser.isSet(QStringLiteral("save-preset")) && !savePreset(parser))
        return WriteFailed;
    // Only a run with --save-preset can arrive here without --export, as readOptions has refused
    // the others.
    if (!parser.isSet(QStringLiteral("export")))
        return Success;
    // Asked before writePages, so that a refresh goes through writeRefresh also when the settings
    // hold a planner.
    if (parser.isSet(QStringLiteral("refresh")))
        return writeRefresh(canvas, parser.value(QStringLiteral("refresh")));
    return writePages(canvas);
}

// Puts the options of each settings file in place of "--preset FILE", after checking them
// on their own so that a bad value is reported with the file it comes from.
bool BatchExport::expandPresets(const QStringList &arguments, QStringList &expanded)
{
    const QString flag = QStringLiteral("--preset");
    const QString refreshFlag = QStringLiteral("--refresh");
    bool anyPreset = false;
    expanded.clear();
    givenOptions.clear();
    // The settings of a file to refresh come first, so that every option given changes them.
    QStringList refreshed;
    // Index 0, the program name, is copied unread; the tests for i > 0 keep it from being taken
    // for an option.
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString &argument = arguments.at(i);
        if (i > 0 && argument == QLatin1String("--")) {
            expanded << arguments.mid(i);
            break;
        }
        // Only typed options are collected, since a file's options go into expanded without
        // passing here. checkPlanner and readPlanner need this difference, which can no longer be
        // seen once the parser has the combined line.
        if (i > 0 && argument.startsWith(QLatin1String("--")))
            givenOptions << argument.mid(2).section(QLatin1Char('='), 0, 0);
        QString file;
        const bool refresh = i > 0
                && (argument == refreshFlag || argument.startsWith(refreshFlag + QLatin1Char('=')));
        // The two-word form takes the next argument whatever it looks like. A flag at the very end
        // has none: it falls through to the last branch and is copied, so that parse reports the
        // missing value.
        if (i > 0 && (argument == flag || argument == refreshFlag) && i + 1 < arguments.size()) {
            file = arguments.at(++i);
        } else if (i > 0 && argument.startsWith(flag + QLatin1Char('='))) {
            file = argument.mid(flag.size() + 1);
        } else if (refresh && argument.size() > refreshFlag.size()) {
            file = argument.mid(refreshFlag.size() + 1);
        } else {
            // An ordinary option is copied together with its value, so that a value that looks
            // like a flag is not expanded: in "--cover --preset" the second word is a file name.
            expanded << argument;
            if (i > 0 && takesValue(argument) && i + 1 < arguments.size())
                expanded << arguments.at(++i);
            continue;
        }
        // --refresh stays in the line, in its "=" form, because run still needs the old file's
        // path. --preset itself is dropped and only its settings take its place.
        if (refresh)
            expanded << refreshFlag + QLatin1Char('=') + file;
        PresetValues values;
        QStringList ignored;
        QString error;
        if (!PresetFile::read(file, values, ignored, error))
            return fail(error);
        if (!ignored.isEmpty())
            warn(PresetFile::ignoredMessage(file, ignored));
        // What is read into the probes is thrown away: they serve the check alone, and readOptions
        // reads the settings again from the combined line, where other options may have replaced
        // them.
        PageSettings probe;
        PrintSettings probePrint;
        error = readPageOptions(values, probe, probePrint);
        if (!error.isEmpty())
            return fail(QStringLiteral("%1: %2").arg(QDir::toNativeSeparators(file), error));
        if (refresh)
            refreshed << PresetFile::arguments(values);
        else
            expanded << PresetFile::arguments(values);
        anyPreset = true;
    }
    // "prog --theme T --refresh old.pdf" becomes prog, the settings of old.pdf, --theme T,
    // --refresh=old.pdf. The parser's value() returns the last value given, so T wins although it
    // was typed before --refresh. The settings of a --preset stay where it stood and override what
    // comes before it.
    if (!refreshed.isEmpty() && !expanded.isEmpty())
        expanded = expanded.mid(0, 1) + refreshed + expanded.mid(1);
    // Without a settings file the line is left as typed, so a paper and a size typed together both
    // reach the reader of the page options.
    if (anyPreset)
        keepLastPageSize(expanded);
    return true;
}

// Takes the same first stages as run but writes no file and answers no --help or list request. The
// first stage that fails has already printed its message, and the rest are skipped. As readOptions
// is among them, a line with neither --export nor --save-preset is refused here too.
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
    parser.addOptions(SettingsOptions::printOptions());
    // parse() is used and not process(), which would print a message of its own and end the
    // program. Here the failure goes through fail, and the caller decides what happens next.
    if (!parser.parse(arguments)) {
        const QStringList unknown = parser.unknownOptionNames();
        // No unknown name means a mistake of another kind, such as a missing value, which the
        // parser's own text describes.
        if (unknown.isEmpty())
            return fail(parser.errorText());
        // The parser reports names without their dashes, so they are put back for the message: one
        // before a single letter, two before a longer name.
        const QString dashes = unknown.first().size() == 1 ? QStringLiteral("-")
                                                           : QStringLiteral("--");
        return fail(tr("unknown option '%1'; the nearest is %2, and --help lists every option")
                            .arg(dashes + unknown.first(), nearestOption(unknown.first())));
    }
    // A value with a space that was not quoted ends up here: "--cover my book.pdf" takes my as the
    // file and leaves book.pdf over.
    if (!parser.positionalArguments().isEmpty())
        return fail(tr("unexpected argument '%1'; options start with --, the file follows "
                       "--export")
                            .arg(parser.positionalArguments().first()));
    return true;
}

// The checks run in the order they depend on each other: the file kind, then the page and print
// settings, then the planner, images and book, which need both. Later steps run only while error
// is empty, so just the first failure is reported. The print member is filled directly by the
// reader; the other members and the engine are set after the last check.
bool BatchExport::readOptions(const QCommandLineParser &parser, PageEngine &canvas)
{
    const Options options { parser };
    Output output;
    // A settings file can be written without pages.
    const bool pages = options.isSet("export") || !options.isSet("save-preset");
    QString error = pages ? readOutput(options, output) : QString();
    if (error.isEmpty())
        error = checkPlanner(givenOptions);
    PageSettings settings;
    if (error.isEmpty())
        error = readPageOptions(settingOptions(parser), settings, print);
    if (error.isEmpty())
        error = readPlanner(givenOptions, settings, output);
    // The designer shows a placeholder page for a number without a row; asked for on the
    // command line, such a number is a typing error.
    if (error.isEmpty() && pages && output.planner.empty()
        && !findTemplate(settings.templateNumber)) {
        QStringList numbers;
        for (const TemplateEntry &entry : templateTable())
            numbers << QString::number(entry.number);
        error = tr("no template has the number %1 (--template); the numbers are %2 (see "
                   "--list-templates)")
                        .arg(settings.templateNumber)
                        .arg(numbers.join(QStringLiteral(", ")));
    }
    // Imposed sheets would put two pages on one side and blanks between them, which the
    // links of a planner cannot follow.
    if (error.isEmpty() && !output.planner.empty() && !print.plain())
        error = tr("--planner writes one page per sheet for a tablet: leave out --layout, "
                   "--duplex and --crop-marks");
    // Must follow the reading of the page settings, as it needs the page size and the print
    // options, and it may still change output.dpi before that is stored below.
    if (error.isEmpty() && output.kind == FileKind::Png)
        error = readImages(settings, print, output);
    if (error.isEmpty())
        error = readBook(options, print, output);
    // Loaded last, so that a mistake in the options is reported before the calendar is built.
    EventCalendar events;
    if (error.isEmpty())
        error = loadEventCalendar(settings, events);
    if (!error.isEmpty())
        return fail(error);
    // Nothing above has touched the engine, so a refused command line leaves it and these members
    // as they were.
    fileName = output.fileName;
    kind = output.kind;
    dpi = output.dpi;
    svgOutline = output.svgOutline;
    planner = output.planner;
    coverFile = output.coverFile;
    quiet = output.quiet;
    canvas.setSettings(settings);
    canvas.setEventCalendar(events);
    canvas.setDate(settings.from);
    return true;
}

int BatchExport::writePages(PageEngine &canvas)
{
    // A run this long takes minutes or more: it is said before its first page, even to a
    // quiet run, which may have been started by mistake.
    constexpr int manyPages = 10000;
    // Planner and book get this same callback. The notice goes through warn because showProgress
    // is silent in a quiet run or when the error stream is no terminal. It is tied to the call
    // with value 0; 10000 pages give none, 10001 do.
    const ExportProgress progress = [this](int value, int maximum) {
        if (value == 0 && maximum > manyPages)
            warn(tr("Writing %1 pages").arg(maximum));
        showProgress(value, maximum);
        return true;
    };
    // readOptions has refused a planner together with a book, so at most one of these two branches
    // applies.
    if (!planner.empty())
        return writePlanner(canvas, progress);
    if (!print.book.isEmpty())
        return writeBook(canvas, progress);
    const PagePlan plan = PagePlan::forRange(canvas);
    QString error;
    // Without a result the pages cannot be arranged as the print options ask, and error holds the
    // reason. No sink exists yet, so this is BadInput and not a failed write.
    const std::optional<SheetPlan> sheets
            = SheetPlan::forFile(print, plan, canvas.page().size(), &error);
    if (!sheets) {
        fail(error);
        return BadInput;
    }
    const std::unique_ptr<PageSink> sink
            = fileSink(kind, fileName, *sheets,
                       svgOutline ? SvgWriter::TextMode::Outline : SvgWriter::TextMode::Text, dpi);
    const ExportResult result = runPlan(canvas, plan, *sink, progress);
    if (result.status == ExportResult::Failed) {
        fail(tr("cannot write %1: %2").arg(result.failedFile, result.reason));
        return WriteFailed;
    }
    // Counts the sides that come out, which differ from the planner pages when several share a
    // sheet. The file names follow this number, while the summary's first count is that of the
    // pages drawn.
    const int outputPages = sheets->outputPages(plan);
    QString files = fileName;
    if (kind != FileKind::Pdf) {
        const auto seriesFile = [this, outputPages](int number) {
            return SvgSeriesFiles::fileName(fileName, number, outputPages, seriesSuffix(kind));
        };
        // The numbers start at 0, so a series of 12 files is reported by the names of numbers 0
        // and 11, and a single file by its one name.
        files = outputPages == 1
                ? seriesFile(0)
                : tr("%1 ... %2").arg(seriesFile(0), seriesFile(outputPages - 1));
    }
    QString summary = result.pages == 1 ? tr("Wrote 1 page to %1").arg(files)
                                        : tr("Wrote %1 pages to %2").arg(result.pages).arg(files);
    if (!sheets->plain)
        summary = tr("%1 (sheet sides: %2)").arg(summary).arg(outputPages);
    out << summary << '\n';
    out.flush();
    return Success;
}

// Needs a list of sections that is not empty, which writePages has checked. PlannerSink is used
// directly, without fileSink, because readPlanner lets only PDF files through. The link count is
// asked after runPlan, when the pages have gone through the sink.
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

// Settles the layout first, then writes the interior and, if asked, the cover. The cover is built
// from the layout's page count and not from the plan, as the layout can add notes pages.
int BatchExport::writeBook(PageEngine &canvas, const ExportProgress &progress)
{
    QString error;
    const std::optional<BookRequest> request = BookRequest::of(print, &error);
    const PagePlan plan = PagePlan::forRange(canvas);
    std::optional<BookLayout> layout;
    // Without a request this step is skipped and error keeps the reason from BookRequest::of. The
    // one test below therefore covers both failures, and after it request is known to hold a
    // value.
    if (request)
        layout = BookLayout::make(*request, canvas.settings(), plan, &error);
    if (!layout) {
        fail(error);
        return BadInput;
    }
    const BookCover cover(*request, layout->pageCount());
    // Asked before the interior is written, so that a cover that cannot be made does not leave an
    // interior without one.
    if (!coverFile.isEmpty() && !cover.unavailable().isEmpty()) {
        fail(cover.unavailable());
        return BadInput;
    }
    ExportResult result = BookInterior::write(canvas, plan, *layout, fileName, progress);
    if (result.status == ExportResult::Failed) {
        fail(tr("cannot write %1: %2").arg(result.failedFile, result.reason));
        return WriteFailed;
    }
    const BookProfile &profile = request->profile;
    const QString inches = QStringLiteral("%1 in");
    // Fixed to four decimals, so that 0.125 prints as 0.1250 and the figures compare easily.
    const auto length = [&inches](double value) {
        return inches.arg(QString::number(value, 'f', 4));
    };
    out << tr("Wrote a book of %1 pages (%2 of them notes pages added) to %3")
                    .arg(layout->pageCount())
                    .arg(layout->leadingPages() + layout->paddingPages())
                    .arg(fileName)
        << '\n'
        << tr("%1, trim %2 x %3 in, bleed %4 at the outer edge, %5 at the top and bottom, "
              "%6 at the spine; gutter %7, outer margins %8")
                    .arg(profile.service, QString::number(request->trim.inches.width(), 'f', 4),
                         QString::number(request->trim.inches.height(), 'f', 4),
                         length(profile.bleedOuter), length(profile.bleedTop),
                         length(profile.bleedInner), length(layout->gutterInches()),
                         length(profile.safety))
        << '\n';
    // An inch is 25.4 mm, so a spine of 0.25 in prints as 0.2500 in (6.35 mm). The line is left
    // out for a profile that has no spine figures.
    if (profile.hasSpineFigures())
        out << tr("Spine %1 (%2 mm) on %3 paper")
                        .arg(length(layout->spineInches()))
                        .arg(layout->spineInches() * 25.4, 0, 'f', 2)
                        .arg(bookStockName(request->stock))
            << '\n';
    out.flush();
    if (coverFile.isEmpty())
        return Success;
    const PageSettings &settings = canvas.settings();
    // The interior is finished and reported by now: if the cover fails, that file stays and the
    // run still ends with WriteFailed.
    result = cover.write(canvas, coverFile, settings.title,
                         BookCover::years(settings.from, settings.to));
    if (result.status == ExportResult::Failed) {
        fail(tr("cannot write %1: %2").arg(result.failedFile, result.reason));
        return WriteFailed;
    }
    out << tr("Wrote the cover to %1").arg(coverFile) << '\n' << cover.figures() << '\n';
    out.flush();
    return Success;
}

// The old file's settings are already in the engine and the planner, because expandPresets put
// them into the command line. This step reads the old file itself, checks the new plan against it
// and only then writes, so a refused change creates no output.
int BatchExport::writeRefresh(PageEngine &canvas, const QString &oldFile)
{
    if (kind != FileKind::Pdf) {
        fail(tr("--refresh writes a PDF file: leave out --format and the .svg or .png ending"));
        return BadInput;
    }
    PlannerRefresh refresh;
    QString error = refresh.read(oldFile);
    const PagePlan plan = planner.empty() ? PagePlan::forRange(canvas)
                                          : PagePlan::forSections(canvas, planner);
    // The check builds on what read took from the old file, so it is skipped when reading failed
    // and the reading error is the one reported.
    if (error.isEmpty())
        error = refresh.check(canvas, plan, print);
    if (!error.isEmpty()) {
        fail(error);
        return BadInput;
    }
    PlannerRefresh::Carried carried;
    const ExportResult result = refresh.write(canvas, plan, fileName, &carried,
                                              [this](int value, int maximum) {
                                                  showProgress(value, maximum);
                                                  return true;
                                              });
    // Anything but Complete ends here, so the counts below are printed for a finished file only.
    if (result.status != ExportResult::Complete) {
        fail(tr("cannot write %1: %2").arg(result.failedFile, result.reason));
        return WriteFailed;
    }
    // pageCount() is the number of old pages, so the difference is what the new range adds: 365
    // old pages and 396 written give 31 added.
    out << tr("Refreshed %1 into %2: %3 pages in their places, %4 added")
                    .arg(QDir::toNativeSeparators(oldFile), QDir::toNativeSeparators(fileName))
                    .arg(refresh.pageCount())
                    .arg(result.pages - refresh.pageCount())
        << '\n';
    out << tr("Carried %1 annotations over, %2 without a page to go to")
                    .arg(carried.annotations)
                    .arg(carried.withoutPage)
        << '\n';
    out.flush();
    return Success;
}

void BatchExport::listPapers()
{
    // A negative field width in arg() pads on the right, so the name column is aligned left at 16
    // characters.
    const QString paperRow = QStringLiteral("%1  %2\n");
    out << paperRow.arg(tr("paper"), -16).arg(tr("size"));
    QStringList listed;
    for (const auto *list : { &usPaperSizes(), &euroPaperSizes() }) {
        for (const PaperSize &paper : *list) {
            const QString name = QString::fromLatin1(paper.name);
            // A name in both lists is shown once, with the size from the US list, which is read
            // first. The untranslated names are compared, so the language does not change which
            // rows appear.
            if (listed.contains(name, Qt::CaseInsensitive))
                continue;
            listed << name;
            out << paperRow.arg(QCoreApplication::translate("MyWindow", paper.name), -16)
                            .arg(paperSizeText(paper.sizeMm).trimmed());
        }
    }
    out << '\n' << tr("Tablets: the writing area, its margins and the screen's density.") << '\n';
    // There is no gap between %2 and %3 because paperSizeText pads its own result: its 18 and 16
    // characters make up the 34 given to the heading. The numbers must be changed together.
    const QString deviceRow = QStringLiteral("%1  %2%3  %4  %5\n");
    out << deviceRow.arg(tr("paper"), -26).arg(tr("size"), -34).arg(tr("margins (mm)"), -16)
                    .arg(tr("screen"), -20).arg(tr("name"));
    for (const DevicePaper &device : devicePaperSizes()) {
        // The pixels are worked out from the writing area: 254 mm are 10 in, which at 200 ppi make
        // 2000 pixels. Rounding is needed because sizes in millimetres rarely give whole pixels.
        const QSize pixels(qRound(device.sizeMm.width() / mmPerInch * device.ppi),
                           qRound(device.sizeMm.height() / mmPerInch * device.ppi));
        out << deviceRow.arg(QLatin1String(device.key), -26)
                        .arg(paperSizeText(device.sizeMm))
                        .arg(QStringLiteral("%1, %2, %3, %4")
                                     .arg(device.topMm).arg(device.bottomMm)
                                     .arg(device.innerMm).arg(device.outerMm), -16)
                        .arg(tr("%1 x %2, %3 ppi").arg(pixels.width()).arg(pixels.height())
                                     .arg(device.ppi), -20)
                        .arg(QCoreApplication::translate("MyWindow", device.name));
    }
    out.flush();
}

void BatchExport::listTemplates()
{
    const QString row = QStringLiteral("%1  %2  %3  %4  %5\n");
    out << row.arg(tr("number"), 6).arg(tr("family"), -10).arg(tr("pages"), 5).arg(tr("span"), -5)
                    .arg(tr("name"));
    for (const TemplateEntry &entry : templateTable()) {
        // Indexed by the number of the entry's family, so the names must keep the order of that
        // enumeration, and a new family needs a name here or the lookup reads past the end of the
        // array.
        static const char *const families[] = { "calendars", "notes", "checklists", "charts" };
        const QString family = QLatin1String(families[int(entry.family)]);
        out << row.arg(entry.number, 6)
                        .arg(family, -10)
                        .arg(entry.pages, 5)
                        .arg(SettingsOptions::choices(QStringLiteral("span")).value(spanIndex(entry.span)), -5)
                        .arg(QCoreApplication::translate("MyWindow", entry.name));
    }
    out.flush();
}

void BatchExport::showProgress(int value, int maximum)
{
    if (quiet || !errIsTerminal)
        return;
    // The 64-bit product is needed because value * 100 overflows a 32-bit int above 21474836. The
    // division rounds down, so 999 of 1000 is 99, and 100 appears only when value reaches maximum.
    // A maximum of 0 counts as done and avoids a division by zero.
    const int percent = maximum > 0 ? int(qint64(value) * 100 / maximum) : 100;
    // Draws only when the percentage has changed, so an export of 50000 pages writes about a
    // hundred times and not once a page.
    if (percent == shownPercent)
        return;
    shownPercent = percent;
    // The carriage return goes back to the start of the line, so that the next figure overwrites
    // this one. The line break comes only at the end, and later messages then start on a line of
    // their own.
    err << '\r' << QCoreApplication::applicationName() << ": " << percent << '%';
    if (value >= maximum)
        err << '\n';
    err.flush();
}

// Unlike showProgress it is not held back by --quiet or by a redirected error stream. Use it for
// what the user should know although the run goes on.
void BatchExport::warn(const QString &message)
{
    err << QCoreApplication::applicationName() << ": " << message << '\n';
    err.flush();
}

// The parser holds the expanded line, so the file gets the settings of any --preset merged with
// the typed options. run calls this after readOptions, so that only values that passed the checks
// are saved.
bool BatchExport::savePreset(const QCommandLineParser &parser)
{
    const QString presetFile = parser.value(QStringLiteral("save-preset"));
    QString error;
    if (!PresetFile::write(presetFile, settingOptions(parser), error))
        return fail(error);
    out << tr("Wrote the settings to %1").arg(QDir::toNativeSeparators(presetFile)) << '\n';
    out.flush();
    return true;
}

// Returns false so that a bool function can report and leave in one statement, "return fail(...)".
// Functions that return an exit code call it for the message and choose the code themselves. The
// flush brings the message out before the program ends.
bool BatchExport::fail(const QString &message)
{
    err << QCoreApplication::applicationName() << ": " << message << '\n';
    err.flush();
    return false;
}
