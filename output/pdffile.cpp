// SPDX-License-Identifier: GPL-3.0-or-later
#include "output/pdffile.h"

#include "output/documentinfo.h"
#include "settings/embeddedsettings.h"

#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>

PdfFile::PdfFile(const QString &fileName)
    : name(fileName)
    , file(fileName)
{
}

PdfFile::~PdfFile()
{
    discard();
}

bool PdfFile::open(const QSizeF &pageMm, const QString &title, const QString &subject,
                   const QByteArray &settings)
{
    if (!file.open())
        return fail(file.errorString());
    writer = std::make_unique<QPdfWriter>(file.device());
    writer->setResolution(1200);
    const QString creator = DocumentInfo::creator();
    writer->setTitle(title);
    writer->setCreator(creator);
    // Qt's writer has no subject field in the document information; the XMP metadata holds
    // it, beside the title and the creator.
    writer->setDocumentXmpMetadata(DocumentInfo::xmpMetadata(title, subject, creator));
    if (!settings.isEmpty())
        writer->addFileAttachment(EmbeddedSettings::fileName(), settings,
                                  QStringLiteral("application/json"));
    writer->setPageLayout(
            QPageLayout(QPageSize(pageMm, QPageSize::Millimeter, QString(), QPageSize::ExactMatch),
                        QPageLayout::Portrait, QMarginsF()));
    if (!painter.begin(writer.get()))
        return fail(tr("the PDF writer could not start"));
    pages = 0;
    return true;
}

bool PdfFile::drawPage(const std::function<void(QPainter &)> &draw)
{
    // The writer goes on after a failed write; a full disk or an interruption stops the file
    // at the next page instead of at its end.
    if (file.failed())
        return fail(file.errorString());
    if (pages > 0 && !writer->newPage())
        return failWith(tr("the PDF writer could not start a new page"));
    draw(painter);
    if (!painter.isActive())
        return failWith(tr("the PDF writer stopped"));
    ++pages;
    return true;
}

bool PdfFile::finish()
{
    if (!painter.end())
        return failWith(tr("the PDF writer could not finish the file"));
    writer.reset();
    if (!file.commit())
        return fail(file.errorString());
    return true;
}

void PdfFile::discard()
{
    if (painter.isActive())
        painter.end();
    writer.reset();
    file.cancel();
}

bool PdfFile::fail(const QString &reason)
{
    error = reason;
    return false;
}

bool PdfFile::failWith(const QString &writerReason)
{
    return fail(file.failed() ? file.errorString() : writerReason);
}
