#ifndef SAFEFILE_H
#define SAFEFILE_H

#include <QByteArray>
#include <QCoreApplication>
#include <QString>

#include <functional>
#include <memory>

class QIODevice;

// File names as the file system has them: bytes, not always valid UTF-8. A byte that is not
// part of valid UTF-8 is held in a QString as the lone surrogate U+DC00 + byte, so a name
// given on the command line reaches the file system as it was given.
QString decodeFileName(const QByteArray &bytes);
QByteArray encodeFileName(const QString &name);

// INT, TERM and HUP while saving. The handler notes the signal; each save sees it at its next
// write, stops and removes its temporary files, and the program ends after reporting. The
// third signal ends the program at once.
namespace SaveInterruption {
// Installs the handler for the signals not ignored now.
void install();
// The signal noted, or 0.
int signal();
// Why a save stopped, for the signal noted.
QString reason();
// Forgets the signal noted and restores the default handling.
void reset();
} // namespace SaveInterruption

// One file written under a temporary name beside its target, that replaces the target only
// once complete. A target that is a symbolic link is followed: the file it leads to is
// replaced and the link stays. A target that exists and is not a regular file (a device or a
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
    // Puts the closed file in place of its target.
    bool replaceTarget();
    // Drops the temporary file.
    void remove();

    QString errorString() const { return error; }

    // Removes the temporary files in folder left by programs no longer running whose target
    // names isTarget accepts.
    static void removeStale(const QByteArray &folder,
                            const std::function<bool(const QByteArray &)> &isTarget);

    // Test seam: the file systems take at most bytes more bytes (-1: no limit) and then
    // report a full disk, and closing a file fails with closeError (0: it does not).
    static void simulateFaults(qint64 bytes, int closeError = 0);

private:
    bool fail(int errorNumber);
    bool fail(const QString &reason);

    int fd = -1;
    bool direct = false;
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

    // Why a name cannot be a file to write (a folder, an empty name), or empty.
    static QString unusableTarget(const QString &fileName);

private:
    class Device;

    QString name;
    std::unique_ptr<Device> file;
    QString error;
};

#endif // SAFEFILE_H
