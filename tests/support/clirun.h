// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef CLIRUN_H
#define CLIRUN_H

#include <QString>
#include <QStringList>

// What a run of the command line printed and returned.
struct CliRun
{
    int code;
    QString out;
    QString err;
};

// Runs the command line in this process, errors as on a terminal when terminal is set;
// "{dir}" in an argument stands for folder.
CliRun runCli(QStringList arguments, const QString &folder = QString(), bool terminal = false);

#endif // CLIRUN_H
