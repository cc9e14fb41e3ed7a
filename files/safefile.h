// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef SAFEFILE_H
#define SAFEFILE_H

#include <QByteArray>
#include <QCoreApplication>
#include <QString>

#include <csignal>

#include <functional>
#include <memory>

class QIODevice;

// File names as the file system has them: bytes, not always valid UTF-8. A byte that is not
// part of valid UTF-8 is held in a QString as the lone surrogate U+DC00 + byte, so a name
// given on the command line reaches the file system as it was given.
QString decodeFileName(const QByteArray &bytes);
QByteArray encodeFileName(const QString &name);

// INT, TERM and HUP. Outside a save the program ends at once, whatever it is doing. During a
// save the handler notes the signal; each save sees it at its next write, stops and removes
// its temporary files, and the program ends after reporting. The third signal ends the
// program at once.
namespace SaveInterruption {
// Installs the handler for the signals not ignored now.
void install();
// The signal noted, or 0.
int signal();
// Why a save stopped, for the signal noted.
QString reason();
// Forgets the signal noted and restores the default handling.
void reset();

// While one lives, the signals wait: the calling thread takes none, and one taken by another
// thread is only noted, so that a commit in several steps is not cut short.
class Held
{
public:
    Held();
    ~Held();
    Held(const Held &) = delete;
    Held &operator=(const Held &) = delete;

private:
    sigset_t previous;
};
} // namespace SaveInterruption

// One file written under a temporary name beside its target, that replaces the target only
// once complete. A target that is a symbolic link is followed: the file it leads to is
// replaced and the link stays; as the kernel does, a link in a shared folder with the sticky
// bit (such as /tmp) is followed only when it belongs to this user or to the folder's owner,
// and a chain of links that does not end is refused. The target is replaced by a new file
// with the old one's owner, group and permissions as far as this process may set them;
// other hard links to the old file keep the old contents. A target that exists and is not a regular file (a device or a
// pipe) cannot be replaced and is written directly. Named temporary files follow this
// program's own pattern, ".NAME.tessarays-PID-XXXXXX", so that a save can remove those left
// behind by a program that was killed.
class StagedFile
{
    Q_DECLARE_TR_FUNCTIONS(StagedFile)

public:
    StagedFile() = default;
    StagedFile(StagedFile &&other) noexcept;
    StagedFile &operator=(StagedFile &&other) noexcept;
    StagedFile(const StagedFile &) = delete;
    StagedFile &operator=(const StagedFile &) = delete;
    // Removes the temporary file unless it replaced its target.
    ~StagedFile();

    // Starts the file for target (as encodeFileName gives it). anonymous: a file without a
    // name until close() where the system has them, which a killed program cannot leave
    // behind; it keeps a descriptor open until then.
    bool create(const QByteArray &target, bool anonymous);
    // Writes all of size bytes; false on the first failure, interruption included.
    bool write(const char *data, qint64 size);
    // Makes the written bytes durable when sync is set, and closes the file.
    bool close(bool sync);
    // Puts the closed file in place of its target, and when durable makes that last.
    bool replaceTarget(bool durable = true);
    // Drops the temporary file.
    void remove();

    // As replaceTarget, without syncing, but keeps the file replaced under a temporary name
    // given in *kept (empty when the target did not exist), for putBack().
    bool replaceTargetKeeping(QByteArray *kept);
    // Puts back the file kept when target was replaced; removes target when nothing was
    // kept.
    static bool putBack(const QByteArray &target, const QByteArray &kept);

    // The file replaced: the end of the target's chain of links, and its folder.
    QByteArray targetName() const { return target; }
    QByteArray targetFolder() const;

    // Makes the renames in folder durable; false with the reason when the system reports a
    // failure.
    static bool syncFolder(const QByteArray &folder, QString *reason);

    QString errorString() const { return error; }

    // Removes the temporary files in folder left by programs no longer running whose target
    // names isTarget accepts.
    static void removeStale(const QByteArray &folder,
                            const std::function<bool(const QByteArray &)> &isTarget);

    // The bytes that may still be written in folder, or -1 when the system cannot tell.
    static qint64 freeSpace(const QByteArray &folder);

    // Test seam: the file systems take at most bytes more bytes (-1: no limit) and then
    // report a full disk, and closing a file, syncing a file and syncing a folder fail with
    // closeError, syncError and folderSyncError (0: they do not).
    static void simulateFaults(qint64 bytes, int closeError = 0, int syncError = 0,
                               int folderSyncError = 0);
    // Test seam: after renamesBefore more renames of a temporary file into place, the next
    // one fails with errorNumber; -1 for none.
    static void simulateRenameFault(int renamesBefore, int errorNumber);

private:
    bool fail(int errorNumber);
    bool fail(const QString &reason);
    // The file no longer waits to replace its target.
    void done();

    int fd = -1;
    bool direct = false;
    bool counted = false;
    QByteArray target;
    QByteArray temporary;
    QString error;
};

// A file written in full or not at all (see StagedFile), through a device that checks every
// write: once one fails, the device refuses further writes and commit() fails.
class SafeOutputFile
{
    Q_DECLARE_TR_FUNCTIONS(SafeOutputFile)

public:
    explicit SafeOutputFile(const QString &fileName);
    ~SafeOutputFile();

    bool open();
    QIODevice *device() const;
    // Whether a write or the interruption of the save has failed the file.
    bool failed() const;
    // Writes out what the device holds and puts the file in place; false on any write,
    // flush, close or rename error, leaving the previous file.
    bool commit();
    // Drops what was written, leaving the previous file and no temporary file.
    void cancel();
    QString errorString() const;
    // The bytes written so far, and the folder of the file they replace.
    qint64 bytesWritten() const;
    QByteArray targetFolder() const;

    // Why a name cannot be a file to write (a folder, an empty name), or empty.
    static QString unusableTarget(const QString &fileName);

private:
    class Device;

    QString name;
    std::unique_ptr<Device> file;
    QString error;
};

#endif // SAFEFILE_H
