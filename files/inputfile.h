// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef INPUTFILE_H
#define INPUTFILE_H

#include <QCoreApplication>
#include <QString>

class QFile;

// Files the program reads (calendars, settings) are read only when they are regular files:
// opening a pipe waits for a writer, and a device or a socket may never end.
class InputFile
{
    Q_DECLARE_TR_FUNCTIONS(InputFile)

public:
    enum class Status { Opened, Missing, NotRegular, Unreadable };

    // Opens name (as decodeFileName gives it) into file for reading without waiting on what
    // it names; the reason for any other status in *reason.
    static Status open(QFile &file, const QString &name, QString *reason);
};

#endif // INPUTFILE_H
