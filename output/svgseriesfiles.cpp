#include "output/svgseriesfiles.h"

#include "output/safefile.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>

#include <cerrno>
#include <cstdio>
#include <cstring>

SvgSeriesFiles::SvgSeriesFiles(const QString &baseName)
    : baseName(baseName)
{
}

SvgSeriesFiles::~SvgSeriesFiles()
{
    discard();
}

QString SvgSeriesFiles::fileName(const QString &baseName, int number, int count)
{
    const int digits = qMax(3, int(QString::number(qMax(0, count - 1)).size()));
    return baseName + QStringLiteral(".%1.svg").arg(number, digits, 10, QLatin1Char('0'));
}

bool SvgSeriesFiles::start(int fileCount)
{
    count = fileCount;
    const QString reason = SafeOutputFile::unusableTarget(baseName);
    if (!reason.isEmpty())
        return fail(baseName, reason);
    // A name taken by a folder or a device would stop the series half replaced.
    for (int i = 0; i < count; ++i) {
        const QString target = fileName(baseName, i, count);
        const QFileInfo info(target);
        if (info.exists() && !info.isFile())
            return fail(target, tr("the name is taken by something that is not a file"));
    }
    return true;
}

bool SvgSeriesFiles::write(int number, const QByteArray &bytes)
{
    const QString target = fileName(baseName, number, count);
    const QFileInfo info(target);
    QTemporaryFile file(info.absolutePath() + QStringLiteral("/.") + info.fileName()
                        + QStringLiteral(".XXXXXX"));
    file.setAutoRemove(false);
    if (!file.open())
        return fail(target, file.errorString());
    temporaryFiles << file.fileName();
    if (file.write(bytes) != bytes.size() || !file.flush())
        return fail(target, file.errorString());
    file.close();
    if (file.error() != QFileDevice::NoError)
        return fail(target, file.errorString());
    return true;
}

bool SvgSeriesFiles::commit()
{
    for (int i = 0; i < temporaryFiles.size(); ++i) {
        const QString target = fileName(baseName, i, count);
        // Unlike QFile::rename, rename(2) replaces an existing file in one step.
        if (std::rename(QFile::encodeName(temporaryFiles[i]).constData(),
                        QFile::encodeName(target).constData())
            != 0) {
            const QString reason = QString::fromLocal8Bit(std::strerror(errno));
            return fail(target, reason);
        }
        temporaryFiles[i].clear();
    }
    temporaryFiles.clear();
    return true;
}

void SvgSeriesFiles::discard()
{
    for (const QString &name : std::as_const(temporaryFiles)) {
        if (!name.isEmpty())
            QFile::remove(name);
    }
    temporaryFiles.clear();
}

bool SvgSeriesFiles::fail(const QString &file, const QString &reason)
{
    failedFile = file;
    failureReason = reason;
    return false;
}
