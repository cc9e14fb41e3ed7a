// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef GIVENWARNINGS_H
#define GIVENWARNINGS_H

#include <QStringList>
#include <QtGlobal>

// The warnings given on standard error while it lives.
class GivenWarnings
{
public:
    GivenWarnings();
    ~GivenWarnings();
    GivenWarnings(const GivenWarnings &) = delete;
    GivenWarnings &operator=(const GivenWarnings &) = delete;

    static QStringList &lines();

private:
    static void collect(QtMsgType type, const QMessageLogContext &, const QString &message);

    QtMessageHandler previous;
};

#endif // GIVENWARNINGS_H
