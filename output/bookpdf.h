// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef BOOKPDF_H
#define BOOKPDF_H

#include "output/pagesink.h"

#include <QCoreApplication>
#include <QRectF>
#include <QSizeF>
#include <QString>

#include <functional>

class QPainter;

// A PDF for a printer: pages of one size, each with the box where it is cut (TrimBox) and
// the box its bleed reaches (BleedBox), in dots from the page's top left corner. The page
// size is kept to the fraction of a point, as printers compare it with the trim plus bleed.
class BookPdf
{
    Q_DECLARE_TR_FUNCTIONS(BookPdf)

public:
    struct Boxes
    {
        QRectF trim;
        QRectF bleed;
    };

    BookPdf(const QString &fileName, const QSizeF &pageDots, const QString &title,
            const QString &subject);

    // Draws pages pages with draw (the page's index and a painter with the page's top left
    // corner at the origin, in dots), sets each page's boxes and puts the file in place;
    // the previous file is untouched where it fails or progress cancels it.
    ExportResult write(int pages, const std::function<void(int, QPainter &)> &draw,
                       const std::function<Boxes(int)> &boxes,
                       const ExportProgress &progress = {}) const;

private:
    QString fileName;
    QSizeF pageDots;
    QString title;
    QString subject;
};

#endif // BOOKPDF_H
