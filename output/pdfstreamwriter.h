// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef PDFSTREAMWRITER_H
#define PDFSTREAMWRITER_H

#include "output/pdflinks.h"

#include <QByteArray>
#include <QString>

#include <memory>
#include <vector>

class QIODevice;

// A PDF written by QPdfWriter, read with qpdf so that its pages can be copied into a
// PdfStreamWriter. The objects its pages share (fonts, patterns) are copied once.
class PdfPart
{
public:
    PdfPart();
    PdfPart(PdfPart &&other) noexcept;
    PdfPart &operator=(PdfPart &&other) noexcept;
    ~PdfPart();

    // Reads the PDF; the reason when it is not a readable PDF, else an empty string.
    QString read(const QByteArray &data);
    int pageCount() const;
    // Writes each page's content streams anew with no more digits than a page needs (see
    // shortenContentNumbers), compressed at zlib's highest level; the reason when it fails.
    QString shortenContents();

private:
    friend class PdfStreamWriter;
    struct Data;
    std::unique_ptr<Data> d;
};

// Writes a PDF of a known number of pages to a device as its pages come, each copied from a
// part with its links. Only where each object went (for the cross-reference table), the few
// objects gathered for the next compressed object stream and which pages are link targets are
// kept until finish(), with a bounded number of link annotations to share, so the memory does
// not grow with what the pages hold. Pages count from 0 in the order of the document.
class PdfStreamWriter
{
public:
    // Plain: every object on its own and a cross-reference table, as PDF 1.4 readers take
    // it. Compact: objects other than streams in compressed object streams and a
    // cross-reference stream (PDF 1.5), a fraction of the size for many small objects; a link
    // with the same rectangle and target as one on an earlier page is that page's link
    // annotation, listed again.
    enum class Layout { Plain, Compact };

    PdfStreamWriter(QIODevice *device, int pageCount, Layout layout = Layout::Plain);
    ~PdfStreamWriter();

    // Copies the page at index of part as the document's next page, with links (all on that
    // page, with targets among the document's pages). The document takes its PDF version,
    // document fields and catalogue entries from the first part a page is copied from; a
    // reference from a part to one of its pages not copied yet becomes null. A part's pages
    // go into one writer only.
    bool addPage(PdfPart &part, int index, const std::vector<PdfLink> &links);
    // Writes the outline, page labels and document fields of extras (its links are not used;
    // the outline and labels replace any the first part had), and the file's tables.
    bool finish(const PdfExtras &extras);

    // The reason addPage() or finish() failed.
    QString errorString() const;

    // Whether the extras fit a document of pageCount pages: the reason when not, else an
    // empty string and the labels in page order.
    static QString check(const PdfExtras &extras, int pageCount,
                         std::vector<PdfPageLabel> *sortedLabels);

private:
    class Output;
    std::unique_ptr<Output> out;
};

#endif // PDFSTREAMWRITER_H
