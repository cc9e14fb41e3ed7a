// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef BOOKCOVER_H
#define BOOKCOVER_H

#include "output/booklayout.h"
#include "output/pagesink.h"

#include <QCoreApplication>
#include <QDate>
#include <QRectF>
#include <QSizeF>
#include <QString>

class PageEngine;
class QPainter;

// The full-wrap cover of a book of pages pages: the back, the spine and the front side by
// side, with the bleed around them, in dots from the cover's top left corner.
class BookCover
{
    Q_DECLARE_TR_FUNCTIONS(BookCover)

public:
    BookCover(const BookRequest &request, int pages);

    // Whether the profile publishes the spine's width; the reason when not, else empty.
    QString unavailable() const;

    int pages() const { return pageCount; }
    double spineInches() const;
    QSizeF pageDots() const;
    QRectF trimRect() const;
    QRectF backRect() const;
    QRectF spineRect() const;
    QRectF frontRect() const;
    // The area kept empty for the barcode on the back; empty where the profile has none.
    QRectF barcodeRect() const;
    // Whether the spine carries text, and where: the spine less its clearance at each fold.
    bool spineText() const;
    QRectF spineTextRect() const;

    // The years a range shows: "2027", or "2026–2027".
    static QString years(const QDate &from, const QDate &to);
    // The figures the cover was made with, for the terminal and the status bar.
    QString figures() const;

    // Draws the cover in the engine's theme and fonts: the title and the years on the front
    // and, where it has room, on the spine.
    void draw(PageEngine &engine, QPainter &painter, const QString &title,
              const QString &years) const;
    ExportResult write(const PageEngine &engine, const QString &fileName, const QString &title,
                       const QString &years) const;

private:
    BookRequest book;
    int pageCount = 0;
};

#endif // BOOKCOVER_H
