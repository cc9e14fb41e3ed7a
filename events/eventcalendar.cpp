// SPDX-License-Identifier: GPL-3.0-or-later
#include "events/eventcalendar.h"
#include "events/calendarsource.h"
#include "events/eventexpansion.h"

#include <QDateTime>
#include <QFileInfo>
#include <QRegularExpression>

#include <algorithm>
#include <mutex>

namespace {

// A file as read, and what tells whether it changed since.
struct ReadFile
{
    // As given by the user, and compared as well: the source carries this path in its messages, so
    // the same file under another path is read anew.
    QString path;
    QString canonicalPath;
    qint64 size;
    QDateTime modified;
    // Changes even when a file is rewritten with its old size and modification time restored.
    QDateTime changed;
    // Weak, so that remembering a file does not keep it in memory once no calendar uses it.
    std::weak_ptr<const CalendarSource> source;

    bool isFile(const QString &given, const QFileInfo &info) const
    {
        return path == given && canonicalPath == info.canonicalFilePath()
                && size == info.size() && modified == info.lastModified()
                && changed == info.metadataChangeTime();
    }
};

// Guards readFiles, which all EventCalendar objects of the process share.
std::mutex readFilesMutex;
std::vector<ReadFile> readFiles;

std::shared_ptr<const CalendarSource> alreadyRead(const QString &path, const QFileInfo &info)
{
    const std::lock_guard<std::mutex> lock(readFilesMutex);
    // Entries whose source is gone are cleared at each lookup, which keeps the list from growing
    // with files no longer used.
    readFiles.erase(std::remove_if(readFiles.begin(), readFiles.end(),
                                   [](const ReadFile &file) { return file.source.expired(); }),
                    readFiles.end());
    for (const ReadFile &file : readFiles) {
        // May still give null if the last owner let go since the clearing above; addFile() then
        // reads the file again.
        if (file.isFile(path, info))
            return file.source.lock();
    }
    return nullptr;
}

void remember(const QString &path, const QFileInfo &info,
              const std::shared_ptr<const CalendarSource> &source)
{
    const std::lock_guard<std::mutex> lock(readFilesMutex);
    readFiles.push_back({ path, info.canonicalFilePath(), info.size(), info.lastModified(),
                          info.metadataChangeTime(), source });
}

} // namespace

void giveCalendarWarning(const QString &message)
{
    qWarning("%s: %s", qUtf8Printable(QCoreApplication::applicationName()),
             qUtf8Printable(message));
}

EventCalendar::EventCalendar()
    : m_zone(QTimeZone::systemTimeZone())
{
}

bool EventCalendar::addFile(const QString &path, QString *error, QStringList *warnings)
{
    // Only regular files are known by their size and times; devices and pipes are read anew.
    const QFileInfo info(path);
    // Empty for anything but an existing regular file, which skips both the check for duplicates
    // and the remembered files below.
    const QString canonical = info.isFile() ? info.canonicalFilePath() : QString();
    if (!canonical.isEmpty()) {
        // A file already in this calendar, even through a link, is a success without a second
        // copy, so its events do not show twice.
        for (const auto &source : m_sources) {
            if (QFileInfo(source->path).canonicalFilePath() == canonical)
                return true;
        }
    }
    // A remembered file comes without its warnings, which are given only when the file is really
    // read.
    std::shared_ptr<const CalendarSource> source =
            canonical.isEmpty() ? nullptr : alreadyRead(path, info);
    if (!source) {
        source = readCalendarFile(path, error, warnings);
        if (!source)
            return false;
        if (!canonical.isEmpty())
            remember(path, info, source);
    }
    m_sources.push_back(std::move(source));
    // Events of the new file would otherwise be missing from the dates already expanded.
    if (m_expansion)
        expand(m_expansion->from, m_expansion->to);
    return true;
}

int EventCalendar::fileCount() const
{
    return int(m_sources.size());
}

void EventCalendar::setTimeZone(const QTimeZone &zone)
{
    // An invalid zone stands for the system's. The occurrences are laid out by zone, so an
    // existing expansion is made again for the same dates.
    m_zone = zone.isValid() ? zone : QTimeZone::systemTimeZone();
    if (m_expansion)
        expand(m_expansion->from, m_expansion->to);
}

QTimeZone EventCalendar::timeZone() const
{
    return m_zone;
}

QTimeZone EventCalendar::timeZoneNamed(const QString &name, QString *error)
{
    const QByteArray id = name.toUtf8();
    // Qt's list of zones leaves out some that the system's database holds (Etc/GMT-14);
    // a name shaped like a zone's is asked of the database itself, and a name that could
    // lead out of it ("..") is not.
    static const QRegularExpression zoneName(
            QStringLiteral("^[A-Za-z][A-Za-z0-9_+-]*(/[A-Za-z0-9_+-]+)*$"));
    // Passing either test only allows the question; whether the zone exists is decided by
    // isValid(). "Etc/GMT-14" fits the pattern, while "../x" fails at its first character.
    if (QTimeZone::isTimeZoneIdAvailable(id) || zoneName.match(name).hasMatch()) {
        const QTimeZone zone(id);
        if (zone.isValid())
            return zone;
    }
    if (error)
        *error = tr("Unknown time zone %1: give a name such as Europe/Berlin.").arg(name);
    return QTimeZone();
}

void EventCalendar::expand(QDate from, QDate to)
{
    // Replaces the earlier expansion as a whole, so pointers to its days must not be kept across
    // this call.
    m_expansion = expandEvents(m_sources, m_zone, from, to, tr("(no title)"));
}

QDate EventCalendar::expandedFrom() const
{
    return m_expansion ? m_expansion->from : QDate();
}

QDate EventCalendar::expandedTo() const
{
    return m_expansion ? m_expansion->to : QDate();
}

QList<EventOccurrence> EventCalendar::occurrencesOn(QDate date) const
{
    // Before the first expand() there is nothing to look in, and any date gives an empty list.
    const EventDay *day = m_expansion ? m_expansion->day(date) : nullptr;
    return day ? day->occurrences : QList<EventOccurrence>();
}

bool EventCalendar::hasAllDayEvent(QDate date) const
{
    const EventDay *day = m_expansion ? m_expansion->day(date) : nullptr;
    return day && day->hasAllDay;
}

bool EventCalendar::hasEvent(QDate date) const
{
    return m_expansion && m_expansion->day(date);
}
