// SPDX-License-Identifier: GPL-3.0-or-later
#include "output/bookpdf.h"

#include "output/documentinfo.h"
#include "files/safefile.h"

#include <qpdf/Buffer.hh>
#include <qpdf/QPDF.hh>
#include <qpdf/QPDFObjectHandle.hh>
#include <qpdf/QPDFPageObjectHelper.hh>
#include <qpdf/QPDFWriter.hh>

#include <QBuffer>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>

#include <cmath>

namespace {

// Makes a print-ready PDF in two passes held in memory. Qt first draws the pages on a sheet
// rounded up to whole points, then qpdf reopens the result, shifts the drawing and sets the exact
// page boxes. The target file is opened only after both passes succeed, so an earlier failure or a
// cancel has not touched it. Dots at 1200 to the inch, measured from the top left, are the unit
// until box() converts them.
constexpr double pointsPerDot = 72.0 / 1200;
// Box corners to the thousandth of a point, far below what a press can tell.
constexpr int boxDecimals = 3;

// PDF measures upwards from the bottom left, so the vertical edges are flipped and the rectangle's
// bottom gives the lower corner. On a page 666 points high, a top edge at 150 dots is 9 points
// down and becomes 657.
QPDFObjectHandle box(const QRectF &dots, double pageHeight)
{
    const auto number = [](double points) {
        return QPDFObjectHandle::newReal(std::round(points * 1000) / 1000, boxDecimals);
    };
    return QPDFObjectHandle::newArray({ number(dots.left() * pointsPerDot),
                                        number(pageHeight - dots.bottom() * pointsPerDot),
                                        number(dots.right() * pointsPerDot),
                                        number(pageHeight - dots.top() * pointsPerDot) });
}

ExportResult failure(const QString &file, const QString &reason)
{
    ExportResult result;
    result.status = ExportResult::Failed;
    result.failedFile = file;
    result.reason = reason;
    return result;
}

} // namespace

BookPdf::BookPdf(const QString &fileName, const QSizeF &pageDots, const QString &title,
                 const QString &subject)
    : fileName(fileName)
    , pageDots(pageDots)
    , title(title)
    , subject(subject)
{
}

ExportResult BookPdf::write(int pages, const std::function<void(int, QPainter &)> &draw,
                            const std::function<Boxes(int)> &boxes,
                            const ExportProgress &progress) const
{
    // The inner scope closes the writer and its buffer before the bytes are read back.
    QByteArray drawn;
    {
        QBuffer buffer(&drawn);
        buffer.open(QIODevice::WriteOnly);
        QPdfWriter writer(&buffer);
        // This makes one painter unit one dot, in step with pointsPerDot and the page size handed
        // in.
        writer.setResolution(1200);
        const QString creator = DocumentInfo::creator();
        writer.setTitle(title);
        writer.setCreator(creator);
        writer.setDocumentXmpMetadata(DocumentInfo::xmpMetadata(title, subject, creator));
        // Qt keeps page sizes in whole points: the page is drawn on the next larger one and
        // cut to its size afterwards.
        const QSizeF points(std::ceil(pageDots.width() * pointsPerDot),
                            std::ceil(pageDots.height() * pointsPerDot));
        // A width of 6222 dots is 373.32 points and is laid out as 374. ExactMatch keeps Qt from
        // swapping in a similar standard size, and the empty margins leave the painter's origin at
        // the page corner.
        writer.setPageLayout(
                QPageLayout(QPageSize(points, QPageSize::Point, QString(), QPageSize::ExactMatch),
                            QPageLayout::Portrait, QMarginsF()));
        QPainter painter;
        if (!painter.begin(&writer))
            return failure(fileName, tr("the PDF writer could not start"));
        for (int i = 0; i < pages; ++i) {
            // Asked before each page; a false return ends the run while the drawing is still only
            // in memory.
            if (progress && !progress(i, pages)) {
                painter.end();
                ExportResult result;
                result.status = ExportResult::Cancelled;
                return result;
            }
            // The writer already begins with a first page, so a new one is needed only between
            // pages.
            if (i > 0 && !writer.newPage())
                return failure(fileName, tr("the PDF writer could not start a new page"));
            // Pens, transforms and clips set by one page must not carry over to the next.
            painter.save();
            draw(i, painter);
            painter.restore();
        }
        if (!painter.end())
            return failure(fileName, tr("the PDF writer could not finish the file"));
    }

    QByteArray finished;
    try {
        QPDF pdf;
        // The name only labels qpdf's messages. The data is read from drawn, which qpdf does not
        // copy, so drawn has to outlive pdf.
        pdf.processMemoryFile(fileName.toLocal8Bit().constData(), drawn.constData(),
                              size_t(drawn.size()));
        const double height = pageDots.height() * pointsPerDot;
        const std::vector<QPDFObjectHandle> &all = pdf.getAllPages();
        for (size_t i = 0; i < all.size(); ++i) {
            QPDFPageObjectHelper page(all[i]);
            QPDFObjectHandle object = page.getObjectHandle();
            // Qt draws from the top of its page down: the drawing moves down by what the page
            // loses at its top.
            const double qtTop
                    = page.getAttribute("/MediaBox", false).getArrayItem(3).getNumericValue();
            // If the exact height is 657.3 points, Qt drew on 658 and the shift is -0.7.
            const double shift = height - qtTop;
            if (std::abs(shift) > 1e-9) {
                // Fixed notation is needed because PDF numbers have no exponent form.
                const std::string move
                        = "1 0 0 1 0 " + QByteArray::number(shift, 'f', 6).toStdString() + " cm\n";
                // Passing true puts the move ahead of the page's own content, so that it applies
                // to all of it.
                page.addPageContents(QPDFObjectHandle::newStream(&pdf, move), true);
            }
            object.replaceKey("/MediaBox",
                              box(QRectF(0, 0, pageDots.width(), pageDots.height()), height));
            // Without a CropBox, readers fall back to the MediaBox just set.
            object.removeKey("/CropBox");
            const Boxes pageBoxes = boxes(int(i));
            object.replaceKey("/TrimBox", box(pageBoxes.trim, height));
            object.replaceKey("/BleedBox", box(pageBoxes.bleed, height));
        }
        QPDFWriter out(pdf);
        out.setOutputMemory();
        out.setCompressStreams(true);
        out.write();
        const std::shared_ptr<Buffer> data = out.getBufferSharedPointer();
        // Copies the bytes out, as qpdf's buffer is released at the end of this block.
        finished = QByteArray(reinterpret_cast<const char *>(data->getBuffer()),
                              qsizetype(data->getSize()));
    } catch (const std::exception &e) {
        // qpdf reports its errors by throwing; they are turned into an ordinary failed result
        // here.
        return failure(
                fileName,
                tr("the page boxes could not be set: %1").arg(QString::fromLocal8Bit(e.what())));
    }

    SafeOutputFile file(fileName);
    if (!file.open())
        return failure(fileName, file.errorString());
    // A short write counts as a failure too. The reason is read before cancel(), so that it
    // describes the write and not the clean-up.
    if (file.device()->write(finished) != finished.size() || !file.commit()) {
        const QString reason = file.errorString();
        file.cancel();
        return failure(fileName, reason);
    }
    // The answer is ignored, since the file is already in place and can no longer be cancelled.
    if (progress)
        progress(pages, pages);
    ExportResult result;
    result.pages = pages;
    return result;
}
