// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/inputfile.h"
#include "files/safefile.h"

#include <QFile>

#include <cerrno>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

// Opens the name first and then checks the descriptor it got, so the check and the later reads
// concern the same file even if the name is replaced meanwhile; just a regular file is handed to
// the QFile.
InputFile::Status InputFile::open(QFile &file, const QString &name, QString *reason)
{
    // Without O_NONBLOCK, opening a pipe blocks until someone writes to it.
    int fd = -1;
    do {
        fd = ::open(encodeFileName(name).constData(),
                    O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    } while (fd < 0 && errno == EINTR);
    if (fd < 0) {
        // Copied before qt_error_string() runs, since later calls may change errno.
        const int error = errno;
        if (reason)
            *reason = qt_error_string(error);
        return error == ENOENT ? Status::Missing : Status::Unreadable;
    }
    struct stat info {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        const bool folder = S_ISDIR(info.st_mode);
        ::close(fd);
        if (reason)
            *reason = folder ? tr("it is a folder")
                             : tr("it is a pipe, a device or a socket, not a file");
        return folder ? Status::Unreadable : Status::NotRegular;
    }
    // O_NONBLOCK was needed for the opening alone and is cleared again. On success the QFile owns
    // the descriptor and closes it.
    const int flags = ::fcntl(fd, F_GETFL);
    if (flags < 0 || ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) != 0
        || !file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        if (reason)
            *reason = qt_error_string(errno);
        ::close(fd);
        return Status::Unreadable;
    }
    return Status::Opened;
}
