// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef SVGSERIESFILES_H
#define SVGSERIESFILES_H

#include "files/safefile.h"

#include <QCoreApplication>
#include <QString>

#include <vector>

// A numbered series of files, BASE.000.svg, BASE.001.svg, ... (or another ending, such as png),
// written in full or not at all: each file goes to a temporary file beside its target, and commit() puts the whole
// series in place only when every file is written. A page that is a symbolic link is
// followed: the file it leads to is replaced and the link stays.
class SvgSeriesFiles
{
    Q_DECLARE_TR_FUNCTIONS(SvgSeriesFiles)

public:
    explicit SvgSeriesFiles(const QString &baseName, const QString &suffix = svgSuffix());

    static QString svgSuffix() { return QStringLiteral("svg"); }
    ~SvgSeriesFiles();

    // The file of number (from 0) in a series of count files: as many digits as the last
    // number needs, at least three, so the names sort in order.
    static QString fileName(const QString &baseName, int number, int count,
                            const QString &suffix = svgSuffix());

    // The pages of any series of baseName that exist now: what saving a new series of it
    // replaces or removes.
    static QStringList existingPages(const QString &baseName,
                                     const QString &suffix = svgSuffix());

    // Checks that the series of count files can replace what has those names now, notes the
    // pages of an earlier series the new one leaves over, and removes the temporary files
    // that a killed save of the series left.
    bool start(int count);
    // Writes file number (from 0) to its temporary file; numbers come in order.
    bool write(int number, const QByteArray &bytes);
    // Puts the series in place, then removes the earlier series' pages left over: the pages
    // beyond the new last one, and those numbered with another count of digits.
    bool commit();
    // Removes the temporary files, leaving the previous series as it was.
    void discard();

    // The file of number in the series started.
    QString pageName(int number) const { return fileName(baseName, number, count, suffix); }

    // The folder the pages go to.
    QByteArray folder() const;

    QString errorFile() const { return failedFile; }
    QString errorReason() const { return failureReason; }

private:
    bool fail(const QString &file, const QString &reason);

    QString baseName;
    QString suffix;
    int count = 0;
    std::vector<StagedFile> staged;
    QStringList leftOver;
    QString failedFile;
    QString failureReason;
};

#endif // SVGSERIESFILES_H
