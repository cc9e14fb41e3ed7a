// SPDX-License-Identifier: GPL-3.0-or-later
#include "events/calendarchecks.h"
#include "events/calendarsource.h"
#include "events/eventcalendar.h"
#include "events/eventtime.h"
#include "files/inputfile.h"

#include <QFile>

#include <algorithm>
#include <cctype>
#include <cstring>
#include <map>

namespace {

// Hands the file to libical one physical line at a time and counts the lines, so that a line
// libical rejects can be named. libical reads one line ahead to join folded lines.
struct LineFeed
{
    QByteArray data;
    qsizetype position = 0;
    // The number, counted from 1, of the last physical line of which a part has been handed out.
    int linesStarted = 0;
    // True while the last chunk did not end in a newline, so that the next chunk continues the
    // same line and is not counted again.
    bool midLine = false;
    // Set when a chunk is asked for and none is left, not when the last byte goes out. parse()
    // needs that difference to number the last lines.
    bool atEnd = false;
};

// Behaves like fgets, which is what icalparser_get_line expects of it: at most size - 1 bytes up
// to and including a newline, ended by a zero byte, and null at the end of the data.
char *nextChunk(char *buffer, size_t size, void *data)
{
    auto *feed = static_cast<LineFeed *>(data);
    const qsizetype left = feed->data.size() - feed->position;
    // A buffer below two bytes has no room for a character and the terminator. It counts as the
    // end, because with n at 0 the look at from[n - 1] below would fall before the chunk.
    if (left <= 0 || size < 2) {
        feed->atEnd = true;
        return nullptr;
    }
    // A line longer than the buffer comes in pieces: 200 bytes through a buffer of 80 go out as
    // 79, 79 and 42, and are counted once, at the first piece.
    if (!feed->midLine)
        ++feed->linesStarted;
    const char *from = feed->data.constData() + feed->position;
    const qsizetype room = qMin(left, qsizetype(size) - 1);
    qsizetype n = 0;
    // Stops just after the newline or when the room is used up. As room is at least 1 here, n is
    // too.
    while (n < room && from[n++] != '\n') { }
    std::memcpy(buffer, from, size_t(n));
    buffer[n] = '\0';
    feed->position += n;
    feed->midLine = from[n - 1] != '\n';
    return buffer;
}

struct ParserFree
{
    void operator()(icalparser *parser) const { icalparser_free(parser); }
};

struct LineFree
{
    // icalparser_get_line returns a buffer that libical allocated, so it has to go back to libical
    // and not to delete.
    void operator()(char *line) const { icalmemory_free_buffer(line); }
};

// The properties whose values decide where events fall, so an unreadable value there would
// put events on wrong dates; libical's complaints about other properties are let pass.
bool placesEvents(const QByteArray &name)
{
    // BEGIN and END carry no date, but an error in one changes which component the lines after it
    // belong to.
    static const char *const names[]
            = { "DTSTART",       "DTEND",        "DURATION",   "RRULE", "RDATE", "EXDATE",
                "RECURRENCE-ID", "TZOFFSETFROM", "TZOFFSETTO", "BEGIN", "END" };
    // The comparison is case-sensitive and relies on propertyName() having made the name upper
    // case.
    for (const char *known : names) {
        if (name == known)
            return true;
    }
    return false;
}

// The property name of a content line; empty where the line has no name and value.
QByteArray propertyName(const char *line)
{
    // The name ends at the first parameter or at the value:
    // "DTSTART;TZID=Europe/Berlin:20240108T090000" gives DTSTART.
    const char *end = line + std::strcspn(line, ";:");
    if (*end == '\0' || end == line)
        return {};
    // The cast matters: isalnum is undefined for negative values, which bytes of UTF-8 text are
    // where char is signed.
    for (const char *c = line; c != end; ++c) {
        if (!std::isalnum(static_cast<unsigned char>(*c)) && *c != '-')
            return {};
    }
    // Property names are case-insensitive in iCalendar, and parse() and placesEvents() compare
    // with upper-case names.
    return QByteArray(line, end - line).toUpper();
}

// Components inside components: a calendar holds events, an event alarms, a zone its
// rules. libical builds and frees the tree recursively, so a deeper file is refused before
// it is handed over.
constexpr int maxNesting = 16;

// What parse() found. Lines are numbered from 1, so 0 means that the problem did not occur, and at
// most one of the three line numbers is set.
struct Parsed
{
    std::vector<std::unique_ptr<icalcomponent, CalendarFree>> calendars;
    bool isCalendar = false;
    int badLine = 0;
    // Empty when the bad line has no property name at all; readCalendarFile() picks its message by
    // that.
    QByteArray badName;
    int unclosedLine = 0;
    int deepLine = 0;
};

// Feeds libical one unfolded line after another and stops at the first line that makes the file
// unusable. Calendars completed before that line stay in the result and are freed with it.
Parsed parse(LineFeed &feed)
{
    Parsed result;
    std::unique_ptr<icalparser, ParserFree> parser(icalparser_new());
    icalparser_set_gen_data(parser.get(), &feed);
    // The last physical line of the previous unfolded line, so the next one starts right after it.
    int previousEnd = 0;
    // Components open at the line; libical prints a line of its own on an END with none.
    int depth = 0;
    for (;;) {
        std::unique_ptr<char, LineFree> line(icalparser_get_line(parser.get(), nextChunk));
        if (!line)
            break;
        const int firstLine = previousEnd + 1;
        previousEnd = feed.atEnd ? feed.linesStarted : feed.linesStarted - 1;
        // Skipped after previousEnd is updated, so that empty lines still count. Empty lines
        // before the first BEGIN are accepted this way too.
        if (!*line)
            continue;
        // The first line with text decides whether this is a calendar at all. Otherwise no bad
        // line is set, and the user is told that the file is no iCalendar file instead of being
        // pointed to a line.
        if (!result.isCalendar) {
            if (qstricmp(QByteArray(line.get()).trimmed().constData(), "BEGIN:VCALENDAR") != 0)
                return result;
            result.isCalendar = true;
        }
        const QByteArray name = propertyName(line.get());
        if (name == "BEGIN") {
            // Sixteen open components are accepted; the seventeenth BEGIN is refused here, before
            // libical gets to see the line.
            if (++depth > maxNesting) {
                result.deepLine = firstLine;
                return result;
            }
        } else if (name == "END" && depth-- == 0) {
            // The condition tests depth before lowering it, so this is an END with nothing open.
            // Returning at once also keeps the negative depth from being used.
            result.badLine = firstLine;
            result.badName = name;
            return result;
        }
        // Gives a component when its outermost END has been read, and null for the lines before
        // that. The component then belongs to this function.
        icalcomponent *done = icalparser_add_line(parser.get(), line.get());
        if (icalparser_get_state(parser.get()) == ICALPARSER_ERROR) {
            // A line without a usable name is no content line, and an unreadable date would move
            // an event; both end the reading. An error in a property such as SUMMARY goes on to
            // the next line.
            if (name.isEmpty() || placesEvents(name)) {
                if (done)
                    icalcomponent_free(done);
                result.badLine = firstLine;
                result.badName = name;
                return result;
            }
        }
        // A file may hold several calendars one after another, and each is kept. A complete
        // component of another kind at the top level is dropped.
        if (done && icalcomponent_isa(done) == ICAL_VCALENDAR_COMPONENT)
            result.calendars.emplace_back(done);
        else if (done)
            icalcomponent_free(done);
    }
    // The parser keeps and frees what it hands back here: components left open at the end.
    if (icalparser_clean(parser.get()))
        result.unclosedLine = previousEnd;
    return result;
}

// A VEVENT with what ties it to the other events of its calendar.
struct ReadEvent
{
    EventRecord record;
    // Empty when the event has none; such an event is never matched with another.
    QByteArray uid;
    // Null for an ordinary or repeating event; set for one that replaces a single start of a
    // series.
    icaltimetype recurrenceId = icaltime_null_time();
    bool cancelled = false;
};

class EventReader
{
public:
    explicit EventReader(icalcomponent *calendar)
        : m_calendar(calendar)
    {
    }

    // False when a date or time in the event is not a real one; invalidText then holds it.
    bool read(icalcomponent *event, ReadEvent *out);
    // Holds the first invalid value met; later ones do not overwrite it.
    QString invalidText;

private:
    icaltimetype timeOf(icalproperty *property, icaltimetype time, const icaltimezone *fallback);
    bool check(icaltimetype time);

    // Borrowed, for looking up the zones that the calendar itself defines.
    icalcomponent *m_calendar;
};

// Gives a time its zone. Dates and UTC times need none and come back unchanged. A TZID parameter
// wins over the fallback, which is null for DTSTART and the zone of DTSTART for the event's other
// times.
icaltimetype EventReader::timeOf(icalproperty *property, icaltimetype time,
                                 const icaltimezone *fallback)
{
    if (time.is_date || icaltime_is_utc(time))
        return time;
    time.zone = fallback;
    if (icalparameter *param = icalproperty_get_first_parameter(property, ICAL_TZID_PARAMETER)) {
        const char *tzid = icalparameter_get_tzid(param);
        // The calendar's own definition goes first. The built-in zones are then tried by libical's
        // form of TZID and after that by plain name, which also serves names whose definition
        // leaveOutStrangeZones() took out.
        icaltimezone *zone = icalcomponent_get_timezone(m_calendar, tzid);
        if (!zone)
            zone = icaltimezone_get_builtin_timezone_from_tzid(tzid);
        if (!zone)
            zone = icaltimezone_get_builtin_timezone(tzid);
        // A zone the file names but does not define, nor libical knows, is read as floating.
        time.zone = zone;
    }
    return time;
}

bool EventReader::check(icaltimetype time)
{
    if (isValidTime(time))
        return true;
    if (invalidText.isEmpty())
        invalidText = QString::fromUtf8(icaltime_as_ical_string(time));
    return false;
}

// Fills out from one VEVENT. An invalid time does not end the reading at once but is remembered in
// valid and returned at the end. An event without DTSTART counts as read and keeps its null start,
// by which readEvents() drops it.
bool EventReader::read(icalcomponent *event, ReadEvent *out)
{
    // An event without a start, as scheduling messages may hold, has no date to be shown on.
    icalproperty *startProperty = icalcomponent_get_first_property(event, ICAL_DTSTART_PROPERTY);
    if (!startProperty)
        return true;
    EventRecord &record = out->record;
    record.start = timeOf(startProperty, icalproperty_get_dtstart(startProperty), nullptr);
    bool valid = check(record.start);
    // An end, extra start or exception without a TZID is read in the zone of the start. With a
    // start at 09:00 in Berlin, a plain EXDATE of 09:00 thus means the same instant.
    const icaltimezone *zone = record.start.zone;

    if (const char *summary = icalcomponent_get_summary(event))
        record.summary = plainSummary(summary);
    if (const char *uid = icalcomponent_get_uid(event))
        out->uid = uid;
    out->cancelled = icalcomponent_get_status(event) == ICAL_STATUS_CANCELLED;

    icalproperty *endProperty = icalcomponent_get_first_property(event, ICAL_DTEND_PROPERTY);
    icalproperty *durationProperty
            = icalcomponent_get_first_property(event, ICAL_DURATION_PROPERTY);
    if (endProperty) {
        const icaltimetype end = timeOf(endProperty, icalproperty_get_dtend(endProperty), zone);
        // check() stands first so that it runs, and can note the text, even when valid is already
        // false. The length is computed only from times that passed.
        valid = check(end) && valid;
        record.length = valid ? lengthBetween(record.start, end) : 0;
    } else if (durationProperty) {
        record.length = lengthOf(record.start, icalproperty_get_duration(durationProperty));
    }
    // Brings a negative length up to 0, and an all-day event up to 1 day, as where DTSTART and
    // DTEND name the same date.
    record.length = qMax(record.length, qint64(record.allDay() ? 1 : 0));

    for (icalproperty *p = icalcomponent_get_first_property(event, ICAL_RRULE_PROPERTY); p;
         p = icalcomponent_get_next_property(event, ICAL_RRULE_PROPERTY)) {
        const icalrecurrencetype rule = icalproperty_get_rrule(p);
        // A rule without a frequency repeats nothing and is not kept.
        if (rule.freq != ICAL_NO_RECURRENCE)
            record.rules.push_back(rule);
    }
    for (icalproperty *p = icalcomponent_get_first_property(event, ICAL_RDATE_PROPERTY); p;
         p = icalcomponent_get_next_property(event, ICAL_RDATE_PROPERTY)) {
        // An RDATE holds either a plain time or a period, and the member that is not used is a
        // null time. A plain time leaves the length at -1, the event's own.
        const icaldatetimeperiodtype value = icalproperty_get_rdate(p);
        ExtraStart extra;
        if (!icaltime_is_null_time(value.time)) {
            extra.start = timeOf(p, value.time, zone);
        } else {
            extra.start = timeOf(p, value.period.start, zone);
            // A period gives its end or its duration; a null end means the duration counts.
            extra.length = icaltime_is_null_time(value.period.end)
                    ? lengthOf(extra.start, value.period.duration)
                    : lengthBetween(extra.start, timeOf(p, value.period.end, zone));
        }
        valid = check(extra.start) && valid;
        record.extraStarts.push_back(extra);
    }
    for (icalproperty *p = icalcomponent_get_first_property(event, ICAL_EXDATE_PROPERTY); p;
         p = icalcomponent_get_next_property(event, ICAL_EXDATE_PROPERTY)) {
        const icaltimetype excluded = timeOf(p, icalproperty_get_exdate(p), zone);
        valid = check(excluded) && valid;
        addException(record, excluded);
    }
    if (icalproperty *p = icalcomponent_get_first_property(event, ICAL_RECURRENCEID_PROPERTY)) {
        out->recurrenceId = timeOf(p, icalproperty_get_recurrenceid(p), zone);
        valid = check(out->recurrenceId) && valid;
    }
    return valid;
}

// Leaves out the rules of an event that libical cannot follow safely or that fall on no
// date, with a warning for each.
void leaveOutBadRules(EventRecord &record, const QString &path, QStringList &warnings)
{
    auto &rules = record.rules;
    // erase() returns the rule after the one removed, so the iterator is advanced by hand only for
    // rules that stay.
    for (auto rule = rules.begin(); rule != rules.end();) {
        const RuleProblem problem = ruleProblem(*rule, record.start);
        if (problem == RuleProblem::None) {
            ++rule;
            continue;
        }
        const QString text = ruleText(*rule);
        warnings << (problem == RuleProblem::Unsafe
                             ? EventCalendar::tr("%1: the repeat rule %2 of the event \"%3\" "
                                                 "cannot be followed safely and is left out.")
                             : EventCalendar::tr("%1: the repeat rule %2 of the event \"%3\" "
                                                 "falls on no date and is left out."))
                            .arg(path, text, record.name);
        rule = rules.erase(rule);
    }
}

// Takes out the time zones no real zone is like, before anything asks libical to expand them;
// times given in one are then read as in the built-in zone of its name, if there is one.
void leaveOutStrangeZones(icalcomponent *calendar, const QString &path, QStringList &warnings)
{
    // Collected first and removed afterwards: the first/next calls keep their place inside the
    // calendar, and removing a component during the walk would disturb it.
    std::vector<icalcomponent *> strange;
    for (icalcomponent *c = icalcomponent_get_first_component(calendar, ICAL_VTIMEZONE_COMPONENT);
         c; c = icalcomponent_get_next_component(calendar, ICAL_VTIMEZONE_COMPONENT)) {
        const QString problem = zoneProblem(c);
        if (problem.isEmpty())
            continue;
        const char *tzid = nullptr;
        if (icalproperty *p = icalcomponent_get_first_property(c, ICAL_TZID_PROPERTY))
            tzid = icalproperty_get_tzid(p);
        warnings << EventCalendar::tr("%1: the time zone %2 is left out: it has %3.")
                            .arg(path, QString::fromUtf8(tzid ? tzid : ""), problem);
        strange.push_back(c);
    }
    // Removing a zone from the calendar hands it over to this function. Freeing it while still
    // attached would leave the calendar with a pointer to it.
    for (icalcomponent *c : strange) {
        icalcomponent_remove_component(calendar, c);
        icalcomponent_free(c);
    }
}

// Frees what the records no longer need: everything but the time zones they point into.
void keepOnlyZones(icalcomponent *calendar)
{
    // Collected first here too, as the walk must not run over a list that is being changed.
    std::vector<icalcomponent *> done;
    for (icalcomponent *c = icalcomponent_get_first_component(calendar, ICAL_ANY_COMPONENT); c;
         c = icalcomponent_get_next_component(calendar, ICAL_ANY_COMPONENT)) {
        if (icalcomponent_isa(c) != ICAL_VTIMEZONE_COMPONENT)
            done.push_back(c);
    }
    for (icalcomponent *c : done) {
        icalcomponent_remove_component(calendar, c);
        icalcomponent_free(c);
    }
}

// Reads the events of one calendar into source. An event given again with a RECURRENCE-ID
// replaces that one start of the repeating event of the same UID.
bool readEvents(icalcomponent *calendar, CalendarSource &source, QString *invalidText,
                QStringList &warnings)
{
    // Works in passes, since an event may replace a start of a series that comes later in the
    // file. All events are read, then the series are indexed, then replaced starts become
    // exceptions, and last the finished records move to source.
    EventReader reader(calendar);
    std::vector<ReadEvent> events;
    for (icalcomponent *c = icalcomponent_get_first_component(calendar, ICAL_VEVENT_COMPONENT); c;
         c = icalcomponent_get_next_component(calendar, ICAL_VEVENT_COMPONENT)) {
        ReadEvent event;
        if (!reader.read(c, &event)) {
            *invalidText = reader.invalidText;
            return false;
        }
        if (!icaltime_is_null_time(event.record.start))
            events.push_back(std::move(event));
    }
    // Points into events, which must not grow or be reordered from here on. When a UID occurs
    // twice among the events without RECURRENCE-ID, the first one stands for the series.
    std::map<QByteArray, EventRecord *> series;
    for (ReadEvent &event : events) {
        if (icaltime_is_null_time(event.recurrenceId) && !event.uid.isEmpty())
            series.emplace(event.uid, &event.record);
    }
    for (ReadEvent &event : events) {
        if (icaltime_is_null_time(event.recurrenceId))
            continue;
        const auto master = series.find(event.uid);
        // Cancelled events take part here, as cancelling one start of a series works by excepting
        // it. Without a matching series the event simply stands alone.
        if (master != series.end())
            addException(*master->second, event.recurrenceId);
        // A replacement happens once, even where it carries a copy of the rules of its series.
        event.record.rules.clear();
        event.record.extraStarts.clear();
    }
    for (ReadEvent &event : events) {
        // Drops a cancelled series as a whole, while its replacements that are not cancelled
        // themselves stay.
        if (event.cancelled)
            continue;
        EventRecord &record = event.record;
        // Set before leaveOutBadRules(), which puts the name into its warnings.
        record.name = !record.summary.isEmpty() ? record.summary
                : !event.uid.isEmpty()          ? plainSummary(event.uid.constData())
                                                : EventCalendar::tr("(no title)");
        leaveOutBadRules(record, source.path, warnings);
        // Sorted for looking up, whatever their number.
        std::sort(record.exceptionInstants.begin(), record.exceptionInstants.end());
        std::sort(record.exceptionDays.begin(), record.exceptionDays.end());
        source.events.push_back(std::move(record));
    }
    return true;
}

// The whole file, unless it is larger than any calendar.
bool readLimited(QFile &file, QByteArray &data, bool *tooLarge)
{
    *tooLarge = false;
    // Spares reading a file that already reports too large a size. The return value tells only of
    // read errors, so this is true with tooLarge set.
    if (file.size() > maxCalendarFileBytes) {
        *tooLarge = true;
        return true;
    }
    constexpr qint64 chunk = qint64(1) << 20;
    data.reserve(file.size() + 1);
    for (;;) {
        // Asks for at most one byte beyond the limit, which is enough to tell a file of exactly
        // the limit from a larger one, even if the reported size was too small.
        const QByteArray part = file.read(qMin(chunk, maxCalendarFileBytes + 1 - data.size()));
        // An empty part means the end of the file or a failed read; only the error state tells
        // them apart.
        if (part.isEmpty())
            return file.error() == QFileDevice::NoError;
        data += part;
        if (data.size() > maxCalendarFileBytes) {
            *tooLarge = true;
            return true;
        }
    }
}

} // namespace

void CalendarSource::warnAbout(size_t event, const QString &message) const
{
    const std::lock_guard<std::mutex> lock(warningMutex);
    // The set grows to eleven events at most. The first ten give their own message, the eleventh
    // gives the note that no more follow, and after that the size test ends every call.
    if (warnedEvents.size() > size_t(maxWarningsPerFile) || !warnedEvents.insert(event).second)
        return;
    giveCalendarWarning(warnedEvents.size() <= size_t(maxWarningsPerFile)
                                ? message
                                : EventCalendar::tr("%1: further warnings are not shown.")
                                          .arg(path));
}

// Refuses a file as a whole or returns it complete. Warnings are collected along the way and
// passed on only at the end, so a refused file gives its error and no warnings.
std::shared_ptr<const CalendarSource> readCalendarFile(const QString &path, QString *error,
                                                       QStringList *warnings)
{
    const auto fail = [error](const QString &message) {
        if (error)
            *error = message;
        return nullptr;
    };
    if (path.isEmpty())
        return fail(EventCalendar::tr("No calendar file given: the file name is empty."));
    QFile file;
    switch (InputFile::open(file, path, nullptr)) {
    case InputFile::Status::Opened:
        break;
    case InputFile::Status::Missing:
        return fail(EventCalendar::tr("Calendar file %1 does not exist.").arg(path));
    case InputFile::Status::NotRegular:
        return fail(EventCalendar::tr("Calendar file %1 is a pipe, a device or a socket, not "
                                      "a file; it is not read.")
                            .arg(path));
    case InputFile::Status::Unreadable:
        return fail(EventCalendar::tr("Cannot read calendar file %1.").arg(path));
    }
    LineFeed feed;
    bool tooLarge = false;
    if (!readLimited(file, feed.data, &tooLarge))
        return fail(EventCalendar::tr("Cannot read calendar file %1.").arg(path));
    if (tooLarge)
        return fail(EventCalendar::tr("Calendar file %1 is larger than %2 MB, more than any "
                                      "calendar holds; it is not read.")
                            .arg(path)
                            .arg(maxCalendarFileBytes >> 20));
    // A UTF-8 byte order mark would stick to the first line, which parse() would then not
    // recognise as BEGIN:VCALENDAR.
    if (feed.data.startsWith("\xEF\xBB\xBF"))
        feed.data.remove(0, 3);

    Parsed parsed = parse(feed);
    // Lets go of the file's text, up to 64 MB, before the records are built; the parsed components
    // do not refer to it.
    feed = LineFeed();
    if (parsed.deepLine > 0)
        return fail(EventCalendar::tr("%1, line %2: the components nest more than %3 deep, "
                                      "deeper than any calendar; the file is not read.")
                            .arg(path)
                            .arg(parsed.deepLine)
                            .arg(maxNesting));
    if (parsed.badLine > 0 && !parsed.badName.isEmpty())
        return fail(EventCalendar::tr("%1, line %2: the %3 value cannot be read.")
                            .arg(path)
                            .arg(parsed.badLine)
                            .arg(QString::fromLatin1(parsed.badName)));
    if (parsed.badLine > 0)
        return fail(EventCalendar::tr("%1, line %2: not an iCalendar line.")
                            .arg(path)
                            .arg(parsed.badLine));
    if (parsed.unclosedLine > 0)
        return fail(EventCalendar::tr("%1, line %2: the file ends before the calendar does.")
                            .arg(path)
                            .arg(parsed.unclosedLine));
    // An empty file ends up here as well, as it has no line that could be named.
    if (!parsed.isCalendar || parsed.calendars.empty())
        return fail(EventCalendar::tr("%1 is not an iCalendar file.").arg(path));

    auto source = std::make_shared<CalendarSource>();
    source->path = path;
    source->calendars = std::move(parsed.calendars);
    QStringList given;
    for (const auto &calendar : source->calendars) {
        // Has to come before readEvents(), which looks up zones in the calendar and stores
        // pointers to them in the records.
        leaveOutStrangeZones(calendar.get(), path, given);
        QString invalidText;
        // One invalid date refuses the whole file, including calendars already read from it.
        if (!readEvents(calendar.get(), *source, &invalidText, given))
            return fail(EventCalendar::tr("%1: %2 is not a valid date or time.")
                                .arg(path, invalidText));
        keepOnlyZones(calendar.get());
    }
    // With 13 warnings, 10 stay and an eleventh entry says that there are 3 more.
    if (given.size() > maxWarningsPerFile) {
        const int more = int(given.size()) - maxWarningsPerFile;
        given.erase(given.begin() + maxWarningsPerFile, given.end());
        given << EventCalendar::tr("%1: %n more warnings like these.", nullptr, more).arg(path);
    }
    for (const QString &warning : given) {
        if (warnings)
            *warnings << warning;
        else
            giveCalendarWarning(warning);
    }
    return source;
}
