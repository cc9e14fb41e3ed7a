// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef EXPORTFILES_H
#define EXPORTFILES_H

#include <QRectF>
#include <QSizeF>
#include <QString>

// What pdfinfo reports about a PDF: the page count (0 when it cannot read the file), the
// size of the first page in points, the document's title and creator, and the subject its XMP
// metadata holds.
struct PdfInfo
{
    int pages = 0;
    QSizeF pageSizePt;
    QString title;
    QString creator;
    QString subject;
};

PdfInfo readPdfInfo(const QString &fileName);

// The viewBox of an SVG file's root element; a null rectangle when there is none.
QRectF svgViewBox(const QString &fileName);

// A length in millimetres in PDF points and in layout dots.
double mmToPoints(double mm);
double mmToDots(double mm);

#endif // EXPORTFILES_H
