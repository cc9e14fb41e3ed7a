#include "canvas/pageengine.h"

#include <QPainter>

#include <cmath>

namespace {

// White page, the title at the top left and the grey band below it; returns the top of the
// body, half a line below the band.
qreal drawYearHead(PageEngine &canvas, QPainter &painter, const QString &title)
{
    const QRectF r = canvas.margins();
    QFont font(QStringLiteral("Blue Highway"));
    painter.setFont(font);
    QPen pen = canvas.paintPageWhite(painter);

    pen.setColor(Qt::black);
    painter.setPen(pen);
    painter.setBrush(QBrush(Qt::black, Qt::NoBrush));
    const int titleSize = int(3 * r.height() / 55);
    QRectF bounds(r.x(), r.y(), 0, 0);
    if (titleSize >= 1) {
        font.setPixelSize(titleSize);
        painter.setFont(font);
        const QRectF titleRect(r.x(), r.y(), r.width(), titleSize);
        const int flags = Qt::AlignLeft | Qt::AlignVCenter;
        // The band keeps its place below the line's bounds as QPainter lays the line out.
        bounds = painter.boundingRect(titleRect, flags, title);
        canvas.drawWholeText(titleRect, title, painter, flags);
    }

    const auto &greys = canvas.greys();
    const QRectF band(r.x(), bounds.y() + bounds.height() + bounds.height() / 20, r.width(),
                      r.height() / 44);
    canvas.drawGradientTab(painter, band, greys[1], greys[6], 1, 0);
    painter.setBrush(Qt::NoBrush);
    return band.y() + band.height() + canvas.spacingDots() / 2;
}

// January to December of first's year as three columns by four rows of small calendars,
// flush with both sides of r.
void drawTwelveMonths(PageEngine &canvas, QPainter &painter, const QRectF &r, const QDate &first)
{
    const qreal q = r.width() / 3;
    const qreal rowHeight = r.height() / 4;
    QDate month = first;
    for (int m = 0; m < 12; ++m) {
        const int row = m / 3;
        const int col = m % 3;
        canvas.drawMiniMonth(
            painter, month,
            QRectF(r.x() + col * q + 0.01 * col * q, r.y() + row * rowHeight, 0.98 * q, rowHeight),
            false);
        canvas.drawMiniMonthMarks(
                painter, month,
                QRectF(r.x() + col * q + 0.01 * col * q, r.y() + row * rowHeight, 0.98 * q,
                       rowHeight));
        month = month.addMonths(1);
    }
}

// The ruled "Special Dates" rows below their header, at least one, down to bottom.
void drawSpecialDatesRows(PageEngine &canvas, QPainter &painter, qreal x, qreal top, qreal width,
                          qreal bottom)
{
    if (!canvas.spacingUsable())
        return;
    const qreal line = canvas.spacingDots();
    qreal y = top + 1.5 * line;
    do {
        canvas.drawTaskRow(painter, QRectF(x, y, width, line), 2, false);
        y += line;
    } while (y + line <= bottom);
}

} // namespace

void PageEngine::drawOneYearPage(QPainter &painter)
{
    const QRectF &r = marginRect;
    const qreal bottom = r.y() + r.height();
    const qreal line = lineSpacingDots;
    const qreal y0 = drawYearHead(*this, painter, formatDate(currentDate, QStringLiteral("yyyy")));

    const QRectF months(r.x(), y0, r.width(), 0.75 * (bottom - y0));
    drawTwelveMonths(*this, painter, months, QDate(currentDate.year(), 1, 1));

    const qreal top = months.y() + months.height() + line / 2;
    drawHeaderBandLeft(painter, QRectF(r.x(), top, r.width(), line), tr("Special Dates"));
    drawSpecialDatesRows(*this, painter, r.x(), top, r.width(), bottom);
    drawSpecialDatesList(painter, QRectF(r.x(), top, r.width(), bottom - top),
                         QDate(currentDate.year(), 1, 1), QDate(currentDate.year(), 12, 31));
}

void PageEngine::drawTwoYearsPage(QPainter &painter)
{
    const QRectF &r = marginRect;
    const qreal bottom = r.y() + r.height();
    const qreal line = lineSpacingDots;
    const QDate nextYear = currentDate.addYears(1);
    const QString thisYearText = formatDate(currentDate, QStringLiteral("yyyy"));
    const QString nextYearText = formatDate(nextYear, QStringLiteral("yyyy"));
    const qreal y0 = drawYearHead(*this, painter, thisYearText + QLatin1Char('-') + nextYearText);

    // Each year gets half of the whole lines below y0; without a usable spacing, half the body.
    const qreal body = spacingUsable() ? std::floor((bottom - y0) / line) * line : bottom - y0;

    const qreal datesX = r.x() + 2 * r.width() / 3;
    drawHeaderBandLeft(painter, QRectF(datesX, y0, r.width() / 3, line), tr("Special Dates"));
    drawSpecialDatesRows(*this, painter, datesX, y0, r.width() / 3, bottom);
    drawSpecialDatesList(painter, QRectF(datesX, y0, r.width() / 3, bottom - y0),
                         QDate(currentDate.year(), 1, 1), QDate(nextYear.year(), 12, 31));

    // The year columns leave a gap of a thirtieth of the width before the Special Dates.
    const qreal yearWidth = 1.9 * r.width() / 3;
    const qreal headerDrop = line + line / 8;
    drawHeaderBandLeft(painter, QRectF(r.x(), y0, yearWidth, line), thisYearText);
    drawTwelveMonths(*this, painter,
                     QRectF(r.x(), y0 + headerDrop, yearWidth, y0 + body / 2 - (y0 + headerDrop)),
                     QDate(currentDate.year(), 1, 1));

    const qreal secondTop = y0 + body / 2;
    drawHeaderBandLeft(painter, QRectF(r.x(), secondTop, yearWidth, line), nextYearText);
    drawTwelveMonths(
        *this, painter,
        QRectF(r.x(), secondTop + headerDrop, yearWidth, y0 + body - (secondTop + headerDrop)),
        QDate(nextYear.year(), 1, 1));
}
