// SPDX-License-Identifier: GPL-3.0-or-later
#include "output/bookcover.h"

#include "canvas/pageengine.h"
#include "output/bookpdf.h"

#include <QPainter>

namespace {

// Works out the geometry of a one-sheet wraparound cover and paints it into a one-page PDF. The
// profile's lengths are in inches and become dots through dpi. The rectangles build on one
// another, from sheet to trim, back, spine and front, so a change to one moves those after it.
// Nothing is cached: each call computes again from the request and page count set at construction.
// write() gives BookPdf the sheet size, draw() and the page boxes.
constexpr double dpi = BookLayout::dotsPerInch;

} // namespace

BookCover::BookCover(const BookRequest &request, int pages)
    : book(request)
    , pageCount(pages)
{
}

QString BookCover::unavailable() const
{
    // spineInches() does not check this itself, so a caller has to ask here before relying on any
    // size that includes the spine.
    if (book.profile.hasSpineFigures())
        return QString();
    return tr("%1 publishes its spine widths only through its own cover template; make the "
              "cover there, or with --book custom and the spine in --book-figures")
            .arg(book.profile.service);
}

double BookCover::spineInches() const
{
    return book.profile.spineWidth(pageCount, book.stock);
}

QSizeF BookCover::pageDots() const
{
    const double bleed = book.profile.coverBleed;
    // Bleed is added at the outer edges only, none at the folds. A 6 x 9 in trim with 0.125 in
    // bleed and a 0.5 in spine gives 12.75 x 9.25 in.
    return QSizeF((2 * bleed + 2 * book.trim.inches.width() + spineInches()) * dpi,
                  (2 * bleed + book.trim.inches.height()) * dpi);
}

QRectF BookCover::trimRect() const
{
    const double bleed = book.profile.coverBleed * dpi;
    return QRectF(QPointF(0, 0), pageDots()).adjusted(bleed, bleed, -bleed, -bleed);
}

QRectF BookCover::backRect() const
{
    const QRectF trim = trimRect();
    return QRectF(trim.topLeft(), QSizeF(book.trim.inches.width() * dpi, trim.height()));
}

QRectF BookCover::spineRect() const
{
    const QRectF back = backRect();
    return QRectF(back.right(), back.top(), spineInches() * dpi, back.height());
}

QRectF BookCover::frontRect() const
{
    const QRectF spine = spineRect();
    // The right edge meets that of trimRect(), because pageDots() adds up the same two trim widths
    // and spine.
    return QRectF(spine.right(), spine.top(), book.trim.inches.width() * dpi, spine.height());
}

QRectF BookCover::barcodeRect() const
{
    const QSizeF size = book.profile.barcodeInches * dpi;
    if (size.isEmpty())
        return QRectF();
    const QRectF back = backRect();
    const double offset = book.profile.barcodeOffset * dpi;
    // The offset counts from the spine fold and the bottom trim line, not from the sheet's edge.
    // With the back's right edge at 6.125 in, an offset of 0.25 and a barcode 2 in wide, the left
    // side is at 3.875 in.
    return QRectF(
            QPointF(back.right() - offset - size.width(), back.bottom() - offset - size.height()),
            size);
}

bool BookCover::spineText() const
{
    // The profile's consent is not enough: a 0.1 in spine with 0.0625 in clearance at each fold
    // leaves a width of -0.025 in, so no text is drawn.
    return book.profile.spineText(pageCount, book.stock) && spineTextRect().width() > 0;
}

QRectF BookCover::spineTextRect() const
{
    const double clearance = book.profile.spineClearance * dpi;
    const double safety = book.profile.coverSafety * dpi;
    return spineRect().adjusted(clearance, safety, -clearance, -safety);
}

QString BookCover::years(const QDate &from, const QDate &to)
{
    // An invalid end date counts as a range within one year; from is not checked and has to be
    // valid.
    if (!to.isValid() || to.year() == from.year())
        return QString::number(from.year());
    return QStringLiteral("%1\u2013%2").arg(from.year()).arg(to.year());
}

QString BookCover::figures() const
{
    const QSizeF inches = pageDots() / dpi;
    return tr("Cover for %1 pages on %2 paper: spine %3 in (%4 mm), %5 x %6 in with bleed")
            .arg(pageCount)
            .arg(bookStockName(book.stock))
            .arg(spineInches(), 0, 'f', 4)
            .arg(spineInches() * 25.4, 0, 'f', 2)
            .arg(inches.width(), 0, 'f', 4)
            .arg(inches.height(), 0, 'f', 4);
}

void BookCover::draw(PageEngine &engine, QPainter &painter, const QString &title,
                     const QString &years) const
{
    const PageTheme &theme = engine.theme();
    const QRectF whole(QPointF(0, 0), pageDots());
    // The colour covers the bleed too, so a cut slightly off the trim line shows no bare paper.
    painter.fillRect(whole, theme.page);
    painter.setFont(engine.wordsFont());

    // The front: a title band from the fold out past the trim, the years below it, every
    // letter inside the cover's safety margin.
    const QRectF front = frontRect();
    const double safety = book.profile.coverSafety * dpi;
    const QRectF band(front.left(), front.top() + 0.3 * front.height(),
                      whole.right() - front.left(), 0.2 * front.height());
    painter.setPen(Qt::NoPen);
    painter.setBrush(theme.titleBar);
    painter.drawRect(band);
    const double textLeft = front.left() + safety;
    const double textWidth = front.width() - 2 * safety;
    painter.setPen(theme.titleText);
    painter.setBrush(Qt::NoBrush);
    // On a front 9 in high the band starts 2.7 in down and is 1.8 in high; the title gets its
    // middle 1.08 in, and the years start 0.45 in below the band.
    engine.drawFittedText(
            QRectF(textLeft, band.top() + 0.2 * band.height(), textWidth, 0.6 * band.height()),
            title, painter, Qt::AlignCenter, 0.8);
    painter.setPen(theme.ink);
    engine.drawFittedText(QRectF(textLeft, band.bottom() + 0.05 * front.height(), textWidth,
                                 0.08 * front.height()),
                          years, painter, Qt::AlignCenter, 0.8);

    if (!spineText())
        return;
    // Read from the top down, as the spines of books in English are.
    const QRectF spine = spineTextRect();
    painter.save();
    painter.translate(spine.center());
    painter.rotate(90);
    // After the quarter turn the x axis runs down the spine, so width and height change places and
    // the rectangle is centred on the moved origin. Unswapped, the text would be fitted to the
    // spine's thickness.
    const QRectF along(-spine.height() / 2, -spine.width() / 2, spine.height(), spine.width());
    painter.setPen(theme.ink);
    engine.drawFittedText(along, title + QStringLiteral("   ") + years, painter, Qt::AlignCenter,
                          0.8);
    painter.restore();
}

ExportResult BookCover::write(const PageEngine &engine, const QString &fileName,
                              const QString &title, const QString &years) const
{
    // draw() needs an engine it may change, while the caller's is const, so a copy does the
    // drawing.
    PageEngine coverEngine = engine;
    const BookPdf pdf(fileName, pageDots(), title, years);
    const QRectF whole(QPointF(0, 0), pageDots());
    return pdf.write(
            1, [&](int, QPainter &painter) { draw(coverEngine, painter, title, years); },
            [&](int) {
                return BookPdf::Boxes { trimRect(), whole };
            });
}
