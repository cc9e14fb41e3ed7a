// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/safefile.h"

#include <QIODevice>
#include <QRandomGenerator>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <csignal>
#include <limits>
#include <utility>

#include <dirent.h>
#include <pthread.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

namespace {

// The length of the valid UTF-8 sequence at data, or 0 when none starts there.
int utf8Length(const uchar *data, qsizetype size)
{
    const uchar first = data[0];
    if (first < 0x80)
        return 1;
    int length = 0;
    uchar low = 0x80;
    uchar high = 0xBF;
    if (first >= 0xC2 && first <= 0xDF) {
        length = 2;
    } else if (first >= 0xE0 && first <= 0xEF) {
        length = 3;
        low = first == 0xE0 ? 0xA0 : 0x80;
        high = first == 0xED ? 0x9F : 0xBF;
    } else if (first >= 0xF0 && first <= 0xF4) {
        length = 4;
        low = first == 0xF0 ? 0x90 : 0x80;
        high = first == 0xF4 ? 0x8F : 0xBF;
    } else {
        return 0;
    }
    if (size < length || data[1] < low || data[1] > high)
        return 0;
    for (int i = 2; i < length; ++i) {
        if (data[i] < 0x80 || data[i] > 0xBF)
            return 0;
    }
    return length;
}

constexpr char16_t escapedByte = 0xDC00;

bool isEscapedByte(QChar c)
{
    return c.unicode() >= escapedByte + 0x80 && c.unicode() <= escapedByte + 0xFF;
}

std::atomic<std::sig_atomic_t> notedSignal { 0 };
std::atomic<std::sig_atomic_t> repeatedSignals { 0 };
// Staged files that have begun and not yet replaced their targets or been dropped.
std::atomic<int> openSaves { 0 };
// Commits under way: a signal then only waits for the commit to end.
std::atomic<int> heldCommits { 0 };
static_assert(std::atomic<std::sig_atomic_t>::is_always_lock_free);
static_assert(std::atomic<int>::is_always_lock_free);

void endNow(int number)
{
    // The signal is blocked in its handler, so the raised one is taken with the default
    // action on return.
    ::signal(number, SIG_DFL);
    ::raise(number);
}

void noteSignal(int number)
{
    // Outside a save nothing is half written: the program ends at once, whatever it is
    // reading or drawing. A save stops at its next step and removes its temporary files. A
    // hang-up often comes twice, from the terminal and from the shell, so only the third
    // signal ends a save at once.
    if (openSaves.load() == 0 && heldCommits.load() == 0) {
        notedSignal = number;
        endNow(number);
        return;
    }
    if (notedSignal.exchange(number) != 0 && ++repeatedSignals >= 2 && heldCommits.load() == 0)
        endNow(number);
}

constexpr int interruptingSignals[] = { SIGINT, SIGTERM, SIGHUP };

// Faults the tests ask for: space left on the file systems (-1: no limit), and the error
// closing a file reports (0: none).
std::atomic<qint64> simulatedSpace { -1 };
std::atomic<int> simulatedCloseError { 0 };

ssize_t writeSome(int fd, const char *data, size_t size)
{
    const qint64 space = simulatedSpace.load();
    if (space < 0)
        return ::write(fd, data, size);
    if (space == 0) {
        errno = ENOSPC;
        return -1;
    }
    const ssize_t written = ::write(fd, data, std::min(size, size_t(space)));
    if (written > 0)
        simulatedSpace -= written;
    return written;
}

QByteArray folderOf(const QByteArray &path)
{
    const qsizetype slash = path.lastIndexOf('/');
    if (slash < 0)
        return QByteArrayLiteral(".");
    return slash == 0 ? QByteArrayLiteral("/") : path.left(slash);
}

QByteArray fileNameOf(const QByteArray &path)
{
    return path.mid(path.lastIndexOf('/') + 1);
}

// Whether the kernel's rule for shared folders lets a link be followed: in a folder that
// everyone may write to and only owners may delete from (such as /tmp), a link counts only
// when it belongs to this user or to the folder's owner, so that no other user can send a
// save to a file of their choosing.
bool mayFollow(const QByteArray &link, const struct stat &linkInfo)
{
    struct stat folder {};
    if (::stat(folderOf(link).constData(), &folder) != 0)
        return false;
    if (!(folder.st_mode & S_ISVTX) || !(folder.st_mode & S_IWOTH))
        return true;
    return linkInfo.st_uid == ::geteuid() || linkInfo.st_uid == folder.st_uid;
}

enum class Chain { File, Loop, Refused };

// The file a chain of symbolic links from path leads to, which need not exist. A chain that
// does not end, or passes a link that may not be followed, leads nowhere.
Chain followLinks(const QByteArray &path, QByteArray *file)
{
    QByteArray current = path;
    // As many links as the kernel follows in one name.
    for (int depth = 0; depth <= 40; ++depth) {
        struct stat info {};
        if (::lstat(current.constData(), &info) != 0 || !S_ISLNK(info.st_mode)) {
            *file = current;
            return Chain::File;
        }
        if (!mayFollow(current, info))
            return Chain::Refused;
        QByteArray link(qsizetype(info.st_size) + 1, Qt::Uninitialized);
        const ssize_t length = ::readlink(current.constData(), link.data(), size_t(link.size()));
        if (length <= 0 || length >= link.size())
            return Chain::Loop;
        link.truncate(length);
        current = link.startsWith('/') ? link : folderOf(current) + '/' + link;
    }
    return Chain::Loop;
}

// Failures the tests ask syncing a file or a folder to report (0: none).
std::atomic<int> simulatedSyncError { 0 };
std::atomic<int> simulatedFolderSyncError { 0 };

// The renames that succeed before one fails with simulatedRenameError (-1: none fails).
std::atomic<int> renamesBeforeFault { -1 };
std::atomic<int> simulatedRenameError { 0 };

int renameFile(const QByteArray &from, const QByteArray &to)
{
    if (renamesBeforeFault.load() >= 0 && renamesBeforeFault-- == 0) {
        errno = simulatedRenameError.load();
        return -1;
    }
    return ::rename(from.constData(), to.constData());
}

// Makes a file's bytes, or the names in a folder, durable: 0, or the error. File systems that
// cannot sync have nothing to report.
int syncDescriptor(int fd, bool folder)
{
    if (const int simulated = (folder ? simulatedFolderSyncError : simulatedSyncError).load())
        return simulated;
    if (::fsync(fd) == 0 || errno == EINVAL || errno == ENOTSUP || errno == ENOSYS)
        return 0;
    return errno;
}

const QByteArray temporaryMarker = QByteArrayLiteral(".tessarays-");
constexpr int randomLength = 6;
// Target names are shortened in temporary names to keep those within the length of a name.
constexpr qsizetype longestNamePart = 200;

QByteArray temporaryName(const QByteArray &target)
{
    static const char letters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    QByteArray random(randomLength, Qt::Uninitialized);
    for (char &c : random)
        c = letters[QRandomGenerator::global()->bounded(int(sizeof letters) - 1)];
    return folderOf(target) + "/." + fileNameOf(target).left(longestNamePart) + temporaryMarker
            + QByteArray::number(qint64(::getpid())) + '-' + random;
}

bool allDigits(const QByteArray &text)
{
    return !text.isEmpty()
            && std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

bool ownerGone(const QByteArray &pidText)
{
    bool ok = false;
    const qint64 pid = pidText.toLongLong(&ok);
    if (!ok || pid <= 0 || pid > std::numeric_limits<pid_t>::max())
        return true;
    if (pid == ::getpid())
        return true;
    return ::kill(pid_t(pid), 0) != 0 && errno == ESRCH;
}

#ifdef O_TMPFILE
QByteArray descriptorPath(int fd)
{
    return QByteArrayLiteral("/proc/self/fd/") + QByteArray::number(fd);
}
#endif

} // namespace

QString decodeFileName(const QByteArray &bytes)
{
    QString name;
    name.reserve(bytes.size());
    const auto *data = reinterpret_cast<const uchar *>(bytes.constData());
    qsizetype runStart = 0;
    qsizetype i = 0;
    while (i < bytes.size()) {
        const int length = utf8Length(data + i, bytes.size() - i);
        if (length > 0) {
            i += length;
            continue;
        }
        name += QString::fromUtf8(bytes.constData() + runStart, i - runStart);
        name += QChar(char16_t(escapedByte + data[i]));
        runStart = ++i;
    }
    name += QString::fromUtf8(bytes.constData() + runStart, bytes.size() - runStart);
    return name;
}

QByteArray encodeFileName(const QString &name)
{
    QByteArray bytes;
    bytes.reserve(name.size());
    qsizetype runStart = 0;
    for (qsizetype i = 0; i < name.size(); ++i) {
        // The second half of a pair of surrogates is a character of its own.
        if (!isEscapedByte(name.at(i)) || (i > 0 && name.at(i - 1).isHighSurrogate()))
            continue;
        bytes += QStringView(name).mid(runStart, i - runStart).toUtf8();
        bytes += char(name.at(i).unicode() - escapedByte);
        runStart = i + 1;
    }
    bytes += QStringView(name).mid(runStart).toUtf8();
    return bytes;
}

void SaveInterruption::install()
{
    for (const int number : interruptingSignals) {
        struct sigaction current {};
        if (::sigaction(number, nullptr, &current) != 0 || current.sa_handler == SIG_IGN)
            continue;
        struct sigaction action {};
        action.sa_handler = noteSignal;
        sigemptyset(&action.sa_mask);
        // No SA_RESTART: a save waiting to open a pipe nobody reads wakes up and stops.
        action.sa_flags = 0;
        ::sigaction(number, &action, nullptr);
    }
}

int SaveInterruption::signal()
{
    return notedSignal.load(std::memory_order_relaxed);
}

QString SaveInterruption::reason()
{
    const int number = signal();
    const QString name = number == SIGINT ? QStringLiteral("SIGINT")
            : number == SIGTERM           ? QStringLiteral("SIGTERM")
                                          : QStringLiteral("SIGHUP");
    return QCoreApplication::translate("SaveInterruption", "the save was interrupted by %1")
            .arg(name);
}

void SaveInterruption::reset()
{
    for (const int number : interruptingSignals) {
        struct sigaction current {};
        if (::sigaction(number, nullptr, &current) == 0 && current.sa_handler == noteSignal)
            ::signal(number, SIG_DFL);
    }
    notedSignal = 0;
    repeatedSignals = 0;
}

StagedFile::StagedFile(StagedFile &&other) noexcept
    : fd(std::exchange(other.fd, -1))
    , direct(std::exchange(other.direct, false))
    , counted(std::exchange(other.counted, false))
    , target(std::move(other.target))
    , temporary(std::exchange(other.temporary, QByteArray()))
    , error(std::move(other.error))
{
}

StagedFile &StagedFile::operator=(StagedFile &&other) noexcept
{
    if (this != &other) {
        remove();
        fd = std::exchange(other.fd, -1);
        direct = std::exchange(other.direct, false);
        counted = std::exchange(other.counted, false);
        target = std::move(other.target);
        temporary = std::exchange(other.temporary, QByteArray());
        error = std::move(other.error);
    }
    return *this;
}

StagedFile::~StagedFile()
{
    remove();
}

bool StagedFile::create(const QByteArray &targetName, bool anonymous)
{
    remove();
    error.clear();
    counted = true;
    ++openSaves;
    if (SaveInterruption::signal())
        return fail(SaveInterruption::reason());
    switch (followLinks(targetName, &target)) {
    case Chain::File:
        break;
    case Chain::Loop:
        return fail(tr("the name is a link that leads round in a loop or through too many "
                       "links"));
    case Chain::Refused:
        return fail(tr("the name is a link that another user put in a folder everyone can "
                       "write to; it is not followed and nothing is written"));
    }
    struct stat info {};
    const bool exists = ::stat(target.constData(), &info) == 0;
    if (exists && !S_ISREG(info.st_mode)) {
        do {
            fd = ::open(target.constData(), O_WRONLY | O_CLOEXEC | O_NOCTTY | O_NOFOLLOW);
        } while (fd < 0 && errno == EINTR && !SaveInterruption::signal());
        if (fd < 0)
            return errno == EINTR ? fail(SaveInterruption::reason()) : fail(errno);
        direct = true;
        return true;
    }
    // A new file gets the permissions the umask leaves; a replaced one keeps its own.
    const mode_t mode = exists ? 0600 : 0666;
#ifdef O_TMPFILE
    if (anonymous) {
        fd = ::open(folderOf(target).constData(), O_TMPFILE | O_WRONLY | O_CLOEXEC, mode);
        if (fd >= 0 && ::access(descriptorPath(fd).constData(), F_OK) != 0) {
            ::close(fd);
            fd = -1;
        }
    }
#else
    Q_UNUSED(anonymous);
#endif
    for (int attempt = 0; fd < 0 && attempt < 100; ++attempt) {
        temporary = temporaryName(target);
        fd = ::open(temporary.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
        if (fd < 0) {
            const int reason = errno;
            temporary.clear();
            if (reason != EEXIST)
                return fail(reason);
        }
    }
    if (fd < 0)
        return fail(EEXIST);
    // A replaced file keeps its owner and group where this process may give them (root
    // saving over another user's file), as well as its permissions where the file system
    // keeps them. Ownership goes first: changing it may clear the set-id bits.
    if (exists) {
        (void)::fchown(fd, info.st_uid, info.st_gid);
        (void)::fchmod(fd, info.st_mode & 07777);
    }
    return true;
}

bool StagedFile::write(const char *data, qint64 size)
{
    if (fd < 0)
        return fail(tr("the file is not open"));
    while (size > 0) {
        if (SaveInterruption::signal())
            return fail(SaveInterruption::reason());
        const ssize_t written = writeSome(fd, data, size_t(std::min<qint64>(size, 1 << 30)));
        if (written < 0) {
            if (errno == EINTR)
                continue;
            return fail(errno);
        }
        if (written == 0)
            return fail(ENOSPC);
        data += written;
        size -= written;
    }
    return true;
}

bool StagedFile::close(bool sync)
{
    if (fd < 0)
        return error.isEmpty();
    // Devices and pipes cannot be synced, and a file system that cannot sync has nothing to
    // report; any other failure means the bytes may not be on the disk.
    if (sync && !direct) {
        if (const int reason = syncDescriptor(fd, false))
            return fail(reason);
    }
    if (const int simulated = simulatedCloseError.load())
        return fail(simulated);
#ifdef O_TMPFILE
    for (int attempt = 0; !direct && temporary.isEmpty() && attempt < 100; ++attempt) {
        temporary = temporaryName(target);
        if (::linkat(AT_FDCWD, descriptorPath(fd).constData(), AT_FDCWD, temporary.constData(),
                     AT_SYMLINK_FOLLOW)
            == 0)
            break;
        const int reason = errno;
        temporary.clear();
        if (reason != EEXIST)
            return fail(reason);
    }
#endif
    const int result = ::close(std::exchange(fd, -1));
    // After EINTR the descriptor is closed on Linux and nothing is known to be lost.
    if (result != 0 && errno != EINTR)
        return fail(errno);
    if (!direct && temporary.isEmpty())
        return fail(EEXIST);
    return true;
}

bool StagedFile::replaceTarget(bool durable)
{
    if (fd >= 0 && !close(false))
        return false;
    if (direct) {
        direct = false;
        done();
        return true;
    }
    if (temporary.isEmpty())
        return fail(tr("the file is not open"));
    if (SaveInterruption::signal())
        return fail(SaveInterruption::reason());
    // rename(2) replaces the target in one step.
    if (renameFile(temporary, target) != 0)
        return fail(errno);
    temporary.clear();
    done();
    QString reason;
    if (durable && !syncFolder(folderOf(target), &reason))
        return fail(reason);
    return true;
}

bool StagedFile::replaceTargetKeeping(QByteArray *kept)
{
    kept->clear();
    if (fd >= 0 && !close(false))
        return false;
    if (direct || temporary.isEmpty())
        return fail(tr("the file is not open"));
    struct stat info {};
    if (::lstat(target.constData(), &info) == 0) {
        // A second name for the old file keeps the target in place throughout; where the
        // file system has no hard links, the old file moves aside instead.
        bool linked = false;
        for (int attempt = 0; attempt < 100 && kept->isEmpty(); ++attempt) {
            const QByteArray name = temporaryName(target);
            if (::link(target.constData(), name.constData()) == 0) {
                *kept = name;
                linked = true;
            } else if (errno != EEXIST) {
                if (::rename(target.constData(), name.constData()) != 0)
                    return fail(errno);
                *kept = name;
            }
        }
        if (kept->isEmpty())
            return fail(EEXIST);
        if (renameFile(temporary, target) != 0) {
            const int reason = errno;
            if (!linked)
                (void)::rename(kept->constData(), target.constData());
            else
                ::unlink(kept->constData());
            kept->clear();
            return fail(reason);
        }
    } else if (renameFile(temporary, target) != 0) {
        return fail(errno);
    }
    temporary.clear();
    done();
    return true;
}

bool StagedFile::putBack(const QByteArray &target, const QByteArray &kept)
{
    if (kept.isEmpty())
        return ::unlink(target.constData()) == 0 || errno == ENOENT;
    return ::rename(kept.constData(), target.constData()) == 0;
}

void StagedFile::simulateRenameFault(int renamesBefore, int errorNumber)
{
    simulatedRenameError = errorNumber;
    renamesBeforeFault = renamesBefore;
}

SaveInterruption::Held::Held()
{
    ++heldCommits;
    sigset_t held;
    sigemptyset(&held);
    for (const int number : interruptingSignals)
        sigaddset(&held, number);
    ::pthread_sigmask(SIG_BLOCK, &held, &previous);
}

SaveInterruption::Held::~Held()
{
    ::pthread_sigmask(SIG_SETMASK, &previous, nullptr);
    --heldCommits;
}

void StagedFile::remove()
{
    if (fd >= 0)
        ::close(std::exchange(fd, -1));
    if (!temporary.isEmpty())
        ::unlink(temporary.constData());
    temporary.clear();
    direct = false;
    done();
}

void StagedFile::done()
{
    if (std::exchange(counted, false))
        --openSaves;
}

QByteArray StagedFile::targetFolder() const
{
    return folderOf(target);
}

bool StagedFile::syncFolder(const QByteArray &folder, QString *reason)
{
    const int fd = ::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    // A folder that cannot be opened for reading cannot be synced by this process either;
    // the rename in it stands.
    if (fd < 0)
        return true;
    const int error = syncDescriptor(fd, true);
    ::close(fd);
    if (error && reason)
        *reason = qt_error_string(error);
    return error == 0;
}

void StagedFile::removeStale(const QByteArray &folder,
                             const std::function<bool(const QByteArray &)> &isTarget)
{
    DIR *dir = ::opendir(folder.constData());
    if (!dir)
        return;
    while (const dirent *entry = ::readdir(dir)) {
        const QByteArray name(entry->d_name);
        const qsizetype marker = name.lastIndexOf(temporaryMarker);
        if (!name.startsWith('.') || marker <= 1)
            continue;
        const QByteArray owner = name.mid(marker + temporaryMarker.size());
        const qsizetype dash = owner.indexOf('-');
        if (dash < 0 || owner.size() - dash - 1 != randomLength || !allDigits(owner.left(dash)))
            continue;
        if (!isTarget(name.mid(1, marker - 1)) || !ownerGone(owner.left(dash)))
            continue;
        const QByteArray path = folder + '/' + name;
        struct stat info {};
        if (::lstat(path.constData(), &info) == 0 && S_ISREG(info.st_mode))
            ::unlink(path.constData());
    }
    ::closedir(dir);
}

qint64 StagedFile::freeSpace(const QByteArray &folder)
{
    const qint64 simulated = simulatedSpace.load();
    if (simulated >= 0)
        return simulated;
    struct statvfs info {};
    if (::statvfs(folder.constData(), &info) != 0)
        return -1;
    return qint64(info.f_bavail) * qint64(info.f_frsize);
}

void StagedFile::simulateFaults(qint64 bytes, int closeError, int syncError,
                                int folderSyncError)
{
    simulatedSpace = bytes;
    simulatedCloseError = closeError;
    simulatedSyncError = syncError;
    simulatedFolderSyncError = folderSyncError;
}

bool StagedFile::fail(int errorNumber)
{
    return fail(qt_error_string(errorNumber));
}

bool StagedFile::fail(const QString &reason)
{
    error = reason;
    return false;
}

// Collects the small writes of a PDF writer into blocks; the first failure is kept and
// refuses every later write.
class SafeOutputFile::Device : public QIODevice
{
public:
    StagedFile staged;
    QString failure;
    qint64 total = 0;

    bool isSequential() const override { return true; }

    bool flushBuffer()
    {
        if (!failure.isEmpty())
            return false;
        if (!staged.write(buffer.constData(), buffer.size()))
            return fail();
        buffer.clear();
        return true;
    }

    bool fail()
    {
        failure = staged.errorString();
        setErrorString(failure);
        return false;
    }

protected:
    qint64 readData(char *, qint64) override { return -1; }

    qint64 writeData(const char *data, qint64 size) override
    {
        total += size;
        if (buffer.size() + size > blockSize && !flushBuffer())
            return -1;
        if (size < blockSize) {
            buffer.append(data, size);
            return size;
        }
        if (!staged.write(data, size)) {
            fail();
            return -1;
        }
        return size;
    }

private:
    static constexpr qint64 blockSize = 64 * 1024;
    QByteArray buffer;
};

SafeOutputFile::SafeOutputFile(const QString &fileName)
    : name(fileName)
{
}

SafeOutputFile::~SafeOutputFile()
{
    cancel();
}

QString SafeOutputFile::unusableTarget(const QString &fileName)
{
    if (fileName.isEmpty())
        return tr("no file name");
    struct stat info {};
    if (fileName.endsWith(QLatin1Char('/'))
        || (::stat(encodeFileName(fileName).constData(), &info) == 0 && S_ISDIR(info.st_mode)))
        return tr("this is a folder, not a file name");
    return QString();
}

bool SafeOutputFile::open()
{
    cancel();
    error = unusableTarget(name);
    if (!error.isEmpty())
        return false;
    const QByteArray target = encodeFileName(name);
    QByteArray finalTarget;
    // A chain of links that cannot be followed is refused by create().
    if (followLinks(target, &finalTarget) == Chain::File) {
        const QByteArray stored = fileNameOf(finalTarget).left(longestNamePart);
        StagedFile::removeStale(folderOf(finalTarget),
                                [&stored](const QByteArray &name) { return name == stored; });
    }
    file = std::make_unique<Device>();
    if (!file->staged.create(target, true)) {
        error = file->staged.errorString();
        file.reset();
        return false;
    }
    file->open(QIODevice::WriteOnly);
    return true;
}

QIODevice *SafeOutputFile::device() const
{
    return file.get();
}

bool SafeOutputFile::failed() const
{
    return !errorString().isEmpty();
}

bool SafeOutputFile::commit()
{
    if (!file) {
        error = tr("the file is not open");
        return false;
    }
    const bool ok = file->flushBuffer()
            && ((file->staged.close(true) && file->staged.replaceTarget()) || file->fail());
    if (!ok)
        error = file->failure;
    file.reset();
    return ok;
}

void SafeOutputFile::cancel()
{
    file.reset();
}

qint64 SafeOutputFile::bytesWritten() const
{
    return file ? file->total : 0;
}

QByteArray SafeOutputFile::targetFolder() const
{
    return file ? file->staged.targetFolder() : QByteArray();
}

QString SafeOutputFile::errorString() const
{
    if (!error.isEmpty())
        return error;
    if (file && !file->failure.isEmpty())
        return file->failure;
    if (file && SaveInterruption::signal())
        return SaveInterruption::reason();
    return QString();
}
