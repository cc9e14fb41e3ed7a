// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef PDFFILE_H
#define PDFFILE_H

#include "files/safefile.h"

#include <QCoreApplication>
#include <QPainter>
#include <QSizeF>

#include <functional>
#include <memory>

class QPdfWriter;

// One PDF file of pages of one size, drawn in dots (1200 per inch), written in full or not at
// all: the file replaces the old one only when finished.
class PdfFile
{
    Q_DECLARE_TR_FUNCTIONS(PdfFile)

public:
    explicit PdfFile(const QString &fileName);
    ~PdfFile();

    // Opens the file for pages of pageMm, with the document's title and subject, this
    // program as its creator and the settings file settings embedded (none when empty).
    bool open(const QSizeF &pageMm, const QString &title, const QString &subject,
              const QByteArray &settings = QByteArray());
    // Adds a page drawn by draw, with the page's top left corner at the origin.
    bool drawPage(const std::function<void(QPainter &)> &draw);
    bool finish();
    // Drops what was written; the previous file is untouched.
    void discard();

    QString fileName() const { return name; }
    qint64 bytesWritten() const { return file.bytesWritten(); }
    QByteArray folder() const { return file.targetFolder(); }
    QString errorReason() const { return error; }

private:
    bool fail(const QString &reason);
    // Fails with the file's own error when it has one, which is what stopped the writer.
    bool failWith(const QString &writerReason);

    QString name;
    SafeOutputFile file;
    std::unique_ptr<QPdfWriter> writer;
    QPainter painter;
    int pages = 0;
    QString error;
};

#endif // PDFFILE_H
