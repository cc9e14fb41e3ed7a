#ifndef SVGSERIESFILES_H
#define SVGSERIESFILES_H

#include <QCoreApplication>
#include <QString>
#include <QStringList>

// A numbered series of SVG files, BASE.000.svg, BASE.001.svg, ..., written in full or not at
// all: each file goes to a temporary file beside its target, and commit() puts the whole
// series in place only when every file is written.
class SvgSeriesFiles
{
    Q_DECLARE_TR_FUNCTIONS(SvgSeriesFiles)

public:
    explicit SvgSeriesFiles(const QString &baseName);
    ~SvgSeriesFiles();

    // The file of number (from 0) in a series of count files: as many digits as the last
    // number needs, at least three, so the names sort in order.
    static QString fileName(const QString &baseName, int number, int count);

    // Checks that the series of count files can replace what has those names now.
    bool start(int count);
    // Writes file number (from 0) to its temporary file; numbers come in order.
    bool write(int number, const QByteArray &bytes);
    bool commit();
    // Removes the temporary files, leaving the previous series as it was.
    void discard();

    QString errorFile() const { return failedFile; }
    QString errorReason() const { return failureReason; }

private:
    bool fail(const QString &file, const QString &reason);

    QString baseName;
    int count = 0;
    QStringList temporaryFiles;
    QString failedFile;
    QString failureReason;
};

#endif // SVGSERIESFILES_H
