#ifndef EXPORTFILES_H
#define EXPORTFILES_H

#include <QRectF>
#include <QSizeF>
#include <QString>

// What pdfinfo reports about a PDF: the page count (0 when it cannot read the file) and the
// size of the first page in points.
struct PdfInfo
{
    int pages = 0;
    QSizeF pageSizePt;
};

PdfInfo readPdfInfo(const QString &fileName);

// The viewBox of an SVG file's root element; a null rectangle when there is none.
QRectF svgViewBox(const QString &fileName);

// A length in millimetres in PDF points and in layout dots.
double mmToPoints(double mm);
double mmToDots(double mm);

#endif // EXPORTFILES_H
