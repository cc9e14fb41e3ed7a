#include "output/safefile.h"

#include <QFileInfo>
#include <QSaveFile>

SafeOutputFile::SafeOutputFile(const QString &fileName) : name(fileName) { }

SafeOutputFile::~SafeOutputFile()
{
    cancel();
}

QString SafeOutputFile::unusableTarget(const QString &fileName)
{
    if (fileName.isEmpty())
        return tr("no file name");
    const QFileInfo info(fileName);
    if (info.isDir() || fileName.endsWith(QLatin1Char('/')))
        return tr("this is a folder, not a file name");
    return QString();
}

bool SafeOutputFile::open()
{
    error = unusableTarget(name);
    if (!error.isEmpty())
        return false;
    const QFileInfo info(name);
    if (info.exists() && !info.isFile()) {
        directFile = std::make_unique<QFile>(name);
        if (directFile->open(QIODevice::WriteOnly))
            return true;
        error = directFile->errorString();
        directFile.reset();
        return false;
    }
    saveFile = std::make_unique<QSaveFile>(name);
    if (saveFile->open(QIODevice::WriteOnly))
        return true;
    error = saveFile->errorString();
    saveFile.reset();
    return false;
}

QIODevice *SafeOutputFile::device() const
{
    if (saveFile)
        return saveFile.get();
    return directFile.get();
}

bool SafeOutputFile::commit()
{
    if (directFile) {
        const bool ok = directFile->flush() && directFile->error() == QFileDevice::NoError;
        if (!ok)
            error = directFile->errorString();
        directFile->close();
        directFile.reset();
        return ok;
    }
    if (!saveFile) {
        error = tr("the file is not open");
        return false;
    }
    const bool ok = saveFile->commit();
    if (!ok)
        error = saveFile->errorString();
    saveFile.reset();
    return ok;
}

void SafeOutputFile::cancel()
{
    if (saveFile) {
        saveFile->cancelWriting();
        saveFile.reset();
    }
    directFile.reset();
}
