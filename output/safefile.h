#ifndef SAFEFILE_H
#define SAFEFILE_H

#include <QCoreApplication>
#include <QString>

#include <memory>

class QFile;
class QIODevice;
class QSaveFile;

// A file written in full or not at all: the bytes go to a temporary file beside the target,
// which replaces the target only on commit. A target that exists and is not a regular file
// (a device or a pipe) cannot be replaced and is written directly.
class SafeOutputFile
{
    Q_DECLARE_TR_FUNCTIONS(SafeOutputFile)

public:
    explicit SafeOutputFile(const QString &fileName);
    ~SafeOutputFile();

    bool open();
    QIODevice *device() const;
    // Flushes and puts the file in place; false on any write, flush or rename error.
    bool commit();
    // Drops what was written, leaving the previous file and no temporary file.
    void cancel();
    QString errorString() const { return error; }

    // Why a name cannot be a file to write (a folder, an empty name), or empty.
    static QString unusableTarget(const QString &fileName);

private:
    QString name;
    std::unique_ptr<QSaveFile> saveFile;
    std::unique_ptr<QFile> directFile;
    QString error;
};

#endif // SAFEFILE_H
