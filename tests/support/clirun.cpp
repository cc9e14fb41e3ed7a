// SPDX-License-Identifier: GPL-3.0-or-later
#include "clirun.h"

#include "cli/batchexport.h"

#include <QTextStream>

// Runs a BatchExport inside the test's own process, its two streams writing into strings, with the
// program's name put first as in argv.
CliRun runCli(QStringList arguments, const QString &folder, bool terminal)
{
    arguments.replaceInStrings(QStringLiteral("{dir}"), folder);
    QString out;
    QString err;
    QTextStream outStream(&out);
    QTextStream errStream(&err);
    BatchExport command(outStream, errStream, terminal);
    const int code = command.run(QStringList { QStringLiteral("tessarays") } + arguments);
    return { code, out, err };
}
