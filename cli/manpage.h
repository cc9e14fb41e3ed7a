// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef MANPAGE_H
#define MANPAGE_H

#include <QCommandLineOption>
#include <QCoreApplication>
#include <QList>
#include <QString>

// The command line's manual page in roff (man(7)), written from the option table that --help
// shows, so that the two never disagree.
class ManPage
{
    Q_DECLARE_TR_FUNCTIONS(ManPage)

public:
    // date is the version's release date, yyyy-MM-dd.
    static QString write(const QString &program, const QString &version, const QString &date,
                         const QString &description, const QList<QCommandLineOption> &options);

    // text with roff's special characters escaped, for the body of a page.
    static QString escaped(const QString &text);
};

#endif // MANPAGE_H
