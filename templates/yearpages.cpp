// SPDX-License-Identifier: GPL-3.0-or-later
#include "templates/yearpages.h"

#include "canvas/pageengine.h"

#include <QPainter>

#include <cmath>

namespace {

// White page, the title at the top left and the grey band below it; returns the top of the
// body, half a line below the band.
qreal drawYearHead(PageEngine &engine, QPainter &painter, const QString &title)
{
    const QRectF r = engine.margins();
    QFont font = engine.wordsFont();
    painter.setFont(font);
    QPen pen = engine.paintPageWhite(painter);

    pen.setColor(engine.theme().ink);
    painter.setPen(pen);
    painter.setBrush(QBrush(engine.theme().ink, Qt::NoBrush));
    const int titleSize = int(3 * r.height() / 55);
    QRectF bounds(r.x(), r.y(), 0, 0);
    if (titleSize >= 1) {
        font.setPixelSize(titleSize);
        painter.setFont(font);
        const QRectF titleRect(r.x(), r.y(), r.width(), titleSize);
        const int flags = Qt::AlignLeft | Qt::AlignVCenter;
        // The band keeps its place below the line's bounds as QPainter lays the line out.
        bounds = painter.boundingRect(titleRect, flags, title);
        engine.drawWholeText(titleRect, title, painter, flags);
    }

    const auto &greys = engine.greys();
    const QRectF band(r.x(), bounds.y() + bounds.height() + bounds.height() / 20, r.width(),
                      r.height() / 44);
    engine.drawGradientTab(painter, band, greys[1], greys[6], 1, 0);
    painter.setBrush(Qt::NoBrush);
    return band.y() + band.height() + engine.spacingDots() / 2;
}

// January to December of first's year as three columns by four rows of small calendars,
// flush with both sides of r.
void drawTwelveMonths(PageEngine &engine, QPainter &painter, const QRectF &r, const QDate &first)
{
    const qreal q = r.width() / 3;
    const qreal rowHeight = r.height() / 4;
    QDate month = first;
    for (int m = 0; m < 12; ++m) {
        const int row = m / 3;
        const int col = m % 3;
        engine.drawMiniMonth(painter, month,
                             QRectF(r.x() + col * q + 0.01 * col * q, r.y() + row * rowHeight,
                                    0.98 * q, rowHeight),
                             false);
        engine.drawMiniMonthMarks(painter, month,
                                  QRectF(r.x() + col * q + 0.01 * col * q, r.y() + row * rowHeight,
                                         0.98 * q, rowHeight));
        month = month.addMonths(1);
    }
}

// The ruled "Special Dates" rows below their header, at least one, down to bottom.
void drawSpecialDatesRows(PageEngine &engine, QPainter &painter, qreal x, qreal top, qreal width,
                          qreal bottom)
{
    if (!engine.spacingUsable())
        return;
    const qreal line = engine.spacingDots();
    qreal y = top + 1.5 * line;
    do {
        engine.drawTaskRow(painter, QRectF(x, y, width, line), 2, false);
        y += line;
    } while (y + line <= bottom);
}

} // namespace

void drawOneYearPage(PageEngine &engine, QPainter &painter, bool)
{
    const QRectF r = engine.margins();
    const qreal bottom = r.y() + r.height();
    const qreal line = engine.spacingDots();
    const qreal y0 = drawYearHead(
            engine, painter, PageEngine::formatDate(engine.shownDate(), QStringLiteral("yyyy")));

    const QRectF months(r.x(), y0, r.width(), 0.75 * (bottom - y0));
    drawTwelveMonths(engine, painter, months, QDate(engine.shownDate().year(), 1, 1));

    const qreal top = months.y() + months.height() + line / 2;
    engine.drawHeaderBandLeft(painter, QRectF(r.x(), top, r.width(), line),
                              PageEngine::tr("Special Dates"));
    drawSpecialDatesRows(engine, painter, r.x(), top, r.width(), bottom);
    engine.drawSpecialDatesList(painter, QRectF(r.x(), top, r.width(), bottom - top),
                                QDate(engine.shownDate().year(), 1, 1),
                                QDate(engine.shownDate().year(), 12, 31));
}

void drawTwoYearsPage(PageEngine &engine, QPainter &painter, bool)
{
    const QRectF r = engine.margins();
    const qreal bottom = r.y() + r.height();
    const qreal line = engine.spacingDots();
    const QDate nextYear = engine.shownDate().addYears(1);
    const QString thisYearText = PageEngine::formatDate(engine.shownDate(), QStringLiteral("yyyy"));
    const QString nextYearText = PageEngine::formatDate(nextYear, QStringLiteral("yyyy"));
    const qreal y0 = drawYearHead(engine, painter, thisYearText + QLatin1Char('-') + nextYearText);

    // Each year gets half of the whole lines below y0; without a usable spacing, half the body.
    const qreal body
            = engine.spacingUsable() ? std::floor((bottom - y0) / line) * line : bottom - y0;

    const qreal datesX = r.x() + 2 * r.width() / 3;
    engine.drawHeaderBandLeft(painter, QRectF(datesX, y0, r.width() / 3, line),
                              PageEngine::tr("Special Dates"));
    drawSpecialDatesRows(engine, painter, datesX, y0, r.width() / 3, bottom);
    engine.drawSpecialDatesList(painter, QRectF(datesX, y0, r.width() / 3, bottom - y0),
                                QDate(engine.shownDate().year(), 1, 1),
                                QDate(nextYear.year(), 12, 31));

    // The year columns leave a gap of a thirtieth of the width before the Special Dates.
    const qreal yearWidth = 1.9 * r.width() / 3;
    const qreal headerDrop = line + line / 8;
    engine.drawHeaderBandLeft(painter, QRectF(r.x(), y0, yearWidth, line), thisYearText);
    drawTwelveMonths(engine, painter,
                     QRectF(r.x(), y0 + headerDrop, yearWidth, y0 + body / 2 - (y0 + headerDrop)),
                     QDate(engine.shownDate().year(), 1, 1));

    const qreal secondTop = y0 + body / 2;
    engine.drawHeaderBandLeft(painter, QRectF(r.x(), secondTop, yearWidth, line), nextYearText);
    drawTwelveMonths(
            engine, painter,
            QRectF(r.x(), secondTop + headerDrop, yearWidth, y0 + body - (secondTop + headerDrop)),
            QDate(nextYear.year(), 1, 1));
}
