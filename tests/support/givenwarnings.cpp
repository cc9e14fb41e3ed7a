// SPDX-License-Identifier: GPL-3.0-or-later
#include "givenwarnings.h"

// While an instance lives, its handler gathers warnings in one static list, emptied on
// construction, and drops other messages; the destructor restores the previous handler.
GivenWarnings::GivenWarnings()
    : previous(qInstallMessageHandler(collect))
{
    lines().clear();
}

GivenWarnings::~GivenWarnings()
{
    qInstallMessageHandler(previous);
}

QStringList &GivenWarnings::lines()
{
    static QStringList given;
    return given;
}

void GivenWarnings::collect(QtMsgType type, const QMessageLogContext &, const QString &message)
{
    if (type == QtWarningMsg)
        lines() << message;
}
