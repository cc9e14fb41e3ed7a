// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef PDFLINKS_H
#define PDFLINKS_H

#include <QByteArray>
#include <QRectF>
#include <QString>

#include <vector>

// Pages count from 0 in the order of the document.

// A tap area on a page that leads to another page of the same document. The rectangle is in
// dots (1/1200 inch) from the page's top-left corner with y down, as the drawing routines see
// the page.
struct PdfLink
{
    int page = 0;
    QRectF rectDots;
    int targetPage = 0;
};

// A bookmark: its title, the page it opens, and the bookmarks under it, shown unfolded when
// open is set.
struct PdfOutlineItem
{
    QString title;
    int page = 0;
    std::vector<PdfOutlineItem> children;
    bool open = false;
};

// The label a viewer shows for the pages from firstPage up to the next label's first page.
// Pages before the first label keep plain numbers from 1.
struct PdfPageLabel
{
    int firstPage = 0;
    QString prefix;
};

// What is added to a PDF. Empty document fields leave what the PDF has.
struct PdfExtras
{
    std::vector<PdfLink> links;
    std::vector<PdfOutlineItem> outline;
    std::vector<PdfPageLabel> labels;
    QString title;
    QString creator;
    QString subject;
    // A file embedded in the document under attachmentName (in place of any name trees the
    // PDF had), none when empty.
    QString attachmentName;
    QByteArray attachment;
};

// Returns the PDF (as written by QPdfWriter, unrotated pages) with the links and document
// fields added, and the outline and page labels given in place of any the PDF had. On failure
// returns an empty array and, when error is given, the reason.
QByteArray addPdfExtras(const QByteArray &pdf, const PdfExtras &extras, QString *error);

// A page of one of several PDFs: the PDF's index and the page's index in it.
struct PdfPageSource
{
    int part = 0;
    int page = 0;
};

// The same for a document put together from the pages of several PDFs written by QPdfWriter
// (each page used at most once): in the order of sources, or without sources every page of
// every part, part after part. The extras' pages are those of the result.
QByteArray addPdfExtras(const std::vector<QByteArray> &parts,
                        const std::vector<PdfPageSource> &sources, const PdfExtras &extras,
                        QString *error);

#endif // PDFLINKS_H
