// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/settingsoptions.h"

#include "settings/fonts.h"
#include "settings/pagelanguage.h"
#include "settings/pagetables.h"
#include "settings/templatetable.h"
#include "events/eventcalendar.h"
#include "events/holidaytables.h"
#include "settings/bookprofile.h"
#include "settings/plannersections.h"
#include "settings/printsettings.h"

#include <QFontDatabase>
#include <QRegularExpression>

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>
#include <vector>

namespace {

// Values of the choice options, in the order of the values they stand for.
const char *const spanNames[] = { "day", "week", "month", "year" };
// Index 0 is monday, one less than Qt's day number. readDates adds the index to Qt::Monday (1), so
// "sunday" at index 6 becomes 7, and write subtracts one to get back here. The order must
// therefore stay Monday first.
const char *const dayNames[] = { "monday", "tuesday", "wednesday", "thursday",
                                 "friday", "saturday", "sunday" };
// The index is cast straight to WeekNumbering by readDates and back by write, so the names must
// stand in the order of that enum's values.
const char *const weekNumberingNames[] = { "none", "iso", "us" };
// The position, not the number in the text, is what settings.clock holds: "12" is stored as 1,
// "24" as 2 and "language" as 3.
const char *const clockNames[] = { "none", "12", "24", "language" };
// Runs parallel to alignmentFlags: readNotes takes an index found here and looks up the flag at
// the same place, and write goes the other way. A new name needs its flag at the same index.
const char *const alignmentNames[] = { "left", "center", "right" };
// The loop in write that searches this array has its length of three written out, so it must grow
// together with the two arrays.
const int alignmentFlags[] = { Qt::AlignLeft, Qt::AlignCenter, Qt::AlignRight };
// readPage and write both take index 0 as portrait and the other index as landscape.
const char *const orientationNames[] = { "portrait", "landscape" };
// The index is cast to PageTheme::Name and back, so the order is that of the enum. The first name
// is also what readStyle falls back to when no theme is given.
const char *const themeNames[] = { "classic", "contrast", "colour", "dark" };
// In the order of NotesStyle from PlainLined, of PageSettings::TabSide and of the hands.
const char *const notesStyleNames[] = { "lined",  "lined-column", "grey-column", "cornell",
                                        "cornell-grid", "grid", "dots" };
const char *const tabSideNames[] = { "right", "left", "top", "bottom" };
const char *const handNames[] = { "right", "left" };
// "on" comes first, so index 0 means that the credit line is shown. This is the reverse of a
// bool's 0 and 1, which is why readStyle and write convert it by hand.
const char *const onOffNames[] = { "on", "off" };

// Shared by the reading and the writing of dates, so that what write puts out has the shape
// readDate asks for.
const QString dateFormat = QStringLiteral("yyyy-MM-dd");
// The brackets make this a capture group. The group numbers used in lengthMm, sizeMm and
// readContentRoom count on it, so a change of brackets here shifts them.
const QString lengthUnits = QStringLiteral("(mm|cm|in)");
// Takes "5", "5.", "5.5" and ".5", captured as one group; the inner group does not capture. There
// is no place for a sign or an exponent, so a length read through this pattern cannot be negative,
// but it can be zero.
const QString numberPattern = QStringLiteral("([0-9]+(?:\\.[0-9]*)?|\\.[0-9]+)");

// The array's length is deduced from the argument, so a name added to a table is picked up here
// and in choice without a count to keep in step.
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
    // Only the given value is lowered, not the names, so the entries of the tables must be written
    // in lower case to be found.
    return int(names(list).indexOf(value.toLower()));
}

// A unit other than "in" and "cm" counts as millimetres. The callers pass units that a pattern has
// matched, or "mm" as their own default, so no other text gets this far.
double mmPerUnit(const QString &unit)
{
    const QString lower = unit.toLower();
    if (lower == QLatin1String("in"))
        return mmPerInch;
    return lower == QLatin1String("cm") ? 10.0 : 1.0;
}

// The designer's largest lengths, its boxes' largest numbers in its largest unit, the inch.
constexpr double largestPageMm = 99.9999 * mmPerInch;
// Smaller than the page limit: 99.99 in is about 2539.7 mm, the figure that the message for
// --margins names. Keep the two in step.
constexpr double largestMarginMm = 99.99 * mmPerInch;
// Qt writes PDF page boxes in whole points, so a side under one point would come out as none.
constexpr double smallestPageMm = mmPerInch / 72;
// The designer's smallest spacing; finer rulings would make millions of rows.
constexpr double minimumSpacingMm = 0.01;

// A length such as "0.25in", "6.35mm" or "0.635cm", in millimetres, up to largestMm.
std::optional<double> lengthMm(const QString &text, double largestMm = largestMarginMm)
{
    // Built once, on the first call. The anchors at both ends make the whole text count, so "5mm
    // wide" is refused, and a bare "5" is refused because the unit is not optional here.
    static const QRegularExpression pattern(
            QLatin1Char('^') + numberPattern + lengthUnits + QLatin1Char('$'),
            QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch match = pattern.match(text.trimmed());
    if (!match.hasMatch())
        return std::nullopt;
    const double mm = match.captured(1).toDouble() * mmPerUnit(match.captured(2));
    // The small allowance lets the limit itself pass when the conversion from another unit has
    // rounded it up by a hair.
    if (mm > largestMm + 1e-9)
        return std::nullopt;
    return mm;
}

// A size such as "5.5x8.5in" or "148mmx210mm", in millimetres.
std::optional<QSizeF> sizeMm(const QString &text)
{
    // The groups are 1 width, 2 width unit, 3 height, 4 height unit. Only the width's unit may be
    // left out, and the "x" may be a capital as well.
    static const QRegularExpression pattern(QLatin1Char('^') + numberPattern + lengthUnits
                                                    + QStringLiteral("?x") + numberPattern
                                                    + lengthUnits + QLatin1Char('$'),
                                            QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch match = pattern.match(text.trimmed());
    if (!match.hasMatch())
        return std::nullopt;
    const QString heightUnit = match.captured(4);
    // A missing width unit is taken from the height: "5.5x8.5in" is inches both ways, 139.7 x
    // 215.9 mm, while "14.8cmx210mm" keeps its own units and gives 148 x 210 mm.
    const QString widthUnit = match.captured(2).isEmpty() ? heightUnit : match.captured(2);
    const QSizeF size(match.captured(1).toDouble() * mmPerUnit(widthUnit),
                      match.captured(3).toDouble() * mmPerUnit(heightUnit));
    // Only the upper limit is checked here, so a zero side passes. The lower limit belongs to the
    // callers: readPage has its own minimum, and readSheet leaves it to the later check of the
    // layout.
    if (size.width() > largestPageMm + 1e-9 || size.height() > largestPageMm + 1e-9)
        return std::nullopt;
    return size;
}

// The tablets' names as --paper takes them.
QStringList deviceKeys()
{
    // Also used in the help text of --paper, so a tablet added to the device table shows up there
    // and in the error message without further change.
    QStringList keys;
    for (const DevicePaper &device : devicePaperSizes())
        keys << QString::fromLatin1(device.key);
    return keys;
}

// The list shown when --paper is not understood: the US names, then the European names not already
// in it, then the tablets. It holds whole names only, although paperMm also takes a first word.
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
    return result + deviceKeys();
}

// The named size of the US list, then of the European list (so "business card" is the US one).
// A paper by its whole name, or by the first word of its name when no other paper's name
// starts with that word ("a6" for "A6 Postcard").
std::optional<QSizeF> paperMm(const QString &value)
{
    // Matches by first word are collected over both lists rather than returned at once, because a
    // later paper may have that whole name or share the word.
    std::vector<QSizeF> byFirstWord;
    for (const auto *list : { &usPaperSizes(), &euroPaperSizes() }) {
        for (const PaperSize &paper : *list) {
            const QString name = QLatin1String(paper.name);
            // A whole name ends the search at once, which is how the US list wins over the
            // European one and how a full name beats any shortened one.
            if (value.compare(name, Qt::CaseInsensitive) == 0)
                return paper.sizeMm;
            if (value.compare(name.section(QLatin1Char(' '), 0, 0), Qt::CaseInsensitive) == 0)
                byFirstWord.push_back(paper.sizeMm);
        }
    }
    // Tablets come after whole paper names but before shortened ones, so a tablet's name is not
    // taken for the first word of some paper.
    if (const DevicePaper *device = devicePaperNamed(value))
        return device->sizeMm;
    // With two or more candidates the word is ambiguous and counts as unknown, rather than picking
    // a size the user may not have meant.
    if (byFirstWord.size() == 1)
        return byFirstWord.front();
    return std::nullopt;
}

// The CLI name of a standard ruling is the first word of its name: wide, college, narrow.
QString rulingKey(const Ruling &ruling)
{
    // This key is all that a saved ruling keeps of its name, so the first words of the standard
    // rulings have to differ from one another.
    return QString::fromLatin1(ruling.name).section(QLatin1Char(' '), 0, 0).toLower();
}

// A view of the given options for one pass of reading, with lookups by plain literals. It holds a
// reference, so the values must outlive it; SettingsOptions::read makes it on the stack for the
// length of its loop.
struct Options
{
    const OptionValues &values;
    // Asks for the key, not for a value. A flag is stored as a key with an empty list, so this can
    // be true while value() returns an empty text.
    bool isSet(const char *name) const { return values.contains(QString::fromLatin1(name)); }
    QString value(const char *name) const
    {
        // An option given several times counts by its last value, so a later one overrides an
        // earlier one. "events" and "holidays" are the exceptions: readEvents takes their whole
        // lists from values directly.
        const QStringList given = values.value(QString::fromLatin1(name));
        return given.isEmpty() ? QString() : given.last();
    }
    // Quotes the value that value() returns, so the message shows the text that was really read
    // when an option was repeated.
    QString badValue(const char *option, const QString &allowed) const
    {
        return SettingsOptions::badValue(QString::fromLatin1(option), value(option), allowed);
    }
};

// Reads a choice option into target (its index in the choices); an error text when the value
// is not one of them.
template<size_t N>
QString readChoice(const Options &options, const char *option, const char *const (&list)[N],
                   int &target)
{
    // An option that is not given leaves target alone. The caller's starting value is therefore
    // the default, and must be a valid index of the list.
    if (!options.isSet(option))
        return QString();
    const int index = choice(options.value(option), list);
    if (index < 0)
        return options.badValue(option, names(list).join(QStringLiteral(", ")));
    // Written only once the value is known to be good, so after an error target still holds the
    // caller's valid index.
    target = index;
    return QString();
}

// Must run before readDates, which aligns the dates to the span set here. The unnamed last
// parameter is there because SettingsOptions::read calls its readers through one function type.
QString readTemplate(const Options &options, PageSettings &settings, PrintSettings &)
{
    if (options.isSet("template")) {
        bool ok = false;
        // toInt returns 0 for text that is no number, which is also a template's number, so only
        // the ok flag tells "0" from "abc".
        settings.templateNumber = options.value("template").toInt(&ok);
        if (!ok)
            return options.badValue("template",
                                    SettingsOptions::tr("an integer (see --list-templates)"));
    }
    // The template's own span is the starting value, so --span replaces it only when given. That
    // needs templateNumber to be read already.
    int span = spanIndex(defaultSpan(settings.templateNumber));
    const QString error = readChoice(options, "span", spanNames, span);
    settings.span = spanAt(span);
    return error;
}

// Reads a date option into date; an error text when it is not a date as yyyy-MM-dd or names
// a day that does not exist, such as 2027-02-30.
QString readDate(const Options &options, const char *option, QDate &date)
{
    // A missing option keeps what the caller put into date: today for --from, and the first date
    // for --to.
    if (!options.isSet(option))
        return QString();
    const QString value = options.value(option);
    // Qt's reading takes a sign before the year ("-2025-01-01"): only the plain shape is a date.
    static const QRegularExpression shape(QStringLiteral("^[0-9]{4}-[0-9]{2}-[0-9]{2}$"));
    // Keeps two mistakes apart. "2027-02-30" has the right shape but gives no valid date, so the
    // message says that the day does not exist; "27-2-30" fails the shape and gets the message
    // about the format.
    const bool plain = shape.match(value).hasMatch();
    date = plain ? QDate::fromString(value, dateFormat) : QDate();
    if (date.isValid())
        return QString();
    if (plain)
        return SettingsOptions::tr("the date %1 given for --%2 does not exist")
                .arg(value, QString::fromLatin1(option));
    return options.badValue(option, SettingsOptions::tr("a date as yyyy-MM-dd"));
}

QString readDates(const Options &options, PageSettings &settings, PrintSettings &)
{
    int day = 0;
    QString error = readChoice(options, "week-start", dayNames, day);
    if (!error.isEmpty())
        return error;
    // Set before the dates are aligned at the end, since alignedDate needs the first day of the
    // week. With "sunday", index 6, this passes 1 + 6 = 7, Qt's number for Sunday.
    settings.setWeekStart(Qt::Monday + day);
    int numbering = 0;
    error = readChoice(options, "week-numbers", weekNumberingNames, numbering);
    if (!error.isEmpty())
        return error;
    settings.weekNumbers = WeekNumbering(numbering);

    // Without --from the result depends on the day the program runs. write puts the date out in
    // any case, so saved settings do not move with the calendar.
    settings.from = QDate::currentDate();
    error = readDate(options, "from", settings.from);
    if (!error.isEmpty())
        return error;
    // Makes a missing --to mean a range that ends on its first date. It has to follow the reading
    // of --from.
    settings.to = settings.from;
    error = readDate(options, "to", settings.to);
    if (!error.isEmpty())
        return error;
    // Compared before the alignment below, so that the message names the first date as it was
    // given and not the start of its week or month. Equal dates are allowed.
    if (settings.to < settings.from) {
        const QString from = settings.from.toString(dateFormat);
        return options.badValue(
                "to",
                options.isSet("from")
                        ? SettingsOptions::tr("a date not before --from (%1)").arg(from)
                        : SettingsOptions::tr("a date not before --from, which is today (%1) "
                                              "when not given")
                                  .arg(from));
    }
    // The date the template chooser shows; a planner aligns the range for each section.
    settings.from = alignedDate(settings.from, settings.span, settings.weekStart);
    settings.to = alignedDate(settings.to, settings.span, settings.weekStart);
    return QString();
}

// The steps build on each other: the paper or size sets the page, a tablet's margins come with it,
// the orientation turns the page, and --margins has the last word on the margins. readContentRoom
// and readPrint later work with the result.
QString readPage(const Options &options, PageSettings &settings, PrintSettings &)
{
    // Refused rather than ranked, since both set pageMm and neither could be ignored without
    // surprise.
    if (options.isSet("paper") && options.isSet("size"))
        return SettingsOptions::tr("--paper and --size cannot be used together");
    if (options.isSet("paper")) {
        const std::optional<QSizeF> paper = paperMm(options.value("paper"));
        if (!paper)
            return options.badValue("paper", paperNames().join(QStringLiteral(", ")));
        settings.pageMm = *paper;
        // Keeps the name as typed, in lower case, so "A6" given for "A6 Postcard" is saved as "a6"
        // and found again by its first word.
        settings.paper = options.value("paper").toLower();
        // A tablet brings its own margins. They are set here, ahead of --margins, so that margins
        // given by the user still replace them.
        if (const DevicePaper *device = devicePaperNamed(options.value("paper"))) {
            settings.topMm = device->topMm;
            settings.bottomMm = device->bottomMm;
            settings.innerMm = device->innerMm;
            settings.outerMm = device->outerMm;
        }
    }
    // Remembered for the orientation below, which turns a listed paper but not a size given in
    // numbers.
    const bool customSize = options.isSet("size");
    if (customSize) {
        const std::optional<QSizeF> size = sizeMm(options.value("size"));
        if (!size)
            return options.badValue("size",
                                    SettingsOptions::tr("width x height, each up to 99.9999 in "
                                                        "(2540 mm), with a unit mm, cm or in, "
                                                        "e.g. 5.5x8.5in"));
        // The limit is 1/72 inch, shown as 0.35 mm in the message. It also refuses a zero side
        // such as "0x5in", which sizeMm lets through.
        if (size->width() < smallestPageMm || size->height() < smallestPageMm)
            return options.badValue("size",
                                    SettingsOptions::tr("a page of at least %1 mm (1 pt) each "
                                                        "way, the smallest a PDF page keeps")
                                            .arg(smallestPageMm, 0, 'f', 2));
        settings.pageMm = *size;
    }

    int orientation = 0;
    const QString error = readChoice(options, "orientation", orientationNames, orientation);
    if (!error.isEmpty())
        return error;
    // Stored even for a custom size, whose page does not turn, so that write can give the choice
    // back.
    settings.orientation = orientation == 0 ? PageSettings::Orientation::Portrait
                                            : PageSettings::Orientation::Landscape;
    // As the page-size panel: a listed size turns to the orientation, a custom one stays.
    const QSizeF &page = settings.pageMm;
    const bool portrait = orientation == 0;
    // Turns the page only when its longer side lies the wrong way, so a paper that is listed as
    // wide is set upright for portrait, and a square one stays. Only the size is swapped; the four
    // margins keep their values.
    if (!customSize
        && ((portrait && page.width() > page.height())
            || (!portrait && page.height() > page.width())))
        settings.pageMm.transpose();

    if (options.isSet("margins")) {
        // Splitting keeps empty parts, so "1in,,1in,1in" counts as four parts and fails on the
        // empty one instead of passing as three.
        const QStringList parts = options.value("margins").split(QLatin1Char(','));
        QList<double> lengths;
        for (const QString &part : parts) {
            const std::optional<double> length = lengthMm(part);
            // Stops at the first bad part and leaves lengths shorter than parts. The test after
            // the loop sees the difference, so no message is needed here.
            if (!length)
                break;
            lengths << *length;
        }
        // One length or four are accepted, nothing between: "1in,2in" has two good lengths and is
        // still refused, since it would not say which margins they are.
        if ((parts.size() != 1 && parts.size() != 4) || lengths.size() != parts.size())
            return options.badValue("margins",
                                    SettingsOptions::tr("one length or four "
                                                        "(top,bottom,inner,outer), each up to "
                                                        "99.99 in (2539.7 mm) with a unit mm, "
                                                        "cm or in, e.g. 0.25in"));
        // With one length each index falls back to 0. With four, "0.5in,0.5in,0.75in,0.25in"
        // becomes 12.7 mm top and bottom, 19.05 mm inner and 6.35 mm outer.
        const bool one = lengths.size() == 1;
        settings.topMm = lengths[0];
        settings.bottomMm = lengths[one ? 0 : 1];
        settings.innerMm = lengths[one ? 0 : 2];
        settings.outerMm = lengths[one ? 0 : 3];
    }
    return QString();
}

// A ruling is a standard name first and a length second. The spacing set here is used by
// readContentRoom, which therefore comes later in the order of the readers.
QString readLines(const Options &options, PageSettings &settings, PrintSettings &)
{
    if (options.isSet("ruling")) {
        const QString ruling = options.value("ruling");
        // Collected during the search so that the error message can list the names. When nothing
        // matched, the loop has run over the whole table and the list is complete.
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
            // A spacing may be as large as the largest page side, not just the largest margin,
            // hence the limit passed here. Whether it fits this page is left to readContentRoom.
            const std::optional<double> length = lengthMm(ruling, largestPageMm);
            if (!length || !(*length >= minimumSpacingMm))
                return options.badValue("ruling",
                                        SettingsOptions::tr("%1 or a length from 0.01 mm to "
                                                            "99.9999 in with a unit mm, cm or "
                                                            "in")
                                                .arg(keys.join(QStringLiteral(", "))));
            settings.spacingMm = *length;
        }
    }

    if (options.isSet("line-width")) {
        bool ok = false;
        const double width = options.value("line-width").toDouble(&ok);
        // Written as a negated range so that a NaN is refused too: both comparisons are false for
        // it, and the negation turns that into an error.
        if (!ok || !(width >= 0.1 && width <= 10.0))
            return options.badValue("line-width",
                                    SettingsOptions::tr("a number from 0.1 to 10.0"));
        // The width is kept as a whole number of tenths, so 5.5 is stored as 55 and a second
        // decimal is lost: 0.14 becomes 1 and is written back as "0.1".
        settings.penWidth = qRound(width * 10);
    }
    return QString();
}

QString readNotes(const Options &options, PageSettings &settings, PrintSettings &)
{
    if (options.isSet("first-appt")) {
        settings.firstAppointment =
                QTime::fromString(options.value("first-appt"), QStringLiteral("HH:mm"));
        if (!settings.firstAppointment.isValid())
            return options.badValue("first-appt", SettingsOptions::tr("a time as HH:mm"));
    }
    // The index goes straight into the settings, so without --clock the default of PageSettings
    // stays.
    QString error = readChoice(options, "clock", clockNames, settings.clock);
    if (!error.isEmpty())
        return error;
    // An empty title is a valid choice: "--title=" clears it, while leaving the option out keeps
    // the default.
    if (options.isSet("title"))
        settings.title = options.value("title");
    int alignment = 0;
    error = readChoice(options, "title-align", alignmentNames, alignment);
    // Runs before the error is returned, which is harmless since the index is still 0 then. That 0
    // also makes left the alignment when the option is missing.
    settings.titleAlignment = alignmentFlags[alignment];
    return error;
}

QString readPlanner(const Options &options, PageSettings &settings, PrintSettings &)
{
    // The styles named here do not start at the enum's zero, so the index counts from PlainLined:
    // "cornell", index 3, is PlainLined + 3. Starting from the current style keeps the default
    // when the option is missing.
    int style = int(settings.notesStyle) - int(NotesStyle::PlainLined);
    QString error = readChoice(options, "notes-style", notesStyleNames, style);
    settings.notesStyle = NotesStyle(int(NotesStyle::PlainLined) + style);
    int tabs = int(settings.tabs);
    // Each further choice is read only while there is no error, so the first mistake is the one
    // reported. The casts in between stay valid, because a failed read leaves the index as it was.
    if (error.isEmpty())
        error = readChoice(options, "tabs", tabSideNames, tabs);
    settings.tabs = PageSettings::TabSide(tabs);
    int hand = settings.leftHanded ? 1 : 0;
    if (error.isEmpty())
        error = readChoice(options, "hand", handNames, hand);
    settings.leftHanded = hand == 1;
    // The three choices above are read even without --planner, so that they survive being saved
    // and opened with other settings.
    if (!error.isEmpty() || !options.isSet("planner"))
        return error;
    // Kept as the list read() gives back, so that equal lists are equal settings.
    std::vector<SectionRequest> sections;
    // The returned text is empty for a good list and otherwise says what is allowed, which is why
    // it can go straight into the message.
    const QString allowed = PlannerSections::read(options.value("planner"), sections);
    if (!allowed.isEmpty())
        return options.badValue("planner", allowed);
    settings.planner = PlannerSections::text(sections);
    return QString();
}

QString readHours(const Options &options, PageSettings &settings, PrintSettings &)
{
    if (options.isSet("hour-step")) {
        // No ok flag is needed: text that is not a number gives 0, which the next test refuses
        // along with the other wrong values.
        settings.hourStep = options.value("hour-step").toInt();
        if (settings.hourStep != 60 && settings.hourStep != 30)
            return options.badValue("hour-step", SettingsOptions::tr("60 or 30"));
    }
    // Leaving here keeps firstHour at its default. write takes a negative firstHour to mean that
    // no hours were chosen.
    if (!options.isSet("hours"))
        return QString();
    // At most two digits on each side, without a sign, so the numbers cannot overflow or be
    // negative and only the upper end needs a limit.
    static const QRegularExpression range(QStringLiteral("^([0-9]{1,2})-([0-9]{1,2})$"));
    const QRegularExpressionMatch match = range.match(options.value("hours"));
    const int first = match.captured(1).toInt();
    const int last = match.captured(2).toInt();
    // Without a match both numbers are 0, so the match is tested as well. "7-21" passes; "7-7" and
    // "21-7" fail on the order, and "7-24" fails on the limit.
    if (!match.hasMatch() || first >= last || last > 23)
        return options.badValue("hours",
                                SettingsOptions::tr("two hours from 0 to 23, the first before "
                                                    "the last, e.g. 7-21"));
    settings.firstHour = first;
    settings.lastHour = last;
    return QString();
}

QString readLocale(const Options &options, PageSettings &settings, PrintSettings &)
{
    if (!options.isSet("locale"))
        return QString();
    if (!knownLocale(options.value("locale")))
        return options.badValue("locale",
                                SettingsOptions::tr("a locale name that Qt knows, such as "
                                                    "de_DE, fr_FR or ja_JP"));
    // Stored as typed, not in a normalised form. An empty locale is what write leaves out.
    settings.locale = options.value("locale");
    return QString();
}

QString readStyle(const Options &options, PageSettings &settings, PrintSettings &)
{
    // Index 0, classic, applies when no theme is given.
    int theme = 0;
    const QString error = readChoice(options, "theme", themeNames, theme);
    if (!error.isEmpty())
        return error;
    settings.theme = PageTheme::Name(theme);
    // The bool is turned round to match onOffNames, where "on" is index 0, and turned back once
    // the option has been read.
    int credit = settings.creditLine ? 0 : 1;
    const QString creditError = readChoice(options, "credit-line", onOffNames, credit);
    if (!creditError.isEmpty())
        return creditError;
    settings.creditLine = credit == 0;
    if (options.isSet("accent")) {
        // Stricter than QColor, which would also take colour names and other numbers of hex
        // digits. Only six digits pass, the form that write puts out.
        static const QRegularExpression pattern(QStringLiteral("^#[0-9A-Fa-f]{6}$"));
        if (!pattern.match(options.value("accent")).hasMatch())
            return options.badValue("accent",
                                    SettingsOptions::tr("a colour as #RRGGBB, such as #1F5FA8"));
        settings.accent = QColor::fromString(options.value("accent"));
    }
    return QString();
}

// The installed families nearest to name: those that hold it or that it holds first, then the
// fewest edits away.
QStringList nearestFamilies(const QString &name, const QStringList &installed)
{
    // Pairs compare by rank first and then by name, so families of equal rank come out in the
    // order of their names.
    std::vector<std::pair<int, QString>> ranked;
    for (const QString &family : installed) {
        // A family that holds the name, or that the name holds, gets rank 0, and the others get at
        // least 1. "Liberation Sans" thus finds "Liberation Sans Narrow" ahead of a family one
        // edit away, which has rank 2.
        const bool holds = family.contains(name, Qt::CaseInsensitive)
                || name.contains(family, Qt::CaseInsensitive);
        ranked.emplace_back(holds ? 0 : 1 + SettingsOptions::editDistance(name, family), family);
    }
    // Three at most, fewer when fewer fonts are installed. The sort below must not be asked to go
    // past the end of the list.
    const size_t shown = std::min<size_t>(3, ranked.size());
    std::partial_sort(ranked.begin(), ranked.begin() + qsizetype(shown), ranked.end());
    QStringList nearest;
    for (size_t i = 0; i < shown; ++i)
        nearest << ranked[i].second;
    return nearest;
}

// The family is changed only when an installed one is found, so a missing option or an error
// leaves the default in place.
QString readFont(const Options &options, const char *option, QString &family)
{
    if (!options.isSet(option))
        return QString();
    // The trimmed name is used both for the search and in the message.
    const QString name = options.value(option).trimmed();
    const QStringList installed = QFontDatabase::families();
    const QString found = installedFamily(name, installed);
    if (found.isEmpty())
        return SettingsOptions::tr("the font family '%1' of --%2 is not installed; the nearest "
                                   "installed families: %3")
                .arg(name, QString::fromLatin1(option),
                     nearestFamilies(name, installed).join(QStringLiteral(", ")));
    // Takes the name installedFamily returned rather than the text that was typed.
    family = found;
    return QString();
}

QString readFonts(const Options &options, PageSettings &settings, PrintSettings &)
{
    const QString error = readFont(options, "font-words", settings.wordsFont);
    // The numbers' font is looked at only after the words' font was found, so one message comes
    // back at a time.
    return error.isEmpty() ? readFont(options, "font-numbers", settings.numbersFont) : error;
}

// Calendar files are only named here: reading them can fail in ways their reader reports.
QString readEvents(const Options &options, PageSettings &settings, PrintSettings &)
{
    // The zone is only tested here. What is stored is its name, so that write can put the same
    // text back.
    if (options.isSet("timezone")) {
        if (!EventCalendar::timeZoneNamed(options.value("timezone")).isValid())
            return options.badValue("timezone",
                                    SettingsOptions::tr("an IANA time zone name such as "
                                                        "Europe/Berlin"));
        settings.timeZone = options.value("timezone");
    }
    // The key alone decides; a value given to the flag is not looked at.
    settings.moon = options.isSet("moon");
    // Takes the whole list, in the order given, because this option may be repeated. Without the
    // option the list is empty.
    settings.calendarFiles = options.values.value(QStringLiteral("events"));
    // Each given code is checked on its own and the first unknown one ends the reading. The
    // message names that code, which badValue could not do, since it quotes only the last value.
    for (const QString &code : options.values.value(QStringLiteral("holidays"))) {
        const QString known = HolidayTables::knownCode(code);
        if (known.isEmpty())
            return SettingsOptions::tr("no public holidays are known for %1 (--holidays); the "
                                       "nearest codes are %2")
                    .arg(code, HolidayTables::nearestCodes(code, 5).join(QStringLiteral(", ")));
        // What is compared and stored is the code returned by knownCode, so two spellings that
        // lead to the same code count once. The order of first mention is kept.
        if (!settings.holidays.contains(known))
            settings.holidays << known;
    }
    // Unlike --holidays this is one value holding a list. Spaces round the commas and capitals are
    // allowed, and repeated names are dropped.
    if (options.isSet("holiday-types")) {
        const QStringList known = HolidayTables::typeNames();
        QStringList types;
        for (const QString &type : options.value("holiday-types").split(QLatin1Char(','))) {
            const QString name = type.trimmed().toLower();
            if (!known.contains(name))
                return options.badValue("holiday-types",
                                        SettingsOptions::tr("a list of %1, separated by commas")
                                                .arg(known.join(QStringLiteral(", "))));
            if (!types.contains(name))
                types << name;
        }
        // In the tables' order, so that the same choice reads back the same.
        std::sort(types.begin(), types.end(), [&known](const QString &a, const QString &b) {
            // Both indexes exist, because a name joins types only after it was found in known.
            return known.indexOf(a) < known.indexOf(b);
        });
        // Replaces the default instead of adding to it, so "bank" alone leaves the public holidays
        // out.
        settings.holidayTypes = types;
    }
    return QString();
}

QString standardSheetNames()
{
    QStringList names;
    for (const StandardSheet &sheet : standardSheets())
        names << QString::fromLatin1(sheet.name);
    return names.join(QStringLiteral(", "));
}

// The layout is read first because the checks below depend on it. It also sets the duplex and crop
// mark flags that readBook later tests.
QString readLayout(const Options &options, PrintSettings &print)
{
    if (options.isSet("layout")) {
        const std::optional<SheetLayout> layout = sheetLayoutFromName(options.value("layout"));
        if (!layout)
            return options.badValue("layout", sheetLayoutNames().join(QStringLiteral(", ")));
        print.layout = *layout;
    }
    print.duplex = options.isSet("duplex");
    print.cropMarks = options.isSet("crop-marks");
    // These options only have a meaning with two pages on a sheet side. The loop names the first
    // one that does not suit the layout, and write leaves the same ones out so that its result can
    // be read again.
    for (const char *option : { "sheet", "sheet-size", "crop-marks" }) {
        if (options.isSet(option) && !twoPagesPerSide(print.layout))
            return SettingsOptions::tr("--%1 needs --layout 2up, cut-stack or booklet")
                    .arg(QString::fromLatin1(option));
    }
    if (options.isSet("signature")) {
        if (print.layout != SheetLayout::Booklet)
            return SettingsOptions::tr("--signature needs --layout booklet");
        bool ok = false;
        // Goes straight into the settings, so on an error the field may hold 0 or a negative
        // number; the caller must not use the settings then. When the option is missing the
        // default stays.
        print.signatureSheets = options.value("signature").toInt(&ok);
        if (!ok || print.signatureSheets < 1)
            return options.badValue("signature",
                                    SettingsOptions::tr("a whole number of sheets, 1 or more"));
    }
    return QString();
}

// When neither option is given, sheetMm is left without a value, which stands for no sheet chosen.
QString readSheet(const Options &options, PrintSettings &print)
{
    if (options.isSet("sheet") && options.isSet("sheet-size"))
        return SettingsOptions::tr("--sheet and --sheet-size cannot be used together");
    if (options.isSet("sheet")) {
        const QString name = options.value("sheet");
        // The standard sheets are asked first and the papers of --paper second, so a name found in
        // both means the sheet.
        if (const std::optional<StandardSheet> sheet = standardSheetNamed(name))
            print.sheetMm = sheet->sizeMm;
        else
            print.sheetMm = paperMm(name);
        // paperMm returns no value for an unknown name, and this is stored as it is, so one test
        // serves both lookups.
        if (!print.sheetMm)
            return options.badValue("sheet",
                                    SettingsOptions::tr("%1, or a paper name of --paper")
                                            .arg(standardSheetNames()));
    }
    if (options.isSet("sheet-size")) {
        // A sheet too small for two pages is refused by the fit check, which says why.
        print.sheetMm = sizeMm(options.value("sheet-size"));
        if (!print.sheetMm)
            return options.badValue("sheet-size",
                                    SettingsOptions::tr("width x height, each up to 99.9999 in "
                                                        "(2540 mm), with a unit mm, cm or in, "
                                                        "e.g. 5.5x8.5in"));
    }
    return QString();
}

// The index is the ThumbTabs value in both directions. "auto" can be typed but is not written out,
// as it is the same as leaving the option away.
const char *const thumbTabNames[] = { "auto", "months", "none" };

// Must follow readLayout: the test against layouts, duplex and crop marks looks at what that
// function has stored, not at the options.
QString readBook(const Options &options, PrintSettings &print)
{
    // The details of a book mean nothing without --book, so they are refused instead of being
    // dropped in silence.
    for (const char *option : { "trim", "stock", "thumb-tabs", "book-figures" }) {
        if (options.isSet(option) && !options.isSet("book"))
            return SettingsOptions::tr("--%1 needs --book").arg(QString::fromLatin1(option));
    }
    // Leaves print.book empty, which is how write knows that there is no book to save.
    if (!options.isSet("book"))
        return QString();
    // Lowered so that the comparison with "custom" below works for "Custom" as well.
    print.book = options.value("book").toLower();
    print.bookTrim = options.value("trim").toLower();
    print.bookFigures = options.value("book-figures");
    // Tests whether the option was given, not whether it has text, so an empty --book-figures with
    // another profile is refused too.
    if (options.isSet("book-figures") && print.book != QLatin1String("custom"))
        return SettingsOptions::tr("--book-figures needs --book custom");
    if (options.isSet("stock")) {
        const std::optional<BookStock> stock = bookStockFromName(options.value("stock"));
        if (!stock)
            return options.badValue("stock", bookStockNames().join(QStringLiteral(", ")));
        print.bookStock = *stock;
    }
    int tabs = int(ThumbTabs::Auto);
    const QString tabsError = readChoice(options, "thumb-tabs", thumbTabNames, tabs);
    if (!tabsError.isEmpty())
        return tabsError;
    print.thumbTabs = ThumbTabs(tabs);
    // A book is written page by page, so anything that arranges pages on sheets contradicts it.
    // --sheet and --sheet-size need a two-page layout, so this test covers them as well.
    if (print.layout != SheetLayout::Single || print.duplex || print.cropMarks)
        return SettingsOptions::tr("--book writes the pages of a book one by one: leave out "
                                   "--layout, --duplex and --crop-marks");
    QString error;
    // Called only for the error it reports; the request itself is not kept. It comes last because
    // it needs the fields of print set above.
    BookRequest::of(print, &error);
    return error;
}

// Each step runs only while there is no error, and the later ones rely on the earlier ones'
// results. It is the last of the readers, since verify needs the page in its final size and
// orientation.
QString readPrint(const Options &options, PageSettings &settings, PrintSettings &print)
{
    QString error = readLayout(options, print);
    if (error.isEmpty())
        error = readSheet(options, print);
    if (error.isEmpty())
        error = readBook(options, print);
    if (error.isEmpty())
        error = print.verify(dotsFromMm(settings.pageMm));
    return error;
}

// A number with at most decimals places and no trailing zeros.
QString shortNumber(double value, int decimals)
{
    QString text = QString::number(value, 'f', decimals);
    // Zeros are cut only behind a decimal point; without this test a whole number such as 100
    // would shrink to 1. With two decimals, 8.50 becomes "8.5" and 10.00 becomes "10".
    if (text.contains(QLatin1Char('.'))) {
        while (text.endsWith(QLatin1Char('0')))
            text.chop(1);
        if (text.endsWith(QLatin1Char('.')))
            text.chop(1);
    }
    return text;
}

// A length as the options write it, which reads back to exactly mm: in the preferred unit
// with at most the designer's four decimals when that is exact, else in millimetres with as
// many digits as mm needs.
QString exactLength(double mm, bool inches)
{
    // Both units are tried before millimetres; the flag only decides which goes first.
    const std::pair<double, const char *> units[] = { { mmPerInch, "in" }, { 10.0, "cm" } };
    for (int i = 0; i < 2; ++i) {
        const auto &[perUnit, unit] = units[inches ? i : 1 - i];
        const QString number = shortNumber(mm / perUnit, 4);
        // An exact comparison on purpose: the text is used only when reading it gives the same
        // double. For 210 mm in inches, 8.2677 gives 209.99958, so the inch is dropped and the
        // centimetre gives "21cm".
        if (number.toDouble() * perUnit == mm)
            return number + QLatin1String(unit);
    }
    // The shortest text that reads back as the same double. 1.23456 mm has no exact form with four
    // decimals in the other units and comes out as "1.23456mm".
    return QString::number(mm, 'f', QLocale::FloatingPointShortest) + QLatin1String("mm");
}

// Cutting two letters works because each of the three units has two. "5.5in" and "8.5in" become
// "5.5x8.5in", while "21cm" and "11in" stay "21cmx11in"; sizeMm reads both forms.
QString exactSize(const QSizeF &size, bool inches)
{
    const QString width = exactLength(size.width(), inches);
    const QString height = exactLength(size.height(), inches);
    // One unit after both numbers when they share it.
    if (width.right(2) == height.right(2))
        return width.chopped(2) + QLatin1Char('x') + height;
    return width + QLatin1Char('x') + height;
}

// A length in unit ("mm", "cm" or "in"), rounded down to what the options write, so that it
// reads back no longer than mm.
QString lengthDown(double mm, const QString &unit)
{
    // Two decimals of a millimetre, or three of a centimetre or inch, keep the suggested margins
    // short to type.
    const int decimals = unit == QLatin1String("mm") ? 2 : 3;
    const double scale = std::pow(10.0, decimals);
    // Rounds down because a margin rounded up could leave too little room again: 6.359 mm becomes
    // "6.35mm", or "0.25in" in inches.
    return shortNumber(std::floor(mm / mmPerUnit(unit) * scale) / scale, decimals) + unit;
}

// Margins must leave at least one line spacing of content; the message names the largest
// margins that do, in the unit the margins were given in.
QString readContentRoom(const Options &options, PageSettings &settings, PrintSettings &)
{
    // Needs the final page, margins and spacing, so it runs after readPage and readLines.
    if (SettingsOptions::marginsLeaveContent(settings))
        return QString();
    // Empty when the margins come from the defaults or from a tablet, in which case the unit falls
    // back to millimetres and the message does not quote an option.
    const QString given = options.value("margins");
    static const QRegularExpression unitPattern(lengthUnits + QLatin1Char('$'),
                                                QRegularExpression::CaseInsensitiveOption);
    // The first length decides the unit of the whole message, so "0.5in,1cm,1cm,1cm" is answered
    // in inches. Text without a comma is its own first part.
    const QRegularExpressionMatch unitMatch
            = unitPattern.match(given.section(QLatin1Char(','), 0, 0));
    const QString unit
            = unitMatch.hasMatch() ? unitMatch.captured(1).toLower() : QStringLiteral("mm");
    const int decimals = unit == QLatin1String("mm") ? 2 : 3;
    const QString page = shortNumber(settings.pageMm.width() / mmPerUnit(unit), decimals)
            + QStringLiteral(" x ")
            + shortNumber(settings.pageMm.height() / mmPerUnit(unit), decimals) + unit;
    const QString spacing = shortNumber(settings.spacingMm, 2) + QStringLiteral(" mm");
    const std::optional<SettingsOptions::Margins> fitting
            = SettingsOptions::largestFittingMargins(settings);
    // There is no result only when the page itself is smaller than one spacing. No margins could
    // help then, so the message points to the ruling instead.
    if (!fitting)
        return SettingsOptions::tr("the page, %1, is smaller than one line spacing (%2): "
                                   "choose a finer --ruling")
                .arg(page, spacing);
    QStringList largest;
    // A single length is answered with a single length: the smallest of the four that fit, since
    // it has to suit all sides at once.
    if (!given.isEmpty() && !given.contains(QLatin1Char(','))) {
        largest << lengthDown(qMin(qMin(fitting->topMm, fitting->bottomMm),
                                   qMin(fitting->innerMm, fitting->outerMm)),
                              unit);
    } else {
        // In the order that --margins reads, so the suggestion can be typed as it stands. This
        // also serves the case without --margins.
        for (const double mm :
             { fitting->topMm, fitting->bottomMm, fitting->innerMm, fitting->outerMm })
            largest << lengthDown(mm, unit);
    }
    // The two messages differ only in whether there is a --margins value to quote.
    if (given.isEmpty())
        return SettingsOptions::tr("the margins leave less than one line spacing (%1) of "
                                   "content on the %2 page; the largest margins that fit are "
                                   "--margins %3")
                .arg(spacing, page, largest.join(QLatin1Char(',')));
    return SettingsOptions::tr("--margins %1 leaves less than one line spacing (%2) of content "
                               "on the %3 page; the largest margins that fit are --margins %4")
            .arg(given, spacing, page, largest.join(QLatin1Char(',')));
}

} // namespace

// The order is that in which arguments() puts out the options. A page setting missing here would
// be dropped there, so a new one needs its name in this list as well as in pageOptionTable, a
// reader and write.
const QStringList &SettingsOptions::pageKeys()
{
    static const QStringList names = {
        QStringLiteral("template"),   QStringLiteral("from"),       QStringLiteral("to"),
        QStringLiteral("span"),       QStringLiteral("week-start"), QStringLiteral("week-numbers"),
        QStringLiteral("paper"),      QStringLiteral("size"),       QStringLiteral("orientation"),
        QStringLiteral("margins"),    QStringLiteral("ruling"),     QStringLiteral("line-width"),
        QStringLiteral("first-appt"), QStringLiteral("hours"),      QStringLiteral("hour-step"),
        QStringLiteral("clock"),      QStringLiteral("title"),      QStringLiteral("title-align"),
        QStringLiteral("locale"),     QStringLiteral("events"),     QStringLiteral("holidays"),
        QStringLiteral("holiday-types"), QStringLiteral("moon"), QStringLiteral("timezone"),
        QStringLiteral("theme"),      QStringLiteral("accent"),     QStringLiteral("font-words"),
        QStringLiteral("font-numbers"), QStringLiteral("credit-line"),
        QStringLiteral("notes-style"), QStringLiteral("tabs"),      QStringLiteral("hand"),
        QStringLiteral("planner"),
    };
    return names;
}

// The print settings' names, which arguments() puts after the page settings. Each one also needs
// an entry in printOptions; the order there is free, because options are looked up by name.
const QStringList &SettingsOptions::printKeys()
{
    static const QStringList names = {
        QStringLiteral("layout"),    QStringLiteral("sheet"),      QStringLiteral("sheet-size"),
        QStringLiteral("signature"), QStringLiteral("crop-marks"), QStringLiteral("duplex"),
        QStringLiteral("book"),      QStringLiteral("trim"),       QStringLiteral("stock"),
        QStringLiteral("thumb-tabs"), QStringLiteral("book-figures"),
    };
    return names;
}

// Options without a value. They are stored as a key with an empty list, and this list tells
// arguments() to write them bare. They must match the entries of the option tables that name no
// value.
const QStringList &SettingsOptions::flagKeys()
{
    static const QStringList names = { QStringLiteral("moon"), QStringLiteral("crop-marks"),
                                       QStringLiteral("duplex") };
    return names;
}

namespace {

// Each setting's option: its name, its help text and what it takes.
// The standard rulings with their spacings, "wide (8.7 mm), college (7.1 mm), ...".
QString rulingList()
{
    QStringList items;
    for (const Ruling &standard : standardRulings())
        items << QStringLiteral("%1 (%2 mm)").arg(rulingKey(standard)).arg(standard.spacingMm);
    return items.join(QStringLiteral(", "));
}

// Built anew on each call, so that the texts follow the translation in use at that moment. The
// defaults appear in the help texts only and are not handed to the options: the readers must be
// able to tell a missing option from a given one. A changed default in the settings therefore
// needs its text changed here.
QList<QCommandLineOption> pageOptionTable()
{
    return {
        { QStringLiteral("template"),
          SettingsOptions::tr("Template number (see --list-templates). Default: 0."),
          QStringLiteral("N") },
        { QStringLiteral("from"), SettingsOptions::tr("First date, yyyy-MM-dd. Default: today."),
          QStringLiteral("DATE") },
        { QStringLiteral("to"),
          SettingsOptions::tr("Last date, yyyy-MM-dd. Default: the first date."),
          QStringLiteral("DATE") },
        { QStringLiteral("span"),
          SettingsOptions::tr("Step from one page (or spread) to the next: day, week, month or "
                              "year; the range gets one page for each step, dated by its first "
                              "day. Default: the template's own (see --list-templates)."),
          QStringLiteral("SPAN") },
        { QStringLiteral("week-start"),
          SettingsOptions::tr("First day of the week, monday to sunday. Default: monday."),
          QStringLiteral("DAY") },
        { QStringLiteral("week-numbers"),
          SettingsOptions::tr("Week numbers beside the calendars' rows and on week pages: none, "
                              "iso (weeks from Monday, week 1 holds the first Thursday) or us "
                              "(weeks from Sunday, week 1 holds 1 January). Default: none."),
          QStringLiteral("NUMBERING") },
        { QStringLiteral("paper"),
          SettingsOptions::tr("Paper size of the US or European list, e.g. statement, letter, "
                              "a5, or a tablet's writing area with margins clear of its "
                              "toolbar: %1 (see --list-papers). Default: statement.")
                  .arg(deviceKeys().join(QStringLiteral(", "))),
          QStringLiteral("NAME") },
        { QStringLiteral("size"),
          SettingsOptions::tr(
                  "Custom paper size with a unit, e.g. 5.5x8.5in, 148x210mm, 14.8x21cm."),
          QStringLiteral("WxH") },
        { QStringLiteral("orientation"),
          SettingsOptions::tr(
                  "portrait or landscape; a custom size is used as given. Default: portrait."),
          QStringLiteral("ORIENTATION") },
        { QStringLiteral("margins"),
          SettingsOptions::tr("Top, bottom, inner and outer margin, or one length for all four. "
                              "Default: 0.25in."),
          QStringLiteral("T,B,I,O") },
        { QStringLiteral("ruling"),
          SettingsOptions::tr("Line spacing: %1, or a length with a unit, e.g. 5mm or 0.25in. "
                              "Default: college.")
                  .arg(rulingList()),
          QStringLiteral("RULING") },
        { QStringLiteral("line-width"),
          SettingsOptions::tr("Line width in dots of 1/1200 inch, 0.1 to 10.0 (5.5 is about "
                              "0.12 mm). Default: 5.5."),
          QStringLiteral("W") },
        { QStringLiteral("first-appt"),
          SettingsOptions::tr("Time of the first appointment row of the day pages and the week "
                              "pages' hour columns, HH:mm; the rows below it go on hour by hour. "
                              "Default: 08:00."),
          QStringLiteral("TIME") },
        { QStringLiteral("hours"),
          SettingsOptions::tr("Hour rows of the day pages and the week pages' hour columns from "
                              "FIRST to LAST (0 to 23), their height shared out over the "
                              "column, e.g. 7-21. Default: rows from the first appointment time "
                              "on."),
          QStringLiteral("FIRST-LAST") },
        { QStringLiteral("hour-step"),
          SettingsOptions::tr("Minutes per hour row with --hours: 60 or 30. Default: 60."),
          QStringLiteral("MINUTES") },
        { QStringLiteral("clock"),
          SettingsOptions::tr("Appointment clock: none, 12, 24 or language (the page "
                              "language's own: 12 for English, 24 for German, French and "
                              "most others). Default: language."),
          QStringLiteral("CLOCK") },
        { QStringLiteral("title"),
          SettingsOptions::tr("Title of the notes pages, and of a linked planner's cover. "
                              "Default: Title."),
          QStringLiteral("TEXT") },
        { QStringLiteral("title-align"),
          SettingsOptions::tr("Alignment of the title: left, center or right. Default: left."),
          QStringLiteral("ALIGN") },
        { QStringLiteral("locale"),
          SettingsOptions::tr("Language of the page texts and dates, a locale name such as de_DE, "
                              "fr_FR or ja_JP. Default: the system language."),
          QStringLiteral("NAME") },
        { QStringLiteral("events"),
          SettingsOptions::tr("Show the events of the iCalendar file FILE (holidays, birthdays, "
                              "appointments) on the pages; may be given several times."),
          QStringLiteral("FILE") },
        { QStringLiteral("holidays"),
          SettingsOptions::tr("Show the public holidays of a country or state as special dates, "
                              "a code such as US, DE-BY or GB-SCT (see --list-holidays); may be "
                              "given several times."),
          QStringLiteral("CODE") },
        { QStringLiteral("holiday-types"),
          SettingsOptions::tr("Kinds of holiday --holidays shows, separated by commas: public "
                              "(days off by law), bank (bank holidays), optional (days off "
                              "for many, not by law) and observance (days marked, not off). "
                              "Default: public."),
          QStringLiteral("TYPES") },
        { QStringLiteral("moon"),
          SettingsOptions::tr("Mark new moon, first quarter, full moon and last quarter on the "
                              "days they fall on in the time zone of --timezone: in the month "
                              "pages' day cells, the day pages' small calendars and the week "
                              "pages' day headings.") },
        { QStringLiteral("timezone"),
          SettingsOptions::tr("Time zone the events' times are shown in, an IANA name such as "
                              "Europe/Berlin. Default: the machine's."),
          QStringLiteral("ZONE") },
        { QStringLiteral("theme"),
          SettingsOptions::tr("Colours of the pages: classic (greys), contrast (darker greys for "
                              "e-ink screens), colour (title bars, headings and "
                              "today's marks in the accent colour) or dark (light ink on a dark "
                              "page). Default: classic."),
          QStringLiteral("THEME") },
        { QStringLiteral("accent"),
          SettingsOptions::tr("Accent colour of the colour theme, #RRGGBB. Default: #1F5FA8."),
          QStringLiteral("COLOUR") },
        { QStringLiteral("font-words"),
          SettingsOptions::tr("Installed font family of the page's words. Default: Blue Highway, "
                              "else Liberation Sans Narrow."),
          QStringLiteral("FAMILY") },
        { QStringLiteral("font-numbers"),
          SettingsOptions::tr("Installed font family of the small calendars' and day pages' "
                              "numbers. Default: Monaco, else DejaVu Sans Mono."),
          QStringLiteral("FAMILY") },
        { QStringLiteral("credit-line"),
          SettingsOptions::tr("The line under each page that names the application: on or off. "
                              "Default: on."),
          QStringLiteral("on|off") },

        { QStringLiteral("planner"),
          SettingsOptions::tr("Write a linked planner: one PDF holding a section for each item "
                              "of LIST in turn, with links between its pages, bookmarks and page "
                              "labels. An item is a template number (over the whole range at its "
                              "template's span; a monthly checklist or chart is linked from its "
                              "month's page), notes:N after a calendar template (N notes pages "
                              "for each of its pages), cover, quarter (a page for each quarter) "
                              "or index:N[:Name] (a collection of N notes pages with index "
                              "pages); e.g. cover,30,quarter,20,50,10,0,notes:1,index:50:Projects."),
          QStringLiteral("LIST") },
        { QStringLiteral("notes-style"),
          SettingsOptions::tr("Ruling of a linked planner's notes pages: lined, lined-column, "
                              "grey-column, cornell, cornell-grid, grid or dots. Default: lined."),
          QStringLiteral("STYLE") },
        { QStringLiteral("tabs"),
          SettingsOptions::tr("Side of a linked planner's pages that holds the tab strip: right, "
                              "left, top or bottom. Default: right."),
          QStringLiteral("SIDE") },
        { QStringLiteral("hand"),
          SettingsOptions::tr("Writing hand of a linked planner: left puts a tab strip of the "
                              "right or left side on the other side; the tablets' side margins "
                              "are the same on both sides. Default: right."),
          QStringLiteral("HAND") },
    };
}

} // namespace

// The edits that turn a into b, letters compared without case.
int SettingsOptions::editDistance(const QString &a, const QString &b)
{
    // One row of the usual edit distance table is enough. After round i, row[j] holds the edits
    // that turn the first i letters of a into the first j letters of b.
    std::vector<int> row(size_t(b.size()) + 1);
    // The row for an empty a: reaching j letters takes j insertions. If a is empty this is already
    // the answer, the length of b.
    for (size_t j = 0; j < row.size(); ++j)
        row[j] = int(j);
    for (int i = 1; i <= a.size(); ++i) {
        // The value up and to the left, from the previous round. It must be saved before row[0] is
        // overwritten.
        int diagonal = row[0];
        row[0] = i;
        for (int j = 1; j <= b.size(); ++j) {
            // Still the previous round's value, read before the assignment below replaces it; it
            // becomes the diagonal of the next column.
            const int above = row[size_t(j)];
            const bool same = a[i - 1].toCaseFolded() == b[j - 1].toCaseFolded();
            // The cheapest of dropping a letter of a, inserting one of b, or going on diagonally,
            // which is free for equal letters. "Arial" and "ariel" come out as 1: the capital
            // costs nothing, one letter is replaced.
            row[size_t(j)] = std::min({ above + 1, row[size_t(j) - 1] + 1, diagonal + (same ? 0 : 1) });
            diagonal = above;
        }
    }
    return row.back();
}

// Looks through the page options and then the print options. A name in neither gives an option
// without help text or value, not an error.
QCommandLineOption SettingsOptions::option(const QString &name)
{
    for (const QCommandLineOption &option : pageOptionTable()) {
        if (option.names().contains(name))
            return option;
    }
    for (const QCommandLineOption &option : printOptions()) {
        if (option.names().contains(name))
            return option;
    }
    return QCommandLineOption(name);
}

// As with the page options, the texts are translated on each call and the defaults are only
// described, not set.
QList<QCommandLineOption> SettingsOptions::printOptions()
{
    return {
        { QStringLiteral("duplex"),
          SettingsOptions::tr(
                  "Double-sided: when the first page is a left-hand page, put one blank page "
                  "before it, so that spreads face each other on paper. cut-stack and booklet "
                  "always do; 2up shows spreads side by side.") },
        { QStringLiteral("layout"),
          SettingsOptions::tr(
                  "Pages on paper: single (one page per sheet side), 2up (two pages side by "
                  "side), cut-stack (for cutting the printed stack in half) or booklet (folded "
                  "in the middle). Default: single."),
          QStringLiteral("LAYOUT") },
        { QStringLiteral("sheet"),
          SettingsOptions::tr(
                  "Sheet for two pages side by side, e.g. letter, tabloid, a4, a3. Default: the "
                  "smallest standard sheet of the page's family that holds two pages."),
          QStringLiteral("PAPER") },
        { QStringLiteral("sheet-size"),
          SettingsOptions::tr("Custom sheet size with a unit, as for --size, e.g. 11x8.5in."),
          QStringLiteral("WxH") },
        { QStringLiteral("signature"),
          SettingsOptions::tr(
                  "Sheets per booklet signature; each signature is folded and numbered on its "
                  "own. Default: the whole booklet as one."),
          QStringLiteral("N") },
        { QStringLiteral("crop-marks"),
          SettingsOptions::tr(
                  "Draw cut marks at the pages' corners and at the fold or cut line, outside "
                  "the pages; needs --layout 2up, cut-stack or booklet.") },
        { QStringLiteral("book"),
          SettingsOptions::tr(
                  "Write the interior of a printed book to the rules of a print-on-demand "
                  "service: kdp, lulu, ingramspark or custom (with --book-figures). Needs "
                  "--trim."),
          QStringLiteral("PROFILE") },
        { QStringLiteral("trim"),
          SettingsOptions::tr("The book's trim size, one of the profile's, e.g. 6x9in or a5."),
          QStringLiteral("SIZE") },
        { QStringLiteral("stock"),
          SettingsOptions::tr("The book's paper, which decides its spine: white, cream or "
                              "colour. Default: white."),
          QStringLiteral("PAPER") },
        { QStringLiteral("thumb-tabs"),
          SettingsOptions::tr("Month tabs on the book's fore-edge: months or none. Default: "
                              "months for a range of a year or more."),
          QStringLiteral("MODE") },
        { QStringLiteral("book-figures"),
          SettingsOptions::tr("The custom profile's figures, e.g. bleed=0.125in,margin=0.375in,"
                              "gutter=0.5in,spine=0.0025in,pages=24-828."),
          QStringLiteral("LIST") },
    };
}

// Reads the form that arguments() writes, with name and value joined by "=". In "--title Plan" the
// title would become a key without a value and "Plan" would be skipped.
OptionValues SettingsOptions::fromArguments(const QStringList &arguments)
{
    OptionValues values;
    for (const QString &argument : arguments) {
        if (!argument.startsWith(QLatin1String("--")))
            continue;
        // Only the first "=" separates, so a value may hold more of them: "--title=a=b" gives the
        // title "a=b".
        const qsizetype equals = argument.indexOf(QLatin1Char('='));
        // Indexing alone creates the key with an empty list, which is what isSet looks for in a
        // flag. With a value, "--paper=a5" has its "=" at 7, so five letters from position 2 make
        // "paper"; repeated options add to the same list.
        if (equals < 0)
            values[argument.mid(2)];
        else
            values[argument.mid(2, equals - 2)] << argument.mid(equals + 1);
    }
    return values;
}

QStringList SettingsOptions::arguments(const OptionValues &values)
{
    // One argument per value, joined by "=": whatever the value holds, it cannot become
    // another option.
    QStringList result;
    // Goes by the two lists of keys rather than by the map, which fixes the order and leaves out
    // keys that are not settings.
    for (const QStringList *keys : { &pageKeys(), &printKeys() }) {
        for (const QString &key : *keys) {
            const auto found = values.constFind(key);
            if (found == values.cend())
                continue;
            if (flagKeys().contains(key))
                result << QStringLiteral("--%1").arg(key);
            // A flag's list is empty, so it adds nothing to the bare option above. An option with
            // several values, such as two calendar files, gives one argument for each.
            for (const QString &value : *found)
                result << QStringLiteral("--%1=%2").arg(key, value);
        }
    }
    return result;
}

QString SettingsOptions::read(const OptionValues &values, PageSettings &settings,
                              PrintSettings &print)
{
    // Both results start from their defaults, whatever the caller had in them, so an option that
    // is not given means the default and not the previous value.
    settings = PageSettings();
    print = PrintSettings();
    const Options options { values };
    // In this order: the dates align to the span that comes with the template, and the
    // print layout is checked against the page.
    const auto readers = { readTemplate, readDates,  readPage,   readLines,   readContentRoom,
                           readNotes,    readHours,  readLocale, readEvents,  readStyle,
                           readFonts,    readPlanner, readPrint };
    // Stops at the first error and returns its text; an empty text means success. After an error
    // the settings are only partly filled and must not be used. readContentRoom has to follow
    // readPage and readLines, whose page, margins and spacing it compares.
    for (const auto read : readers) {
        const QString error = read(options, settings, print);
        if (!error.isEmpty())
            return error;
    }
    return QString();
}

// The counterpart of read. Many settings are left out when they equal what read would assume
// anyway; what is written must pass the checks of the readers. The inches flag chooses only the
// unit tried first, not the precision.
OptionValues SettingsOptions::write(const PageSettings &settings, const PrintSettings &print,
                                    bool inches)
{
    OptionValues values;
    // For options with one value. Lists and flags are put into values directly, further down.
    const auto insert = [&values](const char *key, const QString &value) {
        values.insert(QString::fromLatin1(key), QStringList { value });
    };
    insert("template", QString::number(settings.templateNumber));
    // The dates are written in any case, because a missing --from would mean the day of reading.
    insert("from", settings.from.toString(dateFormat));
    insert("to", settings.to.toString(dateFormat));
    // Without a span a template steps by its own.
    if (settings.span != defaultSpan(settings.templateNumber))
        insert("span", choices(QStringLiteral("span")).value(spanIndex(settings.span)));
    // The day number runs from 1 for Monday, the list from 0. QStringList's value() gives an empty
    // text for an index outside the list instead of failing.
    insert("week-start", names(dayNames).value(settings.weekStart - 1));
    if (settings.weekNumbers != WeekNumbering::None)
        insert("week-numbers", names(weekNumberingNames).value(int(settings.weekNumbers)));

    // An empty paper name marks a custom size. The page is stored as already turned: a custom size
    // is read back as it stands, and a named paper is turned again by the orientation written
    // below.
    if (settings.paper.isEmpty())
        insert("size", exactSize(settings.pageMm, inches));
    else
        insert("paper", settings.paper);
    const bool portrait = settings.orientation == PageSettings::Orientation::Portrait;
    insert("orientation", names(orientationNames).value(portrait ? 0 : 1));
    QStringList margins;
    for (const double margin :
         { settings.topMm, settings.bottomMm, settings.innerMm, settings.outerMm })
        margins << exactLength(margin, inches);
    // One length stands for four equal margins.
    if (margins.count(margins.first()) == margins.size())
        margins = margins.mid(0, 1);
    // In the order top, bottom, inner, outer that readPage expects, or a single length when the
    // four texts are the same.
    insert("margins", margins.join(QLatin1Char(',')));

    // Starts as a length and is replaced by a name when the spacing is a standard one. The exact
    // comparison works because readLines copies the spacing from the same table.
    QString ruling = exactLength(settings.spacingMm, inches);
    for (const Ruling &standard : standardRulings()) {
        if (standard.spacingMm == settings.spacingMm)
            ruling = rulingKey(standard);
    }
    insert("ruling", ruling);
    // The stored width is in tenths, so 55 becomes "5.5", the reverse of the rounding in
    // readLines.
    insert("line-width", QString::number(settings.penWidth / 10.0, 'f', 1));

    insert("first-appt", settings.firstAppointment.toString(QStringLiteral("HH:mm")));
    // A negative first hour means that no range was chosen. "0-5" is a real range, so the test
    // must not be for zero.
    if (settings.firstHour >= 0)
        insert("hours", QStringLiteral("%1-%2").arg(settings.firstHour).arg(settings.lastHour));
    if (settings.hourStep != 60)
        insert("hour-step", QString::number(settings.hourStep));
    insert("clock", names(clockNames).value(settings.clock));
    insert("title", settings.title);
    // Turns the Qt flag back into its index. A flag that is not in the array is written as left.
    int alignment = 0;
    for (int i = 0; i < 3; ++i) {
        if (settings.titleAlignment == alignmentFlags[i])
            alignment = i;
    }
    insert("title-align", names(alignmentNames).value(alignment));
    if (!settings.locale.isEmpty())
        insert("locale", settings.locale);
    if (!settings.calendarFiles.isEmpty())
        values.insert(QStringLiteral("events"), settings.calendarFiles);
    // The key with an empty list is the whole message of a flag; if it is off, the key is absent.
    if (settings.moon)
        values.insert(QStringLiteral("moon"), QStringList());
    if (!settings.holidays.isEmpty())
        values.insert(QStringLiteral("holidays"), settings.holidays);
    // Compared with a fresh PageSettings, so the default is not repeated here and may change in
    // one place.
    if (settings.holidayTypes != PageSettings().holidayTypes)
        insert("holiday-types", settings.holidayTypes.join(QLatin1Char(',')));
    if (!settings.timeZone.isEmpty())
        insert("timezone", settings.timeZone);
    if (settings.theme != PageTheme::Name::Classic)
        insert("theme", names(themeNames).value(int(settings.theme)));
    // QColor's name() gives small letters; capitals match the form in the help text. readStyle
    // accepts both.
    if (settings.accent != PageTheme::defaultAccent())
        insert("accent", settings.accent.name().toUpper());
    if (!settings.wordsFont.isEmpty())
        insert("font-words", settings.wordsFont);
    if (!settings.numbersFont.isEmpty())
        insert("font-numbers", settings.numbersFont);
    if (!settings.creditLine)
        insert("credit-line", names(onOffNames).value(1));
    // The same offset as in readPlanner: the names begin at PlainLined, so its value is taken off
    // to get the index.
    if (settings.notesStyle != PageSettings().notesStyle)
        insert("notes-style",
               names(notesStyleNames)
                       .value(int(settings.notesStyle) - int(NotesStyle::PlainLined)));
    if (settings.tabs != PageSettings().tabs)
        insert("tabs", names(tabSideNames).value(int(settings.tabs)));
    if (settings.leftHanded)
        insert("hand", names(handNames).value(1));
    if (!settings.planner.isEmpty())
        insert("planner", settings.planner);

    // Only what the layout takes: the designer keeps a choice its layout leaves unused.
    const bool twoUp = twoPagesPerSide(print.layout);
    if (print.layout != SheetLayout::Single)
        insert("layout", sheetLayoutName(print.layout));
    // readLayout refuses a sheet without a two-page layout, so writing one here would make the
    // saved settings unreadable.
    if (print.sheetMm && twoUp) {
        const auto &sheets = standardSheets();
        const auto standard = std::find_if(sheets.cbegin(), sheets.cend(),
                                           [&print](const StandardSheet &sheet) {
                                               return sheet.sizeMm == *print.sheetMm;
                                           });
        // A size that is no standard sheet is written in numbers, even if it was first given by a
        // paper name, since only the size is stored.
        if (standard != sheets.cend())
            insert("sheet", QString::fromLatin1(standard->name).toLower());
        else
            insert("sheet-size", exactSize(*print.sheetMm, inches));
    }
    // Needs both tests: a number above 0 means that one was chosen, and readLayout takes it only
    // with a booklet.
    if (print.signatureSheets > 0 && print.layout == SheetLayout::Booklet)
        insert("signature", QString::number(print.signatureSheets));
    if (print.cropMarks && twoUp)
        values.insert(QStringLiteral("crop-marks"), QStringList());
    if (print.duplex)
        values.insert(QStringLiteral("duplex"), QStringList());
    // The details stay inside this block because readBook refuses them without --book. Stock and
    // tabs are written only when they differ from white and auto.
    if (!print.book.isEmpty()) {
        insert("book", print.book);
        insert("trim", print.bookTrim);
        if (print.bookStock != BookStock::White)
            insert("stock", bookStockName(print.bookStock));
        if (print.thumbTabs != ThumbTabs::Auto)
            insert("thumb-tabs", QString::fromLatin1(thumbTabNames[int(print.thumbTabs)]));
        if (!print.bookFigures.isEmpty())
            insert("book-figures", print.bookFigures);
    }
    return values;
}

// The allowed texts of an option in the order of its table, so a position in the result is the
// index the readers use. For "ruling" these are only the standard names, although readLines also
// takes lengths. Options not handled here give an empty list.
QStringList SettingsOptions::choices(const QString &option)
{
    if (option == QLatin1String("span"))
        return names(spanNames);
    if (option == QLatin1String("week-start"))
        return names(dayNames);
    if (option == QLatin1String("clock"))
        return names(clockNames);
    if (option == QLatin1String("week-numbers"))
        return names(weekNumberingNames);
    if (option == QLatin1String("title-align"))
        return names(alignmentNames);
    if (option == QLatin1String("orientation"))
        return names(orientationNames);
    if (option == QLatin1String("theme"))
        return names(themeNames);
    if (option == QLatin1String("notes-style"))
        return names(notesStyleNames);
    if (option == QLatin1String("tabs"))
        return names(tabSideNames);
    if (option == QLatin1String("hand"))
        return names(handNames);
    if (option == QLatin1String("ruling")) {
        QStringList keys;
        for (const Ruling &ruling : standardRulings())
            keys << rulingKey(ruling);
        return keys;
    }
    return QStringList();
}

namespace {

// A pair of opposite margins cut down in proportion so that length - first - second is at
// least room, which length is not less than.
std::pair<double, double> fittingPair(double first, double second, double length, double room)
{
    // For margins of 30 and 10 on a length of 40 with 8 to keep free, most is 32 and the sum 40,
    // so they shrink to 24 and 8.
    const double most = length - room;
    const double sum = first + second;
    // Margins that fit come back unchanged. Past this point the sum is greater than most, which is
    // not negative, so the divisions below cannot be by zero.
    if (sum <= most)
        return { first, second };
    return { first * most / sum, second * most / sum };
}

} // namespace

bool SettingsOptions::marginsLeaveContent(const PageSettings &settings)
{
    // Margins that leave exactly one spacing may miss it by the rounding of their sum.
    constexpr double roundingMm = 1e-9;
    // Width and height must both hold one spacing: side margins that are too wide fail the test
    // just as tall ones do.
    const QRectF content = settings.marginRectMm();
    return content.width() >= settings.spacingMm - roundingMm
            && content.height() >= settings.spacingMm - roundingMm;
}

std::optional<SettingsOptions::Margins>
SettingsOptions::largestFittingMargins(const PageSettings &settings)
{
    const QSizeF page = settings.pageMm;
    const double spacing = settings.spacingMm;
    // Without this test fittingPair would get a length smaller than the room it must keep, and
    // would return negative margins. A page of exactly one spacing passes and gets margins of 0.
    if (page.width() < spacing || page.height() < spacing)
        return std::nullopt;
    // The two directions are worked out apart, so only the pair that is too large shrinks. On a
    // page 100 mm square with a spacing of 7 mm, 60 and 40 at top and bottom become 55.8 and 37.2,
    // while 10 and 10 at the sides stay.
    const auto [top, bottom]
            = fittingPair(settings.topMm, settings.bottomMm, page.height(), spacing);
    const auto [inner, outer]
            = fittingPair(settings.innerMm, settings.outerMm, page.width(), spacing);
    return Margins { top, bottom, inner, outer };
}

QString SettingsOptions::badValue(const QString &option, const QString &value,
                                  const QString &allowed)
{
    // The three texts go in with one call of arg(). Chained calls would search the user's value
    // for place markers too, and a title or file name holding "%2" would garble the message.
    return tr("invalid value '%1' for --%2; allowed: %3").arg(value, option, allowed);
}
