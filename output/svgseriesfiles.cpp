// SPDX-License-Identifier: GPL-3.0-or-later
#include "output/svgseriesfiles.h"

#include <QSet>

#include <algorithm>
#include <set>
#include <cerrno>

#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The folder part of name, with its slash, as the name gives it.
QString folderPart(const QString &name)
{
    // Without a slash lastIndexOf() gives -1, so the folder part is empty; "a/b" gives "a/".
    return name.left(name.lastIndexOf(QLatin1Char('/')) + 1);
}

// Whether fileName is a page of a series of base (a name without folder): BASE.NNN.SUFFIX with
// at least three digits.
bool isSeriesPage(const QByteArray &fileName, const QByteArray &base, const QString &ending)
{
    const QByteArray suffix = '.' + encodeFileName(ending);
    if (!fileName.startsWith(base + '.') || !fileName.endsWith(suffix))
        return false;
    // With the base "cal", the name "cal.012.svg" has 11 bytes; less 3 for the base, 1 for the dot
    // and 4 for ".svg", that leaves the 3 of "012".
    const QByteArray number
            = fileName.mid(base.size() + 1, fileName.size() - base.size() - 1 - suffix.size());
    return number.size() >= 3
            && std::all_of(number.begin(), number.end(),
                           [](char c) { return c >= '0' && c <= '9'; });
}

} // namespace

SvgSeriesFiles::SvgSeriesFiles(const QString &baseName, const QString &suffix)
    : baseName(baseName), suffix(suffix)
{
}

SvgSeriesFiles::~SvgSeriesFiles()
{
    discard();
}

QString SvgSeriesFiles::fileName(const QString &baseName, int number, int count,
                                 const QString &suffix)
{
    // The last number sets the width: 1000 pages end at 999 and keep three digits, 1001 pages end
    // at 1000 and all get four.
    const int digits = qMax(3, int(QString::number(qMax(0, count - 1)).size()));
    // The base name stays outside the pattern, so a "%1" in it is not taken for a place marker.
    return baseName
            + QStringLiteral(".%1.%2").arg(number, digits, 10, QLatin1Char('0')).arg(suffix);
}

QStringList SvgSeriesFiles::existingPages(const QString &baseName, const QString &suffix)
{
    const QByteArray baseBytes = encodeFileName(baseName);
    const qsizetype slash = baseBytes.lastIndexOf('/');
    const QByteArray folder = slash < 0 ? QByteArrayLiteral(".")
            : slash == 0                ? QByteArrayLiteral("/")
                                        : baseBytes.left(slash);
    const QByteArray base = baseBytes.mid(slash + 1);
    QStringList pages;
    DIR *dir = ::opendir(folder.constData());
    if (!dir)
        return pages;
    while (const dirent *entry = ::readdir(dir)) {
        const QByteArray name(entry->d_name);
        struct stat info
        {
        };
        // The name is tested first, so only matching entries cost an lstat(). That call does not
        // follow links, so a link counts even when it leads nowhere.
        if (isSeriesPage(name, base, suffix)
            && ::lstat((folder + '/' + name).constData(), &info) == 0
            && (S_ISREG(info.st_mode) || S_ISLNK(info.st_mode)))
            pages << folderPart(baseName) + decodeFileName(name);
    }
    ::closedir(dir);
    pages.sort();
    return pages;
}

bool SvgSeriesFiles::start(int fileCount)
{
    discard();
    count = fileCount;
    leftOver.clear();
    const QString reason = SafeOutputFile::unusableTarget(baseName);
    if (!reason.isEmpty())
        return fail(baseName, reason);
    if (SaveInterruption::signal())
        return fail(baseName, SaveInterruption::reason());
    // A name taken by a folder or a device would stop the series half replaced.
    QSet<QByteArray> pages;
    for (int i = 0; i < count; ++i) {
        const QString target = fileName(baseName, i, count, suffix);
        const QByteArray targetBytes = encodeFileName(target);
        pages.insert(targetBytes.mid(targetBytes.lastIndexOf('/') + 1));
        struct stat info {};
        // stat() follows links, so a link to a folder is refused and a link to a regular file
        // passes. A name that does not exist makes stat() fail and is free to take.
        if (::stat(targetBytes.constData(), &info) == 0 && !S_ISREG(info.st_mode))
            return fail(target, tr("the name is taken by something that is not a file"));
    }

    const QByteArray baseBytes = encodeFileName(baseName);
    const qsizetype slash = baseBytes.lastIndexOf('/');
    const QByteArray folder = slash < 0 ? QByteArrayLiteral(".")
            : slash == 0                ? QByteArrayLiteral("/")
                                        : baseBytes.left(slash);
    const QByteArray base = baseBytes.mid(slash + 1);
    StagedFile::removeStale(folder, [this, &base](const QByteArray &name) {
        return isSeriesPage(name, base, suffix);
    });
    DIR *dir = ::opendir(folder.constData());
    // A folder that cannot be listed does not fail the start; no pages are then noted as left
    // over.
    if (!dir)
        return true;
    while (const dirent *entry = ::readdir(dir)) {
        const QByteArray name(entry->d_name);
        // After a series of five pages, a new one of three leaves over 003 and 004.
        if (!isSeriesPage(name, base, suffix) || pages.contains(name))
            continue;
        // A folder of that name is not a page; a link is removed, not what it leads to.
        struct stat info {};
        if (::lstat((folder + '/' + name).constData(), &info) == 0
            && (S_ISREG(info.st_mode) || S_ISLNK(info.st_mode)))
            leftOver << folderPart(baseName) + decodeFileName(name);
    }
    ::closedir(dir);
    leftOver.sort();
    return true;
}

bool SvgSeriesFiles::write(int number, const QByteArray &bytes)
{
    const QString target = fileName(baseName, number, count, suffix);
    StagedFile file;
    // The chain stops at the first step that fails, and file then goes out of scope without being
    // staged.
    if (!file.create(encodeFileName(target), false) || !file.write(bytes.constData(), bytes.size())
        || !file.close(true))
        return fail(target, file.errorString());
    // commit() takes the index in staged for the page number, so pages must be written from 0 on
    // without gaps.
    staged.push_back(std::move(file));
    return true;
}

bool SvgSeriesFiles::commit()
{
    // The last point at which a signal stops the save, while no target has been touched yet.
    if (SaveInterruption::signal())
        return fail(baseName, SaveInterruption::reason());
    // From the first rename on, the series is finished whatever comes: a signal waits, and
    // a failure puts back the pages already replaced.
    const SaveInterruption::Held held;
    struct Replaced
    {
        QByteArray target;
        QByteArray kept;
    };
    std::vector<Replaced> replaced;
    std::set<QByteArray> folders;
    for (size_t i = 0; i < staged.size(); ++i) {
        QByteArray kept;
        if (!staged[i].replaceTargetKeeping(&kept)) {
            QString reason = staged[i].errorString();
            bool restored = true;
            // The latest replacement is undone first. putBack() stands to the left of && so that
            // it still runs for the remaining pages after one has failed.
            for (auto page = replaced.rbegin(); page != replaced.rend(); ++page)
                restored = StagedFile::putBack(page->target, page->kept) && restored;
            // Restoring can fail only when i is at least 1, since nothing was replaced before page
            // 0, so i - 1 names a real page.
            reason = restored
                    ? tr("%1; the folder holds the earlier series as it was").arg(reason)
                    : tr("%1; putting back the earlier pages failed too, so the folder holds "
                         "new pages up to %2 and earlier ones after it")
                              .arg(reason, fileName(baseName, int(i) - 1, count, suffix));
            staged.clear();
            return fail(fileName(baseName, int(i), count, suffix), reason);
        }
        replaced.push_back({ staged[i].targetName(), kept });
        // A page that is a link is replaced where it leads, so the targets may lie in several
        // folders; the set holds each once for the syncing below.
        folders.insert(staged[i].targetFolder());
    }
    staged.clear();
    // The earlier pages are kept until the last replacement has succeeded, because putting them
    // back needs them. An empty name means there is none to remove.
    for (const Replaced &page : replaced) {
        if (!page.kept.isEmpty())
            ::unlink(page.kept.constData());
    }
    // Only once the whole new series is in place: a failed save keeps the old one complete.
    for (const QString &page : std::as_const(leftOver)) {
        // A page that is already gone counts as removed.
        if (::unlink(encodeFileName(page).constData()) == 0 || errno == ENOENT)
            continue;
        const QString reason = qt_error_string(errno);
        return fail(page,
                    tr("the new series is in place, but this page of an earlier series could "
                       "not be removed: %1")
                            .arg(reason));
    }
    leftOver.clear();
    // Left-over pages were removed from this folder, which need not be among the targets' folders
    // when the pages are links.
    folders.insert(folder());
    for (const QByteArray &name : folders) {
        QString reason;
        if (!StagedFile::syncFolder(name, &reason))
            return fail(baseName,
                        tr("the new series is in place, but the system could not make it "
                           "last: %1")
                                .arg(reason));
    }
    return true;
}

QByteArray SvgSeriesFiles::folder() const
{
    const QByteArray baseBytes = encodeFileName(baseName);
    const qsizetype slash = baseBytes.lastIndexOf('/');
    // "cal" gives ".", "/cal" gives "/" and "out/cal" gives "out"; without the middle case a base
    // in the root would give an empty name.
    return slash < 0 ? QByteArrayLiteral(".")
            : slash == 0 ? QByteArrayLiteral("/")
                         : baseBytes.left(slash);
}

void SvgSeriesFiles::discard()
{
    // After a successful commit() nothing is staged any more, so the destructor's call leaves the
    // new series alone.
    staged.clear();
}

bool SvgSeriesFiles::fail(const QString &file, const QString &reason)
{
    // Keeps the file and the reason for the caller to ask for; the constant false lets a method
    // report and return in one statement.
    failedFile = file;
    failureReason = reason;
    return false;
}
